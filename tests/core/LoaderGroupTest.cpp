/*
 * Checks when a loader group counts as complete and how often it tells its subscribers. The group
 * looks at its members both when one is added and when one finishes, so the order of adding
 * decides whether it fires early.
 */
#include <gtest/gtest.h>

#include "core/loading/LoaderGroup.h"

namespace {

TEST(LoaderGroup, CompletesWhenEveryMemberHasAndFiresAgainOnLaterCompletions) {
    struct Case {
        const char* what;
        int members;
        std::vector<int> finishedBeforeAdd;  // members finished before AddLoader
        bool completeAfterAdd;
        int fires;
    } cases[] = {
        {"no members never completes", 0, {}, false, 0},
        {"all finished before adding completes during AddLoader", 2, {0, 1}, true, 2},
        {"an unfinished member added first holds the group", 2, {1}, false, 0},
        // The group checks the members it has so far.
        {"a finished member added first completes the group at once", 2, {0}, true, 1},
        {"none finished waits", 1, {}, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<Loader> members(c.members);
        for (int i : c.finishedBeforeAdd) members[i].FinishLoading();
        LoaderGroup group;
        int fired = 0;
        // Attached before the first AddLoader, so that completions raised while adding are counted
        // too.
        group.OnLoaded.subscribe([&] { ++fired; });
        // With both members finished, the first add fires at one of one and the second at two of
        // two, hence 2. With just the first finished, the group fires once, and the unfinished
        // member added next does not take the completion back.
        for (Loader& m : members) group.AddLoader(m);
        EXPECT_EQ(group.HasFinishedLoading(), c.completeAfterAdd) << c.what;
        EXPECT_EQ(fired, c.fires) << c.what;
    }
}

TEST(LoaderGroup, LateSubscriberRunsAtOnceAndEarlySubscriberRunsPerCompletion) {
    Loader a, b;
    LoaderGroup group;
    group.AddLoader(a);
    group.AddLoader(b);
    int early = 0;
    group.Subscribe([&] { ++early; });
    EXPECT_EQ(early, 0);

    a.FinishLoading();
    EXPECT_EQ(early, 0);
    b.FinishLoading();
    EXPECT_EQ(early, 1);
    a.FinishLoading();  // every member completion after all are done fires the group again
    EXPECT_EQ(early, 2);

    int late = 0;
    // Subscribing to a finished group runs the callback at once and also keeps it, so late goes to
    // 1 here and to 2 with the next completion.
    group.Subscribe([&] { ++late; });
    EXPECT_EQ(late, 1);
    b.FinishLoading();
    EXPECT_EQ(early, 3);
    EXPECT_EQ(late, 2);
}

TEST(LoaderGroup, SubscribingOneCallbackTwiceRunsItTwice) {
    Loader a;
    int calls = 0;
    auto cb = [&] { ++calls; };
    a.Subscribe(cb);
    a.Subscribe(cb);
    a.FinishLoading();
    EXPECT_EQ(calls, 2);
}

}  // namespace
