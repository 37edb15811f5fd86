// Checks a generator's output against the committed resources: a scratch folder of this
// process's own for it to write into, and a byte-for-byte comparison of what it wrote.
#pragma once

#include <filesystem>
#include <string>

namespace tess {

// A fresh folder under the system's temporary folder, deleted with everything in it when this goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Expects every file under `written` to stand, byte for byte, at the same place under
// `committed`; each failure names the file and ends with `hint` (how to regenerate). The
// number of files compared.
int expectSameFiles(const std::filesystem::path& written, const std::filesystem::path& committed, const std::string& hint);

}  // namespace tess
