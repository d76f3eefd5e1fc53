/*
 * Checks the online side of the snapshots against a small server run by the fixture: logging in,
 * listing, uploading, downloading and deleting. The controller answers through callbacks and
 * events, so the helpers start a request and then run the app until the answer or a given message
 * arrives. Most tests log in first, because the session token is needed for every later request.
 * Downloads go through the same loading path as local snapshots, so the tests also check that a
 * bad archive is turned away before the saved data is reset.
 */
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"
#include "tests/sdk/devtools/snapshots/snapshot_server.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Kestrune::SavedData;
using Kestrune::SavedDataManager::GameSnapshot;
using Kestrune::SavedDataManager::GameSnapshotController;
using Kestrune::SavedDataManager::Message;
using Kestrune::SavedDataManager::SnapshotStorageType;
namespace Data = Kestrune::SavedDataManager::Data;

class SnapshotServerTest : public SdkTest {
protected:
    SnapshotServerTest() {
        // The address is changed before any request is made, so all traffic goes to the fixture's
        // server. The handlers then count or record what the controller reports.
        Kestrune::SdkSettings::Current().api_host = server.Base();
        SavedData::Init();
        GameSnapshotController::MessageEvent.Add(
            Callback<const Message&>(kNoOwner, [this](const Message& message) { messages.push_back(message.text); }));
        GameSnapshotController::NotAuthenticatedActionEvent.Add(
            Callback<const Message&>(kNoOwner, [this](const Message&) { ++not_authenticated; }));
        GameSnapshotController::FailedCommunicatingWithServerEvent.Add(Callback<>(kNoOwner, [this] { ++failed; }));
    }

    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // response. The callback writes to a local variable by reference, so the function has to wait
    // for it before returning. On a timeout the result is the same empty value as for a missing
    // response, but the expectation has already failed.
    std::optional<Data::LoginResponse> Login(const std::string& password) {
        std::optional<std::optional<Data::LoginResponse>> answer;
        GameSnapshotController::Authenticate(
            SnapshotServer::kUser, password,
            GameSnapshotController::LoginCallback(kNoOwner, [&](const auto& response) { answer = response; }));
        EXPECT_TRUE(RunUntilDone([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }
    // Waits in the same way. An empty list is a valid answer and differs from no answer, which is
    // why the result is kept in an optional.
    std::vector<GameSnapshot> List() {
        std::optional<std::vector<GameSnapshot>> listed;
        GameSnapshotController::GetOnlineSnapshots(GameSnapshotController::SnapshotsCallback(
            kNoOwner, [&](const std::vector<GameSnapshot>& snapshots) { listed = snapshots; }));
        EXPECT_TRUE(RunUntilDone([&] { return listed.has_value(); }));
        return listed.value_or(std::vector<GameSnapshot>{});
    }
    bool SawMessage(const std::string& text) {
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }
    // Messages pile up over a test, so one that was seen earlier ends the wait at once. The
    // assertion leaves only this helper: the calling test goes on after a timeout.
    void WaitForMessage(const std::string& text) {
        ASSERT_TRUE(RunUntilDone([&] { return SawMessage(text); }));
    }

    SnapshotServer server;
    std::vector<std::string> messages;
    int not_authenticated = 0;
    int failed = 0;
};

TEST_F(SnapshotServerTest, NothingGoesOutBeforeALoginAndAFailedOneEndsTheSession) {
    // Without a session the callback still runs, with an empty list, and the event for a missing
    // login is raised once.
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(not_authenticated, 1);

    ASSERT_TRUE(Login(SnapshotServer::kPassword));
    EXPECT_TRUE(GameSnapshotController::HasSessionToken());
    // The server did answer, so there is a response and its status tells of the refusal. The
    // failed attempt also drops the token of the successful login before it.
    const std::optional<Data::LoginResponse> wrong = Login("guess");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, "failed");
    EXPECT_FALSE(GameSnapshotController::HasSessionToken());
}

TEST_F(SnapshotServerTest, AnUploadSendsTheArchiveAndLeavesNoTemporarySnapshot) {
    ASSERT_TRUE(Login(SnapshotServer::kPassword));
    SavedData::SetString("progress", "level 6");
    std::vector<std::string> deleted;
    GameSnapshotController::OnSnapshotDeletedEvent.Add(Callback<const GameSnapshot&>(
        kNoOwner, [&](const GameSnapshot& snapshot) { deleted.push_back(snapshot.name); }));
    // An online snapshot is first made as a local one under a temporary name, then packed, sent
    // and deleted. The deleted event, the empty local list and the work folder are checked for
    // that reason.
    GameSnapshotController::CreateSnapshot("my \"best\" run", SnapshotStorageType::Online);
    WaitForMessage("Successfully uploaded game snapshot to server.");
    EXPECT_EQ(messages.front(), "Creating 'my \"best\" run' snapshot...");
    EXPECT_EQ(server.last_upload_type, "application/zip");
    // The quotes are escaped because the name is itself sent between quotes. The server stores the
    // upload under the escaped name without the extension.
    EXPECT_EQ(server.last_upload_file_name, "my %22best%22 run.zip");
    ASSERT_EQ(server.Stored().count("my %22best%22 run"), 1u);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].size(), 36u);  // the GUID of the temporary local snapshot
    EXPECT_TRUE(GameSnapshotController::GetLocalSnapshots().empty());
    const fs::path work = Files::DataPath(GameSnapshotController::FOLDER_NAME_WORK);
    EXPECT_TRUE(!fs::exists(work) || fs::is_empty(work));

