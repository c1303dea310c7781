/*
 * Uses the replacement source when one is set, otherwise the seeded generator.
 */
#include "platform/io/Random.h"

int Random::GetRandom(int min, int max) {
    if (max <= min) return min;
    if (source_) return source_(min, max);
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}
