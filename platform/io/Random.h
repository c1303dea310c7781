#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The game's one source of chance.
class Random {
public:
    using Source = std::function<int(int min, int max)>;

    explicit Random(uint32_t seed) : generator_(seed) {}

    // An integer from min (included) to max (excluded); min when max <= min.
    int GetRandom(int min, int max);

    // Lets a test decide the rolls. An empty source returns to the generator.
    void SetSource(Source source) { source_ = std::move(source); }

private:
    std::mt19937 generator_;
    Source source_;
};
