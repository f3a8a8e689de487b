/*
 * Checks the chat colour functions against hand-written tables and the outfit palette functions
 * against the shared palette. Each table groups modes under their colour; byMode turns it into a
 * map from mode number to colour, and expectColors then walks the numbers 0 to 255, where a number
 * missing from the table has to throw. Giving a further mode a colour in the client therefore also
 * needs an entry in the matching table here.
 */
#include "chat/chatcolors.h"

#include "shared/outfitpalette/outfitpalette.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvan::chat;

namespace {

using M = EChatmessageMode;
using TColorTable = std::vector<std::pair<QRgb, std::vector<M>>>;

// Mode number to colour; a number not listed has none.
std::map<int, QRgb> byMode(const TColorTable& table)
{
    std::map<int, QRgb> colors;
    for (const auto& [rgb, modes] : table) {
        // emplace keeps the first colour and returns false when the number is already there, so a
        // mode listed twice fails the test instead of being settled silently by the order of the
        // rows.
        for (M mode : modes)
            EXPECT_TRUE(colors.emplace(static_cast<int>(mode), rgb).second) << "listed twice: " << int(mode);
    }
    return colors;
}

// Returns the message of the std::runtime_error that the call throws, or a fixed text when it
// returns normally, so a missing throw shows up as a plain string mismatch. Other exception types
// are not caught and fail the test on their own.
template <typename TCall>
std::string runtimeErrorOf(TCall call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no exception";
}

void expectColors(QColor (*colorOf)(EChatmessageMode), const TColorTable& table, const std::string& errorStart)
{
    const auto colors = byMode(table);
    for (int value = 0; value <= 255; ++value) {
        SCOPED_TRACE(value);
        const auto mode = static_cast<EChatmessageMode>(value);
        const auto it = colors.find(value);
        if (it != colors.end()) {
            const QColor color = colorOf(mode);
            // The table colours carry no alpha: 0xF0F000 read as a QRgb has alpha 0. qRgb rebuilds
            // it as 0xFFF0F000, which is what rgba() gives for an opaque colour.
            EXPECT_EQ(color.rgba(), qRgb(qRed(it->second), qGreen(it->second), qBlue(it->second)));
            // A colour kept as HSV could give the same rgba(), so the spec is checked separately.
            EXPECT_EQ(color.spec(), QColor::Rgb);
        } else {
            EXPECT_EQ(runtimeErrorOf([&] { colorOf(mode); }),
                      errorStart + " EChatmessageMode " + std::to_string(value) + "!");
        }
    }
}

TEST(ChatColorsTest, ChatChannelColourOfEveryMode)
{
    const TColorTable table = {
        {0xF0F000, {M::SAY, M::WHISPER, M::YELL, M::CHANNEL, M::SPELL}},
        {0x60F8F8, {M::PRIVATE_FROM, M::NPC_FROM_START_BLOCK, M::NPC_FROM}},
        {0xA0A0FF, {M::PRIVATE_TO, M::NPC_TO, M::GAMEMASTER_PRIVATE_TO}},
        {0x00F000, {M::CHANNEL_MANAGEMENT, M::LOOK, M::LOOT, M::TRADE_NPC, M::PARTY_MANAGEMENT, M::HOTKEY_USE}},
        {0xF0B400, {M::CHANNEL_HIGHLIGHT}},
        {0xF86060,
         {M::GAMEMASTER_BROADCAST, M::GAMEMASTER_CHANNEL, M::GAMEMASTER_PRIVATE_FROM, M::ADMIN, M::GAME_HIGHLIGHT}},
        {0xF0F0F0,
         {M::LOGIN, M::GAME, M::DAMAGE_DEALED, M::DAMAGE_RECEIVED, M::HEAL, M::EXP, M::DAMAGE_OTHERS, M::HEAL_OTHERS,
          M::EXP_OTHERS, M::STATUS, M::GUILD, M::PARTY, M::REPORT, M::MANA, M::ACHIEVEMENT, M::GAME_SERVERLOG,
          M::BOOSTED_CREATURE, M::OFFLINE_TRAINING_PROGRESS, M::STORE}},
        {0xFF6600, {M::BARK_LOGGED}},
    };
    expectColors(&chatMessageModeColor, table, "No chat channel color selected for");
}

TEST(ChatColorsTest, OverlayColourOfEveryMode)
{
    // Neither table contains the other: CHANNEL and PRIVATE_TO have only a chat colour, FAILURE
    // and BARK_LOW only an overlay colour. A caller has to pick the function that fits the place
    // where the text is shown.
    const TColorTable table = {
        {0xF0F000, {M::SAY, M::WHISPER, M::YELL, M::SPELL}},
        {0x60F8F8, {M::PRIVATE_FROM, M::NPC_FROM_START_BLOCK, M::NPC_FROM}},
        {0xF86060, {M::GAMEMASTER_BROADCAST, M::GAMEMASTER_PRIVATE_FROM, M::ADMIN, M::GAME_HIGHLIGHT}},
        {0xF0F0F0,
         {M::LOGIN, M::GAME, M::FAILURE, M::STATUS, M::REPORT, M::ACHIEVEMENT, M::BOOSTED_CREATURE,
          M::OFFLINE_TRAINING_PROGRESS, M::STORE, M::MESSAGE_TO_CONFIRMED}},
        {0x00F000, {M::LOOK, M::LOOT, M::TRADE_NPC, M::PARTY_MANAGEMENT, M::HOTKEY_USE}},
        {0xFF6600, {M::BARK_LOW, M::BARK_LOUD, M::POTION, M::BARK_LOGGED}},
    };
    expectColors(&textOverlayMessageModeColor, table, "No text overlay color selected for");
}

TEST(ChatColorsTest, ConfirmedMessageHasAnOverlayColourButNoChatColour)
{
    EXPECT_THROW(chatMessageModeColor(M::MESSAGE_TO_CONFIRMED), std::runtime_error);
    EXPECT_EQ(textOverlayMessageModeColor(M::MESSAGE_TO_CONFIRMED), QColor(0xF0, 0xF0, 0xF0));
}

// The chat's palette functions are the shared palette, index for index.
TEST(ChatColorsTest, OutfitPaletteIsTheSharedOne)
{
    for (int index = 0; index <= 255; ++index) {
        SCOPED_TRACE(index);
        const QColor color = outfitColorFromIndex(static_cast<quint8>(index));
        EXPECT_EQ(color, orvan::shared::colorFromPaletteIndex(index));
        // Indices 134 to 255 give white, and looking white up finds index 0, so the round trip
        // holds only for 0 to 133. It also proves that no two of those 134 colours are equal.
        EXPECT_EQ(outfitColorIndex(color), index <= 133 ? index : 0);
    }
}

TEST(ChatColorsTest, OutfitPaletteColours)
{
    const auto hsvAsRgb = [](qreal hue, qreal saturation, qreal value) {
        return QColor::fromHsvF(hue, saturation, value).toRgb().rgb();
    };
    EXPECT_EQ(outfitColorFromIndex(0).rgb(), qRgb(255, 255, 255));
    // With 19 columns to a row, index 19 is column 0 of row 1, a pure grey; index 20 is the first
    // hue step of that row.
    EXPECT_EQ(outfitColorFromIndex(19).rgb(), hsvAsRgb(0, 0, 6.0 / 7));
    EXPECT_EQ(outfitColorFromIndex(20).rgb(), hsvAsRgb(1.0 / 18, 0.25, 0.75));
    // Index 75, column 18 of row 3, has hue 1.0, the end of the hue circle and so the same red as
    // hue 0.
    EXPECT_EQ(outfitColorFromIndex(3 * 19 + 18).rgb(), hsvAsRgb(1.0, 0.667, 0.75));
    EXPECT_EQ(outfitColorFromIndex(133).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(outfitColorFromIndex(134), QColor(Qt::white));
    EXPECT_EQ(outfitColorFromIndex(255), QColor(Qt::white));

    // Not in the palette: 0, the same as white.
    EXPECT_EQ(outfitColorIndex(QColor(1, 2, 3)), 0);
    EXPECT_EQ(outfitColorIndex(QColor(Qt::white)), 0);
    EXPECT_EQ(outfitColorIndex(QColor(0, 0, 0)), 133);
}

} // namespace
