/*
 * Checks that layer names map to stable numbers, that an unknown name gets a number of its own,
 * and that layers combine into masks.
 */
#include "engine/core/layers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Layers, CustomaryNumbersAndNewNamesOnFirstUse) {
    EXPECT_EQ(Layer().Name(), "Default");
    EXPECT_EQ(Layer("TransparentFX").Index(), 1);
    EXPECT_EQ(Layer::IgnoreRaycast().Index(), 2);
    EXPECT_EQ(Layer("Water").Index(), 4);
    EXPECT_EQ(Layer::Ui(), Layer("UI"));
    EXPECT_EQ(Layer::Ui().Index(), 5);

    const Layer fresh("Core Test Fresh");
    EXPECT_EQ(fresh.Name(), "Core Test Fresh");
    // A new name must not share a number with a customary layer, or masks could not tell the two
    // apart.
    for (const int taken : {0, 1, 2, 4, 5}) EXPECT_NE(fresh.Index(), taken);
    // Asking for the name again finds the same layer instead of using up another number.
    EXPECT_EQ(Layer("Core Test Fresh"), fresh);
    EXPECT_NE(Layer("Core Test Other"), fresh);
}

TEST(Layers, MasksCombine) {
    const Layer water("Water");
    const LayerMask mask{Layer(), water};
    EXPECT_TRUE(mask.Contains(water));
    EXPECT_FALSE(mask.Contains(Layer::Ui()));
    // Without returns a changed mask and leaves the original as it was.
    EXPECT_FALSE(mask.Without(water).Contains(water));
    EXPECT_TRUE((mask | Layer::Ui()).Contains(Layer::Ui()));
    EXPECT_TRUE(LayerMask::All().Contains(Layer::Ui()));
    EXPECT_FALSE(LayerMask().Contains(Layer()));
    // Inverting the full mask gives exactly the empty one, with no stray bits left over.
    EXPECT_EQ(~LayerMask::All(), LayerMask());
}

}  // namespace
}  // namespace engine
