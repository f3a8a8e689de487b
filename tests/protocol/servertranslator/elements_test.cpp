// The element readers that many bodies share: object details by category,
// outfits, store visualisations and open parameters, boss slots.
#include "translatorfixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvan::protocol::test;

namespace {

// One row of a table. The hex text holds only the element's own bytes, with no opcode in front,
// and consumed is their count, so "c800 05" goes with 3. The spaces only group the fields, since
// QByteArray::fromHex skips characters that are not hex digits. A row may leave check empty, and
// then only its length is compared.
template <typename TMessage>
struct TElementCase
{
    const char* what;
    const char* hex;
    qint64 consumed;
    std::function<void(const TMessage&)> check;
};

// Each row gets its own translator and message, so no row depends on the one before. Callers have
// to name TMessage themselves, because it cannot be deduced from a braced list or from a lambda
// passed as std::function.
template <typename TMessage>
void runElementCases(const std::vector<TElementCase<TMessage>>& cases,
                     const std::function<void(orvan::protocol::TServerMessageBodyReader&, TMessage*)>& read)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra byte ee lies behind every element. A reader that takes one byte too many then
        // finds one and shows up as a wrong position, instead of failing for lack of data.
        TTranslatorFixture translator(QByteArray::fromHex(c.hex) + QByteArray::fromHex("ee"));
        TMessage message;
        try {
            read(translator.elements(), &message);
        } catch (const std::exception& error) {
            // A throwing reader fails its own row only. The jump to the next row also skips the
            // checks below, which would otherwise judge a partly filled message.
            ADD_FAILURE() << error.what();
            continue;
        }
        EXPECT_EQ(translator.position(), c.consumed);
        // A wrong length above does not stop the row, so the field checks still run and help to
        // show which field was misread.
        if (c.check)
            c.check(message);
    }
}

} // namespace

