/*
 * Checks when the observable value types tell their listeners about a Set. Most kinds compare
 * first and stay silent if the value is equal, while the float kind fires each time it is set
 * loudly. The fire flag turns the event off but still stores the value, which affects what a later
 * Set sees as a change.
 */
#include <gtest/gtest.h>

#include "core/base/ObservableValue.h"

namespace {

enum class Side { left, right };

// Counts the events of a single Set. The handler refers to a local counter, so it is disconnected
// before the function returns; this also keeps the counts of successive calls on one value apart.
template <class V, class T>
int firesWhenSetTo(V& value, T v, bool fire = true) {
    int fired = 0;
    auto c = value.OnChanged.subscribe([&] { ++fired; });
    value.Set(v, fire);
    c.disconnect();
    return fired;
}

TEST(ObservableValue, StartValues) {
    EXPECT_FALSE(BoolValue().Get());
    EXPECT_EQ(IntValue().Get(), 0);
    // The float kind starts at 1, unlike the integer kind, which starts at 0.
    EXPECT_EQ(FloatValue().Get(), 1.0f);
    EXPECT_EQ(StringValue("en").Get(), "en");
    EXPECT_EQ(EnumValue<Side>().Get(), Side::left);
    EXPECT_EQ(ColorThemeTypeValue().GetTheme(), ColorThemeType::light);
    EXPECT_FALSE(RestrictRotationValue().Get());
}

TEST(ObservableValue, EqualityTestedKindsFireOnlyOnChange) {
    BoolValue b;
    IntValue i;
    StringValue s("a");
    EnumValue<Side> e;
    RestrictRotationValue r;
    EXPECT_EQ(firesWhenSetTo(b, false), 0);
    EXPECT_EQ(firesWhenSetTo(b, true), 1);
    EXPECT_EQ(firesWhenSetTo(i, 0), 0);
    EXPECT_EQ(firesWhenSetTo(i, 3), 1);
    EXPECT_EQ(firesWhenSetTo(s, std::string("a")), 0);
    EXPECT_EQ(firesWhenSetTo(s, std::string("A")), 1);  // ordinal comparison
    EXPECT_EQ(firesWhenSetTo(e, Side::left), 0);
    EXPECT_EQ(firesWhenSetTo(e, Side::right), 1);
    EXPECT_EQ(firesWhenSetTo(r, false), 0);
    EXPECT_EQ(firesWhenSetTo(r, true), 1);
}

TEST(ObservableValue, FloatValueFiresOnEverySet) {
    FloatValue f;
    EXPECT_EQ(firesWhenSetTo(f, 1.0f), 1);
    EXPECT_EQ(firesWhenSetTo(f, 1.0f), 1);
    // A silent Set still stores 0.5.
    EXPECT_EQ(firesWhenSetTo(f, 0.5f, false), 0);
    EXPECT_EQ(f.Get(), 0.5f);
}

TEST(ObservableValue, SilentSetThenLoudSetOfSameValue) {
    IntValue i;
    EXPECT_EQ(firesWhenSetTo(i, 7, false), 0);
    EXPECT_EQ(i.Get(), 7);
    // The silent Set has already stored 7, so the loud one finds no change and listeners never
    // hear of it. The float kind makes no comparison and does announce it.
    EXPECT_EQ(firesWhenSetTo(i, 7, true), 0);  // already equal
    FloatValue f;
    f.Set(0.25f, false);
    EXPECT_EQ(firesWhenSetTo(f, 0.25f, true), 1);
}

TEST(ObservableValue, HandlerSeesNewValue) {
    IntValue i;
    int seen = -1;
    auto c = i.OnChanged.subscribe([&] { seen = i.Get(); });
    i.Set(42, true);
    // The value is stored before the event fires; otherwise the handler would read 0.
    EXPECT_EQ(seen, 42);
}

TEST(ObservableValue, ColorThemeTypedSetIgnoresEqualAndAlwaysFires) {
    ColorThemeTypeValue v;
    int fired = 0;
    auto c = v.OnChanged.subscribe([&] { ++fired; });
    v.SetTheme(ColorThemeType::light);
    EXPECT_EQ(fired, 0);
    v.SetTheme(ColorThemeType::dark);
    EXPECT_EQ(fired, 1);
    // The theme is kept as an integer: dark reads back as 1, and setting 2 directly gives
    // passThrough and fires as the typed setter does.
    EXPECT_EQ(v.Get(), 1);
    v.Set(2, true);
    EXPECT_EQ(v.GetTheme(), ColorThemeType::passThrough);
    EXPECT_EQ(fired, 2);
}

}  // namespace
