// The stand-in's forge messages, pasted from its own writers
// (tests/exaltation/tools/exaltation_golden.py; CTest
// golden_table_exaltation_golden notices when they drift apart), and the
// server translator that reads them as the client does. The forge's object
// is type 1007, an upgradeable type.
#pragma once

#include "protobuf/protocol/gameserver.pb.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>
#include <string>

namespace orvan::exaltation::test {

// readServerMessage enters this id in the categories, so it must stay the id that the messages
// below carry.
inline constexpr std::uint16_t forgeObject = 1007;

// Two hex digits make one byte. Adjacent literals join into one string, so the line breaks mean
// nothing, and inline lets several test files include the header without duplicate definitions.
inline const std::string forgeBaseData =
    "8604010200102700000000000001a861000000000000020300204e0000000000000150c300000000000002a086010000"
    "00000003030030750000000000000160ea00000000000002c0d4010000000000040400409c00000000000001905f0100"
    "000000000220bf02000000000003801a060000000000030101020203050201c03b4703000000000280778e0600000000"
    "010140d2df0300000000030332fa2c014501648264a0320f32";
inline const std::string forgeRefresh = "87010001ef030003000000010200ef03010100ef030201000100439c0200002c01";
inline const std::string forgeHistoryFirstPage =
    "8800000200098061496b000700456e7472792030017053496b010700456e7472792031006045496b020700456e747279"
    "2032015037496b030700456e7472792033004029496b040700456e747279203401301b496b000700456e747279203500"
    "200d496b010700456e74727920360110ff486b020700456e74727920370000f1486b030700456e747279203801";
inline const std::string forgeTransferFromTierZero = "8a010001ef0300ef03ff00";
inline const std::string forgeFusionSavingTwoCores = "8a000001ef0301ef03020202";
inline const std::string forgeFusionWithBonusTwelve = "8a000000ef0301ef03000c";
inline const std::string forgeFusionUpgradingTheResource = "8a000001ef0301ef030206ef0303";
inline const std::string forgeHistoryPastTheEnd = "880900020000";
inline const std::string forgeHistoryOfKindSeven = "8800000100018061496b070a004b696e6420736576656e00";
inline const std::string forgeDust70000 = "ee467011010000000000";
inline const std::string forgeRefreshWithTransfer = "87010001ef030002000000010100ef030001000100ef030100006400";
// A single byte, so there is no content to read behind it.
inline const std::string forgeClose = "89";

// Reads one server message from its bytes (hex) with the forge's object as
// the one upgradeable type.
inline std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> readServerMessage(const std::string& hex)
{
    // The bytes go in before anything opens the buffer, because an open QBuffer ignores setData.
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(QByteArray::fromHex(QByteArray::fromStdString(hex)));
    // The byte order must match the messages: 1007 is 0x03EF and stands in them as ef03. Read the
    // other way round it would be a different object.
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pReader->open(QIODevice::ReadOnly);
    // The nine lists are told apart by position alone. Only the fifth, the upgradeable types, is
    // filled; with the id in another place the translator would not know the object as
    // upgradeable.
    const appearances::TObjectTypeCategories categories({}, {}, {}, {}, {forgeObject}, {}, {}, {}, {});
    protocol::TProtobufServerMessageTranslator translator(categories,
                                                          std::make_shared<protocol::TProtocolReader>(pReader));
    // Reads one message only. The result is shared, so it may outlive the reader and translator,
    // which are local.
    return translator.translateServerMessage();
}

} // namespace orvan::exaltation::test
