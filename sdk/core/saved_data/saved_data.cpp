/*
 * Keeps values as text in an ordered map, mirrors them into the stored settings and writes the map
 * to a file through a serial worker queue. Load fills the map from the first file that parses,
 * works out the session figures and queues a save. Setters go through Store and MarkModified;
 * Update counts time from the first change and then calls Save, which hands a finished text to
 * WriteTask. The map and figures in `state` are used on the main thread, while the worker gets its
 * own strings and shares the atomic error counter.
 */
#include "sdk/core/saved_data/saved_data.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/core/strings.h"
#include "engine/platform/dates.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/url.h"
#include "engine/platform/workers.h"
#include "sdk/core/saved_data/saved_data_file.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/utils/culture.h"
#include "sdk/core/utils/math_utils.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/system_utils.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune {
namespace {

using engine::Files;
using engine::StoredSettings;

constexpr std::string_view kTag = "SavedData";
constexpr std::string_view kDataPathKey = "android_persistentDataPath";
constexpr std::string_view kHasBackupKey = "PlayerPref_has_backup";

// Keys in insertion order, found by hash.
class OrderedPairs {
public:
    // The pointer is good only until the next Set or Erase, since both can move the strings.
    // Lookup copies the value out at once.
    const std::string* Find(std::string_view key) const {
        const auto found = index_.find(std::string(key));
        return found == index_.end() ? nullptr : &pairs_[found->second].second;
    }
    void Set(std::string_view key, std::string value) {
        // The size before the append is the position the new pair will take: with two pairs held,
        // a third key is indexed at 2. For a known key try_emplace changes nothing and gives the
        // old position, so the key keeps its place in the order.
        const auto [found, added] = index_.try_emplace(std::string(key), pairs_.size());
        if (added) {
            pairs_.emplace_back(std::string(key), std::move(value));
        } else {
            pairs_[found->second].second = std::move(value);
        }
    }
    void Erase(std::string_view key) {
        const auto found = index_.find(std::string(key));
        if (found == index_.end()) return;
        pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(found->second));
        // Removing a pair shifts the later ones down, so the positions are rebuilt: with a, b, c
        // held, erasing b moves c from 2 to 1. The cost grows with the size of the map.
        index_.clear();
        for (std::size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].first, i);
    }
    bool empty() const { return pairs_.empty(); }
    const SavedPairs& pairs() const { return pairs_; }

private:
    SavedPairs pairs_;
    std::unordered_map<std::string, std::size_t> index_;
};

// `pairs` without a value means nothing has been loaded yet, whereas an empty map is a loaded
// store with no entries; Lookup, the setters and Save depend on the difference. Load leaves the
// autosave timeout and switch alone, so they survive a forced reload.
struct State {
    std::optional<std::string> player_id;
    bool first_run = false;
    int session_num = 1;
    double total_play_time = 0;
    double first_launch_timestamp = 0;
    int first_launch_version_code = 0;
    int last_launch_version_code = 0;
    bool initialized = false;
    double autosave_timeout = 1;
    bool autosave_enabled = true;
    std::optional<OrderedPairs> pairs;
    bool has_modifications = false;
    double time_since_first_modification = 0;
};

State state;
// Touched by the writer too.
std::atomic<int> errors_sent{0};
// File writes, one at a time in the order of the saves.
std::unique_ptr<engine::SerialQueue> pending_saves;

const engine::StaticReset kReset{[] {
    pending_saves.reset();
    state = {};
    errors_sent = 0;
}};

void DrainWrites() {
    // Does not create the queue, so waiting before the first save returns at once.
    if (pending_saves) pending_saves->Drain();
}

// Quitting must not lose the last save.
const engine::PhaseHook kDrainAtShutdown{engine::Phase::Shutdown, &DrainWrites};

engine::SerialQueue& Writes() {
    if (!pending_saves) pending_saves = std::make_unique<engine::SerialQueue>("saved data");
    return *pending_saves;
}

int CurrentVersionCode() { return Utils::SystemUtils::ConvertVersionStringToCode(engine::Device::App().version); }

std::string CurrentFolder() { return Files::DataFolder().string(); }

void SendRecovered(std::string_view cause) {
    if (AnalyticsSlots::mobile_event) {
        AnalyticsSlots::mobile_event("saved_data_recovered", {{"error_cause", std::string(cause)}});
    }
}

