/*
 * Encodes small clips to WAV bytes in memory and checks the header and samples at fixed offsets,
 * then writes a clip to disk and compares the file with the same in-memory encoding. Two small
 * decoders turn raw bytes back into numbers and four-letter tags, so the checks don't depend on
 * the writer's own types.
 */
#include "engine/audio/wav_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Launched, so that what the tests log is delivered and checked within them.
class WavWriterTest : public tests::EngineTest {};

// Assembles a little-endian number, lowest byte first: bytes 0x22, 0x56 give 0x22 + 0x5600 =
// 22050. A read past the end throws from at().
std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint32_t(bytes.at(at + i)) << (8 * i);
    return value;
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

TEST_F(WavWriterTest, WritesSixteenBitPcmWithAFullHeader) {
    const Pcm pcm{.channels = 2, .sample_rate = 22050, .samples = std::vector<float>{0, 1, -1, 0.5f, 1.7f, -3}};
    const std::vector<std::uint8_t> bytes = EncodeWav(pcm);
    // 44 header bytes plus six samples of two bytes. An ASSERT, because Tag reads without a bounds
    // check.
    ASSERT_EQ(bytes.size(), 44u + 12);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(Read(bytes, 16, 4), 16u);
    EXPECT_EQ(Read(bytes, 20, 2), 1u);  // integer PCM
    EXPECT_EQ(Read(bytes, 22, 2), 2u);
    EXPECT_EQ(Read(bytes, 24, 4), 22050u);
    // Bytes per second: 22050 frames of 2 channels times 2 bytes.
    EXPECT_EQ(Read(bytes, 28, 4), 22050u * 4);
    EXPECT_EQ(Read(bytes, 32, 2), 4u);
    EXPECT_EQ(Read(bytes, 34, 2), 16u);
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(Read(bytes, 40, 4), 12u);
    // Rounded, and held within range past full scale.
    const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
    // Full scale is 32767 both ways, so 0.5 becomes 16383.5 and rounds to 16384, and -3 stops at
    // -32767. The cast brings back the sign that Read leaves as high bits.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::int16_t(Read(bytes, 44 + 2 * i, 2)), expected[i]) << i;

    // Integer samples pass through unscaled, so -32768 survives although the float samples above
    // stop at -32767.
    const Pcm ints{.samples = std::vector<std::int16_t>{-32768, 7}};
    const std::vector<std::uint8_t> copied = EncodeWav(ints);
    EXPECT_EQ(std::int16_t(Read(copied, 44, 2)), -32768);
    EXPECT_EQ(std::int16_t(Read(copied, 46, 2)), 7);
}

TEST_F(WavWriterTest, WritesTheFileOrSaysItCannot) {
    tests::TempFolder folder;
    const Pcm pcm{.samples = std::vector<float>(100, 0.25f)};
    ASSERT_TRUE(WriteWav(folder.path() / "sound-test.wav", pcm));
    std::ifstream file(folder.path() / "sound-test.wav", std::ios::binary);
    // Stream-buffer iterators take every byte, where formatted reading would skip those that look
    // like whitespace.
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, EncodeWav(pcm));

    // The parent folder was not created, so the write returns false and logs the reason.
    EXPECT_FALSE(WriteWav(folder.path() / "missing" / "sound.wav", pcm));
    EXPECT_TRUE(log.Has("Cannot write the sound file"));
}

}  // namespace
}  // namespace engine
