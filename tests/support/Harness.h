#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

// Stands in for the server: answers each path with a set text, and fails the others.
class FakeHttp final : public HttpTransport {
public:
    void Send(HttpPost post, Callback done) override;
    void Poll() override;
    void Finish(std::chrono::milliseconds) override {}

    std::vector<HttpPost> PostsTo(std::string_view path) const;
    // Answers the oldest request in flight, even while the others are held.
    void ReleaseOldest();

    std::map<std::string, std::string> replies;
    // While set, requests stay in flight.
    bool hold = false;
    std::vector<HttpPost> posts;

private:
    HttpReply ReplyTo(const std::string& path);

    std::vector<std::pair<std::string, Callback>> inFlight_;
};

// The real engine and assets, headless, with preferences in memory and chance under the test's
// control. An error in the log fails the test unless the test expects it.
class Harness : public testing::Test {
protected:
    Harness();
    ~Harness() override;

    // Starts again as a fresh install, talking to the given server or else to `http`.
    void Reinstall(const std::string& serverUrl = "");
    // Hides or adds a file of the assets, for this test only.
    void WriteAsset(const std::string& name, const std::string& content) const;
    const std::filesystem::path& TempDir() const { return tempDir_; }

    void Open(const std::string& scene);
    void Step(int frames = 1);
    void Run(double seconds);
    // False when it has not come true within the limit.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    // As a player would, then one frame. Paths are those of input scripts.
    void Click(std::string_view path);
    void Type(std::string_view path, std::string text);

    GameObject& Root() const { return engine->Root(); }
    GameObject& At(std::string_view path) const;
    bool Shown(std::string_view path) const { return At(path).IsActive(); }
    std::string TextAt(std::string_view path) const;
    float FillAt(std::string_view path) const;

    // The next rolls below `max`; a roll outside the call's range fails the test. Unscripted rolls are
    // the highest possible, so nothing lucky happens.
    void Rolls(int max, std::deque<int> values) { rolls_[max] = std::move(values); }
    // One error line must contain the text.
    void ExpectError(const std::string& text);

    std::optional<Engine> engine;
    // Null when there is a real server.
    FakeHttp* http = nullptr;
    std::string log;

private:
    std::filesystem::path tempDir_;
    std::map<int, std::deque<int>> rolls_;
    std::vector<std::string> errors_;
};
