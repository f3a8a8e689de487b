// The stand-in's messages of the later areas, one of each, pasted from the
// stand-in's own writer (tests/protocol/tools/standin_wire_golden.py): each
// must be read whole, as the kind its opcode names. The stand-in's answers
// are compared field by field in golden_test.cpp; this table notices when
// the bytes it sends change at all.
#include "translatorfixture.h"

#include <gtest/gtest.h>

using namespace orvan::protocol::test;

// Only the first case looks into its body. The others compare just the message type, so for them
// the consumed count is the stronger check. The type has to equal the opcode, the first byte of
// the hex: 0xdf goes with 223, 0xd5 with 213.
TEST(ServerTranslatorStandinWire, EachLaterAreaMessageIsReadWhole)
{
    // The number after the hex is the length of the whole message, opcode included, which is half
    // the count of hex digits: 28 digits for the coin balance give 14. Adjacent literals join into
    // one string, so a long message may be split at any digit.
    runCases({
        {"stand-in classifications",
         "d503000600426561737473050004000600556e64656164020001000900416d7068696269637301000100", 42,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.type(), 213);
             const auto& body = m.GetExtension(pp::gameserver_message_monster_cyclopedia);
             // GetExtension gives an empty default when the message lacks this body, which shows
             // here as 0 entries; the assertion then leaves the lambda before entry 1 is touched.
             // The 3 is the 0300 after the opcode, low byte first.
             ASSERT_EQ(body.classifications_size(), 3);
             // The second name is right only if the first entry was read to its exact end: length
             // 0600, six letters, then 0500 and 0400.
             EXPECT_EQ(body.classifications(1).name(), "Undead");
         }},
        {"stand-in boss slots",
         "62dc050000c409000019001e00018b13000000050000001900010150c3000000010000000000a00f0000010100bb0b00"
         "0002",
         50, [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 98); }},
        {"stand-in offered house",
         "c701009a01000001030a005269646572205175656e00cb5f6b0000cb5f6b0a00416c646f2056616e63650090d0030000"
         "000000010101",
         54, [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 199); }},
        {"stand-in store categories",
         "fb06000c005072656d69756d2054696d6501010b007072656d69756d2e706e670000050052756e65730201090072756e"
         "65732e706e670600457874726173060045787472617300010a006578747261732e706e67000008005365727669636573"
         "03010c0073657276696365732e706e670600457874726173050052756e657300010a0072756e6573322e706e670c0050"
         "72656d69756d2054696d650d004465636f726174696f6e73203101000600457874726173",
         180, [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 251); }},
        {"stand-in coin balance", "df01e2040000e803000000000000", 14,
         [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 223); }},
        {"stand-in skill wheel of the second player",
         "5f1000001001000428000200000001000200000001000200000001000200000001000200000001000200000001000200"
         "0000010002000000010002000000010002000000010002000000010002000000010002000100bd000000",
         90, [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 95); }},
        {"stand-in active prey slot", "e8000208004c6f6f70205261744e04000000000000140005201cb004000000", 31,
         [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 232); }},
        {"stand-in second player in the VIP list",
         "d2100000100b005061727479204c756d656e0f004d657420617420746865206c616b650300000001000201ff", 44,
         [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 210); }},
        {"stand-in damage taken", "cc02140000000008004c6f6f7020526174", 17,
         [](const pp::GameserverMessage& m) { EXPECT_EQ(m.type(), 204); }},
    });
}
