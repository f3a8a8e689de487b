// Feature message bodies (containers, trade, store, cyclopedia, prey,
// outfits, social, forge, analysers): the faults the reader guards against
// and the places where the object-type data decides the wire length. The
// regular layouts are compared field by field in golden_test.cpp.
#include "translatorfixture.h"

#include <gtest/gtest.h>

using namespace orvan::protocol::test;

TEST(ServerTranslatorFeatureBodies, CountsBeyondTheRemainingBytesFailBeforeTheLoop)
{
    // The number in each row is the offset just behind the count, opcode included: 1 + 2 = 3 for
    // the stash. Some counts are smaller than the number of bytes left. The bestiary tracker
    // announces 2 entries with 13 bytes to go, which is one entry, so a guard has to weigh the
    // count against the size of an entry and not against the bytes alone.
    runCountCases({
        {"stash", "29 ffff 6400 01000000", 3},
        {"container objects", "6e 01 6400 0000 08 00 00 00 00 0000 0000 ff 6400", 16},
        // A u32 count near 2^31 must fail at once, not after billions of reads.
        {"market offers", "f9 02 ffffff7f 0000", 6},
        {"imbuing astral sources", "eb 6400 00 0000 ffffffff 6400 0100", 10},
        {"highscore world types", "b1 00 00 0000 05 00", 6},
        {"daily reward entries", "e4 01 02 05 00", 4},
        {"forge gold cost groups", "86 ff 01", 2},
        {"friend list", "74 02 0a00 00", 4},
        {"houses", "c7 0a00 01000000", 3},
        {"character deaths", "da 03 00 0100 0100 0500 01000000", 9},
        {"prey race ids", "e8 00 05 0300 1100", 5},
        {"cyclopedia sub-area monsters", "dd 07 02 0100 00", 3},
        {"bosstiary", "73 0200 01", 3},
        {"tracked quest flags", "d0 01 00 05 0100", 4},
        {"bestiary tracker", "b9 00 02 1100 01000000 0200 0300 0400 01", 3},
    });
}

