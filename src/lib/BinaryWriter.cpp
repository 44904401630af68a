/*
 * Turns values into bytes in a fixed order and sends them all through put(), where a short write
 * or a missing file sets the failure flag. The flag lasts from one open() to the next, so callers
 * can write a whole file and look only at the result of close().
 */
#include "lib/BinaryWriter.h"

#include <climits>
#include <cstdint>

#include "eng/platform/Files.h"

namespace Zandrel::Util {

BinaryWriter::~BinaryWriter() {
    if (file) std::fclose(file);
}

bool BinaryWriter::open(const std::string& path) {
    if (file) close();
    // Cleared after close(), which may itself set the flag for the previous file.
    failed = false;
    file = std::fopen(path.c_str(), "wb+");
    return file != nullptr;
}

int BinaryWriter::close() {
    if (!file) return EOF;
    if (!eng::Files::flushToDisk(file)) failed = true;
    // The file is closed even when the flush failed, so that the handle is released.
    const int result = std::fclose(file);
    file = nullptr;
    if (result != 0) failed = true;
    return failed ? EOF : 0;
}

void BinaryWriter::put(const unsigned char* data, std::size_t length) {
    if (!file) {
        failed = true;
        return;
    }
    if (length == 0) return;
    if (std::fwrite(data, 1, length, file) != length) failed = true;
}

void BinaryWriter::writeInt(int value) {
    // Unsigned shifts give the same bytes on every machine: 300 becomes 2C 01 00 00.
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned char b[4] = {
        static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
        static_cast<unsigned char>((v >> 16) & 0xFF), static_cast<unsigned char>((v >> 24) & 0xFF)};
    put(b, sizeof b);
}

void BinaryWriter::writeShort(short value) {
    const auto v = static_cast<std::uint16_t>(value);
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xFF),
                                static_cast<unsigned char>((v >> 8) & 0xFF)};
    put(b, sizeof b);
}

void BinaryWriter::writeByte(unsigned char value) {
    put(&value, 1);
}

void BinaryWriter::writeByteArray(const unsigned char* data, int length) {
    if (length < 0 || (length > 0 && !data)) {
        failed = true;
        return;
    }
    put(data, static_cast<std::size_t>(length));
}

void BinaryWriter::writeString(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        failed = true;
        return;
    }
    // The count is in bytes, not characters.
    writeInt(static_cast<int>(text.size()));
    put(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

}  // namespace Zandrel::Util