// Fire and forget; at most ERROR_LIMIT between two loads. Any thread.
void SendError(const std::string& _message) {
    int sent = errors_sent.load();
    // Check and increment act as one step: a failed exchange loads the current count into `sent`,
    // and the limit is tested again. If two threads both see 4, one makes it 5 and the other
    // returns.
    do {
        if (sent >= SavedData::ERROR_LIMIT) return;
    } while (!errors_sent.compare_exchange_weak(sent, sent + 1));
    const std::string& host = SdkSettings::Current().api_host;
    if (host.empty()) return;
    const std::string url = fmt::format(
        "{}/v3/insert/temp_event?title={}&bundle_id={}&param1={}&param2={}&event_data={}", host,
        engine::UriEscape("test"), engine::UriEscape(Utils::SystemUtils::GetBundleID()),
        engine::UriEscape("saved_data_error_v2"), engine::UriEscape("error_message"), engine::UriEscape(_message));
    // WriteTask can lead here from the worker, so the request is started on the main thread. The
    // URL is captured by value because this function may have returned by then.
    engine::MainThread::Post([url] { engine::Http::Get(url, engine::Http::Done(engine::kNoOwner, [] {})); });
}

void ReportError(const std::string& message) {
    SendError(message);
    OrvaLogger::LogError(message, kTag);
}

// Gives nothing when the file cannot be read or parsed, after reporting the reason, so that Load
// can go on to the next candidate.
std::optional<SavedDataParserPairs> ReadFile(const Files::Path& path) {
    std::string error;
    std::optional<std::string> text = Files::ReadText(path, &error);
    std::optional<SavedDataParserPairs> parsed;
    if (text) parsed = SavedDataFile::Parse(*text, &error);
    if (!parsed) ReportError(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path.string(), error));
    return parsed;
}

// On a worker. Every step is written whole and synced before the next, so the main file is always a good save.
void WriteTask(std::string text, std::string sub_folder) {
    const Files::Path folder = sub_folder.empty() ? Files::DataFolder() : Files::DataFolder() / sub_folder;
    const Files::Path main = folder / SavedData::SAVED_DATA_FILE;
    const Files::Path temp = folder / SavedData::SAVED_DATA_FILE_TEMP;
    const Files::Path backup = folder / SavedData::SAVED_DATA_FILE_BACKUP;
    const auto failed = [](const Files::Path& path, const std::string& error) {
        OrvaLogger::LogError(fmt::format("Failed writing {}: {}", path.string(), error), kTag);
    };
    std::string error;
    if (!Files::MakeFolders(folder, &error)) return failed(folder, error);

    // The same filled text goes to the temporary and the main file, so what was parsed back is
    // what gets installed. Parse must therefore accept whatever AddFiller adds.
    const std::string filled = SavedDataFile::AddFiller(std::move(text));
    if (!Files::WriteText(temp, filled, &error)) return failed(temp, error);

    // Read back from disk rather than checked in memory, so that a damaged write is noticed while
    // the main file and the backup are still untouched.
    const std::optional<std::string> written = Files::ReadText(temp, &error);
    if (!written) {
        ReportError("SavedData::IsJsonFileValid: saved data doesn't exists");
        return;
    }
    if (!SavedDataFile::Parse(*written, &error)) {
        ReportError("SavedData::IsJsonFileValid: " + error);
        return;
    }

    if (Files::Exists(main)) {
        // The last good save becomes the backup before the new one replaces it.
        const std::optional<std::string> previous = Files::ReadText(main, &error);
        // A failed backup is logged but does not hold up the new save. A failed write of the main
        // file returns before the delete, which leaves the checked temporary file for Load to try.
        if (!previous || !Files::WriteText(backup, *previous, &error)) failed(backup, error);
        if (!Files::WriteText(main, filled, &error)) return failed(main, error);
        if (!Files::Delete(temp, &error)) failed(temp, error);
    } else if (!Files::WriteText(main, filled, &error)) {
        failed(main, error);
    }
}

void QueueWrite(std::string text, std::string sub_folder) {
    // The job owns its strings, so later changes to the map cannot reach a write that is already
    // queued. It is mutable because it moves them on to WriteTask.
    Writes().Push([text = std::move(text), sub_folder = std::move(sub_folder)]() mutable {
        WriteTask(std::move(text), std::move(sub_folder));
    });
}

void MarkModified() {
    // A later change does not restart the clock; otherwise steady changes could put off the
    // autosave for ever.
    if (state.has_modifications) return;
    state.has_modifications = true;
    state.time_since_first_modification = 0;
}

