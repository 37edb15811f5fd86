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
    tmp += ".tmp";
    return tmp;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    std::error_code ec;
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::filesystem::path tmp = atomicTempPath(target);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "open " + tmp.string());
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const bool r = fail(error, "write " + tmp.string());
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return r;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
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
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace engine
