/*
 * Runs whole-file reads, writes and appends on workers and reports each result through a routine.
 * Every request becomes a shared FileData that Start queues under its path; the worker fills in
 * the outcome, sets a flag and starts the next operation of that path. Report waits for the flag
 * before it touches the outcome and calls back. The queue map is shared between threads and is
 * only accessed under pending_lock, while the live ref is used outside the workers.
 */
#include "sdk/core/files/file_wrapper.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/platform/files.h"

namespace Kestrune {
namespace {

engine::Ref<FileWrapper> live;

// Per path, the operation running at the head and those waiting behind it. Shared with the workers.
std::mutex pending_lock;
std::map<std::string, std::deque<std::function<void()>>, std::less<>> pending_operations;
const engine::StaticReset kReset{[] {
    const std::lock_guard lock(pending_lock);
    pending_operations.clear();
}};

// The continuation of every operation: the next one of its path starts.
void Continue(const std::string& path) {
    std::function<void()> next;
    {
        const std::lock_guard lock(pending_lock);
        const auto found = pending_operations.find(path);
        // The entry can be gone because the static reset clears the map while an operation is
        // still running.
        if (found == pending_operations.end()) return;
        // The finished operation stays at the head until now, so that Enqueue can tell from the
        // queue size that the path is busy.
        found->second.pop_front();
        if (found->second.empty()) {
            // An idle path keeps no entry, which makes the map's size the count PendingPaths
            // returns.
            pending_operations.erase(found);
            return;
        }
        next = found->second.front();
    }
    // Started outside the lock, as the task takes the same lock when it calls Continue.
    engine::Workers::Run(std::move(next));
}

void Enqueue(const std::string& path, std::function<void()> task) {
    {
        const std::lock_guard lock(pending_lock);
        auto& queue = pending_operations[path];
        queue.push_back(task);
        // More than one entry means an operation is ahead, and its Continue will start this one.
        // For three writes to one path, only the first is handed to a worker here.
        if (queue.size() > 1) return;
    }
    engine::Workers::Run(std::move(task));
}

}  // namespace

engine::Ref<FileWrapper> FileWrapper::instance() { return live; }

void FileWrapper::OnCreate() {
    if (live && live.get() != this) {
        engine::Destroy(engine::Ref<engine::Object>(object()));
        return;
    }
    live = this;
    engine::Scenes::KeepAcrossLoads(object());
}

void FileWrapper::WriteFileAsync(std::string_view _path, std::string _contents, OnFileSavedCallback _callback) {
    auto data = std::make_shared<FileData>();
    data->path = _path;
    data->contents = std::move(_contents);
    data->write_callback = std::move(_callback);
    Start(Kind::Write, std::move(data));
}

void FileWrapper::AppendFileAsync(std::string_view _path, std::string _contents, OnFileSavedCallback _callback) {
    auto data = std::make_shared<FileData>();
    data->path = _path;
    data->contents = std::move(_contents);
    data->write_callback = std::move(_callback);
    Start(Kind::Append, std::move(data));
}

void FileWrapper::ReadFileAsync(std::string_view _path, OnFileReadCallback _callback) {
    auto data = std::make_shared<FileData>();
    data->path = _path;
    data->read_callback = std::move(_callback);
    Start(Kind::Read, std::move(data));
}

int FileWrapper::PendingPaths() {
    const std::lock_guard lock(pending_lock);
    return static_cast<int>(pending_operations.size());
}

// Needs no live wrapper: the queue is static, and the wrapper only serves as owner of the
// reporting routine.
void FileWrapper::Start(Kind kind, std::shared_ptr<FileData> data) {
    // Answered before Start returns, without a queue entry or a worker, so the callback runs
    // inside the caller's own call.
    if (data->path.empty()) {
        data->write_callback(FileTaskCode::FileNotFound);
        data->read_callback(FileTaskCode::FileNotFound, std::string());
        return;
    }
    // Shared by the worker and Report, so it lives until both have let go of it.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    Enqueue(data->path, [kind, data, ended] {
        try {
            std::string error;
            const engine::Files::Path path(data->path);
            bool ok = false;
            switch (kind) {
                case Kind::Write: ok = engine::Files::WriteText(path, data->contents, &error); break;
                case Kind::Append: ok = engine::Files::AppendText(path, data->contents, &error); break;
                case Kind::Read:
                    if (!engine::Files::Exists(path)) {
                        data->code = FileTaskCode::FileNotFound;
                        data->contents = "File not found";
                        break;
                    }
                    if (std::optional<std::string> text = engine::Files::ReadText(path, &error)) {
                        data->contents = *std::move(text);
                        ok = true;
                    }
                    break;
            }
            if (ok) {
                // A missing file has already set FileNotFound, so only an outcome still at
                // NotCompleted becomes Error.
                data->code = FileTaskCode::Success;
            } else if (data->code == FileTaskCode::NotCompleted) {
                data->code = FileTaskCode::Error;
                data->contents = error;
            }
        } catch (const std::exception& failure) {
            data->code = FileTaskCode::Error;
            data->contents = failure.what();
        }
        // Stored after the last write to data: the atomic store makes code and contents visible to
        // the routine that loads true. It and Continue stand after the catch, so an operation that
        // throws a std::exception still reports and does not block its path. The callback may run
        // before Continue has removed the entry, so PendingPaths can still count it.
        ended->store(true);
        Continue(data->path);
    });
    if (live) {
        engine::StartTask(*live, Report(std::move(data), std::move(ended)));
    } else {
        engine::StartTask(Report(std::move(data), std::move(ended)));
    }
}

engine::Routine FileWrapper::Report(std::shared_ptr<FileData> data, std::shared_ptr<std::atomic<bool>> ended) {
    const std::function<bool()> done = [ended] { return ended->load(); };
    co_await engine::Until(done);
    // Both callbacks are invoked for every kind; the request set at most the one that fits it.
    data->write_callback(data->code);
    if (data->code == FileTaskCode::Success) {
        data->read_callback(data->code, data->contents);
    } else {
        // On failure contents holds the error text, which is kept out of the caller's hands here.
        data->read_callback(data->code, std::string());
    }
}

}  // namespace Kestrune