void Store(std::string_view key, std::string text) {
    // The mirror comes first because the text is moved into the map afterwards. Callers must have
    // checked that the map exists.
    StoredSettings::SetString(key, text);
    state.pairs->Set(key, std::move(text));
}

std::optional<std::string> Lookup(std::string_view key) {
    if (!state.pairs) throw std::logic_error(fmt::format("SavedData read '{}' before SavedData::Init", key));
    // The map wins over the mirror, which answers for keys that the files no longer hold.
    if (const std::string* value = state.pairs->Find(key)) return *value;
    if (StoredSettings::HasKey(key)) return StoredSettings::GetString(key);
    return std::nullopt;
}

std::string UnescapeJson(std::string text) { return engine::ReplaceAll(text, "\\\"", "\""); }

std::string NewPlayerId() {
    using namespace std::chrono;
    const auto now = engine::Time::WallClock().time_since_epoch();
    // The id is 16 characters long: the milliseconds within the current second, padded to three
    // digits (42 gives "042"), then 13 characters from the alphabet.
    std::string id = fmt::format("{:03}", duration_cast<milliseconds>(now).count() % 1000);
    engine::RandomStream random(static_cast<std::uint64_t>(duration_cast<nanoseconds>(now).count()));
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < 13; ++i) id += kAlphabet[static_cast<std::size_t>(random.Int(0, 36))];
    return id;
}

void WriteSessionFigures() {
    if (state.player_id) SavedData::SetString("player_id", *state.player_id);
    SavedData::SetInt("session_num", state.session_num);
    // The stored text is a whole number while the running total keeps its fraction. In the default
    // rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    SavedData::SetInt("total_play_time", static_cast<int>(std::nearbyint(state.total_play_time)));
    SavedData::SetDouble("first_launch_timestamp", state.first_launch_timestamp);
    SavedData::SetInt("first_launch_version_code", state.first_launch_version_code);
}

// Session figures from given pairs; false when one is missing or malformed.
bool TakeSessionFigures(const SavedPairs& pairs) {
    const auto find = [&](std::string_view key) -> const std::string* {
        for (const auto& [k, v] : pairs) {
            if (k == key) return &v;
        }
        return nullptr;
    };
    const std::string* id = find("player_id");
    const std::string* session = find("session_num");
    const std::string* play = find("total_play_time");
    const std::string* version = find("first_launch_version_code");
    const std::string* launched = find("first_launch_timestamp");
    if (!id || !session || !play || !version || !launched) return false;
    const std::optional<int> session_num = engine::ParseInt(*session);
    const std::optional<int> play_time = engine::ParseInt(*play);
    const std::optional<int> version_code = engine::ParseInt(*version);
    std::string error;
    const std::optional<double> timestamp = Utils::DeviceCulture().ParseNumber(*launched, &error);
    // Everything is parsed before the first assignment, so a false result leaves the current
    // figures as they were.
    if (!session_num || !play_time || !version_code || !timestamp) return false;
    state.player_id = *id;
    state.session_num = *session_num;
    state.total_play_time = *play_time;
    state.first_launch_version_code = *version_code;
    state.first_launch_timestamp = *timestamp;
    return true;
}

