/*
 * Checks making, listing and extracting zip archives, with real folders for the round trip and
 * hand-built bytes for entries that must be refused. RawArchive turns a list of RawEntry values
 * into a complete archive in memory, using Crc32 for the checksums, and the tests pass those bytes
 * straight to Zip::Extract. Each test works in its own TempFolder, and a refused archive is
 * checked both by the return value and by what is absent on disk.
 */
#include "engine/platform/zip.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using tests::TempFolder;
namespace fs = std::filesystem;

// Sorted, so that a comparison does not depend on the order of entries in the archive.
std::vector<std::string> Names(const std::vector<ZipEntry>& entries) {
    std::vector<std::string> names;
    for (const ZipEntry& entry : entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    const auto entries = Files::List(folder);
    // A folder that cannot be listed gives a made-up name, so the comparison fails with a readable
    // message instead of looking like an empty folder.
    if (!entries) return {"(cannot list)"};
    for (const auto& entry : *entries) names.push_back(entry.path.generic_string());
    return names;
}

// A stored (uncompressed) archive written byte by byte, so that it can hold what no honest tool would write.
struct RawEntry {
    std::string name;
    std::string data;
    // Octal Unix mode: 0100000 marks a regular file and 644 is its permissions. A symbolic link
    // has 0120000 instead.
    std::uint32_t unix_mode = 0100644;
};

// The CRC-32 that zip uses, worked out bit by bit without a table. Empty data gives 0, since the
// starting value is inverted at the end.
std::uint32_t Crc32(std::string_view data) {
    std::uint32_t crc = 0xffffffff;
    for (const char c : data) {
        // Without the cast a byte such as 0xff could be a negative char, and its sign bits would
        // spill into the upper 24 bits.
        crc ^= static_cast<std::uint8_t>(c);
        // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the polynomial
        // is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Local headers and data go straight into out while the directory records gather in central, which
// is appended after the last entry. Names, sizes and the entry count must fit their 16-bit and
// 32-bit fields, as nothing here checks them.
std::vector<std::uint8_t> RawArchive(const std::vector<RawEntry>& entries) {
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> central;
    // Zip numbers are little-endian: 0x4b50 is written as 50 4b. put32 writes its low half first
    // for the same reason, so 0x04034b50 becomes 50 4b 03 04.
    const auto put16 = [](std::vector<std::uint8_t>& to, std::uint32_t v) {
        to.push_back(v & 0xff);
        to.push_back(v >> 8 & 0xff);
    };
    const auto put32 = [&](std::vector<std::uint8_t>& to, std::uint32_t v) {
        put16(to, v & 0xffff);
        put16(to, v >> 16);
    };
    for (const RawEntry& entry : entries) {
        // Taken before the local header is written, because the directory record must point at
        // that header's first byte. It is 0 for the first entry.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = Crc32(entry.data);
        const auto size = static_cast<std::uint32_t>(entry.data.size());
        put32(out, 0x04034b50);
        // Version needed, flags, method, time and date. Method 0 means stored.
        put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0);
        // The packed and unpacked sizes are equal because the data is stored as it is.
        put32(out, crc), put32(out, size), put32(out, size);
        put16(out, entry.name.size()), put16(out, 0);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        out.insert(out.end(), entry.data.begin(), entry.data.end());

        put32(central, 0x02014b50);
        put16(central, 3 << 8 | 20);  // made on Unix, so the mode counts
        put16(central, 20), put16(central, 0), put16(central, 0), put16(central, 0), put16(central, 0);
        put32(central, crc), put32(central, size), put32(central, size);
        put16(central, entry.name.size()), put16(central, 0), put16(central, 0), put16(central, 0), put16(central, 0);
        // The upper 16 bits of the external attributes carry the Unix mode, which is how an entry
        // is marked as a link.
        put32(central, entry.unix_mode << 16), put32(central, offset);
        central.insert(central.end(), entry.name.begin(), entry.name.end());
    }
    const auto central_offset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    // The end record: two disk numbers, the entry count twice, the directory's size and offset,
    // and the length of an empty comment.
    put32(out, 0x06054b50);
    put16(out, 0), put16(out, 0), put16(out, entries.size()), put16(out, entries.size());
    put32(out, central.size()), put32(out, central_offset), put16(out, 0);
    return out;
}

void MakeSave(const fs::path& folder) {
    Files::MakeFolders(folder / "photos");
    Files::MakeFolders(folder / "cache" / "deep");
    Files::WriteText(folder / "save.json", R"({"coins":12})");
    Files::WriteText(folder / "photos" / "Photo-0.jpg", std::string(5000, 'p'));
    Files::WriteText(folder / "cache" / "deep" / "junk.bin", "junk");
    Files::WriteText(folder / "skip.tmp", "temporary");
    fs::create_symlink("/etc/passwd", folder / "passwd");  // never archived
}

TEST(ZipTest, ArchivesAFolderAndExtractsItBack) {
    TempFolder temp;
    const fs::path source = temp.path() / "save";
    MakeSave(source);
    const fs::path archive = temp.path() / "save.zip";
    ZipOptions options;
    // Only the path "cache" itself is matched, yet nothing below it is archived: excluding a
    // folder leaves out its contents.
    options.exclude = [](const std::string& relative) { return relative == "cache" || relative.ends_with(".tmp"); };
    std::string error;
    ASSERT_TRUE(Zip::MakeArchive(source, archive, options, &error)) << error;

    const auto entries = Zip::List(archive);
    ASSERT_TRUE(entries);
    EXPECT_EQ(Names(*entries), (std::vector<std::string>{"photos/", "photos/Photo-0.jpg", "save.json"}));
    for (const ZipEntry& entry : *entries) {
        if (entry.name == "photos/Photo-0.jpg") {
            EXPECT_EQ(entry.size, 5000u);
        }
        EXPECT_EQ(entry.is_folder, entry.name == "photos/");
    }

    const fs::path out = temp.path() / "out";
    ASSERT_TRUE(Zip::Extract(archive, out, true, &error)) << error;
    EXPECT_EQ(FilesUnder(out), (std::vector<std::string>{"photos", "photos/Photo-0.jpg", "save.json"}));
    EXPECT_EQ(Files::ReadText(out / "photos" / "Photo-0.jpg"), std::string(5000, 'p'));

    // From memory, and with the folder's own name in front.
    options.include_base_folder = true;
    options.compression_level = 0;
    ASSERT_TRUE(Zip::MakeArchive(source, archive, options));
    // In sorted order "save/photos/" and its photo come first. Index 2 therefore also shows that
    // "save/" has no entry of its own.
    EXPECT_EQ(Names(Zip::List(archive).value())[2], "save/save.json");
    const fs::path again = temp.path() / "again";
    ASSERT_TRUE(Zip::Extract(Files::ReadBytes(archive).value(), again));
    EXPECT_EQ(Files::ReadText(again / "save" / "save.json"), R"({"coins":12})");
}

TEST(ZipTest, EmptyFolderMakesAnEmptyArchive) {
    TempFolder temp;
    Files::MakeFolders(temp.path() / "empty");
    ASSERT_TRUE(Zip::MakeArchive(temp.path() / "empty", temp.path() / "empty.zip"));
    // An archive without entries is still a valid one, so List gives an empty list rather than a
    // failure.
    EXPECT_TRUE(Zip::List(temp.path() / "empty.zip").value().empty());
}

TEST(ZipTest, RefusesEntriesThatLeaveTheFolder) {
    // The names climb out with "..", directly or after a subfolder, start at the root, use a
    // backslash or name a drive. The last has a plain name, but its mode makes it a link with the
    // data as its target.
    const struct {
        const char* name;
        std::uint32_t mode;
    } cases[] = {
        {"../evil.txt", 0100644},  {"ok/../../evil.txt", 0100644}, {"/tmp/evil.txt", 0100644},
        {"..\\evil.txt", 0100644}, {"C:/evil.txt", 0100644},       {"link", 0120777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        // A harmless entry first: nothing at all may be written when a later one is refused.
        const auto archive = RawArchive({{"fine.txt", "fine"}, {c.name, "/etc/passwd", c.mode}});
        std::string error;
        EXPECT_FALSE(Zip::Extract(archive, temp.path() / "out", true, &error));
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_FALSE(Files::Exists(temp.path() / "out" / "fine.txt"));
        // This is where "../evil.txt" and "ok/../../evil.txt" would land, counted from "out".
        EXPECT_FALSE(Files::Exists(temp.path() / "evil.txt"));
    }
    // The honest archive of the same shape extracts.
    TempFolder temp;
    // A "." segment stays inside the folder, so it is accepted and "a/./b.txt" lands at a/b.txt.
    ASSERT_TRUE(Zip::Extract(RawArchive({{"fine.txt", "fine"}, {"a/./b.txt", "b"}}), temp.path()));
    EXPECT_EQ(Files::ReadText(temp.path() / "a" / "b.txt"), "b");
}

TEST(ZipTest, RefusesToWriteThroughALinkInTheDestination) {
    TempFolder temp;
    const fs::path outside = temp.path() / "outside";
    const fs::path out = temp.path() / "out";
    Files::MakeFolders(outside);
    Files::MakeFolders(out);
    fs::create_directory_symlink(outside, out / "sub");
    // The entry's name is harmless here. It is the link already on disk at out/sub that would
    // carry the file outside.
    EXPECT_FALSE(Zip::Extract(RawArchive({{"sub/x.txt", "x"}}), out));
    EXPECT_FALSE(Files::Exists(outside / "x.txt"));
}

TEST(ZipTest, OverwritesOnlyWhenAsked) {
    TempFolder temp;
    const auto archive = RawArchive({{"a.txt", "new"}});
    Files::WriteText(temp.path() / "a.txt", "old");
    EXPECT_FALSE(Zip::Extract(archive, temp.path(), false));
    EXPECT_EQ(Files::ReadText(temp.path() / "a.txt"), "old");
    EXPECT_TRUE(Zip::Extract(archive, temp.path(), true));
    EXPECT_EQ(Files::ReadText(temp.path() / "a.txt"), "new");
}

TEST(ZipTest, ReportsBrokenArchives) {
    TempFolder temp;
    std::string error;
    EXPECT_FALSE(Zip::List(temp.path() / "missing.zip", &error));
    EXPECT_FALSE(error.empty());
    Files::WriteText(temp.path() / "bad.zip", "this is not an archive");
    EXPECT_FALSE(Zip::Extract(temp.path() / "bad.zip", temp.path() / "out", true, &error));

    auto broken = RawArchive({{"a.txt", "some text that matters"}});
    // The local header takes 30 bytes and the name "a.txt" 5, so the data fills bytes 35 to 56 and
    // byte 40 is the "t" of "text".
    broken[40] ^= 0xff;  // inside the stored data, so the checksum fails
    // Cleared so that the message from the failure above cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(Zip::Extract(broken, temp.path() / "out2", true, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::Exists(temp.path() / "out2" / "a.txt"));

    EXPECT_FALSE(Zip::MakeArchive(temp.path() / "no-folder", temp.path() / "x.zip", {}, &error));
}

}  // namespace