    // Cleared so that the comparison below sees only the messages of the second attempt. That one
    // is refused before anything is sent, so there is no need to wait.
    messages.clear();
    log.ExpectError("not a file name");
    GameSnapshotController::CreateSnapshot("a/b", SnapshotStorageType::Online);
    EXPECT_EQ(messages, std::vector<std::string>{"Failed creating snapshot. Check console for details."});
}

TEST_F(SnapshotServerTest, ADownloadLoadsTheSnapshotAndABadOneLosesNothing) {
    ASSERT_TRUE(Login(SnapshotServer::kPassword));
    SavedData::SetString("progress", "level 2");
    GameSnapshotController::CreateSnapshot("early", SnapshotStorageType::Online);
    WaitForMessage("Successfully uploaded game snapshot to server.");
    // The first entry is a valid save and only the second leaves the target folder, so loading has
    // to reject the archive as a whole. The other upload starts like a zip file and then breaks
    // off into plain text.
    server.Put("climbs out", StoredZip({{"saved_data.json", "{}"}, {"../escaped.txt", "x"}}));
    server.Put("corrupt", "PK\x03\x04 this is not an archive");
    // This differs from the uploaded level 2, so the value shows whether a load took place. It
    // stays at 7 through both bad archives and goes back to 2 only with "early".
    SavedData::SetString("progress", "level 7");
    SavedData::Save();

    std::vector<GameSnapshot> listed = List();
    // One real upload and the two put on the server directly.
    ASSERT_EQ(listed.size(), 3u);
    for (const std::string name : {"climbs out", "corrupt"}) {
        SCOPED_TRACE(name);
        const GameSnapshot snapshot =
            *std::find_if(listed.begin(), listed.end(), [&](auto& s) { return s.name == name; });
        log.ExpectError("ZipUtils::Extract");
        GameSnapshotController::Load(snapshot);
        WaitForMessage("Failed to load '" + name + "'");
        // That message accompanies the reset, so its absence shows that the load failed before the
        // save was touched.
        EXPECT_FALSE(SawMessage("Saved data resetted"));
        EXPECT_EQ(SavedData::GetString("progress"), "level 7");
        EXPECT_FALSE(fs::exists(data_folder.path().parent_path() / "escaped.txt"));
    }
    const GameSnapshot early = *std::find_if(listed.begin(), listed.end(), [](auto& s) { return s.name == "early"; });
    GameSnapshotController::Load(early);
    WaitForMessage("Loaded 'early' snapshot");
    EXPECT_EQ(SavedData::GetString("progress"), "level 2");
}

TEST_F(SnapshotServerTest, OnlyTheTwoExactContentTypesCountAndForeignAddressesAreRefused) {
    ASSERT_TRUE(Login(SnapshotServer::kPassword));
    server.Put("any", StoredZip({{"a.txt", "a"}}));
    // The added charset is enough to make the type unknown: the header is compared as a whole and
    // its parameters are not stripped.
    server.content_type = "application/json; charset=utf-8";
    const GameSnapshot listed = List().at(0);
    GameSnapshotController::Load(listed);
    WaitForMessage("Unknown content-type for received file.");

    // A copy of a genuine record in which only the address differs, so the refusal can't have
    // another cause. It happens within the call, which is why the message is checked without
    // waiting.
    GameSnapshot foreign = listed;
    foreign.path = "file:///etc/passwd";
    log.ExpectError("outside the server's scheme");
    GameSnapshotController::Load(foreign);
    EXPECT_TRUE(SawMessage("Failed to load 'any'"));
}

TEST_F(SnapshotServerTest, DeletingEscapesTheNameButNotTheSession) {
    ASSERT_TRUE(Login(SnapshotServer::kPassword));
    server.Put("two words", "x");
    std::vector<std::string> deleted;
    GameSnapshotController::OnSnapshotDeletedEvent.Add(Callback<const GameSnapshot&>(
        kNoOwner, [&](const GameSnapshot& snapshot) { deleted.push_back(snapshot.name); }));
    GameSnapshotController::RemoveSnapshot(List().at(0));
    ASSERT_TRUE(RunUntilDone([&] { return !deleted.empty(); }));
    // The space in the file name becomes %20, while the session part goes into the query
    // unchanged. Escaping it too would turn its equals sign into %3D.
    EXPECT_EQ(server.last_delete_target, std::string("/saved_data_manager/delete?") + SnapshotServer::kSid +
                                             "&bundle_id=com.pebblebrook.test&file=two%20words");
    EXPECT_TRUE(server.Stored().empty());
}

TEST_F(SnapshotServerTest, AFailedRequestKeepsTheSessionOutOfTheLog) {
    ASSERT_TRUE(Login(SnapshotServer::kPassword));
    // Changed only after the login, so that a session exists and is part of the address that
    // fails.
    Kestrune::SdkSettings::Current().api_host = "http://127.0.0.1:1";  // nothing listens there
    log.ExpectError("connect");
    GameSnapshotController::RemoveSnapshot({SnapshotStorageType::Online, {}, "x", ""});
    ASSERT_TRUE(RunUntilDone([&] { return failed > 0; }));
    // A few more frames give late log lines the chance to appear before they are counted.
    RunFrames(2);
    EXPECT_EQ(log.Count(SnapshotServer::kSid), 0);
    // Redaction replaces the entire address, not just the session part, and leaves the words
    // around it readable.
    EXPECT_EQ(GameSnapshotController::Redacted(std::string("GET http://h/x?") + SnapshotServer::kSid + " failed"),
              "GET <address> failed");
}

}  // namespace
}  // namespace tests