void Load() {
    // A queued write could otherwise change the files while they are being read.
    DrainWrites();
    state.pairs.emplace();
    state.player_id.reset();
    state.has_modifications = false;
    state.session_num = 1;
    state.total_play_time = 0;
    state.first_launch_timestamp = 0;
    state.first_launch_version_code = 0;
    state.last_launch_version_code = 0;
    errors_sent = 0;

    const std::string current = CurrentFolder();
    Files::Path folder = current;
    const std::string recorded = StoredSettings::GetString(kDataPathKey, current);
    if (recorded != current) {
        SendRecovered("data_path_changed");
        // The files of a moved folder are read where they were left.
        folder = recorded;
        // The save at the end of Load goes to the current folder, because WriteTask asks for the
        // data folder itself; the next load therefore has to look there.
        StoredSettings::SetString(kDataPathKey, current);
    }
    const Files::Path tested = folder / SavedData::SAVED_DATA_FILE;
    const bool file_exists = Files::Exists(tested);
    if (file_exists) {
        // The first file that parses ends the search, even if it holds no pairs. If a key appears
        // twice in it, the later value wins but keeps the earlier position.
        for (std::string_view name :
             {SavedData::SAVED_DATA_FILE, SavedData::SAVED_DATA_FILE_TEMP, SavedData::SAVED_DATA_FILE_BACKUP}) {
            if (const std::optional<SavedDataParserPairs> parsed = ReadFile(folder / name)) {
                if (parsed->pairs) {
                    for (const SavedDataParserPair& pair : *parsed->pairs) state.pairs->Set(pair.k, pair.v);
                }
                break;
            }
        }
    }

    const bool had_backup = StoredSettings::GetString(kHasBackupKey, "0") != "0";
    // A first run needs both an empty map and no mark from an earlier load. An empty map with the
    // mark means the files gave nothing, and the figures below then come from the mirror through
    // Lookup.
    if (state.pairs->empty() && !had_backup) {
        state.first_run = true;
        state.first_launch_timestamp = static_cast<double>(engine::ToUnixSeconds(engine::Time::WallClock()));
        state.first_launch_version_code = CurrentVersionCode();
        state.last_launch_version_code = state.first_launch_version_code;
        OrvaLogger::Log("SavedData doesn't exist, creating new.", kTag);
        state.player_id = NewPlayerId();
        StoredSettings::SetString(kDataPathKey, current);
    } else {
        state.first_run = false;
        state.player_id = SavedData::FindString("player_id");
        // A stored 4 makes this session 5; a missing or damaged entry counts as 0 and gives 1.
        state.session_num = SavedData::GetIntOrDefault("session_num", 0) + 1;
        state.total_play_time = SavedData::GetIntOrDefault("total_play_time", 0);
        state.first_launch_timestamp = SavedData::GetDouble("first_launch_timestamp", 0);
        state.first_launch_version_code = SavedData::GetIntOrDefault("first_launch_version_code", 0);
        state.last_launch_version_code = SavedData::GetIntOrDefault("last_launch_version_code", 0);
        // Without the mark the stored settings may lack what the file holds, so the whole map is
        // copied over; after that, Store keeps the two in step.
        if (!state.pairs->empty() && !had_backup) {
            for (const auto& [key, value] : state.pairs->pairs()) StoredSettings::SetString(key, value);
        }
        // Has to come before the SetInt below, which would make the map non-empty and hide the
        // loss.
        if (state.pairs->empty()) SendRecovered(file_exists ? "file_parse_failed" : "file_does_not_exist");
    }

    // Saved for the next launch. The previous value was read into `state` above; storing first
    // would make that read return the current version.
    SavedData::SetInt("last_launch_version_code", CurrentVersionCode());
    SavedData::Save();
    StoredSettings::SetString(kHasBackupKey, "1");
    // Set last, so nothing in Load may call HasKey: during a first load it would see false here
    // and start Load again.
    state.initialized = true;
}

}  // namespace

void SavedData::Init(bool _force) {
    if (state.initialized && !_force) return;
    Load();
}

bool SavedData::HasKey(std::string_view key) {
    Init(false);
    return state.pairs->Find(key) || StoredSettings::HasKey(key);
}

int SavedData::GetInt(std::string_view key, int default_val) {
    const std::optional<std::string> text = Lookup(key);
    if (!text) return default_val;
    const std::optional<int> value = engine::ParseInt(*text);
    if (!value) throw std::invalid_argument(fmt::format("SavedData: '{}' under '{}' is not an integer", *text, key));
    return *value;
}

int SavedData::GetIntOrDefault(std::string_view key, int default_val) {
    try {
        return GetInt(key, default_val);
    } catch (const std::invalid_argument& error) {
        OrvaLogger::LogWarning(fmt::format("{}; {} is used", error.what(), default_val), kTag);
        return default_val;
    }
}

void SavedData::SetInt(std::string_view key, int val) {
    if (state.pairs) Store(key, std::to_string(val));
    MarkModified();
}

std::string SavedData::GetString(std::string_view key, std::string_view default_val) {
    return Lookup(key).value_or(std::string(default_val));
}

std::optional<std::string> SavedData::FindString(std::string_view key) { return Lookup(key); }

void SavedData::SetString(std::string_view key, std::string_view val) {
    if (!state.pairs) return;
    Store(key, std::string(val));
    MarkModified();
}

double SavedData::GetDouble(std::string_view key, double default_val) {
    const std::optional<std::string> text = Lookup(key);
    return text ? Utils::MathUtils::ParseDouble(*text, default_val) : default_val;
}

void SavedData::SetDouble(std::string_view key, double val) {
    if (state.pairs) Store(key, Utils::DeviceCulture().FormatNumber(val));
    MarkModified();
}

std::string SavedData::GetJSON(std::string_view key, std::string_view default_val) {
    return UnescapeJson(GetString(key, default_val));
}

