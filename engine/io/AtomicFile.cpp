/*
 * Reads whole files, and replaces them by writing a temporary file that is renamed over the
 * target. Both paths first check what stands at the name, so a pipe or device is not opened as
 * data. keepAside() combines the two: it reads the file, looks for a free or identical copy, and
 * writes a new one through the same atomic path. Failures come back as false or an empty optional,
 * with a message where the caller gave a place for it.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}
}  // namespace

std::filesystem::path atomicTempPath(const std::filesystem::path& target) {
    std::filesystem::path tmp = target;
    // Appends to the file name, so "save.json" becomes "save.json.tmp" in the same folder. That
    // keeps the later rename within one folder.
    tmp += ".tmp";
    return tmp;
}

FileKind fileKind(const std::filesystem::path& path, std::string* what) {
    namespace fs = std::filesystem;
    auto say = [&](const char* text) {
        if (what) *what = text;
        return FileKind::Other;
    };
    std::error_code ec;
    // Looks at the entry itself without following a link; the second query below follows it.
    // Comparing the two tells a missing path from a link to nothing.
    const fs::file_status link = fs::symlink_status(path, ec);
    // Tested before ec, since a missing path may set ec too.
    if (link.type() == fs::file_type::not_found) return FileKind::Missing;
    if (ec) return say("not reachable");
    const fs::file_status target = fs::status(path, ec);
    if (ec) {
        if (ec == std::errc::too_many_symbolic_link_levels) return say("a link loop");
        if (target.type() == fs::file_type::not_found) return say("a link to nothing");
        return say("not reachable");
    }
    switch (target.type()) {
        case fs::file_type::regular: return FileKind::Regular;
        case fs::file_type::fifo: return say("a named pipe");
        case fs::file_type::character:
        case fs::file_type::block: return say("a device");
        case fs::file_type::socket: return say("a socket");
        case fs::file_type::directory: return say("a folder");
        default: return say("not a file");
    }
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    fs::path target;
    for (int n = 1; n <= 9; ++n) {
        target = file;
        target += ".corrupt" + (n == 1 ? std::string() : std::to_string(n));
        // symlink_status also counts a dangling link as taken. If ".corrupt" holds other bytes and
        // ".corrupt2" is free, the copy goes to ".corrupt2".
        if (!fs::exists(fs::symlink_status(target, ec))) break;
        // A candidate that cannot be read gives an empty optional, which never equals the bytes,
        // so the search moves on.
        if (readWholeFile(target) == bytes) return target;  // kept already
    }
    if (!writeFileAtomically(target, *bytes, error)) return std::nullopt;
    return target;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    std::error_code ec;
    if (std::string what; fileKind(target, &what) == FileKind::Other) {
        if (error) *error = target.string() + " is " + what + "; left as it is";
        return false;
    }
    const std::filesystem::path folder = target.parent_path();
    // The error is not checked here: if the folder could not be made, the open below fails and
    // reports it.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::filesystem::path tmp = atomicTempPath(target);
    // O_TRUNC discards what an interrupted earlier write may have left under this name.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "open " + tmp.string());
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    // write() may take only part of the data: of 10000 bytes, 4096 taken leaves 5904 for the next
    // turn. Empty input skips the loop and produces an empty file.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            // The message is built before the cleanup, which may change errno.
            const bool r = fail(error, "write " + tmp.string());
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return r;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Must come before the rename; otherwise a crash could leave the new name pointing at content
    // that never reached the device.
    if (::fsync(fd) != 0) {
        const bool r = fail(error, "flush " + tmp.string());
        ::close(fd);
        std::filesystem::remove(tmp, ec);
        return r;
    }
    if (::close(fd) != 0) {
        std::filesystem::remove(tmp, ec);
        return fail(error, "close " + tmp.string());
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const bool r = fail(error, "rename to " + target.string());
        std::filesystem::remove(tmp, ec);
        return r;
    }
    // Make the rename itself durable.
    const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so a folder that cannot be opened or synced does not
    // make the write fail.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Checked before opening, because opening a named pipe would wait for a writer.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Only the input stream is tested. An empty file sets the fail bit on the output stream, yet
    // still returns an empty string and not an empty optional.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace engine
