// The snapshot server half of GameSnapshotController: login, list, upload, download and delete, each one request
// whose answer continues on the main thread.

#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "engine/platform/crypto.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/json_record.h"
#include "engine/platform/url.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"
#include "sdk/devtools/snapshots/zip_utils.h"

namespace Kestrune::SavedDataManager {

namespace fs = std::filesystem;
using engine::Files;
using engine::HttpResponse;

namespace {

// Empty means logged out. Authenticate writes it, and the online calls read it when they build an
// address, so a request already sent keeps the session it left with.
std::string session_token;
// Ties the login to the engine's reset of static state: once that has run, the online calls take
// the not-authenticated way out until the next login.
const engine::StaticReset kReset{[] { session_token.clear(); }};

void Send(std::string text, Message::Type type) {
    GameSnapshotController::MessageEvent.Invoke({std::move(text), type});
}

// Raised in two situations: before a request when no session is held, and after one when the
// server answers "unauthenticated".
void NotAuthenticated() {
    GameSnapshotController::NotAuthenticatedActionEvent.Invoke(GameSnapshotController::not_authenticated_message());
}

// The host is read from the settings at each call, not kept. The two parts are joined as they are,
// so the slash between them comes from the path.
std::string Url(std::string_view path) { return SdkSettings::Current().api_host + std::string(path); }

// The session id follows the "?" as it is; the server reads it without a key name.
std::string SessionQuery() { return "?" + session_token + "&bundle_id=" + engine::Device::App().bundle_id; }

std::string SchemeOf(std::string_view url) {
    const std::size_t end = url.find("://");
    return end == std::string_view::npos ? std::string() : engine::ToLower(url.substr(0, end));
}

// A multipart header carries the value inside quotes on one line.
std::string HeaderValue(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A quote would end the value early, and a line break would end the header line. These
        // characters become percent codes, so a"b goes out as a%22b and a newline as %0A, padded
        // to two digits. A percent sign already in the text passes unchanged.
        if (c == '"' || c == '\\' || c == '\r' || c == '\n' || c == '\0') {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

// The handler belongs to no owner and runs after the calling method has returned. Handlers must
// therefore capture copies, as a reference to a caller's argument would dangle by then.
engine::Http::Done OnAnswer(std::function<void(const HttpResponse&)> handle) {
    return engine::Http::Done(engine::kNoOwner, std::move(handle));
}

}  // namespace

namespace Data {

template <class T>
std::optional<T> ReadResponse(const std::string& body) {
    if (body.empty()) return std::nullopt;
    return engine::FromJsonText<T>(body);
}

// The header only declares the template and its body stands here, so other source files can link
// only against the types instantiated in these lines. A new response type needs its own line.
template std::optional<BaseResponse> ReadResponse<BaseResponse>(const std::string&);
template std::optional<LoginResponse> ReadResponse<LoginResponse>(const std::string&);
template std::optional<UploadResponse> ReadResponse<UploadResponse>(const std::string&);
template std::optional<GetSnapshotsResponse> ReadResponse<GetSnapshotsResponse>(const std::string&);

std::optional<std::vector<GameSnapshot>> GetSnapshotsResponse::GetGameSnapshots() const {
    std::vector<GameSnapshot> snapshots;
    for (const File& file : files) {
        // One bad date drops the entries gathered so far too: with good, bad, good the result is
        // nothing, not a list of two. A caller can thus tell a broken listing from an empty one.
        const std::optional<engine::WallTime> date = engine::ParseDate(file.creation_date);
        if (!date) return std::nullopt;
        // The server's download address goes where a local snapshot has its folder path.
        // LoadOnline later fetches exactly this value.
        snapshots.push_back({SnapshotStorageType::Online, *date, file.name, file.url});
    }
    return snapshots;
}

}  // namespace Data

std::string GameSnapshotController::GET_SESSION_TOKEN_URL() { return Url("/saved_data_manager/login"); }
std::string GameSnapshotController::CREATE_SNAPSHOT_URL() { return Url("/saved_data_manager/upload"); }
std::string GameSnapshotController::GET_SNAPSHOTS_URL() { return Url("/saved_data_manager/get"); }
std::string GameSnapshotController::DELETE_SNAPSHOTS_URL() { return Url("/saved_data_manager/delete"); }

bool GameSnapshotController::HasSessionToken() { return !session_token.empty(); }

// Works in two passes: whole addresses go first, with whatever query they carry, then the session
// id wherever else it stands in the text. Error texts from requests go through here before they
// are logged.
std::string GameSnapshotController::Redacted(std::string _text) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        for (std::size_t at = _text.find(scheme); at != std::string::npos; at = _text.find(scheme, at)) {
            // An address ends at white space or a quote. When neither follows, it is taken to run
            // to the end of the text.
            const std::size_t end = _text.find_first_of(" \t\r\n'\"", at);
            _text.replace(at, end == std::string::npos ? std::string::npos : end - at, "<address>");
        }
    }
    // Searching for an empty string matches at position 0 every time, so without this check the
    // loop would never end while logged out.
    if (!session_token.empty()) {
        for (std::size_t at = _text.find(session_token); at != std::string::npos; at = _text.find(session_token)) {
            _text.replace(at, session_token.size(), "<session>");
        }
    }
    return _text;
}

void GameSnapshotController::GetSessionToken(const std::string& _login_username, const std::string& _login_password,
                                             engine::Callback<const HttpResponse&> _done) {
    engine::HttpRequest request{.url = GET_SESSION_TOKEN_URL()};
    // Both values are escaped because they travel as header lines, where a raw line break would
    // end the header.
    request.headers = {{"login-username", engine::UriEscape(_login_username)},
                       {"login-password", engine::UriEscape(_login_password)}};
    engine::Http::Send(std::move(request), std::move(_done));
}

void GameSnapshotController::Authenticate(const std::string& _login_username, const std::string& _login_password,
                                          LoginCallback _done) {
    GetSessionToken(_login_username, _login_password, OnAnswer([_done](const HttpResponse& response) {
                        // There is no return after a failure: the body is still read and the
                        // caller is still called back, so a login dialog waiting on it is not left
                        // hanging. An empty or unreadable body gives it nothing.
                        if (!response.ok()) {
                            OrvaLogger::LogError(Redacted(response.error));
                            FailedCommunicatingWithServerEvent.Invoke();
                        }
                        const std::optional<Data::LoginResponse> login =
                            Data::ReadResponse<Data::LoginResponse>(response.text());
                        // An answer that does not parse leaves the earlier session in place. One
                        // that parses replaces it, and since a missing SID reads as empty, a
                        // refusal without one logs the user out.
                        if (login) session_token = login->SID;
                        _done(login);
                    }));
}

// Checks the session, asks the server and sorts the answer by its status text. Without a session
// no request is sent, and the caller gets an empty list along with the event.
void GameSnapshotController::GetOnlineSnapshots(SnapshotsCallback _done) {
    if (!HasSessionToken()) {
        NotAuthenticated();
        _done({});
        return;
    }
    engine::Http::Get(GET_SNAPSHOTS_URL() + SessionQuery(), OnAnswer([_done](const HttpResponse& response) {
                          // As with the login, a failed request falls through to the parsing
                          // below, where an empty body ends in an empty list for the caller.
                          if (!response.ok()) {
                              OrvaLogger::Log(Redacted(response.error));
                              FailedCommunicatingWithServerEvent.Invoke();
                          }
                          const auto listing = Data::ReadResponse<Data::GetSnapshotsResponse>(response.text());
                          if (!listing) {
                              _done({});
                          } else if (listing->status == Data::ResponseCodes::STATUS_FAILED) {
                              Send("Failed retrieving snapshots from server", Message::Type::Error);
                              _done({});
                          } else if (listing->status == Data::ResponseCodes::STATUS_SUCCESS) {
                              // The status may be "success" and the listing still unusable,
                              // because the dates are parsed only here.
                              std::optional<std::vector<GameSnapshot>> snapshots = listing->GetGameSnapshots();
                              if (!snapshots) {
                                  OrvaLogger::LogError("GameSnapshotController: a snapshot date does not parse");
                                  return;
                              }
                              _done(*snapshots);
                          } else if (listing->status == Data::ResponseCodes::STATUS_UNAUTHENTICATED) {
                              NotAuthenticated();
                              _done({});
                          } else {
                              _done({});
                          }
                      }));
}

// Takes an ordinary local snapshot under a throwaway name, zips it in the work folder, reads the
// archive into memory and posts it. Both temporary items stay on disk until the answer arrives or
// a step fails.
void GameSnapshotController::CreateSnapshotOnline(const std::string& _name) {
    if (!HasSessionToken()) {
        NotAuthenticated();
        return;
    }
    // The name becomes part of a file path below, so it has to be a single plain folder name.
    // Checking it first means that a bad name leaves nothing on disk.
    if (!IsValidSnapshotName(_name)) {
        OrvaLogger::LogError("Failed creating online snapshot '" + _name + "'. Message: not a file name");
        Send("Failed creating snapshot. Check console for details.", Message::Type::Error);
        return;
    }
    Send("Creating '" + _name + "' snapshot...", Message::Type::Info);
    // One fresh id names both the temporary snapshot and the temporary folder, so neither collides
    // with a snapshot the user has named or with another upload still waiting for its answer.
    const std::string guid = engine::NewGuid();
    // Under the work folder, which no snapshot ever takes in.
    const fs::path temp_folder = Files::DataPath(FOLDER_NAME_WORK) / guid;
    const fs::path archive = temp_folder / (_name + ".zip");
    CreateSnapshotLocal(guid);
    // CreateSnapshotLocal returns no result, so looking the snapshot up afterwards is how success
    // is known. It also yields the path to zip.
    const std::optional<GameSnapshot> local = GetLocalSnapshot(guid);
    if (!local) {
        Send("Couldn't create local temp snapshot", Message::Type::Error);
        return;
    }
    // Captures copies because it also runs from the answer, long after the locals here are gone.
    // The failed zip, the catch block and the answer each call it; a new early return below must
    // do so too.
    const auto clean_up = [temp_folder, local] {
        Files::DeleteTree(temp_folder);
        RemoveSnapshot(*local);
    };
    try {
        std::string error;
        if (!Files::MakeFolders(temp_folder, &error)) throw std::runtime_error(error);
        // The last argument leaves the snapshot's own folder out of the archive, so its entries
        // start at the root. LoadOnline depends on that: it hands the unpacked folder straight to
        // LoadStaged, which would otherwise find a single folder named after the id.
        if (!Utils::ZipUtils::Zip(local->path, archive.string(), Utils::ZipUtils::OPTIMAL_COMPRESSION, false)) {
            Send("Failed zipping snapshot", Message::Type::Error);
            clean_up();
            return;
        }
        // The whole archive is held in memory and then moved into the request, so its size counts
        // against memory until the upload is done.
        std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(archive, &error);
        if (!bytes) throw std::runtime_error(error);
        engine::HttpRequest request{.method = engine::HttpMethod::Post, .url = CREATE_SNAPSHOT_URL() + SessionQuery()};
        // The snapshot's name serves as the form field as well as the file name: "before" is sent
        // as field "before" with file "before.zip".
        request.file = engine::HttpFilePart{.field = HeaderValue(_name),
                                            .file_name = HeaderValue(_name) + ".zip",
                                            .content_type = std::string(CONTENT_TYPE_ZIP),
                                            .bytes = *std::move(bytes)};
        engine::Http::Send(
            std::move(request), OnAnswer([clean_up](const HttpResponse& response) {
                if (!response.ok()) {
                    OrvaLogger::LogError("Failed communicating with server, error: " + Redacted(response.error));
                    FailedCommunicatingWithServerEvent.Invoke();
                } else {
                    const auto upload = Data::ReadResponse<Data::BaseResponse>(response.text());
                    // A body that is empty or does not parse counts as a failed upload, although
                    // the request itself went through.
                    if (upload && upload->status == Data::ResponseCodes::STATUS_SUCCESS) {
                        Send("Successfully uploaded game snapshot to server.", Message::Type::Success);
                    } else {
                        Send("Failed uploading to server", Message::Type::Error);
                    }
                }
                // Cleaning up comes before the event, so that a listener that refreshes its list
                // does so after the temporary snapshot has been dealt with.
                clean_up();
                OnUploadAnsweredEvent.Invoke();
            }));
    } catch (const std::exception& failure) {
        OrvaLogger::LogError("Failed creating online snapshot '" + _name + "'. Message: " + failure.what());
        Send("Failed creating snapshot. Check console for details.", Message::Type::Error);
        clean_up();
    }
}

void GameSnapshotController::LoadOnline(const GameSnapshot& _snapshot) {
    if (!HasSessionToken()) {
        NotAuthenticated();
        return;
    }
    Send("Loading '" + _snapshot.name + "' snapshot...", Message::Type::Info);
    // Only over the server's own scheme: a listed address is the server's word, not to be taken further.
    if (SchemeOf(_snapshot.path) != SchemeOf(SdkSettings::Current().api_host) || SchemeOf(_snapshot.path).empty()) {
        OrvaLogger::LogError("GameSnapshotController: refused a snapshot address outside the server's scheme");
        Send("Failed to load '" + _snapshot.name + "'", Message::Type::Error);
        return;
    }
    // Only the name is copied for the handler, since the snapshot passed in may be gone when the
    // answer comes.
    const std::string name = _snapshot.name;
    // The listed address is fetched exactly as given. Unlike the other requests, no session query
    // is added to it.
    engine::Http::Get(_snapshot.path, OnAnswer([name](const HttpResponse& response) {
                          if (!response.ok()) {
                              FailedCommunicatingWithServerEvent.Invoke();
                              return;
                          }
                          const std::string type = response.Header("Content-Type").value_or("");
                          // The content type decides how the body is read. A JSON body is a status
                          // record in place of an archive, so this branch returns whatever the
                          // status says and never reaches the unpacking.
                          if (type == CONTENT_TYPE_JSON) {
                              const auto answer = Data::ReadResponse<Data::BaseResponse>(response.text());
                              if (!answer) return;
                              if (answer->status == Data::ResponseCodes::STATUS_UNAUTHENTICATED) {
                                  NotAuthenticated();
                              } else if (answer->status == Data::ResponseCodes::STATUS_FAILED) {
                                  Send("Server failed to return a snapshot.", Message::Type::Error);
                              } else {
                                  Send("Unhandled response from server.", Message::Type::Error);
                              }
                              return;
                          }
                          if (type != CONTENT_TYPE_ZIP) {
                              Send("Unknown content-type for received file.", Message::Type::Error);
                              return;
                          }
                          // Stops before a work folder is made, so an empty answer leaves both the
                          // disk and the saved data untouched.
                          if (response.body.empty()) {
                              Send("Server returned an empty file", Message::Type::Warning);
                              return;
                          }
                          // Unpacked aside first: a corrupt archive or one that climbs out wipes nothing.
                          const fs::path stage = NewWorkFolder();
                          // The order matters: LoadStaged replaces the current state, and the &&
                          // lets it run only after the whole archive has been unpacked.
                          const bool loaded =
                              Utils::ZipUtils::Extract(response.body, stage.string()) && LoadStaged(stage);
                          // Runs on success and failure alike, but only after LoadStaged, which
                          // copies its files out of this folder.
                          Files::DeleteTree(stage);
                          if (loaded) {
                              Send("Loaded '" + name + "' snapshot", Message::Type::Success);
                          } else {
                              Send("Failed to load '" + name + "'", Message::Type::Error);
                          }
                      }));
}

void GameSnapshotController::RemoveSnapshotOnline(const GameSnapshot& _snapshot) {
    if (!HasSessionToken()) {
        NotAuthenticated();
        return;
    }
    Send("Removing " + _snapshot.name + " snapshot...", Message::Type::Info);
    // A full copy, because the deleted event hands the snapshot to its listeners after this method
    // has returned.
    const GameSnapshot snapshot = _snapshot;
    // The server finds the snapshot by name, not by its address. Escaping keeps the name inside
    // its parameter: an unescaped "a&b" would be read as "a" followed by another key.
    engine::Http::Get(DELETE_SNAPSHOTS_URL() + SessionQuery() + "&file=" + engine::UriEscape(_snapshot.name),
                      OnAnswer([snapshot](const HttpResponse& response) {
                          if (!response.ok()) {
                              OrvaLogger::LogError(Redacted(response.error));
                              FailedCommunicatingWithServerEvent.Invoke();
                              return;
                          }
                          const auto answer = Data::ReadResponse<Data::BaseResponse>(response.text());
                          if (!answer) return;
                          if (answer->status == Data::ResponseCodes::STATUS_FAILED) {
                              Send("Failed deleting snapshot", Message::Type::Error);
                          } else if (answer->status == Data::ResponseCodes::STATUS_SUCCESS) {
                              // Raised only once the server has confirmed, so a listener that
                              // drops the entry from its list does not lose one that still exists.
                              OnSnapshotDeletedEvent.Invoke(snapshot);
                          } else if (answer->status == Data::ResponseCodes::STATUS_UNAUTHENTICATED) {
                              NotAuthenticated();
                          } else {
                              Send("Unhandled response from server", Message::Type::Error);
                          }
                      }));
}

}  // namespace Kestrune::SavedDataManager
