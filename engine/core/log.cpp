/*
 * Prints each line to standard error, or hands it to the sink, on the writer's own thread, and
 * also queues it. One mutex guards both sink and queue. DeliverCaptured empties the queue and
 * raises the captured event line by line, while DropCaptured and the static reset discard what
 * waits.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/static_reset.h"

namespace engine {

EventList<const LogLine&> Log::captured;

namespace {

// Lines wait here for the main thread; a run with no frames must not grow without end, so the oldest half goes.
constexpr std::size_t kMaxWaitingLines = 10000;

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(const LogLine&)> g_sink;
std::vector<LogLine> g_waiting;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "?";
}

const StaticReset kReset{[] {
    Log::captured.RemoveAll();
    const std::lock_guard lock(LogMutex());
    g_waiting.clear();
}};

}  // namespace

void Log::Write(LogLevel level, std::string message, std::string trace) {
    LogLine line{level, std::move(message), std::move(trace)};
    const std::lock_guard lock(LogMutex());
    if (g_sink) {
        // The mutex is held here and is not recursive, so a sink must not write to the log itself.
        g_sink(line);
    } else if (line.trace.empty()) {
        std::fprintf(stderr, "%s: %s\n", LevelName(level), line.message.c_str());
    } else {
        std::fprintf(stderr, "%s: %s (%s)\n", LevelName(level), line.message.c_str(), line.trace.c_str());
    }
    // At 10000 waiting lines the first 5000 go at once, so moving the rest down is paid once in
    // 5000 writes.
    if (g_waiting.size() == kMaxWaitingLines)
        g_waiting.erase(g_waiting.begin(), g_waiting.begin() + kMaxWaitingLines / 2);
    g_waiting.push_back(std::move(line));
}

void Log::CurrentException(std::string_view where) {
    std::string what = "an exception of unknown type";
    try {
        // Thrown again only to learn its type: a std::exception gives its text, anything else
        // keeps the wording above.
        if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
        what = "no exception";
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Write(LogLevel::Exception, std::move(what), std::string(where));
}

void Log::DeliverCaptured() {
    std::vector<LogLine> lines;
    {
        const std::lock_guard lock(LogMutex());
        if (g_waiting.empty()) return;
        // Handlers run after the lock is released, so they may log; such lines wait for the next
        // delivery.
        lines.swap(g_waiting);
    }
    for (const LogLine& line : lines) captured.Invoke(line);
}

void Log::DropCaptured() {
    const std::lock_guard lock(LogMutex());
    g_waiting.clear();
}

void Log::SetSink(std::function<void(const LogLine&)> sink) {
    const std::lock_guard lock(LogMutex());
    g_sink = std::move(sink);
}

}  // namespace engine