// An object starts with its type id as a little-endian u16, and the category of that type decides
// what follows. Type 100 (6400) ends there, 200 (c800) brings one amount byte, and 206 (ce00) a
// u32 and a flag byte. The category is not on the wire, so the ids used here must match the
// fixture's object types.
TEST(ServerTranslatorElements, ObjectDetailsFollowTheFirstMatchingCategory)
{
    using T = pp::AppearanceInstance;
    runElementCases<T>(
        {
            {"plain object", "6400", 2, [](const T& o) { EXPECT_EQ(o.type_id(), 100u); }},
            {"cumulative", "c800 05", 3,
             [](const T& o) { EXPECT_EQ(o.GetExtension(pp::cumulative_object).amount(), 5u); }},
            {"liquid", "c900 07", 3,
             [](const T& o) { EXPECT_EQ(o.GetExtension(pp::liquid_object).liquid_type(), 7u); }},
            {"container without flags has no container details", "ca00 00", 3,
             [](const T& o) { EXPECT_FALSE(o.HasExtension(pp::container_object)); }},
            {"container flag 4 reads nothing more", "ca00 04", 3,
             [](const T& o) {
                 // The flag byte itself is kept in special_data. Bit 4 announces no further field,
                 // so the object ends after 3 bytes.
                 const auto& c = o.GetExtension(pp::container_object);
                 EXPECT_EQ(c.special_data(), 4u);
                 EXPECT_FALSE(c.has_loot_categories());
                 EXPECT_FALSE(c.has_content_count());
             }},
            {"container flags 1, 2 and 8", "ca00 0b 01000000 02000000 03000000", 15,
             [](const T& o) {
                 // 0x0b is 1 + 2 + 8, and each of these bits brings a u32, in the order loot,
                 // content, obtain. That gives 2 + 1 + 3 * 4 = 15 bytes.
                 const auto& c = o.GetExtension(pp::container_object);
                 EXPECT_EQ(c.loot_categories(), 1u);
                 EXPECT_EQ(c.content_count(), 2u);
                 EXPECT_EQ(c.obtain_categories(), 3u);
             }},
            {"upgradeable", "cc00 03", 3,
             [](const T& o) { EXPECT_EQ(o.GetExtension(pp::upgradeable_object).tier(), 3u); }},
            {"wearout", "cd00 10000000 01", 7,
             [](const T& o) { EXPECT_TRUE(o.GetExtension(pp::wearout_object).wear_flag()); }},
            {"expiring", "ce00 3c000000 00", 7,
             [](const T& o) {
                 EXPECT_EQ(o.GetExtension(pp::expire_object).remaining_seconds(), 60u);
                 EXPECT_FALSE(o.GetExtension(pp::expire_object).second_expiry_kind());
             }},
            {"expiring with the third flag", "cf00 3c000000 01", 7,
             [](const T& o) { EXPECT_TRUE(o.GetExtension(pp::expire_object).second_expiry_kind()); }},
            {"deco kit", "d000 3930", 4,
             [](const T& o) { EXPECT_EQ(o.GetExtension(pp::deco_item_kit_object).decoration_type_id(), 12345u); }},
            {"show-off socket: no outfit and no object look leaves no look type", "cb00 0000 0000 0000 02 01", 10,
             [](const T& o) {
                 // Three zero u16 values stand before the direction and the flag. A look type of 0
                 // brings no colours and no add-ons, which makes 2 + 6 + 2 = 10 bytes. The outfit
                 // message is still present, only empty.
                 const auto& socket = o.GetExtension(pp::show_off_socket_object);
                 EXPECT_TRUE(socket.has_outfit());
                 EXPECT_FALSE(socket.outfit().has_outfit_id());
                 EXPECT_FALSE(socket.outfit().has_object_type_id());
                 EXPECT_EQ(socket.direction(), pp::CREATURE_DIRECTION_SOUTH);
                 EXPECT_TRUE(socket.display_flag());
             }},
            {"show-off socket with outfit, add-ons and mount", "cb00 8000 01020304 03 7001 00000000 01 00", 17,
             [](const T& o) {
                 // Look type 128 is followed by four colour bytes and an add-on byte. The mount,
                 // 0x0170 = 368, has four colour bytes but no add-on byte, so the direction comes
                 // right after them.
                 const auto& socket = o.GetExtension(pp::show_off_socket_object);
                 EXPECT_EQ(socket.outfit().outfit_id(), 128u);
                 EXPECT_EQ(socket.outfit().colors().detail(), 4u);
                 EXPECT_EQ(socket.outfit().addons(), 3u);
                 EXPECT_EQ(socket.mount_outfit().outfit_id(), 368u);
                 EXPECT_FALSE(socket.mount_outfit().has_colors()); // all four colours 0
             }},
            {"a creature with marker 99 is id, direction and unpassable", "6300 11000040 01 00", 8,
             [](const T& o) {
                 // The single id on the wire, 11000040 read as 0x40000011, fills both id fields.
                 // The length of 8 is marker 2, id 4, direction 1 and unpassable 1.
                 const auto& creature = o.GetExtension(pp::creature_data);
                 EXPECT_EQ(creature.creature_id(), 0x40000011u);
                 EXPECT_EQ(creature.replaced_creature_id(), 0x40000011u);
                 EXPECT_FALSE(creature.unpassable());
                 EXPECT_FALSE(creature.has_outfit());
             }},
        },
        [](orvan::protocol::TServerMessageBodyReader& r, T* o) { r.readAppearanceInstance(o); });
}

// The first byte selects the kind and with it the layout of the rest. Texts carry a u16 length, so
// the image takes 1 + 2 + 3 = 6 bytes, while a mount or an object is a bare u16 type id.
TEST(ServerTranslatorElements, StoreVisualisationsReadAFeetColourOnlyForOutfits)
{
    using T = pp::StoreVisualisation;
    runElementCases<T>(
        {
            {"image", "00 0300 616263", 6, [](const T& v) { EXPECT_EQ(v.image_identifier(), "abc"); }},
            {"mount", "01 7001", 3, [](const T& v) { EXPECT_EQ(v.mount_type_id(), 368u); }},
            {"outfit", "02 8000 01 02 03 04", 7,
             [](const T& v) {
                 EXPECT_EQ(v.outfit().outfit_id(), 128u);
                 EXPECT_EQ(v.outfit().colors().detail(), 4u);
             }},
            {"object", "03 0c0b", 3, [](const T& v) { EXPECT_EQ(v.object_type_id(), 0x0b0cu); }},
            {"both genders", "04 02 8000 8800 01 02 03 04", 10,
             [](const T& v) {
                 // After the sex byte come two look types, 128 and then 136 for the female one,
                 // and a single set of four colours for both.
                 EXPECT_EQ(v.both_gender_outfits().sex(), pp::CREATURE_SEX_FEMALE);
                 EXPECT_EQ(v.both_gender_outfits().female_look_type(), 136u);
                 EXPECT_EQ(v.both_gender_outfits().colors().detail(), 4u);
             }},
            {"unknown kind reads nothing more", "09", 1,
             [](const T& v) {
                 // The length of an unknown kind cannot be known, so nothing after its byte is
                 // read and neither the type nor any content is set.
                 EXPECT_FALSE(v.has_type());
                 EXPECT_EQ(v.content_case(), T::CONTENT_NOT_SET);
             }},
        },
        [](orvan::protocol::TServerMessageBodyReader& r, T* v) { r.readStoreVisualisation(v); });
}

