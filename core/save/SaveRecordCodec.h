// The stored form of the ".save" files: progress records, custom progress, the player
// variables text and a boxed Progress, as MS-NRBF streams naming the game library.
// Encode gives the exact bytes the .NET serializer writes for the same records; Decode
// accepts any valid stream carrying these classes (whatever library it names) and
// refuses everything else, leaving the output untouched.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Progress.h"
#include "core/save/CustomLevelProgress.h"
#include "core/save/ProgressData.h"

class SaveRecordCodec {
public:
    static constexpr std::string_view LibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    using Bytes = std::vector<std::uint8_t>;

    // A decode holds at most the smaller of these: a file over it is unreadable.
    static constexpr std::size_t MaxDecodeBytes = 64u << 20;
    static constexpr std::size_t DecodeBytesPerFileByte = 32;

    static Bytes Encode(const ProgressData& data);
    static Bytes Encode(const CustomLevelProgress& data);
    static Bytes Encode(const std::string& text);
    static Bytes Encode(Progress progress);

    // False with a reason when the stream is not one of these records.
    static bool Decode(std::span<const std::uint8_t> bytes, ProgressData& out, std::string* error = nullptr);
    static bool Decode(std::span<const std::uint8_t> bytes, CustomLevelProgress& out, std::string* error = nullptr);
    static bool Decode(std::span<const std::uint8_t> bytes, std::string& out, std::string* error = nullptr);
    static bool Decode(std::span<const std::uint8_t> bytes, Progress& out, std::string* error = nullptr);

    // The framework list's stored class name for an element class of the game library.
    static std::string ListClassName(std::string_view elementClass);
};
