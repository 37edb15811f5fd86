/*
 * Converts between RGBA pictures and PNG or JPEG bytes in memory, and saves PNG files. The
 * encoders first check that the pixel buffer matches the stated size, because the libraries read
 * it through a bare pointer. PNG goes through libpng's simplified API, which returns failures as
 * values, while libjpeg's errors leave through a long jump. savePng() builds on encodePng().
 */
#include "engine/render/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <jpeglib.h>

#include "engine/io/AtomicFile.h"

namespace engine::ImageCodec {

bool encodePng(const Image& image, std::vector<std::uint8_t>& out) {
    out.clear();
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer, libpng only works out the encoded size, which the second call then
    // needs as its capacity.
    if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

// Reads the header first to learn the size, then decodes into a local picture, so a damaged file
// leaves `out` empty rather than half filled.
bool decodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& why) {
    out = Image();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        why = png.message[0] ? png.message : "not a PNG";
        png_image_free(&png);
        return false;
    }
    // Set after the header is read, because that step stores the file's own format here; the
    // change makes libpng convert to RGBA.
    png.format = PNG_FORMAT_RGBA;
    Image decoded(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows from the top, the layout Image uses.
    if (!png_image_finish_read(&png, nullptr, decoded.pixels.data(), 0, nullptr)) {
        why = png.message[0] ? png.message : "damaged PNG";
        png_image_free(&png);
        return false;
    }
    out = std::move(decoded);
    return true;
}

namespace {

// libjpeg reports errors through a callback that must not return.
struct JpegError {
    // Must stay the first member: onJpegError() casts libjpeg's pointer to this base back to the
    // whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

bool encodeJpeg(const Image& image, int quality, std::vector<std::uint8_t>& out) {
    out.clear();
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) return false;
    // Created before setjmp so that a long jump does not skip its destructor.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 3);
    jpeg_compress_struct info{};
    JpegError error{};
    // Fills in all the default handlers, so the custom error_exit has to be set afterwards.
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = onJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        out.clear();
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its defaults from the input colour space, so that must be set before, and the quality
    // after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines() advances next_scanline, which ends the loop. Each row is repacked
    // from 4 bytes a pixel to 3.
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* src = &image.pixels[static_cast<std::size_t>(info.next_scanline) * image.width * 4];
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c) row[static_cast<std::size_t>(x) * 3 + c] = src[x * 4 + c];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Flushes the remaining data; only then are `buffer` and `size` final. libjpeg allocated the
    // buffer with malloc, so it is copied out and released with free.
    jpeg_finish_compress(&info);
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    // Encoding comes first, so a picture that cannot be encoded never touches the file.
    if (!encodePng(image, bytes)) return false;
    return writeFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine::ImageCodec
