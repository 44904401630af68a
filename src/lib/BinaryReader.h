#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zandrel::Util {

// Reads a whole file into memory and hands out little-endian numbers and
// length-prefixed strings. A read that does not fit in what is left sets the
// end flag and leaves the position where it was, so a loader can read a whole
// section and check isEOF() once.
class BinaryReader {
public:
    BinaryReader() = default;
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;
    virtual ~BinaryReader();

    // False for a missing, unreadable or empty file. The name is resolved
    // through the engine's search paths.
    bool load(const std::string& path);
    // Takes the bytes directly (an empty buffer is a failed load).
    bool loadFromBytes(std::vector<std::uint8_t> bytes);
    void close() {}
    int getFileSize() const { return static_cast<int>(size); }

    // -1 without data or when fewer than 4 bytes are left.
    int readInt();
    // -1 without data or when fewer than 2 bytes are left.
    short readShort();
    // 255 without data or at the end.
    unsigned char readByte();
    // A new[] array owned by the caller; null for a negative size or one
    // larger than what is left (the end flag is then set).
    char* readByteArray(int length);
    // An int32 byte count, then the bytes; the text ends at its first zero
    // byte. A negative count or one beyond the end gives "" and sets the end
    // flag. The parameter has no effect.
    std::string readString(bool unused = true);
    bool isEOF() const { return endFlag; }
    // Bytes not yet read.
    long remaining() const { return size - position; }
    int getPosition() const { return position; }

private:
    bool hasData() const { return !bytes.empty(); }

    long size = 0;
    std::vector<std::uint8_t> bytes;
    bool endFlag = false;
    int position = 0;
};

}  // namespace Zandrel::Util
