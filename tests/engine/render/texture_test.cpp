/*
 * Checks that a painted texture runs its paint function on the first read and again after its
 * pixels are released, while pixels set directly survive a release.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextureTest, APaintedTextureIsPaintedWhenReadAndAgainOnceItsPixelsWent) {
    int painted = 0;
    const auto texture = Texture::Painted(2, 2, [&painted](Texture& self) {
        ++painted;
        self.SetPixel(1, 1, Color{1, 0, 0, 1});
    });
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(texture->GetPixel(1, 1), (Color{1, 0, 0, 1}));
    // The painter sets only (1, 1), so this one reads as zero, and the second read does not paint
    // again.
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(painted, 1);
    texture->ReleasePaintedPixels();
    EXPECT_EQ(texture->GetPixel(1, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(painted, 2);

    // Written pixels have nothing to be painted from: they stay.
    Texture written(1, 1);
    written.SetPixel(0, 0, Color{0, 1, 0, 1});
    written.ReleasePaintedPixels();
    EXPECT_EQ(written.GetPixel(0, 0), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace engine
