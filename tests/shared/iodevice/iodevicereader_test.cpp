/*
 * Runs TIODeviceReader over in-memory buffers, a real file and an unconnected socket, and checks
 * the values, the position and the exact exception texts. Most tests build their reader with
 * readerOver and pass the calls that must fail to expectRuntimeError. A reader advances through
 * its device as it reads, so the expectations within a test depend on their order: each call
 * starts where the last successful one stopped. The later tests turn to the memory behind the
 * reads, to use from two threads, and to who closes the shared device.
 */
#include "shared/iodevice/iodevicereader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <functional>
#include <thread>

using orvan::shared::TIODeviceReader;

namespace {

// Returns a reader that is already open at position 0. The helper gives up its own pointer to the
// buffer on return, so the buffer lives on through the one handed to the reader.
std::shared_ptr<TIODeviceReader> readerOver(const QByteArray& bytes,
                                            QDataStream::ByteOrder order = QDataStream::LittleEndian)
{
    auto pBuffer = std::make_shared<QBuffer>();
    // QBuffer accepts setData only while it is closed, so the bytes go in before the reader opens
    // it.
    pBuffer->setData(bytes);
    auto pReader = std::make_shared<TIODeviceReader>(order, pBuffer);
    pReader->open(QIODevice::ReadOnly);
    return pReader;
}

// Passes only if the action throws a std::runtime_error with exactly this text. Another exception
// type is not caught here and fails the whole test. FAIL returns from this helper alone, so the
// calling test carries on with its next line.
void expectRuntimeError(const std::function<void()>& action, const std::string& text)
{
    try {
        action();
        FAIL() << "expected: " << text;
    } catch (const std::runtime_error& error) {
        // Comparing a C string with a std::string compares the characters, not the pointers.
        EXPECT_EQ(error.what(), text);
    }
}

} // namespace

