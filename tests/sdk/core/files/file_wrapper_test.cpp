/*
 * Drives the asynchronous file wrapper through real files in the test's data folder. Calls return
 * at once and answer through callbacks, so a test collects the answers in local variables and runs
 * frames until they have come. Work on one path is queued in call order, while different paths do
 * not wait for each other; the tests check both, along with the codes for missing files and
 * folders. Records travel the same way, as JSON text made from a described struct.
 */
#include "sdk/core/files/file_wrapper.h"

#include "engine/core/object.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::FileTaskCode;
using Kestrune::FileWrapper;

struct Pet {
    std::string name;
    int age = 0;
};
// The description lists the members by name; Serialize and Deserialize need it to turn a Pet into
// JSON and back.
BOOST_DESCRIBE_STRUCT(Pet, (), (name, age))

class FileWrapperTest : public SdkTest {
protected:
    // The static calls work through an instance in the scene, so each test starts with one.
    FileWrapperTest() { engine::NewObject("FileWrapper").Add<FileWrapper>(); }

    std::string Path(const std::string& name) const { return DataFile(name).string(); }
};

TEST_F(FileWrapperTest, WritesToOnePathRunInOrder) {
    std::vector<std::string> done;
    for (const char* text : {"first", "second"}) {
        FileWrapper::WriteFileAsync(Path("a.txt"), text,
                                    Kestrune::OnFileSavedCallback(kNoOwner, [&done, text](FileTaskCode code) {
                                        // A failed write would be recorded as "first!" or
                                        // "second!", so one comparison checks order and success
                                        // together.
                                        done.push_back(std::string(text) + (code == FileTaskCode::Success ? "" : "!"));
                                    }));
    }
    ASSERT_TRUE(RunUntilDone([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ReadFile(DataFile("a.txt")), "second");
    // A path leaves the table once its queue is empty, so finished paths do not pile up.
    EXPECT_EQ(FileWrapper::PendingPaths(), 0);
}

TEST_F(FileWrapperTest, ReadsAppendsAndFailures) {
    std::vector<std::pair<FileTaskCode, std::string>> reads;
    const Kestrune::OnFileReadCallback record(
        kNoOwner, [&](FileTaskCode code, const std::string& text) { reads.emplace_back(code, text); });
    FileWrapper::ReadFileAsync(Path("missing.txt"), record);
    FileWrapper::AppendFileAsync(Path("log.txt"), "one ");
    FileWrapper::AppendFileAsync(Path("log.txt"), "two");
    // Queued behind both appends on the same path, so it must see "one two" and not a part of it.
    FileWrapper::ReadFileAsync(Path("log.txt"), record);
    ASSERT_TRUE(RunUntilDone([&] { return reads.size() == 2; }));
    // Each path has its own queue, so the two reads may finish in either order.
    EXPECT_THAT(reads, testing::UnorderedElementsAre(std::pair(FileTaskCode::FileNotFound, std::string()),
                                                     std::pair(FileTaskCode::Success, std::string("one two"))));

    // An empty path answers at once; a missing folder fails and the path's queue goes on.
    std::vector<FileTaskCode> codes;
    const Kestrune::OnFileSavedCallback saved(kNoOwner, [&](FileTaskCode code) { codes.push_back(code); });
    FileWrapper::WriteFileAsync("", "x", saved);
    // No frame has run since the call, so the callback was called inside WriteFileAsync itself.
    EXPECT_EQ(codes, std::vector{FileTaskCode::FileNotFound});
    EXPECT_EQ(FileWrapper::PendingPaths(), 0);
    const std::string nowhere = Path("no/such/folder.txt");
    FileWrapper::WriteFileAsync(nowhere, "x", saved);
    // Waits behind the failing write on the same path; its answer shows that an error does not
    // block the queue.
    FileWrapper::ReadFileAsync(nowhere, record);
    ASSERT_TRUE(RunUntilDone([&] { return reads.size() == 3; }));
    EXPECT_EQ(codes, (std::vector{FileTaskCode::FileNotFound, FileTaskCode::Error}));
    EXPECT_EQ(reads[2].first, FileTaskCode::FileNotFound);
}

TEST_F(FileWrapperTest, RecordsRoundTrip) {
    std::optional<FileTaskCode> written;
    FileWrapper::Serialize(Path("pet.json"), Pet{"Rex \"the dog\"", 3},
                           Kestrune::OnFileSavedCallback(kNoOwner, [&](FileTaskCode code) { written = code; }));
    ASSERT_TRUE(RunUntilDone([&] { return written.has_value(); }));
    EXPECT_EQ(*written, FileTaskCode::Success);

    // The outer optional tells whether the callback has come, the inner one whether a record could
    // be read. A single one could not tell "still waiting" from "failed".
    std::optional<std::optional<Pet>> read;
    FileWrapper::Deserialize<Pet>(
        Path("pet.json"), engine::Callback<std::optional<Pet>>(kNoOwner, [&](std::optional<Pet> pet) { read = pet; }));
    ASSERT_TRUE(RunUntilDone([&] { return read.has_value(); }));
    ASSERT_TRUE(*read);
    EXPECT_EQ((*read)->name, "Rex \"the dog\"");
    EXPECT_EQ((*read)->age, 3);

    read.reset();
    // The array is never closed, so parsing fails; the callback still comes, with no record.
    WriteFile(DataFile("bad.json"), "[1, 2");
    FileWrapper::Deserialize<Pet>(
        Path("bad.json"), engine::Callback<std::optional<Pet>>(kNoOwner, [&](std::optional<Pet> pet) { read = pet; }));
    ASSERT_TRUE(RunUntilDone([&] { return read.has_value(); }));
    EXPECT_FALSE(*read);
}

TEST_F(FileWrapperTest, ASecondWrapperDestroysItself) {
    engine::Object& second = engine::NewObject("Another");
    second.Add<FileWrapper>();
    // The reference empties when its object is destroyed, so it can be checked safely after the
    // frame, unlike `second`.
    const engine::Ref<engine::Object> kept = second;
    RunFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(FileWrapper::instance());
}

}  // namespace
}  // namespace tests
