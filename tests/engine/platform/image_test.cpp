#include "engine/platform/image.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;

Bitmap Gradient(int width, int height) {
    Bitmap image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x * 255 / (width - 1)),
                                                 static_cast<std::uint8_t>(y * 255 / (height - 1)), 128,
                                                 static_cast<std::uint8_t>(x % 2 ? 255 : 100)});
        }
    }
    return image;
}

TEST(ImageTest, PngRoundTripsExactly) {
    const Bitmap image = Gradient(33, 17);
    const auto png = EncodePng(image);
    ASSERT_TRUE(png);
    const auto back = DecodeImage(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 33);
    EXPECT_EQ(back->height, 17);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(ImageTest, JpegRoundTripsClosely) {
    Bitmap image = Gradient(64, 48);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    tests::TempFolder temp;
    const auto path = temp.path() / "Photo-0.jpg";
    ASSERT_TRUE(Files::WriteBytes(path, EncodeJpeg(image, 95).value()));
    const auto back = LoadImageFile(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->rgba.size(), image.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < image.rgba.size(); ++i)
        worst = std::max(worst, std::abs(back->rgba[i] - image.rgba[i]));
    EXPECT_LT(worst, 16);
    EXPECT_LT(EncodeJpeg(image, 10)->size(), EncodeJpeg(image, 95)->size());
}

TEST(ImageTest, RefusesBrokenInput) {
    EXPECT_FALSE(EncodePng(Bitmap{2, 2, std::vector<std::uint8_t>(15)}));
    EXPECT_FALSE(EncodeJpeg(Bitmap{}));
    const auto png = EncodePng(Gradient(8, 8)).value();
    EXPECT_FALSE(DecodeImage(std::span(png).first(png.size() / 2)));
    const std::uint8_t bmp[] = {'B', 'M', 0, 0, 0, 0};
    EXPECT_FALSE(DecodeImage(bmp));
    EXPECT_FALSE(DecodeImage({}));
    EXPECT_FALSE(LoadImageFile("/nonexistent/picture.png"));
}

TEST(ImageTest, FlipsRows) {
    Bitmap image{1, 3, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}};
    image.FlipRows();
    EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
}

}  // namespace