TEST(IODeviceReader, ReadsEveryWidthInItsByteOrder)
{
    // The bytes are in little-endian order and are consumed strictly from left to right by the
    // reads below, so a field added here needs its read at the same place. As an example of the
    // sign rows, "fe80" is 0x80FE = 33022, which as a signed 16-bit value is 33022 - 65536 =
    // -32514.
    const QByteArray bytes = QByteArray::fromHex("01"
                                                 "0201"
                                                 "04030201"
                                                 "0807060504030201"
                                                 "ff"
                                                 "feff"
                                                 "fcffffff"
                                                 "f8ffffffffffffff"
                                                 // The sign sits in the last byte.
                                                 "80"
                                                 "fe80"
                                                 "fcffff80"
                                                 "f8ffffffffffff80"
                                                 "00"
                                                 "07");
    auto pReader = readerOver(bytes);
    EXPECT_EQ(pReader->readUInt8(), 0x01);
    EXPECT_EQ(pReader->readUInt16(), 0x0102);
    EXPECT_EQ(pReader->readUInt32(), 0x01020304u);
    EXPECT_EQ(pReader->readUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(pReader->readInt8(), -1);
    EXPECT_EQ(pReader->readInt16(), -2);
    EXPECT_EQ(pReader->readInt32(), -4);
    EXPECT_EQ(pReader->readInt64(), -8);
    EXPECT_EQ(pReader->readInt8(), -128);
    EXPECT_EQ(pReader->readInt16(), -32514);
    EXPECT_EQ(pReader->readInt32(), -2130706436);
    EXPECT_EQ(pReader->readInt64(), -9151314442816847880LL);
    EXPECT_FALSE(pReader->readBool());
    EXPECT_TRUE(pReader->readBool());
    EXPECT_TRUE(pReader->isAtEnd());

    // The same two bytes would give 0x0201 in little-endian order, so this fails if the order
    // passed to the constructor is ignored.
    auto pBigEndian = readerOver(QByteArray::fromHex("0102"), QDataStream::BigEndian);
    EXPECT_EQ(pBigEndian->readUInt16(), 0x0102);
}

TEST(IODeviceReader, ShortReadThrowsAndConsumesNothing)
{
    auto pReader = readerOver(QByteArray::fromHex("010203"));
    // The number in parentheses is the count that was asked for, not the count that is left: here
    // 4 are wanted and 3 remain.
    expectRuntimeError([&] { pReader->readUInt32(); }, "not enough bytes (4) available at position 0");
    EXPECT_EQ(pReader->pos(), 0);
    EXPECT_EQ(pReader->readUInt16(), 0x0201);
    expectRuntimeError([&] { pReader->readUInt16(); }, "not enough bytes (2) available at position 2");
    // A scaled decimal takes 5 bytes, one for the precision and four for the value. The check
    // covers them together, so the precision byte is not consumed when the value is missing.
    expectRuntimeError([&] { pReader->readDouble(); }, "not enough bytes (5) available at position 2");
    EXPECT_EQ(pReader->peekUInt8(), 0x03);
    EXPECT_EQ(pReader->pos(), 2);
}

TEST(IODeviceReader, Strings)
{
    // Length 0: empty, one byte read. Latin-1 decoding of bytes above 0x7F.
    auto pReader = readerOver(QByteArray::fromHex("00"
                                                  "0300"
                                                  "41e962"
                                                  "05"
                                                  "61626364"));
    EXPECT_EQ(pReader->readString8(), QString());
    EXPECT_EQ(pReader->pos(), 1);
    // The two-byte prefix 0300 means 3 characters. Byte e9 becomes U+00E9, which is written as C3
    // A9 in the UTF-8 literal. The literal is split before "b" because the hex escape would
    // otherwise swallow that letter as another digit.
    EXPECT_EQ(pReader->readString16(), QString::fromUtf8("A\xC3\xA9"
                                                         "b"));
    // The length byte is consumed before the missing text is noticed.
    expectRuntimeError([&] { pReader->readString8(); }, "not enough bytes (5) available at position 7");
    // Position 1 plus 2 prefix bytes plus 3 characters gives 6, and the length byte 05 moves it to
    // 7. Unlike the fixed-width reads, a failed string read therefore does not return to where it
    // began.
    EXPECT_EQ(pReader->pos(), 7);
}

TEST(IODeviceReader, ScaledDecimals)
{
    // The expected result is (value - 2147483647) / 10^precision. With precision 2 and a value 200
    // above the offset this is 200 / 100 = 2.0; with precision 1 and 15 below it, -15 / 10 = -1.5.
    struct TCase
    {
        quint8 precision;
        quint32 value;
        double expected;
    };
    const TCase cases[] = {
        {2, 2147483647u + 200u, 2.0}, {0, 0, -2147483647.0},          {3, 2147483647u, 0.0},
        {1, 2147483647u - 15u, -1.5}, {0, 0xFFFFFFFFu, 2147483648.0},
    };
    for (const TCase& c : cases) {
        QByteArray bytes(1, static_cast<char>(c.precision));
        bytes.append(reinterpret_cast<const char*>(&c.value), 4); // little-endian host
        EXPECT_DOUBLE_EQ(readerOver(bytes)->readDouble(), c.expected) << int(c.precision) << " " << c.value;
    }
}

TEST(IODeviceReader, AtEndOnlyWhenNoByteRemains)
{
    // A final one-byte message must still be read.
    auto pReader = readerOver(QByteArray::fromHex("0a0b"));
    EXPECT_FALSE(pReader->isAtEnd());
    pReader->readUInt8();
    EXPECT_FALSE(pReader->isAtEnd());
    pReader->readUInt8();
    EXPECT_TRUE(pReader->isAtEnd());
    EXPECT_TRUE(readerOver(QByteArray())->isAtEnd());
}

TEST(IODeviceReader, PeekSkipAndSeek)
{
    auto pReader = readerOver(QByteArray::fromHex("0102030405"));
    EXPECT_EQ(pReader->peekBytes(3), QByteArray::fromHex("010203"));
    EXPECT_EQ(pReader->pos(), 0);
    pReader->skipTo(0); // to the current position: nothing read
    EXPECT_EQ(pReader->pos(), 0);
    pReader->skipTo(3);
    EXPECT_EQ(pReader->readUInt8(), 4);
    // The position is 4 after the read, so 1 lies behind it. skipTo goes forward only; going back
    // takes seek, as below.
    expectRuntimeError([&] { pReader->skipTo(1); }, "can't skip. pos is already bigger than skip position.");
    // Going from 4 to 9 needs 5 bytes while one remains, and the failed skip leaves the position
    // alone.
    expectRuntimeError([&] { pReader->skipTo(9); }, "not enough bytes (5) available at position 4");
    EXPECT_TRUE(pReader->seek(1));
    EXPECT_EQ(pReader->readBytes(2), QByteArray::fromHex("0203"));
    EXPECT_EQ(pReader->size(), 5);
    EXPECT_EQ(pReader->bytesAvailable(), 2);
}

TEST(IODeviceReader, InPlaceReadsPointIntoABufferAndCopyFromOtherDevices)
{
    const QByteArray bytes = QByteArray::fromHex("0102030405");
    {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(bytes);
        TIODeviceReader reader(QDataStream::LittleEndian, pBuffer);
        // Not open for reading: nothing is looked at in place.
        EXPECT_EQ(reader.peekInBuffer(1), nullptr);
        reader.open(QIODevice::ReadOnly);
        reader.readUInt8();
        const char* pPeeked = reader.peekInBuffer(4);
        // Pointer equality proves that nothing was copied: the result is the buffer's own memory,
        // one byte in because one byte was read.
        EXPECT_EQ(pPeeked, pBuffer->data().constData() + 1);
        EXPECT_EQ(reader.pos(), 1);
        // Four bytes remain, so asking for 5 yields null instead of an exception. A length of 0
        // yields null as well.
        EXPECT_EQ(reader.peekInBuffer(5), nullptr);
        EXPECT_EQ(reader.peekInBuffer(0), nullptr);
        QByteArray storage;
        EXPECT_EQ(reader.readBytesInPlace(3, storage), pPeeked);
        // The storage stays untouched when the bytes can be used in place, so callers must use the
        // returned pointer and not the storage.
        EXPECT_TRUE(storage.isNull());
        EXPECT_EQ(reader.pos(), 4);
        // A short read throws and consumes nothing, as readBytes does.
        expectRuntimeError([&] { reader.readBytesInPlace(2, storage); },
                           "not enough bytes (2) available at position 4");
        EXPECT_EQ(reader.pos(), 4);
        reader.skipTo(5);
        EXPECT_TRUE(reader.isAtEnd());
    }
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(bytes);
    // Closing flushes the bytes to disk, where the second file object can see them. The temporary
    // file itself is removed when its object is destroyed, so it has to outlive the reader.
    file.close();
    auto pFile = std::make_shared<QFile>(file.fileName());
    TIODeviceReader reader(QDataStream::LittleEndian, pFile);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(reader.peekInBuffer(2), nullptr);
    reader.readUInt8();
    QByteArray storage;
    const char* pRead = reader.readBytesInPlace(3, storage);
    // A file has no memory to point into, so the bytes are copied to the caller's storage and the
    // pointer is valid only as long as that storage is left alone.
    EXPECT_EQ(pRead, storage.constData());
    EXPECT_EQ(storage, QByteArray::fromHex("020304"));
    EXPECT_EQ(reader.pos(), 4);
}

TEST(IODeviceReader, LongRunsBeyondTheScratchBuffer)
{
    // Ten bytes more than the scratch buffer holds, so an availability check limited to one
    // scratch buffer would give the wrong answer.
    const QByteArray bytes(static_cast<int>(TIODeviceReader::scratchBufferSize) + 10, 'x');
    auto pReader = readerOver(bytes);
    EXPECT_TRUE(pReader->isAvailable(bytes.size()));
    EXPECT_FALSE(pReader->isAvailable(bytes.size() + 1));
    EXPECT_EQ(pReader->readBytes(bytes.size()), bytes);
}

TEST(IODeviceReader, ReadersOnSeveralThreadsDoNotShareScratchMemory)
{
    // Each thread checks availability of its own data over and over; with a
    // shared scratch buffer the peeks would race (and TSan/ASan would tell).
    auto work = [](char fill) {
        const QByteArray bytes(4096, fill);
        for (int i = 0; i < 200; ++i) {
            auto pReader = readerOver(bytes);
            // A failed assertion ends only this thread's work; the other thread runs on and both
            // are still joined.
            ASSERT_TRUE(pReader->isAvailable(4096));
            ASSERT_EQ(pReader->readBytes(4096), bytes);
        }
    };
    std::thread first(work, 'a');
    std::thread second(work, 'b');
    first.join();
    second.join();
}

TEST(IODeviceReader, UnconnectedSocketRefusesReads)
{
    // The socket is never connected, and this state has its own message instead of the one about
    // missing bytes.
    auto pSocket = std::make_shared<QTcpSocket>();
    TIODeviceReader reader(QDataStream::LittleEndian, pSocket);
    expectRuntimeError([&] { reader.readUInt8(); }, "attempting to read from unconnected socket");
}

TEST(IODeviceReader, ClosesOnlyADeviceItOpened)
{
    auto pBuffer = std::make_shared<QBuffer>();
    {
        TIODeviceReader reader(QDataStream::LittleEndian, pBuffer);
        reader.open(QIODevice::ReadOnly);
        EXPECT_TRUE(reader.isOpen());
    }
    EXPECT_FALSE(pBuffer->isOpen());
    // This time the buffer is opened from outside and the reader's open is not called, so its
    // destructor has to leave the buffer open.
    pBuffer->open(QIODevice::ReadOnly);
    {
        TIODeviceReader reader(QDataStream::LittleEndian, pBuffer);
    }
    EXPECT_TRUE(pBuffer->isOpen());
}