std::optional<std::string> SavedData::FindJSON(std::string_view key) {
    std::optional<std::string> text = Lookup(key);
    if (text) *text = UnescapeJson(*std::move(text));
    return text;
}

void SavedData::SetJSON(std::string_view key, std::string_view val) {
    // {"a":1} is stored as {\"a\":1}, and the JSON getters turn each \" back into a plain quote.
    SetString(key, engine::ReplaceAll(val, "\"", "\\\""));
}

void SavedData::DeleteKey(std::string_view key) {
    if (!state.pairs) return;
    // Both copies have to go, or Lookup and HasKey would find the mirrored value again.
    state.pairs->Erase(key);
    StoredSettings::DeleteKey(key);
    MarkModified();
}

bool SavedData::Save(const std::optional<SavedPairs>& _pairs) {
    // Checked first, so that bad pairs change no figures and queue no write. From accepted pairs
    // the session figures reach the state and the map; the other entries go to the file alone.
    if (_pairs && !TakeSessionFigures(*_pairs)) {
        OrvaLogger::LogError("Failed parsing save parameters", kTag);
        OrvaLogger::LogError("Failed saving data.", kTag);
        return false;
    }
    if (!state.pairs) {
        // An empty map written now would replace the last good save.
        OrvaLogger::LogError("Save before SavedData::Init: nothing written", kTag);
        return false;
    }
    WriteSessionFigures();
    QueueWrite(SavedDataFile::BuildText(_pairs ? *_pairs : state.pairs->pairs()), {});
    StoredSettings::Save();
    // Must follow WriteSessionFigures, whose setters mark the store as modified; otherwise each
    // save would bring on another. The flag is cleared when the write is queued, not when it has
    // succeeded.
    state.has_modifications = false;
    return true;
}

void SavedData::Clear() {
    // A write still in the queue would put the files back after they were deleted.
    DrainWrites();
    for (std::string_view name : {SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP}) {
        const Files::Path path = Files::DataPath(name);
        if (!Files::Exists(path)) continue;
        OrvaLogger::Log(fmt::format("Data cleared from {}", name), kTag);
        std::string error;
        if (!Files::Delete(path, &error)) OrvaLogger::LogError(fmt::format("Cannot delete {}: {}", name, error), kTag);
    }
    // This also removes the mark that Load sets, so once the files are gone, a load with no save
    // in between counts as a first run.
    StoredSettings::DeleteAll();
    if (state.pairs) state.pairs.emplace();
}

void SavedData::Update() {
    const double dt = Utils::TimeUtils::capped_unscaled_delta_time();
    state.total_play_time += dt;
    if (!state.has_modifications) return;
    state.time_since_first_modification += dt;
    // With a timeout of 1 and frames of 0.4 seconds, the sum goes 0.4, 0.8, 1.2, and the third
    // frame saves.
    if (state.autosave_enabled && state.time_since_first_modification >= state.autosave_timeout) Save();
}

void SavedData::SetAutosaveTimeout(double _seconds) { state.autosave_timeout = _seconds; }

void SavedData::SetAutosaveState(bool _enabled) { state.autosave_enabled = _enabled; }

void SavedData::Export(std::string_view _sub_folder) {
    // The text is built now, so the export shows the map as it is at this call. It goes through
    // the same queue and checks as a save; an empty sub-folder name means the data folder itself,
    // where it would replace the main save.
    QueueWrite(SavedDataFile::BuildText(state.pairs ? state.pairs->pairs() : SavedPairs{}), std::string(_sub_folder));
}

void SavedData::WaitForWrites() { DrainWrites(); }

const std::optional<std::string>& SavedData::player_id() { return state.player_id; }
bool SavedData::first_run() { return state.first_run; }
int SavedData::session_num() { return state.session_num; }
double SavedData::total_play_time() { return state.total_play_time; }
double SavedData::first_launch_timestamp() { return state.first_launch_timestamp; }
int SavedData::first_launch_version_code() { return state.first_launch_version_code; }
int SavedData::last_launch_version_code() { return state.last_launch_version_code; }
bool SavedData::initialized() { return state.initialized; }
// Stops at ERROR_LIMIT and includes reports that were not sent because no host is set, since
// SendError counts before it looks at the host.
int SavedData::error_counter() { return errors_sent.load(); }

// Returns a copy, so the caller can keep or change it without touching the store.
SavedPairs SavedData::pairs() { return state.pairs ? state.pairs->pairs() : SavedPairs{}; }

}  // namespace Kestrune
