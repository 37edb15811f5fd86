/*
 * Feeds the fixed-size sample queues and checks which samples they keep and what averages they
 * give. Floats and vectors are averaged directly, while rotations are averaged through their Euler
 * angles, which gives a different result near 360 degrees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/util/FloatQueue.h"
#include "core/util/QuaternionQueue.h"
#include "core/util/VectorQueue.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(SampleQueues, FullQueueDropsOldestAndAveragesTheRest) {
    struct Case {
        int max;
        std::vector<float> fed;
        std::vector<float> held;
        float average;
    } cases[] = {
        {3, {1, 2, 3, 4}, {2, 3, 4}, 3.0f},
        {3, {}, {}, 0.0f},
        {1, {5, 7}, {7}, 7.0f},
        {5, {1, 2}, {1, 2}, 1.5f},
        {0, {5, 7}, {7}, 7.0f},   // a capacity below one keeps the latest sample
        {-2, {5}, {5}, 5.0f},
    };
    for (const Case& c : cases) {
        FloatQueue q(c.max);
        // At capacity 3 the fourth sample pushes out the 1, leaving 2, 3 and 4 with an average of
        // 9 / 3 = 3. An empty queue averages to 0.
        for (float v : c.fed) q.Enqueue(v);
        std::vector<float> held(q.begin(), q.end());
        EXPECT_EQ(held, c.held) << "max " << c.max;
        EXPECT_EQ(q.ToArray(), c.held);
        EXPECT_FLOAT_EQ(q.Average(), c.average) << "max " << c.max;
    }
}

TEST(SampleQueues, DequeueAndClearKeepTheRing) {
    FloatQueue q(2);
    q.Enqueue(1);
    q.Enqueue(2);
    q.Enqueue(3);
    float out = 0;
    // The 3 has already pushed out the 1, so the oldest sample left is 2. Adding 4 fills the queue
    // again and 5 then drops the 3.
    ASSERT_TRUE(q.TryDequeue(out));
    EXPECT_EQ(out, 2);
    q.Enqueue(4);
    q.Enqueue(5);
    EXPECT_EQ(q.ToArray(), (std::vector<float>{4, 5}));
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.TryDequeue(out));
    EXPECT_EQ(q.Average(), 0.0f);
}

TEST(SampleQueues, VectorAverageAndMovement) {
    VectorQueue q(10);
    EXPECT_EQ(q.Average(), Vector3(0));
    EXPECT_EQ(q.AverageMovement(), Vector3(0));
    q.Enqueue({0, 0, 0});
    EXPECT_EQ(q.AverageMovement(), Vector3(0));
    q.Enqueue({1, 0, 0});
    q.Enqueue({3, 0, 0});
    // Movement is the mean of the steps between neighbouring samples, (1 + 2) / 2 = 1.5. A single
    // sample has no step and gives zero.
    EXPECT_EQ(q.AverageMovement(), Vector3(1.5f, 0, 0));
    EXPECT_EQ(q.Average(), Vector3(4.0f / 3.0f, 0, 0));
}

Quaternion aboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0)); }

float angleBetween(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as the same rotation. The cap at 1 keeps rounding
    // from pushing acos out of its range, which would give NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST(SampleQueues, RotationAverageMeansEulerAngles) {
    struct Case {
        std::vector<Quaternion> fed;
        Quaternion expected;
    } cases[] = {
        {{}, Quaternion(1, 0, 0, 0)},
        {{aboutY(10), aboutY(30)}, aboutY(20)},
        {{aboutY(359), aboutY(1)}, aboutY(180)},  // arithmetic mean, not the short way round
        {{glm::angleAxis(glm::radians(40.0f), Vector3(1, 0, 0))}, glm::angleAxis(glm::radians(40.0f), Vector3(1, 0, 0))},
        {{glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1)) * glm::angleAxis(0.0f, Vector3(1, 0, 0))},
         glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1))},
    };
    for (const Case& c : cases) {
        QuaternionQueue q(5);
        for (const Quaternion& r : c.fed) q.Enqueue(r);
        // The tolerance has to allow for acos near 1: a dot product one float step below 1 already
        // reads as about 0.04 degrees.
        EXPECT_LT(angleBetween(q.Average(), c.expected), 0.05f) << c.fed.size() << " samples";
    }
}

}  // namespace
