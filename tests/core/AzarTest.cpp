/*
 * Checks the rand/srand reached from inside miravane::azar: fixed seeds give fixed sequences, and
 * reseeding in another thread leaves this thread's sequence untouched.
 */
#include "Azar.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace miravane::azar {
namespace {

std::vector<int> firstDraws(std::uint32_t seed, int count) {
    srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(rand());
    return draws;
}

TEST(Azar, KnownSequencesForFixedSeeds) {
    EXPECT_EQ(firstDraws(0, 3), (std::vector<int>{346, 130, 10982}));
    EXPECT_EQ(firstDraws(1, 3), (std::vector<int>{130, 10982, 1090}));
}

TEST(Azar, EachThreadHasItsOwnState) {
    srand(0);
    EXPECT_EQ(rand(), 346);
    std::thread other([] {
        srand(999);
        for (int i = 0; i < 100; ++i) rand();
    });
    other.join();
    // This is the second draw after srand(0), as in the first test.
    EXPECT_EQ(rand(), 130);
}

}  // namespace
}  // namespace miravane::azar
