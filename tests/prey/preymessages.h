// The stand-in's prey messages, pasted from its own writers
// (tests/prey/tools/prey_golden.py; CTest golden_table_prey_golden notices
// when they drift apart), and the server translator that reads them as the
// client does. At the world entry the stand-in reports slot 0 active on a
// "Loop Rat", slot 1 choosing from nine grid creatures and slot 2 locked;
// hunting task 0 choosing from six races, task 1 running on race 6 and
// task 2 exhausted.
#pragma once

#include "protobuf/protocol/gameserver.pb.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>
#include <string>

namespace orvan::prey::test {

// Each constant is one whole server message in hex. Being inline, it is a single object across all
// files that include it, so the case tables can point to it instead of copying it.
inline const std::string preyActiveRat = "e8000208004c6f6f70205261744e04000000000000140005201cb004000000";
// The compiler joins the adjacent pieces into one string, so the line breaks mean nothing in the
// message.
inline const std::string preyGridOfNine =
    "e80103090f00477269642043726561747572652030800000000000000f00477269642043726561747572652031800001010101010f00477269"
    "642043726561747572652032800002020202020f00477269642043726561747572652033800003030303030f00477269642043726561747572"
    "652034800004040404000f00477269642043726561747572652035800005050505010f00477269642043726561747572652036800006060606"
    "020f00477269642043726561747572652037800007070707030f00477269642043726561747572652038800008080808000000000000";
inline const std::string preyLockedByStore = "e80200010000000000";
inline const std::string preyPrices = "e9dc0500000105d0070000a08601000105";
inline const std::string preyTimeLeftHour = "e700100e";
// Deliver this before a task message whose rewards are checked, as it brings the difficulties and
// reward rows.
inline const std::string preyTaskBaseData =
    "ba06000100010200020300000400010500020600000f000132000a0064001900000232000f006400230000033200140064002d000004320019"
    "0064003700000532001e0064004100010164000a00c8001e00010264000f00c8002800010364001400c8003200010464001900c8003c000105"
    "64001e00c80046000201c800140090013c000202c8001900900146000203c8001e00900150000204c800230090015a000205c8002800900164"
    "00";
inline const std::string preyTaskSelectionGrid = "bb0002060001000102000003000104000005000106000000000000";
inline const std::string preyTaskRunning = "bb0104060001c80028000258020000";
inline const std::string preyTaskExhausted = "bb020100000000";
inline const std::string preyWildcards = "ee0a0700000000000000";
inline const std::string preyTokens = "ee32d204000000000000";
// Holds more than 32 bits can count, to check that the stored amount is limited.
inline const std::string preyWildcardsHuge = "ee0a0000000002000000";
inline const std::string preyMessageDialog = "ed141500596f75722070726579207761732063686f73656e2e";
inline const std::string preyErrorDialog = "ed1515004e6f7420656e6f7567682077696c6463617264732e";
// A dialog of another kind, which the prey handler must not pass on.
inline const std::string otherMessageDialog = "ed2809004e6f7420707265792e";
inline const std::string preyBestiaryChoice = "e80105030001000200ffff0000000000";
inline const std::string preyBestiaryChangeMonster = "e80106030c00020200040006001e00000000";
inline const std::string preyGridChangeMonster = "e8010401090001020f00477269642043726561747572652030800000000000000f004"
                                                 "77269642043726561747572652031800001010101010000000000";
inline const std::string preyInactiveExtending = "e800010000000002";
// A grid without creatures is still applied: the slot becomes inactive, and the free reroll and
// extension are stored.
inline const std::string preyGridEmpty = "e80103007800000001";
inline const std::string preyTaskSelectionAll = "bb0003020001000163000000000000";
inline const std::string preyTaskFinished = "bb0105040000c80096000300000000";
inline const std::string preyTaskLocked = "bb02000100000000";
// The edge messages are readable for the translator and reach the handler as their normal kind.
// Refusing their values is the handler's work.
inline const std::string preyEdgeActiveWithoutMonster = "e8000200000000000007ffff0b00000000000000";
inline const std::string preyEdgeStateNine = "e80109ffffffff03";
inline const std::string preyEdgeLockedOptionTwo = "e80200020000000000";
inline const std::string preyEdgeBonusFour = "e80006040100000200ffff01000000000000";
// Unlike the other edge messages, this one is partly applied: the state stays, but the free reroll
// is stored.
inline const std::string preyEdgeTaskStateSeven = "bb000700000000";
inline const std::string preyEdgeTaskLockedOptionFive = "bb01000500000000";

// Reads one server message from its bytes (hex).
inline std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> readServerMessage(const std::string& hex)
{
    auto pBuffer = std::make_shared<QBuffer>();
    // The bytes have to be set before the device is opened, because QBuffer ignores setData()
    // while it is open.
    pBuffer->setData(QByteArray::fromHex(QByteArray::fromStdString(hex)));
    // The byte order has to match the server's: the bytes 2c 01 are 300 in little-endian order,
    // but 11265 the other way round.
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    pReader->open(QIODevice::ReadOnly);
    // All nine categories are empty, so no object type is given special treatment. Declared before
    // the translator, the object also outlives it.
    const appearances::TObjectTypeCategories categories({}, {}, {}, {}, {}, {}, {}, {}, {});
    protocol::TProtobufServerMessageTranslator translator(categories,
                                                          std::make_shared<protocol::TProtocolReader>(pReader));
    // One call reads one message. The result is shared and stays valid after the local translator
    // is gone; callers check it for null before use or read it directly.
    return translator.translateServerMessage();
}

} // namespace orvan::prey::test
