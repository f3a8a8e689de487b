#include "protocol/protocolreader.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"

#include <gtest/gtest.h>

#include <QBuffer>

using orvan::worldmap::TWorldMapCoordinate;

namespace {

orvan::protocol::TProtocolReader readerOver(const QByteArray& bytes)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(bytes);
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pReader->open(QIODevice::ReadOnly);
    return orvan::protocol::TProtocolReader(pReader);
}

} // namespace

TEST(ProtocolWriter, CoordinateWireForm)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(QIODevice::WriteOnly);
    orvan::protocol::TProtocolWriter writer(
        std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer));
    writer.writeCoordinate(TWorldMapCoordinate(32000, 31000, 7));
    writer.writeCoordinate(TWorldMapCoordinate(65536 + 1, -1, 256 + 3)); // cut to the low bits
    EXPECT_EQ(pBuffer->data().toHex(), QByteArray("007d187907"
                                                  "0100ffff03"));
}

TEST(ProtocolReader, CompositeValues)
{
    auto reader = readerOver(QByteArray::fromHex("007d187907"
                                                 "1800"
                                                 "0a00"
                                                 "05"
                                                 "0000"
                                                 "0b00"
                                                 "06"
                                                 "d7"
                                                 "02c7000080"));
    EXPECT_EQ(reader.readCoordinate(), TWorldMapCoordinate(32000, 31000, 7));
    // The caller has already read x.
    EXPECT_EQ(reader.readCoordinate(reader.getSharedMember()->readUInt16()), TWorldMapCoordinate(24, 10, 5));
    // Only the marker 0xFFFF asks for x; a read x of 0 is a column like any.
    EXPECT_EQ(reader.readCoordinate(reader.getSharedMember()->readUInt16()), TWorldMapCoordinate(0, 11, 6));
    EXPECT_EQ(reader.readColour(), QColor(255, 255, 255));
    EXPECT_DOUBLE_EQ(reader.readDouble(), 2.0);
    EXPECT_THROW(reader.readCoordinate(), std::runtime_error);
}
