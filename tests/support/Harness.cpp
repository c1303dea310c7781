/*
 * Runs the engine headless for a test and stands in for its server. FakeHttp queues posts in Send
 * and answers them in Poll, or one at a time in ReleaseOldest while they are held. Harness makes a
 * temporary folder, catches the log and lets Reinstall build the engine, set its clock and zone
 * and route chance to the scripted rolls. Error lines gather in errors_, and those that
 * ExpectError has not claimed by the time the fixture is destroyed fail the test.
 */
#include "tests/support/Harness.h"

#include <cstdlib>
#include <fstream>

#include "platform/backend/headless/Headless.h"
#include "platform/io/Log.h"
#include "platform/net/CurlTransport.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/FixedClock.h"

void FakeHttp::Send(HttpPost post, Callback done) {
    // The path is copied here because the next line moves the post away.
    inFlight_.emplace_back(post.path, std::move(done));
    posts.push_back(std::move(post));
}

void FakeHttp::Poll() {
    if (hold) return;
    // The queue is emptied before any callback runs. A callback may send again; its request then
    // joins the new queue and is answered by a later Poll, instead of changing the list under this
    // loop.
    for (const auto& [path, done] : std::exchange(inFlight_, {})) done(ReplyTo(path));
}

void FakeHttp::ReleaseOldest() {
    if (inFlight_.empty()) return;
    // Taken out and erased before the callback runs, for the same reason as in Poll.
    const auto [path, done] = std::move(inFlight_.front());
    inFlight_.erase(inFlight_.begin());
    done(ReplyTo(path));
}

// The reply is looked up when the request is answered, not when it is sent, so a test may still
// set it while the request is in flight.
HttpReply FakeHttp::ReplyTo(const std::string& path) {
    return replies.contains(path) ? HttpReply{.text = replies[path]}
                                  : HttpReply{.failed = true, .text = "no route"};
}

std::vector<HttpPost> FakeHttp::PostsTo(std::string_view path) const {
    std::vector<HttpPost> matching;
    std::ranges::copy_if(posts, std::back_inserter(matching),
                         [&](const HttpPost& post) { return post.path == path; });
    return matching;
}

Harness::Harness() {
    // mkdtemp replaces the six X's in place, so the text must be writable and holds the real name
    // afterwards.
    std::string pattern = testing::TempDir() + "game-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    tempDir_ = pattern;
    // Set before Reinstall, so that errors logged while the engine is built count too.
    Log::SetSink([this](Log::Level level, const std::string& line) {
        log += line + "\n";
        if (level == Log::Level::kError) errors_.push_back(line);
    });
    Reinstall();
}

Harness::~Harness() {
    // The engine goes first, so that errors from its shutdown still reach the sink. The sink
    // captures this fixture and has to be removed before the fixture is gone.
    engine.reset();
    Log::SetSink({});
    std::filesystem::remove_all(tempDir_);
    EXPECT_THAT(errors_, testing::IsEmpty()) << "unexpected errors in the log";
}

void Harness::Reinstall(const std::string& serverUrl) {
    engine.reset();
    // The temporary folder stands before the shipped assets, which lets a file from WriteAsset
    // hide one of them.
    Engine::Setup setup{.assetFolders = {tempDir_, GAME_ASSET_DIR}};
    if (serverUrl.empty()) {
        setup.http = std::make_unique<FakeHttp>();
    } else {
        setup.http = std::make_unique<CurlTransport>(serverUrl);
    }
    // Taken before setup is moved away; the transport object itself stays where it is, so the
    // pointer remains good. The cast gives null for the real transport.
    http = dynamic_cast<FakeHttp*>(setup.http.get());
    engine.emplace(std::move(setup));
    // Dates decide daily resets and offline gains: every test starts on the same day, in UTC.
    engine->Clock().Set(kTestUnixSeconds);
    engine->Clock().SetZone(0);
    rolls_.clear();
    engine->Chance().SetSource([this](int min, int max) {
        // Scripts are kept by the upper bound of the roll. After Rolls(100, {5}) the first roll
        // below 100 gives 5 and the next ones 99.
        std::deque<int>& scripted = rolls_[max];
        if (scripted.empty()) return max - 1;
        const int roll = scripted.front();
        scripted.pop_front();
        // A roll the range cannot give would test a case that never happens.
        EXPECT_TRUE(roll >= min && roll < max) << roll << " is outside [" << min << ", " << max << ")";
        return roll;
    });
}

void Harness::WriteAsset(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = tempDir_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void Harness::Open(const std::string& scene) {
    ASSERT_TRUE(engine->OpenScene(scene));
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) Headless::Step(*engine);
}

void Harness::Run(double seconds) {
    Step(static_cast<int>(std::lround(seconds * Headless::kFramesPerSecond)));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadline = engine->Time() + limitSeconds;
    while (!condition() && engine->Time() < deadline) Step();
    // Checked once more, because the last frame may have made it true just as the time ran out.
    return condition();
}

void Harness::Click(std::string_view path) {
    InputScript::Click(*engine, path);
    Step();
}

void Harness::Type(std::string_view path, std::string text) {
    InputScript::Type(*engine, path, std::move(text));
    Step();
}

GameObject& Harness::At(std::string_view path) const {
    GameObject* object = InputScript::Resolve(Root(), path);
    if (!object) throw std::runtime_error("no object " + std::string(path));
    return *object;
}

std::string Harness::TextAt(std::string_view path) const {
    return At(path).RequireInChildren<Label>().text;
}

float Harness::FillAt(std::string_view path) const {
    return At(path).Require<Image>().Fill();
}

void Harness::ExpectError(const std::string& text) {
    const auto matches = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    // Exactly one line must match: none means the error never came, two that it was repeated.
    // Erasing it keeps the destructor from failing the test.
    EXPECT_EQ(std::erase_if(errors_, matches), 1u) << text << "\nin:\n" << log;
}
