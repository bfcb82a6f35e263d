/*
 * Holds Random to exact results for fixed seeds: the ends of its ranges, the repeatability of its
 * stream, and the orders in which it shuffles and draws out a list. A change in how many numbers a
 * call consumes, or in which order, breaks these tests even if the results are still random.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"

namespace {

// Seeds whose first draw is the largest or the smallest that Value() gives.
constexpr uint64_t kSeedOfOne = 3747935;
constexpr uint64_t kSeedOfZero = 5618432;

TEST(Random, AFloatRangeReachesBothEndsAndNeverPassesThem) {
    ASSERT_EQ(Random(kSeedOfOne).Value(), 1.0f);
    ASSERT_EQ(Random(kSeedOfZero).Value(), 0.0f);
    // Pairs whose plain interpolation at 1 rounds past the upper end.
    const std::pair<float, float> ranges[] = {{-3.3f, 1.1f}, {-0.55f, 0.15f}, {1.1f, -3.3f}, {2, 2}};
    for (const auto [min, max] : ranges) {
        EXPECT_EQ(Random(kSeedOfOne).Range(min, max), max) << min << " to " << max;
        EXPECT_EQ(Random(kSeedOfZero).Range(min, max), min) << min << " to " << max;
        Random random(9);
        for (int i = 0; i < 10000; ++i) {
            const float value = random.Range(min, max);
            ASSERT_TRUE(value >= std::min(min, max) && value <= std::max(min, max)) << value;
        }
    }
}

TEST(Random, AnIntegerRangeExcludesItsUpperEndAndOneSeedGivesOneStream) {
    Random random(4);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range gives its lower end instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);

    Random first(77);
    Random second(77);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(first.Next(), second.Next());
}

TEST(Random, AShuffleDrawsFromTheBackAndKeepsItsOrderForASeed) {
    // The games' orders under a seed hang on this very sequence of draws.
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Random(7).Shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{9, 5, 8, 6, 1, 2, 4, 7, 0, 3}));
    std::vector<int> none;
    std::vector<int> one{5};
    Random random(7);
    random.Shuffle(none);
    random.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    // Lists of none or one take nothing from the stream, so the next number is still the seed's
    // first.
    EXPECT_EQ(random.Next(), Random(7).Next());
}

TEST(Random, ADrawOutEmptiesTheListAndKeepsItsOrderForASeed) {
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each draw picks a place among the items left, which keep their order. The seed picks place 3
    // of ten and then place 0, giving 3 and 0 here, while the shuffle above puts the same two at
    // its back.
    EXPECT_EQ(Random(7).DrawOut(items), (std::vector<int>{3, 0, 9, 6, 4, 2, 5, 1, 7, 8}));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(Random(7).DrawOut(items).empty());
}

}  // namespace
