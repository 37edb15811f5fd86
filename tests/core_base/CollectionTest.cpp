/*
 * Pins the rules of a collection that finds shared entries both by text id and by place. Adding
 * writes the id into the entry, giving it a random one if none is passed, and refuses an id
 * already in use. Removing frees a place for later additions, so the order of a walk is the order
 * of places and not of insertion. The added and removed events carry the id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/Collection.h"

namespace {

struct Thing : Entity {
    int n = 0;
    explicit Thing(int n_) : n(n_) {}
};

// Lists the entries' numbers as a walk meets them, which makes the place of each entry visible.
std::vector<int> order(const Collection<Thing>& c) {
    std::vector<int> out;
    for (const auto& t : c) out.push_back(t->n);
    return out;
}

TEST(Collection, AddWithoutIdGivesSixteenCapitalsOrDigits) {
    Collection<Thing> c;
    auto t = std::make_shared<Thing>(1);
    ASSERT_TRUE(c.Add(t));
    ASSERT_EQ(t->id.size(), 16u);
    for (char ch : t->id) EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) << t->id;
    EXPECT_EQ(c.Get(t->id), t);
}

TEST(Collection, EmptyTextIsAValidId) {
    Collection<Thing> c;
    auto t = std::make_shared<Thing>(1);
    c.Add(t, std::string());
    EXPECT_EQ(t->id, "");
    EXPECT_EQ(c.Get(std::string()), t);
}

TEST(Collection, DuplicateIdIsRefusedWithoutEvent) {
    Collection<Thing> c;
    int added = 0;
    auto sub = c.OnAdded.subscribe([&](const std::string&) { ++added; });
    auto a = std::make_shared<Thing>(1), b = std::make_shared<Thing>(2);
    EXPECT_TRUE(c.Add(a, "x"));
    EXPECT_FALSE(c.Add(b, "x"));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Get("x"), a);
    EXPECT_EQ(b->id, "x");  // written before the refusal
}

TEST(Collection, RemovedPlaceIsReusedMostRecentFirst) {
    Collection<Thing> c;
    for (int i = 0; i < 5; ++i) c.Add(std::make_shared<Thing>(i), std::to_string(i));
    c.Remove("1");
    c.Remove("3");
    c.Add(std::make_shared<Thing>(10), "a");  // takes 3's place
    c.Add(std::make_shared<Thing>(11), "b");  // takes 1's place
    c.Add(std::make_shared<Thing>(12), "c");  // grows at the end
    EXPECT_EQ(order(c), (std::vector<int>{0, 11, 2, 10, 4, 12}));
    EXPECT_EQ(c.Get(1)->n, 11);
    // Six entries fill places 0 to 5, so place 6 is the first one outside: reading it gives null.
    EXPECT_EQ(c.Get(c.Count()), nullptr);
    EXPECT_TRUE(c.HasIndex(5));
    EXPECT_FALSE(c.HasIndex(6));
}

TEST(Collection, RemoveFiresWhileStillStored) {
    Collection<Thing> c;
    c.Add(std::make_shared<Thing>(1), "a");
    bool storedDuringEvent = false;
    int removed = 0;
    auto sub = c.OnRemoved.subscribe([&](const std::string& id) {
        ++removed;
        // A handler can still look the entry up by the id it is given, because the event goes out
        // before the entry is dropped.
        storedDuringEvent = c.Get(id) != nullptr;
    });
    c.Remove("missing");
    EXPECT_EQ(removed, 0);
    c.Remove("a");
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(storedDuringEvent);
    EXPECT_EQ(c.Get("a"), nullptr);
    c.Add(std::make_shared<Thing>(2), "b");
    c.Clear();
    EXPECT_EQ(removed, 1);  // clearing fires nothing
    EXPECT_EQ(c.Count(), 0);
}

TEST(Collection, SnapshotWalkDoesNotSeeAdditions) {
    Collection<Thing> c;
    c.Add(std::make_shared<Thing>(1));
    c.Add(std::make_shared<Thing>(2));
    int walked = 0;
    // The walk runs over a snapshot, so adding inside the loop neither lengthens nor upsets it:
    // two steps, two additions, four entries at the end.
    for (const auto& t : c.GetEnumerator()) {
        (void)t;
        ++walked;
        c.Add(std::make_shared<Thing>(99));
    }
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(c.Count(), 4);
}

TEST(Collection, ContainsIsIdentity) {
    Collection<Thing> c;
    auto a = std::make_shared<Thing>(1);
    auto twin = std::make_shared<Thing>(1);
    c.Add(a, "a");
    // The twin matches in both id and number, yet it is not contained, since only the same object
    // counts.
    twin->id = "a";
    EXPECT_TRUE(c.Contains(a));
    EXPECT_FALSE(c.Contains(twin));
    EXPECT_EQ(c.Where([](const auto& t) { return t->n == 1; }).size(), 1u);
}

}  // namespace
