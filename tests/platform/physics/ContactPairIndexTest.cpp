#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/Physics/ContactPairIndex.h"

using Engine::ContactPairIndex;

namespace
{
// Every key of the model is found with its slot and the index holds nothing else.
void ExpectSame(ContactPairIndex& index, const std::map<std::uint64_t, std::uint32_t>& model,
                std::uint64_t keyRange)
{
    ASSERT_EQ(index.size(), model.size());
    for (std::uint64_t key = 1; key <= keyRange; ++key)
    {
        const std::uint32_t* slot = index.Find(key);
        const auto it = model.find(key);
        if (it == model.end())
            ASSERT_EQ(slot, nullptr) << "key " << key;
        else
        {
            ASSERT_NE(slot, nullptr) << "key " << key;
            ASSERT_EQ(*slot, it->second) << "key " << key;
        }
    }
}
}  // namespace

// Pairs begin and end in any order; erasing from the middle of a probe run (wrapping past the table's end
// included) must leave every other key reachable. Checked against a map over many mixed steps, with a key
// range small enough that runs collide and large enough that the table grows several times.
TEST(ContactPairIndexTest, MatchesAMapThroughInsertsAndErases)
{
    for (const std::uint64_t keyRange : {40ull, 3000ull})
    {
        ContactPairIndex index;
        std::map<std::uint64_t, std::uint32_t> model;
        std::mt19937 random(7);
        std::uniform_int_distribution<std::uint64_t> pick(1, keyRange);
        for (std::uint32_t step = 0; step < 20000; ++step)
        {
            const std::uint64_t key = pick(random);
            if (model.count(key) != 0)
            {
                index.Erase(key);
                model.erase(key);
            }
            else
            {
                index.Insert(key, step);
                model[key] = step;
            }
            if (step % 997 == 0) ExpectSame(index, model, keyRange);
        }
        ExpectSame(index, model, keyRange);
        for (const auto& [key, slot] : model) index.Erase(key);
        EXPECT_EQ(index.size(), 0u);
        EXPECT_EQ(index.Find(1), nullptr);
    }
}

TEST(ContactPairIndexTest, KeepsItsStorageWhenEmptiedAndRejectsTheEmptyKey)
{
    ContactPairIndex index;
    for (std::uint64_t key = 1; key <= 100; ++key) index.Insert(key << 32 | (key + 1), 0);
    const std::size_t capacity = index.capacity();
    for (std::uint64_t key = 1; key <= 100; ++key) index.Erase(key << 32 | (key + 1));
    index.Erase(12345);  // not there: nothing happens
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.capacity(), capacity);
    EXPECT_THROW(index.Insert(0, 1), std::invalid_argument);
    EXPECT_EQ(index.Find(0), nullptr);
}
