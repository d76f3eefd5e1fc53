#include "content/kit/synth/sound_library.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/engine_fixture.h"

namespace kit::synth {
namespace {

// Launched, so that what the tests log is delivered and checked within them.
class SoundLibraryTest : public tests::EngineTest {};

engine::Pcm Beep() { return {.samples = std::vector<float>(441, 0.f)}; }

TEST_F(SoundLibraryTest, GivesOneClipANameMadeWhenFirstAskedFor) {
    int made = 0;
    SoundLibrary::Add("test_library_beep", [&made] {
        ++made;
        return Beep();
    });
    EXPECT_TRUE(SoundLibrary::Has("test_library_beep"));
    const auto names = SoundLibrary::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "test_library_beep"), names.end());
    EXPECT_EQ(made, 0);

    const auto clip = SoundLibrary::Clip("test_library_beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "test_library_beep");
    EXPECT_EQ(SoundLibrary::Clip("test_library_beep"), clip);
    clip->Wait();
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(clip->Length(), 0.01f);

    EXPECT_THROW(SoundLibrary::Add("test_library_beep", Beep), std::logic_error);
    EXPECT_FALSE(SoundLibrary::Has("nothing_by_this_name"));
    EXPECT_EQ(SoundLibrary::Clip("nothing_by_this_name"), nullptr);
    EXPECT_TRUE(log.Has("nothing_by_this_name"));
}

}  // namespace
}  // namespace kit::synth
