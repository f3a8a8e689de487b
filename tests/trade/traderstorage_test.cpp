/*
 * Loads appearance types with made-up NPC offers into a trader storage and checks which object
 * type ids each NPC buys. The types go through createAppearanceType from a protobuf appearance, so
 * the offers take the path from asset data to storage. The cases share one storage, and the second
 * load has to follow them because it widens the set for Ysolde.
 */
#include "trade/traderstorage.h"

#include "appearances/appearancetype.h"
#include "protobuf/assets/appearances.pb.h"
#include "sprites/spritesheetmetadata.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

namespace pa = ::orvan::protobuf::appearances;
using orvan::appearances::EAppearanceKind;
using orvan::appearances::TAppearanceType;
using Offer = std::tuple<const char*, std::uint32_t, std::uint32_t>; // NPC, sale price, buy price

// The type gets the given id and its offers in order; an empty list leaves it without NPC data.
TAppearanceType typeWithOffers(std::uint32_t id, std::initializer_list<Offer> offers)
{
    pa::Appearance appearance;
    appearance.set_id(id);
    int location = 0;
    for (const auto& [npc, sale, buy] : offers) {
        auto* pOffer = appearance.mutable_flags()->add_npcsaledata();
        pOffer->set_name(npc);
        // Distinct currencies keep the offers of one NPC apart.
        pOffer->set_currency_quest_flag_display_name("currency " + std::to_string(location++));
        pOffer->set_sale_price(sale);
        pOffer->set_buy_price(buy);
    }
    return orvan::appearances::createAppearanceType(EAppearanceKind::Object, appearance,
                                                    std::make_shared<sprites::TSpritesheetsMetadataManager>());
}

TEST(TraderStorage, WhatEachNpcBuys)
{
    TTraderStorage storage;
    storage.fillFromAppearanceTypes({
        typeWithOffers(100, {{"Ysolde", 0, 12}, {"Ysolde", 0, 15}, {"Brannoc", 40, 0}}),
        typeWithOffers(101, {{"Ysolde", 5, 1}, {"ysolde", 0, 2}}),
        typeWithOffers(102, {}),
        typeWithOffers(65535, {{"Mirelle", 0, 4294967295U}}),
    });
    using Set = TTraderStorage::TObjectTypeIDs;
    struct Case
    {
        const char* why;
        const char* npc;
        Set ids;
    };
    // What decides is a buy price above 0. Type 101 counts for Ysolde because she pays 1, although
    // the same offer also has a sale price of 5.
    const Case cases[] = {
        {"two offers for one type count once", "Ysolde", {100, 101}},
        {"a seller that pays nothing buys nothing", "Brannoc", {}},
        {"names differ by letter case", "ysolde", {101}},
        {"an unknown name", "Nobody", {}},
        {"the highest id and price", "Mirelle", {65535}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage.objectTypesBoughtBy(QString::fromLatin1(c.npc)), c.ids) << c.why;

    // A second load only adds.
    storage.fillFromAppearanceTypes({typeWithOffers(200, {{"Ysolde", 0, 1}})});
    // 100 and 101 come from the first load and 200 from the second.
    EXPECT_EQ(storage.objectTypesBoughtBy(QStringLiteral("Ysolde")), (Set{100, 101, 200}));
}

} // namespace
} // namespace orvan::game
