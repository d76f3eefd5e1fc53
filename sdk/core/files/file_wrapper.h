#pragma once

// Whole-text file work on workers, with the outcome handed back on the main thread. Operations on one path run
// strictly one after another in the order asked; different paths run side by side. One wrapper lives in the loader
// scene and survives scene loads; a second destroys itself. All entry points and callbacks are main thread.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/platform/json_record.h"
#include "engine/platform/workers.h"

namespace Kestrune {

enum class FileTaskCode { NotCompleted = 0, Success = 1, FileNotFound = 2, Error = 3 };

using OnFileSavedCallback = engine::Callback<FileTaskCode>;
// The text is empty unless the code is Success.
using OnFileReadCallback = engine::Callback<FileTaskCode, const std::string&>;

// One operation, passed to the worker and back.
struct FileData {
    std::string path;      // as the caller gave it; also the key of its queue
    std::string contents;  // to write; after a read, the text; after a failure, what went wrong
    FileTaskCode code = FileTaskCode::NotCompleted;
    OnFileSavedCallback write_callback;
    OnFileReadCallback read_callback;
};

class FileWrapper : public engine::Component {
public:
    static engine::Ref<FileWrapper> instance();

    // Replaces the whole file. An empty path gives FileNotFound at once.
    static void WriteFileAsync(std::string_view _path, std::string _contents, OnFileSavedCallback _callback = {});
    // Creates the file when missing.
    static void AppendFileAsync(std::string_view _path, std::string _contents, OnFileSavedCallback _callback = {});
    // A missing file gives FileNotFound.
    static void ReadFileAsync(std::string_view _path, OnFileReadCallback _callback);

    // The record's public fields as JSON, converted on a worker and then written; an empty text gives Error.
    template <class T>
    static void Serialize(std::string_view _path, T _obj, OnFileSavedCallback _callback = {});
    // Read, then converted on a worker; nothing when the read or the conversion fails.
    template <class T>
    static void Deserialize(std::string_view _path, engine::Callback<std::optional<T>> _callback);

    // Paths with an operation queued or running.
    static int PendingPaths();

private:
    enum class Kind { Write, Append, Read };

    void OnCreate() override;

    static void Start(Kind kind, std::shared_ptr<FileData> data);
    static engine::Routine Report(std::shared_ptr<FileData> data, std::shared_ptr<std::atomic<bool>> ended);
};

template <class T>
void FileWrapper::Serialize(std::string_view _path, T _obj, OnFileSavedCallback _callback) {
    std::string path(_path);
    engine::Workers::RunThen<std::string>(
        [obj = std::move(_obj)] { return engine::ToJsonText(obj); },
        engine::Callback<std::string>(engine::kNoOwner, [path, _callback](std::string text) {
            if (text.empty()) {
                _callback(FileTaskCode::Error);
                return;
            }
            WriteFileAsync(path, std::move(text), _callback);
        }));
}

template <class T>
void FileWrapper::Deserialize(std::string_view _path, engine::Callback<std::optional<T>> _callback) {
    ReadFileAsync(_path, OnFileReadCallback(engine::kNoOwner, [_callback](FileTaskCode code, const std::string& text) {
                      if (code != FileTaskCode::Success) {
                          _callback(std::nullopt);
                          return;
                      }
                      engine::Workers::RunThen<std::optional<T>>([text] { return engine::FromJsonText<T>(text); },
                                                                 _callback);
                  }));
}

}  // namespace Kestrune
