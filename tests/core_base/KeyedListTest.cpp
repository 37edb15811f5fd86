// Values by key in insertion order, where a later entry takes the place the latest
// removal freed: the order every "first in map order" tie-break of play relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/KeyedList.h"

namespace {

std::vector<std::string> Keys(const KeyedList<int>& list) {
    std::vector<std::string> out;
    for (auto [key, value] : list) out.push_back(key);
    return out;
}

TEST(KeyedList, AnEntryAddedAfterRemovalsTakesThePlaceTheLatestRemovalFreed) {
    KeyedList<int> list;
    for (const char* k : {"a", "b", "c", "d"}) EXPECT_TRUE(list.add(k, static_cast<int>(list.size()) + 1));
    EXPECT_FALSE(list.add("b", 9));  // taken: nothing changes
    EXPECT_EQ(list.get("b"), 2);
    list.remove("b");
    list.remove("d");
    list.add("e", 5);  // into d's place, freed last
    list.add("f", 6);  // then b's
    list.add("g", 7);  // then at the end
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"a", "f", "c", "e", "g"}));
    EXPECT_EQ(list.at(1), 6);
    EXPECT_EQ(list.get("b"), 0);
    EXPECT_FALSE(list.remove("b"));
    list.clear();
    list.add("h", 8);
    EXPECT_EQ(Keys(list), std::vector<std::string>{"h"});
}

}  // namespace
