/*
 * Serves typed reads from a byte buffer held in memory. load() fetches the bytes and passes them
 * to loadFromBytes(), which rewinds the position and clears the end flag. Each read checks that
 * there is data, then that enough is left, and only then moves the position. The end flag stays
 * set until the next successful load.
 */
#include "lib/BinaryReader.h"

#include <cstring>

#include "eng/platform/Files.h"

namespace Zandrel::Util {

BinaryReader::~BinaryReader() = default;

bool BinaryReader::load(const std::string& path) {
    eng::Files& files = eng::Files::instance();
    if (!files.exists(path)) return false;
    return loadFromBytes(files.readBytes(path));
}

bool BinaryReader::loadFromBytes(std::vector<std::uint8_t> data) {
    // The upper limit keeps the position, an int, from overflowing. A refused buffer leaves the
    // earlier contents and position in place.
    if (data.empty() || data.size() > 0x7FFFFFFFu) return false;
    bytes = std::move(data);
    size = static_cast<long>(bytes.size());
    position = 0;
    endFlag = false;
    return true;
}

int BinaryReader::readInt() {
    if (!hasData()) return -1;
    if (remaining() < 4) {
        endFlag = true;
        return -1;
    }
    // Lowest byte first: 2C 01 00 00 gives 0x012C, which is 300.
    const std::uint8_t* p = bytes.data() + position;
    const std::uint32_t v =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    position += 4;
    return static_cast<int>(v);
}

short BinaryReader::readShort() {
    if (!hasData()) return -1;
    if (remaining() < 2) {
        endFlag = true;
        return -1;
    }
    const std::uint8_t* p = bytes.data() + position;
    const auto v = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    position += 2;
    return static_cast<short>(v);
}

unsigned char BinaryReader::readByte() {
    if (!hasData()) return 255;
    if (remaining() < 1) {
        endFlag = true;
        return 255;
    }
    return bytes[static_cast<std::size_t>(position++)];
}

char* BinaryReader::readByteArray(int length) {
    if (!hasData()) return nullptr;
    if (length < 0 || remaining() <= 0 || remaining() < length) {
        endFlag = true;
        return nullptr;
    }
    // One byte more than asked for holds the closing zero, so the caller can use the array as a C
    // string.
    char* out = new char[static_cast<std::size_t>(length) + 1];
    std::memcpy(out, bytes.data() + position, static_cast<std::size_t>(length));
    out[length] = '\0';
    position += length;
    return out;
}

std::string BinaryReader::readString(bool) {
    if (!hasData()) return "";
    const int n = readInt();
    if (n == 0) return "";
    // A count cut short by the end of the data arrives here as -1 from readInt().
    if (n < 0 || remaining() < n) {
        endFlag = true;
        return "";
    }
    const char* start = reinterpret_cast<const char*>(bytes.data() + position);
    position += n;
    // The text ends at its first zero byte.
    return std::string(start, strnlen(start, static_cast<std::size_t>(n)));
}

}  // namespace Zandrel::Util
