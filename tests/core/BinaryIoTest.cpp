/*
 * Pins down the byte format and failure reporting of the binary reader and writer: little-endian
 * numbers, strings led by a four-byte count, and raw arrays. Reader tests mostly load bytes from
 * memory through over(); writer tests write to a temporary folder and compare the file's bytes.
 * Failed reads return -1, 255, "" or null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/BinaryReader.h"
#include "lib/BinaryWriter.h"
#include "support/TempDir.h"

namespace Zandrel::Util {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Uses EXPECT because the ASSERT macros need a function returning void; a failed load is recorded
// and the test runs on.
BinaryReader& over(BinaryReader& reader, const Bytes& bytes) {
    EXPECT_TRUE(reader.loadFromBytes(bytes));
    return reader;
}

TEST(BinaryReaderTest, NumbersAndTheEndFlag) {
    BinaryReader r;
    over(r, {0x01, 0x02, 0x03, 0x04, 0x05});
    EXPECT_EQ(r.readInt(), 0x04030201);
    EXPECT_FALSE(r.isEOF());
    // One byte is left, too few for an int, yet the readByte() below can still fetch it.
    EXPECT_EQ(r.readInt(), -1);
    EXPECT_TRUE(r.isEOF());
    EXPECT_EQ(r.getPosition(), 4);  // a failed read does not move
    EXPECT_EQ(r.readByte(), 0x05);
    EXPECT_EQ(r.readByte(), 255);
    EXPECT_EQ(r.readShort(), -1);

    BinaryReader s;
    over(s, {0xFF, 0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF});
    // Here -1 is real data, the same value a failed read returns; only the end flag tells them
    // apart. Reading exactly to the end, 2 + 2 + 4 bytes, leaves that flag clear.
    EXPECT_EQ(s.readShort(), -1);
    EXPECT_EQ(s.readShort(), 4660);
    EXPECT_EQ(s.readInt(), -2);
    EXPECT_FALSE(s.isEOF());
}

TEST(BinaryReaderTest, Strings) {
    struct Case {
        Bytes bytes;
        std::string text;
        int consumed;
        bool eof;
    };
    // In the second case the text stops at the zero byte, but all three counted bytes are
    // consumed: 4 + 3 = 7. A rejected count leaves the position after its four bytes, while a
    // count cut short moves nothing. The count 0x7FFFFFFF is the largest int, so adding the
    // position to it would overflow.
    const Case cases[] = {
        {{0, 0, 0, 0}, "", 4, false},
        {{3, 0, 0, 0, 'a', 0, 'b'}, "a", 7, false},
        {{2, 0, 0, 0, 'h', 'i', 9}, "hi", 6, false},
        // A negative count, or one beyond the end, gives "" and the end flag.
        {{0xFF, 0xFF, 0xFF, 0xFF, 'a'}, "", 4, true},
        {{0x00, 0x00, 0x00, 0x80, 'a'}, "", 4, true},
        {{5, 0, 0, 0, 'a', 'b'}, "", 4, true},
        {{0xFF, 0xFF, 0xFF, 0x7F}, "", 4, true},
        // The count itself cut short.
        {{3, 0}, "", 0, true},
    };
    for (const Case& c : cases) {
        BinaryReader r;
        over(r, c.bytes);
        SCOPED_TRACE(testing::Message() << "case of " << c.bytes.size() << " bytes");
        EXPECT_EQ(r.readString(true), c.text);
        EXPECT_EQ(r.getPosition(), c.consumed);
        EXPECT_EQ(r.isEOF(), c.eof);
    }
}

TEST(BinaryReaderTest, ByteArraysAndReadsWithoutData) {
    BinaryReader r;
    over(r, {1, 2, 3});
    EXPECT_EQ(r.readByteArray(-1), nullptr);
    EXPECT_TRUE(r.isEOF());
    EXPECT_EQ(r.readByteArray(4), nullptr);
    // The flag set above does not block later reads that fit. The caller owns the array and must
    // free it with delete[], which this pointer does.
    std::unique_ptr<char[]> two(r.readByteArray(2));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 2);
    EXPECT_EQ(r.getPosition(), 2);

    BinaryReader empty;
    EXPECT_EQ(empty.readInt(), -1);
    EXPECT_EQ(empty.readShort(), -1);
    EXPECT_EQ(empty.readByte(), 255);
    EXPECT_EQ(empty.readString(true), "");
    EXPECT_EQ(empty.readByteArray(1), nullptr);
    // With nothing loaded the reads fail without raising the end flag, so the flag alone cannot
    // reveal a missing load.
    EXPECT_FALSE(empty.isEOF());
    EXPECT_FALSE(empty.loadFromBytes({}));

    TestSupport::TempDir dir;
    EXPECT_FALSE(empty.load(dir.file("missing.bin")));
    EXPECT_FALSE(empty.load(dir.write("empty.bin", "")));
    EXPECT_TRUE(empty.load(dir.write("five.bin", {9, 0, 0, 0, 7})));
    EXPECT_EQ(empty.getFileSize(), 5);
    EXPECT_EQ(empty.readInt(), 9);
}

TEST(BinaryWriterTest, LittleEndianEncoding) {
    TestSupport::TempDir dir;
    // The 64 old bytes outnumber the 19 written, so a file that was not truncated would show a
    // leftover tail.
    const std::string path = dir.write("out.bin", Bytes(64, 0xAA));  // truncated by open
    BinaryWriter w;
    ASSERT_TRUE(w.open(path));
    w.writeInt(-2);
    w.writeShort(0x1234);
    w.writeByte(0x7F);
    w.writeString("");
    w.writeString("ab");
    const unsigned char raw[] = {9, 8};
    w.writeByteArray(raw, 2);
    EXPECT_FALSE(w.isFailed());
    EXPECT_EQ(w.close(), 0);
    // In call order: 4 bytes for the int, 2 for the short, 1 byte, 4 for the empty string's count,
    // 4 + 2 for "ab" and 2 raw. Strings get no terminator and raw arrays no count.
    const Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x7F, 0, 0, 0,
                            0,    2,    0,    0,    0,    'a',  'b',  9, 8};
    EXPECT_EQ(TestSupport::TempDir::read(path), expected);
}

TEST(BinaryWriterTest, ReportsFailures) {
    TestSupport::TempDir dir;
    BinaryWriter w;
    EXPECT_FALSE(w.open(dir.file("no-such-folder/out.bin")));
    w.writeInt(1);  // nothing open
    EXPECT_TRUE(w.isFailed());
    EXPECT_NE(w.close(), 0);

#ifdef __linux__
    // A full device: the data cannot reach the disk.
    BinaryWriter full;
    // The device opens normally but refuses the data, and buffering may delay the error until the
    // flush, so close() must report it too. Where it cannot be opened, the check is skipped.
    if (full.open("/dev/full")) {
        for (int i = 0; i < 20000; ++i)
            full.writeInt(i);
        EXPECT_NE(full.close(), 0);
        EXPECT_TRUE(full.isFailed());
    }
#endif
}

}  // namespace
}  // namespace Zandrel::Util
