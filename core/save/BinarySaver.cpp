/*
 * Saves records as encoded bytes through an atomic file write and loads them back through the same
 * codec. Save goes from SaveRecordCodec to WriteBytes; Load goes through LoadAs, which checks the
 * path, reads the bytes and decodes them. Failures are reported by a false or empty result rather
 * than by a record with default values. A file whose content cannot be used is passed to
 * KeepAside, while one that merely could not be opened is left where it is.
 */
#include "core/save/BinarySaver.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/save/NrbfReader.h"
#include "core/save/SaveRecordCodec.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // A folder that does not exist is not made here: the save folder is set up by start-up.
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent and skips this check. A missing folder returns false without
    // a log entry.
    if (!parent.empty() && !fs::is_directory(parent, ec)) return false;
    std::string error;
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (engine::writeFileAtomically(path, view, &error)) return true;
    // One more try; the previous file is still whole.
    if (engine::writeFileAtomically(path, view, &error)) return true;
    engine::log::error("[BinarySaver] Could not write " + path + ": " + error);
    return false;
}

// Unreadable means the content is at fault and leads to KeepAside; OpenFailed may be temporary, so
// the file is left alone.
enum class ReadResult { Ok, Unreadable, OpenFailed };

ReadResult ReadBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& failure) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        failure = ec.message();
        return ReadResult::OpenFailed;
    }
    // Checked before reading, so an oversized file is never loaded into memory.
    if (size > nrbf::NrbfReader::MaxStreamBytes) return ReadResult::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure = "cannot open the file";
        return ReadResult::OpenFailed;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        failure = "read error";
        return ReadResult::OpenFailed;
    }
    return ReadResult::Ok;
}

template <class T>
std::optional<T> LoadAs(const std::string& path) {
    // Tested before SaveExists, which accepts only regular files and would have this path logged
    // as not found.
    if (std::string what; engine::fileKind(path, &what) == engine::FileKind::Other) {
        engine::log::error("[BinarySaver] " + path + " is " + what + ": not read, and not written over");
        return std::nullopt;
    }
    if (!BinarySaver::SaveExists(path)) {
        engine::log::error("[BinarySaver] Save file not found in " + path);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::string failure;
    switch (ReadBytes(path, bytes, failure)) {
        case ReadResult::OpenFailed:
            engine::log::error("[BinarySaver] Error occured when trying to load " + path + ": " + failure);
            return std::nullopt;
        // Shares the exit below the switch with a failed decode, so both are logged and kept
        // aside.
        case ReadResult::Unreadable:
            break;
        case ReadResult::Ok: {
            // A fresh record for each load; if decoding fails it is dropped, and the caller never
            // sees partly filled data.
            T record{};
            if (SaveRecordCodec::Decode(bytes, record)) return record;
            break;
        }
    }
    engine::log::error("[BinarySaver] Error in deserializing file at location: " + path);
    BinarySaver::KeepAside(path);
    return std::nullopt;
}

}  // namespace

template <class T>
bool BinarySaver::Save(const T& data, const std::string& savePath) {
    engine::log::info("[BinarySaver] Saving to: " + savePath);
    return WriteBytes(savePath, SaveRecordCodec::Encode(data));
}

template <class T>
std::optional<T> BinarySaver::Load(const std::string& savePath) {
    return LoadAs<T>(savePath);
}

// The template bodies live in this source file, so other sources can link only against the types
// instantiated here. A further record type needs its own Save and Load line, and a codec that
// handles it.
template bool BinarySaver::Save<ProgressData>(const ProgressData&, const std::string&);
template bool BinarySaver::Save<CustomLevelProgress>(const CustomLevelProgress&, const std::string&);
template bool BinarySaver::Save<std::string>(const std::string&, const std::string&);
template bool BinarySaver::Save<Progress>(const Progress&, const std::string&);
template std::optional<ProgressData> BinarySaver::Load<ProgressData>(const std::string&);
template std::optional<CustomLevelProgress> BinarySaver::Load<CustomLevelProgress>(const std::string&);
template std::optional<std::string> BinarySaver::Load<std::string>(const std::string&);
template std::optional<Progress> BinarySaver::Load<Progress>(const std::string&);

// An error while querying the path also gives false, so false does not prove that the path is
// free.
bool BinarySaver::SaveExists(const std::string& savePath) {
    std::error_code ec;
    return fs::is_regular_file(savePath, ec);
}

void BinarySaver::DeleteSaveFile(const std::string& savePath) {
    std::error_code ec;
    // The error-code overloads keep filesystem failures from throwing; a failed removal is logged,
    // and the caller gets no result.
    if (fs::exists(savePath, ec)) {
        fs::remove(savePath, ec);
        if (ec) engine::log::error("[BinarySaver] Could not delete " + savePath + ": " + ec.message());
    } else {
        engine::log::error("Could not find savefile " + savePath);
    }
}

// Returns the path the file was kept under, or an empty string when keeping it failed.
std::string BinarySaver::KeepAside(const std::string& savePath) {
    std::string error;
    std::optional<fs::path> kept = engine::keepAside(savePath, &error);
    if (!kept) {
        engine::log::error("[BinarySaver] Could not keep unreadable file " + savePath + ": " + error);
        return {};
    }
    engine::log::warning("[BinarySaver] Kept unreadable file as " + kept->string());
    return kept->string();
}
