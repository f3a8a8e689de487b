/*
 * Checks the text form of a skill wheel in both directions, the base64 text beneath it, and an
 * older form that starts with two initials. Export packs the wheel into a 48-byte block, deflates
 * it and writes it as text behind a vocation letter and a 0; import goes the other way and gives
 * an empty optional for a code it cannot read. Bytes 0 to 35 of the block hold tile points, bytes
 * 36 to 47 three mod bytes for each of four gem domains. Helpers redo the deflate and text steps,
 * so tests can import any block.
 */
#include "skillwheel/presetcode.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <stdexcept>

namespace skillwheel {
namespace {

// The id equals the domain because that is the id an imported gem gets: a code carries mods but no
// inventory id.
gems::TInventoryGem codeGem(int domain, int basic, std::optional<int> second = {}, std::optional<int> supreme = {})
{
    gems::TInventoryGem g;
    g.id = static_cast<std::uint8_t>(domain);
    g.domain = domain;
    g.basicMod = basic;
    g.secondBasicMod = second;
    g.supremeMod = supreme;
    return g;
}

std::vector<std::uint8_t> rawDeflate(const std::vector<std::uint8_t>& input)
{
    z_stream stream{};
    // The negative window size asks zlib for a raw deflate stream without header or checksum. With
    // 15 instead, import would find a zlib header where it expects the first deflate block.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size, so a single call with Z_FINISH can take all the
    // input and must end in Z_STREAM_END, not Z_OK.
    std::vector<std::uint8_t> output(deflateBound(&stream, input.size()) + 16);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Without the cut, unused zeros would follow the stream's end, and import refuses bytes there.
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

// A current-form code of any bytes, for blocks our writer would not make.
std::string codeOfBytes(char letter, const std::vector<std::uint8_t>& bytes)
{
    std::string text = encodeBase64Text(rawDeflate(bytes));
    // Codes drop the padding: eight bytes make twelve characters, the last of them a dot, and
    // eleven go into the code.
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return std::string{letter, '0'} + text;
}

std::vector<std::uint8_t> blockBytes(const TWheelBlock& block)
{
    return {block.begin(), block.end()};
}

TEST(SkillWheelPresetCode, TheEmptyKnightWheel)
{
    const TSkillWheel empty = emptySkillWheel(0);
    const TWheelBlock block = packWheelBlock(empty);
    // An empty tile is 0, but an absent mod has to be 255, since 0 is itself a mod number.
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(block[i], 0);
    for (int i = 36; i < 48; ++i)
        EXPECT_EQ(block[i], 255);
    // The compressed bytes 63 60 20 0C FE 23 01 00 in the text alphabet.
    EXPECT_EQ(encodeBase64Text({0x63, 0x60, 0x20, 0x0C, 0xFE, 0x23, 0x01, 0x00}), "Y2AgDP4jAQA.");
    EXPECT_EQ(exportPresetCode(empty), "K0Y2AgDP4jAQA");
    const auto imported = importPresetCode("K0Y2AgDP4jAQA");
    ASSERT_TRUE(imported);
    EXPECT_EQ(*imported, empty);
}

TEST(SkillWheelPresetCode, AKnightWithARegularGem)
{
    TSkillWheel wheel = emptySkillWheel(0);
    wheel.grid.points[8] = 75;
    wheel.grid.points[14] = 50;
    // Mods 3 and 9 without a supreme mod become the bytes 3, 9, 255 at 36 to 38. The id and the
    // lock set next have no place in the block, so the import comes back unlocked and with the
    // domain as id.
    gems::TInventoryGem regular = codeGem(0, 3, 9);
    regular.id = 77;
    regular.locked = true;
    wheel.gems[0] = regular;
    EXPECT_EQ(exportPresetCode(wheel), "K0Y2CAAG8wacSADTBz_ocDAA");

    const auto imported = importPresetCode("K0Y2CAAG8wacSADTBz_ocDAA");
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->vocation, 0);
    EXPECT_EQ(imported->grid, wheel.grid);
    ASSERT_TRUE(imported->gems[0]);
    EXPECT_EQ(imported->gems[0]->id, 0);
    EXPECT_FALSE(imported->gems[0]->locked);
    EXPECT_EQ(imported->gems[0]->domain, 0);
    EXPECT_EQ(imported->gems[0]->basicMod, 3);
    EXPECT_EQ(imported->gems[0]->secondBasicMod, 9);
    EXPECT_FALSE(imported->gems[0]->supremeMod);
    for (int domain = 1; domain < 4; ++domain)
        EXPECT_FALSE(imported->gems[domain]);
    // "+" and "/" read as "-" and "_", "=" as padding.
    EXPECT_EQ(importPresetCode("K0Y2CAAG8wacSADTBz/ocDAA"), imported);
    EXPECT_EQ(importPresetCode("K0Y2AgDP4jAQA="), importPresetCode("K0Y2AgDP4jAQA"));
}

TEST(SkillWheelPresetCode, ValidWheelsSurviveExportAndImport)
{
    std::mt19937 random(85);
    int checked = 0;
    for (int vocation = 0; vocation < 4; ++vocation) {
        for (int round = 0; round < 60; ++round) {
            TSkillWheel wheel = emptySkillWheel(vocation);
            std::uniform_int_distribution<int> tiles(0, 35);
            std::uniform_int_distribution<int> amounts(1, 200);
            // Round 0 leaves the wheel without points and round 59 makes 236 attempts. Tiles and
            // amounts are drawn without regard to the wheel's rules; the validity check below
            // relies on addPoints to keep them.
            for (int step = 0; step < round * 4; ++step)
                addPoints(wheel, tiles(random), amounts(random));
            for (int domain = 0; domain < 4; ++domain) {
                const int kind = std::uniform_int_distribution<int>(0, 3)(random);
                const int basic = std::uniform_int_distribution<int>(0, 48)(random);
                const int second = std::uniform_int_distribution<int>(0, 48)(random);
                const int supreme = std::uniform_int_distribution<int>(0, 75)(random);
                if (kind == 1)
                    wheel.gems[domain] = codeGem(domain, basic);
                else if (kind == 2)
                    wheel.gems[domain] = codeGem(domain, basic, second);
                else if (kind == 3)
                    wheel.gems[domain] = codeGem(domain, basic, second, supreme);
                if (wheel.gems[domain]) {
                    // The ids 100, 107, 114 and 121 are no domain numbers, so an import that kept
                    // them would fail the comparison.
                    wheel.gems[domain]->id = static_cast<std::uint8_t>(100 + domain * 7);
                    wheel.gems[domain]->locked = (round % 2) == 0;
                }
            }
            ASSERT_TRUE(isValidSkillWheel(wheel));
            const auto imported = importPresetCode(exportPresetCode(wheel));
            ASSERT_TRUE(imported);
            // The ids are all that needs changing here. The lock, set in even rounds, is lost on
            // import but does not count when wheels are compared, so the loop further down looks
            // at it separately.
            TSkillWheel expected = wheel;
            for (int domain = 0; domain < 4; ++domain)
                if (expected.gems[domain])
                    expected.gems[domain]->id = static_cast<std::uint8_t>(domain);
            EXPECT_EQ(*imported, expected);
            for (const auto& socket : imported->gems)
                if (socket)
                    EXPECT_FALSE(socket->locked);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 240);
}

TEST(SkillWheelPresetCode, MalformedCodesGiveNothing)
{
    const std::string body = std::string("K0Y2CAAG8wacSADTBz_ocDAA").substr(2);
    // The body has 22 characters. Three more make 25, six groups and one left over, while four
    // more make 26, which is well-formed text. Z in place of Y turns the first byte from 0x63 into
    // 0x67 and its two block type bits from 01 into 11, a value deflate reserves. The cut code
    // keeps 14 of the 16 bytes.
    const std::vector<std::string> codes = {
        "",
        "K",
        "X0" + body,
        "k0" + body,
        "K1" + body,
        "K0",                       // no stream at all
        "K0" + body + "AAA",        // a single character in the last group
        "K0Y2CAAG8wac*ADTBz_ocDAA", // outside the alphabet
        "K0Z2CAAG8wacSADTBz_ocDAA", // a block type that does not exist
        "K0Y2CAAG8wacSADTBz_oc",    // a cut stream
        "K0" + body + "AAAA",       // bytes after the stream's end
    };
    for (const std::string& code : codes)
        EXPECT_FALSE(importPresetCode(code)) << code;
}

TEST(SkillWheelPresetCode, StreamsOfTheWrongLength)
{
    std::vector<std::uint8_t> block = blockBytes(packWheelBlock(emptySkillWheel(2)));
    EXPECT_TRUE(importPresetCode(codeOfBytes('S', block)));
    // Fewer than 48 bytes is no block; more is refused without inflating
    // past the block.
    EXPECT_FALSE(importPresetCode(codeOfBytes('S', {block.begin(), block.end() - 1})));
    block.push_back(0);
    EXPECT_FALSE(importPresetCode(codeOfBytes('S', block)));
    EXPECT_FALSE(importPresetCode(codeOfBytes('S', std::vector<std::uint8_t>(1 << 20, 0))));
}

TEST(SkillWheelPresetCode, BlocksAreDecodedAsTheyCome)
{
    // The block of an empty wheel has 255 in bytes 36 to 47, so a gem byte not set below means an
    // absent mod. Domain d starts at 36 + 3 * d: 36, 39, 42 and 45.
    TWheelBlock block = packWheelBlock(emptySkillWheel(3));
    // Tile bytes above the maxima are kept; the wheel is then not valid.
    block[14] = 255;
    // A supreme mod without a second mod drops the gem of domain 0.
    block[36] = 5;
    block[37] = 255;
    block[38] = 30;
    // Domain 1: a basic mod above 48 leaves the socket empty.
    block[39] = 49;
    // Domain 2: a second mod of 49 drops the gem.
    block[42] = 1;
    block[43] = 49;
    // Domain 3: a supreme mod of 76 drops the gem; 75 keeps it.
    block[45] = 1;
    block[46] = 2;
    block[47] = 76;
    auto wheel = importPresetCode(codeOfBytes('D', blockBytes(block)));
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->vocation, 3);
    EXPECT_EQ(wheel->grid.points[14], 255);
    EXPECT_FALSE(isValidSkillWheel(*wheel));
    // A bad gem costs its own socket and not the whole code: there is still a wheel, with four
    // empty sockets.
    for (const auto& socket : wheel->gems)
        EXPECT_FALSE(socket);
    block[47] = 75;
    wheel = importPresetCode(codeOfBytes('D', blockBytes(block)));
    ASSERT_TRUE(wheel && wheel->gems[3]);
    EXPECT_EQ(wheel->gems[3]->supremeMod, 75);
    EXPECT_EQ(wheel->gems[3]->id, 3);
}

TEST(SkillWheelPresetCode, LegacyCodes)
{
    // The older form holds one byte per tile, uncompressed and without gems. 36 bytes are twelve
    // full groups, so the 48 characters need no padding.
    std::vector<std::uint8_t> points(36, 0);
    points[14] = 50;
    points[8] = 75;
    // Bytes above 127 are counts too: the outer tiles hold up to 200.
    points[0] = 200;
    points[35] = 180;
    const std::string tiles = encodeBase64Text(points);
    ASSERT_EQ(tiles.size(), 48U);

    for (const auto& [initials, vocation] : {std::pair{"EK", 0}, {"RP", 1}, {"MS", 2}, {"ED", 3}}) {
        const auto wheel = importPresetCode(initials + tiles);
        ASSERT_TRUE(wheel) << initials;
        EXPECT_EQ(wheel->vocation, vocation);
        EXPECT_EQ(wheel->grid.points[14], 50);
        EXPECT_EQ(wheel->grid.points[8], 75);
        EXPECT_EQ(wheel->grid.points[0], 200);
        EXPECT_EQ(wheel->grid.points[35], 180);
        for (const auto& socket : wheel->gems)
            EXPECT_FALSE(socket);
    }
    // 47 or 49 characters: nothing, and no other form is tried.
    EXPECT_FALSE(importPresetCode("EK" + tiles.substr(1)));
    EXPECT_FALSE(importPresetCode("EK" + tiles + "A"));
    EXPECT_THROW(decodeLegacyPresetCode("EK" + tiles.substr(1)), std::invalid_argument);
    EXPECT_THROW(decodeLegacyPresetCode("XX" + tiles), std::invalid_argument);

    // Line breaks count towards the 50 characters and are then removed; the
    // tiles beyond the decoded bytes hold 0.
    std::string broken = "EK" + tiles.substr(0, 20) + "\n" + tiles.substr(20, 24) + "\n\n\n";
    // 2 + 20 + 1 + 24 + 3 is 50, so the length check passes. The 44 characters left are eleven
    // groups, or 33 bytes, which cover tiles 0 to 32.
    ASSERT_EQ(broken.size(), 50U);
    auto wheel = importPresetCode(broken);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->grid.points[14], 50);
    EXPECT_EQ(wheel->grid.points[8], 75);
    // 47 characters left: a final group of three gives two bytes.
    broken = "EK" + tiles.substr(0, 47) + "\n";
    wheel = importPresetCode(broken);
    ASSERT_TRUE(wheel);
    // Eleven full groups give 33 bytes and the last three characters two more. Tile 34 is thus
    // still read from the text, where it was 0, while tile 35 loses its 180.
    EXPECT_EQ(wheel->grid.points[34], 0);
    EXPECT_EQ(wheel->grid.points[35], 0);
    // 45 characters left: a final group of one character is refused.
    broken = "EK" + tiles.substr(0, 45) + "\n\n\n";
    EXPECT_FALSE(importPresetCode(broken));
    EXPECT_FALSE(importPresetCode("EK" + tiles.substr(0, 47) + "*"));
}

TEST(SkillWheelPresetCode, Base64Text)
{
    EXPECT_EQ(encodeBase64Text({}), "");
    // The bits 111110, 111111 and 1111 filled up with 00 are 62, 63 and 60: the dash, the
    // underscore and the digit 8. A dot completes the group of four.
    EXPECT_EQ(encodeBase64Text({0xFB, 0xFF}), "-_8.");
    EXPECT_EQ(decodeBase64Text("-_8."), (std::vector<std::uint8_t>{0xFB, 0xFF}));
    EXPECT_EQ(decodeBase64Text("+/8="), (std::vector<std::uint8_t>{0xFB, 0xFF}));
    EXPECT_EQ(decodeBase64Text("QQ.."), (std::vector<std::uint8_t>{'A'}));
    EXPECT_EQ(decodeBase64Text("QUJD"), (std::vector<std::uint8_t>{'A', 'B', 'C'}));
    EXPECT_TRUE(decodeBase64Text("").empty());
    // EXPECT_THROW does not look at the message, so the exception is caught by hand, and
    // ADD_FAILURE covers the case that nothing is thrown.
    try {
        decodeBase64Text("QU#D");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Input is not valid base64-encoded data.");
    }
    EXPECT_THROW(exportPresetCode(emptySkillWheel(4)), std::runtime_error);
}

} // namespace
} // namespace skillwheel