// In every row of the first table two bytes follow the parameter, even when the kind has none or
// is unknown. The main page is therefore 1 + 2 = 3 bytes long and the category 1 + 1 + 2 = 4.
TEST(ServerTranslatorElements, StoreOpenParametersAndBossSlots)
{
    using P = pp::StoreOpenParameters;
    runElementCases<P>(
        {
            {"main page", "00 01 02", 3, [](const P& p) { EXPECT_EQ(p.parameter_case(), P::PARAMETER_NOT_SET); }},
            {"category", "01 03 00 00", 4, [](const P& p) { EXPECT_EQ(p.category_deeplink(), 3); }},
            {"category and filter", "02 0100 61 0100 62 03 03", 9,
             [](const P& p) {
                 EXPECT_EQ(p.category_and_filter().category_name(), "a");
                 EXPECT_EQ(p.category_and_filter().filter(), "b");
                 EXPECT_EQ(p.source(), pp::STORE_DEEPLINK_SOURCE_STORE_BUTTON);
             }},
            {"offer", "03 01 00 00", 4,
             [](const P& p) {
                 // The oneof case is compared as well as the value, because an unset enum field
                 // would return its default. The next row relies on the same case: value 0e is
                 // consumed but sets no parameter.
                 EXPECT_EQ(p.offer_deeplink(), pp::STORE_OFFER_DEEPLINK_PREY_WILDCARD);
                 EXPECT_EQ(p.parameter_case(), P::kOfferDeeplink);
             }},
            {"an offer past the list is left out", "03 0e 00 00", 4,
             [](const P& p) { EXPECT_EQ(p.parameter_case(), P::PARAMETER_NOT_SET); }},
            {"offer id", "04 2a000000 00 00", 7, [](const P& p) { EXPECT_EQ(p.offer_id(), 42u); }},
            {"search", "05 0200 7878 01 00", 7, [](const P& p) { EXPECT_EQ(p.search_text(), "xx"); }},
            {"unknown kind", "07 00 00", 3, [](const P& p) { EXPECT_FALSE(p.has_type()); }},
        },
        [](orvan::protocol::TServerMessageBodyReader& r, P* p) { r.readStoreOpenParameters(p); });

    using B = pp::BossSlotData;
    // A slot is a flag byte and a u32 whose meaning depends on that flag: the points needed while
    // the slot is locked, the boss's race id once it is open.
    runElementCases<B>(
        {
            {"locked slot", "00 e8030000", 5,
             [](const B& b) {
                 EXPECT_FALSE(b.is_unlocked());
                 EXPECT_EQ(b.unlock_boss_points(), 1000u);
             }},
            {"open slot without a boss", "01 00000000", 5,
             [](const B& b) {
                 // Race id 0 ends the slot after 5 bytes, so the kill count stays unset rather
                 // than 0.
                 EXPECT_EQ(b.boss().race_id(), 0u);
                 EXPECT_FALSE(b.has_kill_count());
             }},
            {"open slot with a boss", "01 b0040000 02 0a000000 1900 05 03 10270000 01", 19,
             [](const B& b) {
                 // Rarity 02 follows the race id, then come kills 0a000000 = 10 and loot bonus
                 // 1900 = 25. One byte, 05, lies between the bonus and the grade and is not
                 // compared here, but it counts towards the 19.
                 EXPECT_EQ(b.boss().rarity(), pp::BOSS_RARITY_NEMESIS);
                 EXPECT_EQ(b.kill_count(), 10u);
                 EXPECT_EQ(b.loot_bonus(), 25u);
                 EXPECT_EQ(b.unlock_grade(), pp::BOSS_UNLOCK_GRADE_MASTERY);
                 EXPECT_EQ(b.reset_price(), 10000u);
                 EXPECT_TRUE(b.in_boosted_slot());
             }},
        },
        [](orvan::protocol::TServerMessageBodyReader& r, B* b) { r.readBossSlotData(b); });
}
