/*
 * Checks the bytes TIODeviceWriter puts into a QBuffer, then reads such bytes back through
 * TIODeviceReader to show that the two agree on the format. TWriterFixture supplies a fresh open
 * buffer and writer, and the tests compare the buffer's content after the writes. Strings are a
 * length prefix followed by one Latin-1 byte per UTF-16 unit, and numbers are little-endian
 * throughout. The last test covers who closes the shared device.
 */
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"

#include <gtest/gtest.h>

#include <QBuffer>

using orvan::shared::TIODeviceReader;
using orvan::shared::TIODeviceWriter;

namespace {

struct TWriterFixture
{
    // Must stay declared before the writer, which is initialised from it; members are built in the
    // order of declaration.
    std::shared_ptr<QBuffer> pBuffer = std::make_shared<QBuffer>();
    TIODeviceWriter writer{QDataStream::LittleEndian, pBuffer};

    TWriterFixture() { writer.open(QIODevice::ReadWrite); }
    QByteArray bytes() const { return pBuffer->data(); }
};

} // namespace

TEST(IODeviceWriter, WireForms)
{
    struct TCase
    {
        const char* name;
        std::function<void(TIODeviceWriter&)> write;
        QByteArray expected;
    };
    // A single character that Latin-1 lacks. It is written as "?" (3f), so the length prefix still
    // counts one character.
    const QString outsideLatin1 = QString(QChar(0x20AC));
    const TCase cases[] = {
        {"u32 258", [](auto& w) { w.writeUInt32(258); }, QByteArray::fromHex("02010000")},
        {"u16", [](auto& w) { w.writeUInt16(0xBEEF); }, QByteArray::fromHex("efbe")},
        {"u64", [](auto& w) { w.writeUInt64(0x0102030405060708ull); }, QByteArray::fromHex("0807060504030201")},
        {"string8 abc", [](auto& w) { w.writeString8(QStringLiteral("abc")); }, QByteArray::fromHex("03616263")},
        {"string8 empty", [](auto& w) { w.writeString8(QString()); }, QByteArray::fromHex("00")},
        {"string16 outside Latin-1", [&](auto& w) { w.writeString16(outsideLatin1); }, QByteArray::fromHex("01003f")},
        {"string16 Latin-1", [](auto& w) { w.writeString16(QString::fromUtf8("\xC3\xA9")); },
         QByteArray::fromHex("0100e9")},
        // A character outside the basic plane is two UTF-16 units: two "?".
        {"string8 surrogate pair", [](auto& w) { w.writeString8(QString::fromUtf8("\xF0\x9F\x98\x80")); },
         QByteArray::fromHex("023f3f")},
        {"bool",
         [](auto& w) {
             w.writeBool(true);
             w.writeBool(false);
         },
         QByteArray::fromHex("0100")},
        {"bytes", [](auto& w) { w.writeBytes(QByteArray::fromHex("aabb")); }, QByteArray::fromHex("aabb")},
    };
    for (const TCase& c : cases) {
        // A new fixture for each case keeps the bytes of earlier cases out of the comparison.
        TWriterFixture f;
        c.write(f.writer);
        // Comparing hex text makes a mismatch readable in the failure message.
        EXPECT_EQ(f.bytes().toHex(), c.expected.toHex()) << c.name;
    }
}

TEST(IODeviceWriter, OverlongTextsAreCutSoThePrefixMatches)
{
    TWriterFixture f;
    // A one-byte prefix can say 255 at most. The 300 characters are cut to 255, so a reader never
    // finds more text than the prefix announces.
    f.writer.writeString8(QString(300, QLatin1Char('a')));
    ASSERT_EQ(f.bytes().size(), 1 + 255);
    // The cast matters where char is signed: the byte ff would otherwise compare as -1.
    EXPECT_EQ(static_cast<quint8>(f.bytes().at(0)), 255);

    TWriterFixture g;
    g.writer.writeString16(QString(70000, QLatin1Char('b')));
    // The same rule with a two-byte prefix: 70000 characters are cut to 65535, the largest 16-bit
    // count.
    EXPECT_EQ(g.bytes().size(), 2 + 65535);
}

TEST(IODeviceWriter, ReaderReadsBackWhatWasWritten)
{
    TWriterFixture f;
    // The unsigned values lie above the signed maximum of their width, for example 200 > 127, so a
    // signed conversion on the way would show. The reads below must follow the same order, as the
    // bytes carry no type tags.
    f.writer.writeUInt8(200);
    f.writer.writeUInt16(65000);
    f.writer.writeUInt32(4000000000u);
    f.writer.writeUInt64(0xFEDCBA9876543210ull);
    // The accented letters are within Latin-1, so they survive the round trip; others would come
    // back as "?".
    f.writer.writeString8(QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                            "e"));
    f.writer.writeString16(QStringLiteral("hello"));
    f.writer.writeBool(true);
    EXPECT_EQ(f.writer.pos(), f.writer.size());

    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(f.bytes());
    TIODeviceReader reader(QDataStream::LittleEndian, pBuffer);
    reader.open(QIODevice::ReadOnly);
    EXPECT_EQ(reader.readUInt8(), 200);
    EXPECT_EQ(reader.readUInt16(), 65000);
    EXPECT_EQ(reader.readUInt32(), 4000000000u);
    EXPECT_EQ(reader.readUInt64(), 0xFEDCBA9876543210ull);
    EXPECT_EQ(reader.readString8(), QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                                      "e"));
    EXPECT_EQ(reader.readString16(), QStringLiteral("hello"));
    EXPECT_TRUE(reader.readBool());
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(IODeviceWriter, LeavesADeviceOpenedElsewhereOpen)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(QIODevice::WriteOnly);
    {
        TIODeviceWriter writer(QDataStream::LittleEndian, pBuffer);
        writer.writeUInt8(1);
    }
    EXPECT_TRUE(pBuffer->isOpen());
    {
        TIODeviceWriter writer(QDataStream::LittleEndian, pBuffer);
        // The writer closes the buffer that was opened elsewhere and then opens it again itself.
        // From then on it counts as the one who opened it, so its destructor closes it.
        writer.close();
        EXPECT_TRUE(writer.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(pBuffer->isOpen());
}