TEST(ServerTranslatorFeatureBodies, ControlValuesOutsideTheirEnumerationsAreLoggedAndReadAsTheTablesSay)
{
    // The capture has to exist before the rows run, since the checks at the end search what was
    // logged while they were read.
    TLogCapture log;
    // Lengths here include the opcode byte, unlike those of the element tables. Each row puts a
    // number outside its enumeration on the wire and checks two things: the field stays unset, and
    // reading goes on or stops at the stated length.
    runCases({
        {"market page of no kind: no browsed type, offers of type 0 with a name",
         "f9 00 01000000 44332211 0700 0100 0a00000000000000 0100 41 00000000", 29,
         [](const pp::GameserverMessage& m) {
             // The offer's bytes hold no type id: after the count come timestamp, counter, amount,
             // an eight-byte price and the name. The object of type 0 is thus filled in without
             // being read, although the page itself has no object.
             const auto& browse = m.GetExtension(pp::gameserver_message_market_browse);
             EXPECT_FALSE(browse.has_browse_type());
             EXPECT_FALSE(browse.has_object());
             // The assertion leaves the lambda when the count is wrong, so the indexed access
             // below never reaches past the list.
             ASSERT_EQ(browse.buy_offers_size(), 1);
             EXPECT_TRUE(browse.buy_offers(0).has_object());
             EXPECT_EQ(browse.buy_offers(0).object().type_id(), 0u);
             EXPECT_EQ(browse.buy_offers(0).character_name(), "A");
         }},
        {"character trade data of no kind ends after its kind", "80 05", 2,
         [](const pp::GameserverMessage& m) {
             EXPECT_FALSE(m.GetExtension(pp::gameserver_message_character_trade_configuration).has_data_type());
         }},
        {"inspection of no kind is read as an object inspection", "76 02 00 00000000 01 0000 6400 00 00", 14,
         [](const pp::GameserverMessage& m) {
             const auto& list = m.GetExtension(pp::gameserver_message_inspection_list);
             EXPECT_FALSE(list.has_inspection_type());
             ASSERT_EQ(list.objects_size(), 1);
             EXPECT_FALSE(list.objects(0).has_inventory_position());
         }},
        {"prey slot in no state reads the common tail only", "e8 01 07 2c010000 00", 8,
         [](const pp::GameserverMessage& m) {
             // State 7 brings no fields of its own. The five bytes after it are the tail,
             // beginning with 2c010000 = 0x12c = 300.
             const auto& prey = m.GetExtension(pp::gameserver_message_prey_data);
             EXPECT_FALSE(prey.has_state());
             EXPECT_EQ(prey.time_until_free_list_reroll(), 300u);
         }},
        {"house in no state ends after its state", "c7 0100 05000000 01 09", 9,
         [](const pp::GameserverMessage& m) {
             // Fields read before the unknown state are kept: id 5 and the rentable flag 01 come
             // first, and state 09 is the last byte, giving 1 + 2 + 4 + 1 + 1 = 9.
             const auto& house = m.GetExtension(pp::gameserver_message_cyclopedia_current_house_data).houses(0);
             EXPECT_FALSE(house.has_state());
             EXPECT_TRUE(house.is_rentable());
         }},
        {"resource of no kind carries an unsigned balance", "ee 03 0100000000000000", 10,
         [](const pp::GameserverMessage& m) {
             const auto& balance = m.GetExtension(pp::gameserver_message_resource_balance);
             EXPECT_FALSE(balance.has_resource());
             EXPECT_EQ(balance.balance(), 1u);
         }},
        {"a blessing count for two bits at once keeps its numbers", "9b 01 0300 01 00 00 00000000 00 00 00 00 00", 16,
         [](const pp::GameserverMessage& m) {
             // The mask 0300 is 3, two bits together, which names no single blessing. The entry
             // still stays in the list with its charge count.
             const auto& count = m.GetExtension(pp::gameserver_message_blessings_dialog).blessing_counts(0);
             EXPECT_FALSE(count.has_blessing());
             EXPECT_EQ(count.charges(), 1u);
         }},
        {"vocation filters are signed: -1 is a value, -2 none",
         "b1 00 00 0000 00 00 01 feffffff 0000 ffffffff 00 00 0000 0000 00 00 00 00 00000000", 32,
         [](const pp::GameserverMessage& m) {
             // The list holds feffffff = -2, which no filter has, so its entry is kept with the
             // field unset. The selected filter ffffffff = -1 is a valid value. Read as unsigned,
             // neither would match.
             const auto& scores = m.GetExtension(pp::gameserver_message_highscores);
             ASSERT_EQ(scores.vocation_filters_size(), 1);
             EXPECT_FALSE(scores.vocation_filters(0).has_vocation_filter());
             EXPECT_EQ(scores.selected_vocation_filter(), pp::VOCATION_FILTER_ANY);
         }},
        {"character information page of no kind reads nothing more", "da 0d 00", 3,
         [](const pp::GameserverMessage& m) {
             // Page 0d is unknown, yet the byte behind it is read too, which is why the length is
             // 3 and not 2.
             EXPECT_FALSE(m.GetExtension(pp::gameserver_message_cyclopedia_character_info).has_info_type());
         }},
        {"character information error of no kind still ends the body", "da 00 04", 3,
         [](const pp::GameserverMessage& m) {
             // Page 00 is a known one, but 04 in the next byte is not zero. That alone ends the
             // body, even though the value has no name and the error field stays unset.
             const auto& info = m.GetExtension(pp::gameserver_message_cyclopedia_character_info);
             EXPECT_FALSE(info.has_error());
             EXPECT_FALSE(info.has_base_information());
         }},
        {"forge bonus of no kind reads nothing more", "8a 00 00 01 6400 6400 0a", 9,
         [](const pp::GameserverMessage& m) {
             // The bonus 0a is the last byte read. The success flag in front of it keeps its
             // value.
             const auto& result = m.GetExtension(pp::gameserver_message_exaltation_result);
             EXPECT_FALSE(result.has_fusion_bonus());
             EXPECT_TRUE(result.success());
         }},
        {"a hireling job of no kind is left out of the list",
         "da 08 00 00000000 00000000 00 00 00 00 00 00 03 01 07 03 00 0000", 24,
         [](const pp::GameserverMessage& m) {
             // The list announces three jobs, 01 07 03. All three bytes are consumed but 07 adds
             // no entry, so the steward moves up to index 1.
             const auto& purchases = m.GetExtension(pp::gameserver_message_cyclopedia_character_info).store_purchases();
             ASSERT_EQ(purchases.hireling_jobs_size(), 2);
             EXPECT_EQ(purchases.hireling_jobs(0), pp::TRADER);
             EXPECT_EQ(purchases.hireling_jobs(1), pp::STEWARD);
         }},
    });
    // The messages are joined into one text, so the order and number of log lines do not matter,
    // only that each wanted piece occurs somewhere.
    const QString all = log.messages().join(QLatin1Char('\n'));
    // The log has to name the message kind in which the value was met. Three of the rows share
    // CyclopediaCharacterInfo, and the hireling row among them is told apart by its own text
    // further down.
    for (const char* kind :
         {"MarketBrowse", "CharacterTradeConfiguration", "InspectionList", "PreyData", "CyclopediaCurrentHouseData",
          "ResourceBalance", "BlessingsDialog", "Highscores", "CyclopediaCharacterInfo", "ExaltationResult"})
        EXPECT_TRUE(all.contains(QLatin1String(kind))) << kind << "\n" << all.toStdString();
    // The value has to be printed as signed. As an unsigned number it would read 4294967294.
    EXPECT_TRUE(all.contains(QLatin1String("value -2 of vocation filter"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("value 7 of hireling job"))) << all.toStdString();
}

// A tier byte follows a bare type id only when the client's object-type
// data calls the type upgradeable: 204 is, 100 is not.
TEST(ServerTranslatorFeatureBodies, TheUpgradeableCategoryDecidesTheTierByte)
{
    // Nothing on the wire says whether a tier byte is present. If it were missed for type 204, the
    // tier would be taken as the start of the next field and everything behind it would shift, so
    // most rows place a plain type after an upgradeable one and check that too.
    runCases({
        {"market statistics: eleven bytes, then ten", "cd 0200 cc00 03 0100000000000000 6400 0200000000000000", 24,
         [](const pp::GameserverMessage& m) {
             const auto& prices = m.GetExtension(pp::gameserver_message_market_statistics);
             EXPECT_EQ(prices.average_prices(0).tier(), 3u);
             EXPECT_FALSE(prices.average_prices(1).has_tier());
             EXPECT_EQ(prices.average_prices(1).average_price(), 2u);
         }},
        {"character objects", "da 06 00 0200 cc00 02 05000000 6400 06000000 0000 0000 0000 0000", 26,
         [](const pp::GameserverMessage& m) {
             // The entries take 2 + 1 + 4 = 7 and 2 + 4 = 6 bytes. The four zero u16 values behind
             // them are empty lists and bring the total to 26.
             const auto& items = m.GetExtension(pp::gameserver_message_cyclopedia_character_info).items();
             EXPECT_EQ(items.inventory_items(0).tier(), 2u);
             EXPECT_FALSE(items.inventory_items(1).has_tier());
         }},
        {"imbuing dialog of a plain object", "eb 6400 00 0000 00000000", 10,
         [](const pp::GameserverMessage& m) {
             // This row and the next differ only in the type id and the tier byte, hence 10 bytes
             // against 11.
             EXPECT_FALSE(m.GetExtension(pp::gameserver_message_imbuing_dialog_refresh).has_upgrade_tier());
         }},
        {"imbuing dialog of an upgradeable object", "eb cc00 01 00 0000 00000000", 11,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_imbuing_dialog_refresh).upgrade_tier(), 1u);
         }},
        {"depot search result", "94 0200 cc00 01 0500 6400 0600", 12,
         [](const pp::GameserverMessage& m) {
             const auto& result = m.GetExtension(pp::gameserver_message_depot_search_result);
             EXPECT_EQ(result.object_counts(0).object_type().tier(), 1u);
             EXPECT_FALSE(result.object_counts(1).object_type().has_tier());
         }},
        {"character trade highlights", "80 01 0200 cc00 04 01000000 6400 14000000", 17,
         [](const pp::GameserverMessage& m) {
             const auto& items =
                 m.GetExtension(pp::gameserver_message_character_trade_configuration).highlights_items_data();
             // Amount 14000000 = 20 in the second item comes out right only if the first one took
             // its tier byte 04.
             EXPECT_EQ(items.items(0).upgrade_tier(), 4u);
             EXPECT_EQ(items.items(1).amount(), 20u);
         }},
        {"NPC offers keep an amount or a liquid, and drop the byte of any other type",
         "7a 0000 0000 0000 0300 c800 05 0000 00000000 00000000 00000000 c900 02 0000 00000000 00000000 00000000 "
         "cc00 07 0000 00000000 00000000 00000000",
         60,
         [](const pp::GameserverMessage& m) {
             // Here the byte after the type id is present for every type, so each offer is 17
             // bytes long and the body is 9 + 3 * 17 = 60. The category only decides where the
             // byte goes. For type 204 the 07 is read and discarded, and it is not a tier.
             const auto& offers = m.GetExtension(pp::gameserver_message_npc_offer).offers();
             EXPECT_EQ(offers[0].object().GetExtension(pp::cumulative_object).amount(), 5u);
             EXPECT_EQ(offers[1].object().GetExtension(pp::liquid_object).liquid_type(), 2u);
             EXPECT_FALSE(offers[2].object().HasExtension(pp::upgradeable_object));
         }},
    });
}
