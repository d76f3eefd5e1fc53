/*
 * Lets a test run a client against a real HTTP server in its own process and then look at what
 * arrived. The constructor registers the routes, binds a free port and starts the listening
 * thread; the destructor stops and joins it. Uploads, deletes, Put and Stored work on one map
 * under one mutex, so a test can seed archives or copy them out while requests are served.
 * StoredZip builds archive bytes for such seeding, with checksums from Crc32.
 */
#pragma once

// A small snapshot server on loopback that speaks the publisher's protocol: a login by headers, then list, upload,
// download and delete under a session id that follows the "?" of each address.

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests {

inline unsigned long Crc32(const std::string& data) {
    unsigned long crc = 0xffffffffUL;
    for (const unsigned char byte : data) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320UL & (0 - (crc & 1)));
    }
    return crc ^ 0xffffffffUL;
}

// One stored (uncompressed) entry per name, as a zip tool would write it.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out, directory;
    const auto u16 = [](std::string& s, unsigned v) { s += char(v & 0xff), s += char((v >> 8) & 0xff); };
    const auto u32 = [&](std::string& s, unsigned long v) { u16(s, v & 0xffff), u16(s, (v >> 16) & 0xffff); };
    for (const auto& [name, data] : entries) {
        const unsigned long crc = Crc32(data);
        // The directory must say where each local header starts, so the size is taken before this
        // entry is written. After a first entry "a.txt" holding "hi", the second starts at 30 + 5
        // + 2 = 37.
        const unsigned long offset = out.size();
        u32(out, 0x04034b50), u16(out, 20), u16(out, 0), u16(out, 0), u16(out, 0), u16(out, 0x21);
        u32(out, crc), u32(out, data.size()), u32(out, data.size()), u16(out, name.size()), u16(out, 0);
        out += name + data;
        u32(directory, 0x02014b50), u16(directory, 20), u16(directory, 20), u16(directory, 0), u16(directory, 0);
        u16(directory, 0), u16(directory, 0x21), u32(directory, crc), u32(directory, data.size());
        u32(directory, data.size()), u16(directory, name.size()), u16(directory, 0), u16(directory, 0);
        u16(directory, 0), u16(directory, 0), u32(directory, 0), u32(directory, offset);
        directory += name;
    }
    // Taken before the directory is appended, as the closing record points back to its start.
    const unsigned long at = out.size();
    out += directory;
    u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, entries.size()), u16(out, entries.size());
    u32(out, directory.size()), u32(out, at), u16(out, 0);
    return out;
}

class SnapshotServer {
public:
    static constexpr const char* kUser = "tester";
    static constexpr const char* kPassword = "p@ss word&1";
    static constexpr const char* kSid = "sid-7f3a9c";

    SnapshotServer() {
        server_.Get("/saved_data_manager/login", [this](const httplib::Request& req, httplib::Response& res) {
            // The client percent-encodes both values; this server library hands them over decoded.
            const bool ok =
                req.get_header_value("login-username") == kUser && req.get_header_value("login-password") == kPassword;
            last_password_header = req.get_header_value("login-password");
            Json(res, ok ? std::string(R"({"status":"success","SID":")") + kSid + "\"}" : R"({"status":"failed"})");
        });
        server_.Get("/saved_data_manager/get", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Authorised(req)) return Json(res, R"({"status":"unauthenticated"})");
            const std::lock_guard lock(mutex_);
            std::string files;
            for (const auto& [name, bytes] : stored) {
                if (!files.empty()) files += ",";
                files += R"({"creation_date":"2026-03-14 09:30:00","name":")" + name + R"(","url":")" + Base() +
                         "/files/" + httplib::detail::encode_query_param(name) + "\"}";
            }
            Json(res, R"({"status":"success","files":[)" + files + "]}");
        });
        server_.Post("/saved_data_manager/upload", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Authorised(req)) return Json(res, R"({"status":"unauthenticated"})");
            const std::lock_guard lock(mutex_);
            // The archive is kept under the name of the form field; the file name sent with it is
            // merely recorded. A later part with the same field replaces the earlier one.
            for (const auto& [field, file] : req.files) {
                stored[field] = file.content;
                last_upload_file_name = file.filename;
                last_upload_type = file.content_type;
            }
            Json(res, R"({"status":"success"})");
        });
        server_.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::lock_guard lock(mutex_);
            // The false keeps a plus sign as it is: "a+b" is listed as "a%2Bb" and must be looked
            // up as "a+b", not "a b".
            const auto found = stored.find(httplib::detail::decode_url(req.matches[1], false));
            if (found == stored.end()) return Json(res, R"({"status":"failed"})");
            res.set_content(found->second, content_type);
        });
        server_.Get("/saved_data_manager/delete", [this](const httplib::Request& req, httplib::Response& res) {
            if (!Authorised(req)) return Json(res, R"({"status":"unauthenticated"})");
            const std::lock_guard lock(mutex_);
            // The target is kept as it came, before decoding, so a test can see how the client
            // encoded the name. Erasing an unknown name changes nothing and still reports success.
            last_delete_target = req.target;
            stored.erase(req.get_param_value("file"));
            Json(res, R"({"status":"success"})");
        });
        server_.set_keep_alive_max_count(1);
        // Bound before the thread starts, so port_ is set by the time a handler calls Base(),
        // which reads it without a lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~SnapshotServer() {
        server_.stop();
        thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::map<std::string, std::string> stored;  // name -> archive bytes
    std::string content_type = "application/zip";
    std::string last_upload_file_name;
    std::string last_upload_type;
    std::string last_delete_target;
    std::string last_password_header;

    void Put(const std::string& name, std::string bytes) {
        const std::lock_guard lock(mutex_);
        stored[name] = std::move(bytes);
    }
    std::map<std::string, std::string> Stored() {
        const std::lock_guard lock(mutex_);
        return stored;
    }

private:
    static bool Authorised(const httplib::Request& req) {
        // Searches the undecoded target, so order matters:
        // "/saved_data_manager/get?sid-7f3a9c&bundle_id=x" passes, while the same session id after
        // bundle_id, or without it, does not.
        return req.target.find(std::string("?") + kSid + "&bundle_id=") != std::string::npos;
    }
    // Leaves the HTTP status alone, so a refused login or a missing file still goes out as 200 and
    // only the body tells it from success.
    static void Json(httplib::Response& res, const std::string& body) { res.set_content(body, "application/json"); }

    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    int port_ = 0;
};

}  // namespace tests
