#pragma once

#include <cstdio>
#include <string>

namespace Zandrel::Util {

// Writes little-endian numbers and length-prefixed strings to a file. Every
// write is checked: after the first failure isFailed() stays true, and
// close() reports it, so a caller can tell a complete file from a broken one.
class BinaryWriter {
public:
    BinaryWriter() = default;
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    // Closes a file that was left open.
    ~BinaryWriter();

    // Creates or truncates the file (binary). False when it cannot be opened.
    bool open(const std::string& path);
    // 0 when every write since open succeeded, the bytes reached the disk
    // and the file closed cleanly; EOF otherwise (also when nothing was
    // open).
    int close();
    bool isOpen() const { return file != nullptr; }
    bool isFailed() const { return failed; }

    void writeInt(int value);
    void writeShort(short value);
    void writeByte(unsigned char value);
    void writeByteArray(const unsigned char* data, int length);
    void writeString(const std::string& text);
    void write() {}

private:
    void put(const unsigned char* data, std::size_t length);

    std::FILE* file = nullptr;
    bool failed = false;
};

}  // namespace Zandrel::Util
