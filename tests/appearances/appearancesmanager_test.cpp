/*
 * Feeds serialised appearance data to a manager and checks what it stores, derives, refuses and
 * logs. Data is built as protobuf messages, turned into bytes and parsed, so the tests take the
 * same path as a loaded asset. Parsing stores the types and builds the derived sets and lists;
 * postprocessAppearances runs after it and alters stored types. Special meaning ids and trader
 * names live outside the manager, program-wide. The fixture restores the ids after each test,
 * while the trader names cannot be reset and are therefore covered by a single test.
 */
#include "appearances/appearancesmanager.h"

#include "appearances/appearancetypespritesheetmapping.h"
#include "appearancestestsupport.h"

#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

using namespace test;

// The length is passed explicitly because serialised data may contain zero bytes. QByteArray
// copies the bytes, so the local string may go away.
QByteArray bytesOf(const pa::Appearances& data)
{
    const std::string bytes = data.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// Returns the text of whatever std::exception the call throws. The exception's type is lost, so
// tests that care about it check it separately. A call that does not throw yields a text that
// matches none of the expected messages.
template <typename Call>
std::string errorOf(Call call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

// Effect 13 as the outfit placeholder needs it, plus the given objects.
pa::Appearances dataWith(std::initializer_list<pa::Appearance> objects)
{
    pa::Appearances data;
    pa::Appearance* pEffect = data.add_effect();
    pEffect->set_id(13);
    // Two sprites on a 1 x 1 x 1 x 1 pattern make two phases, one for each of the two sprite
    // phases added below.
    auto* pGroup = addFrameGroup(*pEffect, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, {2000, 2001});
    auto* pAnimation = pGroup->mutable_sprite_info()->mutable_animation();
    // A counted loop differs from the infinite one that outfit 0 must end up with, so the
    // postprocess test can see the change.
    pAnimation->set_loop_type(orvan::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
    pAnimation->set_loop_count(2);
    pAnimation->set_random_start_phase(true);
    for (int i = 0; i < 2; ++i) {
        // The phase has to be added before mutable_sprite_phase(i) may reach it by index.
        pAnimation->add_sprite_phase()->set_duration_min(100);
        pAnimation->mutable_sprite_phase(i)->set_duration_max(100);
    }
    for (const auto& object : objects)
        *data.add_object() = object;
    return data;
}

// Starts from a sound appearance, so a test needs to name only the flags it is about.
pa::Appearance objectWith(std::uint32_t id, const std::function<void(pa::AppearanceFlags&)>& setFlags)
{
    pa::Appearance appearance = simpleAppearance(id);
    setFlags(*appearance.mutable_flags());
    return appearance;
}

// Each test gets a fresh fixture and with it an empty manager. The special meaning ids are shared
// by the whole program and overwritten by parsing, so they are saved before the test and put back
// afterwards; otherwise one test's coin ids would reach the next.
class AppearancesManager : public ::testing::Test
{
protected:
    void SetUp() override { m_SavedIDs = specialMeaningAppearanceIDs(); }
    void TearDown() override { setSpecialMeaningAppearanceIDs(m_SavedIDs); }

    void parse(const pa::Appearances& data) { m_Manager.parseAppearances(bytesOf(data), m_pMetadata); }

    TAppearancesManager m_Manager;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pMetadata = makeMetadata();
    TSpecialMeaningAppearanceIDs m_SavedIDs;
};

TEST_F(AppearancesManager, LookupErrors)
{
    // A value cast into the enum for which the manager keeps no types.
    const auto kind4 = static_cast<EAppearanceKind>(4);
    EXPECT_EQ(errorOf([&] { m_Manager.getAppearanceType(EAppearanceKind::Object, 100); }),
              "The TAppearanceType::ID 100 does not exist in OBJECTS!");
    EXPECT_EQ(errorOf([&] { m_Manager.getAppearanceType(EAppearanceKind::Missile, 7); }),
              "The TAppearanceType::ID 7 does not exist in MISSILES!");
    // An unknown id is an invalid_argument, while an unknown kind further down is an out_of_range.
    EXPECT_THROW(m_Manager.getAppearanceType(EAppearanceKind::Object, 100), std::invalid_argument);
    // All three entry points reject the kind, the plain has query included: it throws instead of
    // answering false.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { m_Manager.getAppearanceType(kind4, 1); },
             [&] { m_Manager.hasAppearanceType(kind4, 1); },
             [&] { m_Manager.addAppearanceType(kind4, 1, TAppearanceType()); },
         }) {
        EXPECT_THROW(call(), std::out_of_range);
        EXPECT_EQ(errorOf(call), "invalid map<K, T> key");
    }
}

TEST_F(AppearancesManager, BeforeAnyParse)
{
    // The getters can be used before the first parse: they answer with empty results, and
    // getUseableAppearances gives a pointer that can be followed.
    const auto& special = m_Manager.getSpecialAppearancesForProtocolParsing();
    for (const auto* pSet :
         {&special.cumulative(), &special.liquid(), &special.container(), &special.showOffSocket(),
          &special.upgradeable(), &special.wearout(), &special.expire(), &special.expireStop(), &special.decoItemKit()})
        EXPECT_TRUE(pSet->empty());
    EXPECT_TRUE(m_Manager.getMarketAppearanceTypes().empty());
    EXPECT_TRUE(m_Manager.getSkillWheelGemAppearanceTypes().empty());
    EXPECT_TRUE(m_Manager.getUseableAppearances()->ids().empty());
}

// Each of the nine sets by the flag that fills it: one object type per flag
// (two for the liquid and the expire sets, whose flag has two forms), and a
// type with none of the flags in no set.
TEST_F(AppearancesManager, EachSpecialSetHoldsTheTypesOfItsOwnFlag)
{
    parse(dataWith({
        objectWith(200, [](auto& f) { f.set_cumulative(true); }),
        objectWith(201, [](auto& f) { f.set_liquidpool(true); }),
        objectWith(202, [](auto& f) { f.set_liquidcontainer(true); }),
        objectWith(203, [](auto& f) { f.set_container(true); }),
        objectWith(204, [](auto& f) { f.set_show_off_socket(true); }),
        objectWith(205, [](auto& f) { f.mutable_upgradeclassification()->set_upgrade_classification(2); }),
        objectWith(206, [](auto& f) { f.set_wearout(true); }),
        objectWith(207, [](auto& f) { f.set_expire(true); }),
        objectWith(208, [](auto& f) { f.set_clockexpire(true); }),
        objectWith(209, [](auto& f) { f.set_expirestop(true); }),
        objectWith(210, [](auto& f) { f.set_deco_item_kit(true); }),
        objectWith(211, [](auto& f) { f.set_multiuse(true); }),
    }));
    const auto& special = m_Manager.getSpecialAppearancesForProtocolParsing();
    using Set = TAppearanceTypeIDSet;
    // Pairs the address of each live set with its expected content, so a mismatch is reported
    // under the name of the set.
    const std::pair<const char*, std::pair<const Set*, Set>> table[] = {
        {"cumulative", {&special.cumulative(), Set{200}}},
        {"liquid", {&special.liquid(), Set{201, 202}}},
        {"container", {&special.container(), Set{203}}},
        {"show-off socket", {&special.showOffSocket(), Set{204}}},
        {"upgradeable", {&special.upgradeable(), Set{205}}},
        {"wearout", {&special.wearout(), Set{206}}},
        {"expire", {&special.expire(), Set{207, 208}}},
        {"expire stop", {&special.expireStop(), Set{209}}},
        {"deco item kit", {&special.decoItemKit(), Set{210}}},
    };
    for (const auto& [name, set] : table)
        EXPECT_EQ(*set.first, set.second) << name;
    // The multiuse type 211 is in none of the nine sets but fills the separate set of useable
    // types.
    EXPECT_EQ(m_Manager.getUseableAppearances()->ids(), (std::unordered_set<TAppearanceType::ID>{211}));
}

TEST_F(AppearancesManager, ClassificationSetsAndTheirCheck)
{
    // The types here carry several flags at once. 101 has both liquid flags and is listed once.
    // 102 is cumulative and a deco item kit, a pair the overlap check allows. 104 is in the expire
    // set and in the useable set, which takes no part in that check.
    parse(dataWith({
        objectWith(100, [](auto& f) { f.set_cumulative(true); }),
        objectWith(101,
                   [](auto& f) {
                       f.set_liquidpool(true);
                       f.set_liquidcontainer(true);
                   }),
        objectWith(102,
                   [](auto& f) {
                       f.set_cumulative(true);
                       f.set_deco_item_kit(true);
                   }),
        objectWith(103, [](auto& f) { f.mutable_upgradeclassification()->set_upgrade_classification(1); }),
        objectWith(104,
                   [](auto& f) {
                       f.set_clockexpire(true);
                       f.set_multiuse(true);
                   }),
    }));
    const auto& special = m_Manager.getSpecialAppearancesForProtocolParsing();
    using Set = TAppearanceTypeIDSet;
    EXPECT_EQ(special.cumulative(), (Set{100, 102}));
    EXPECT_EQ(special.liquid(), (Set{101}));
    EXPECT_EQ(special.decoItemKit(), (Set{102}));
    EXPECT_EQ(special.upgradeable(), (Set{103}));
    EXPECT_EQ(special.expire(), (Set{104}));
    EXPECT_TRUE(special.container().empty());
    EXPECT_EQ(m_Manager.getUseableAppearances()->ids(), (std::unordered_set<TAppearanceType::ID>{104}));

    // A single object in two exclusive classes makes the whole parse throw. A second manager is
    // used for it, so the one checked above is not involved.
    TAppearancesManager other;
    const auto data = dataWith({objectWith(100, [](auto& f) {
        f.set_cumulative(true);
        f.set_container(true);
    })});
    EXPECT_EQ(errorOf([&] { other.parseAppearances(bytesOf(data), m_pMetadata); }),
              "A container appearances can't be at the same time a cumulative appearance and vice versa");
}

TEST_F(AppearancesManager, RepeatedIdsAndSecondParse)
{
    // Within one parse the later of two equal ids wins, so 100 ends up as "second". Across parses
    // the stored type wins, so 101 stays "kept" when the second data brings a replacement.
    pa::Appearances first = dataWith({simpleAppearance(100), simpleAppearance(100), simpleAppearance(101)});
    first.mutable_object(0)->set_name("first");
    first.mutable_object(1)->set_name("second");
    first.mutable_object(2)->set_name("kept");
    first.mutable_special_meaning_appearance_ids()->set_gold_coin_id(101);
    parse(first);
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 100).name(), QStringLiteral("second"));

    pa::Appearances second = dataWith({simpleAppearance(101), objectWith(102, [](auto& f) { f.set_container(true); })});
    second.mutable_object(0)->set_name("replacement");
    // The id is cut to 16 bits when stored: 65536 + 102 leaves 102.
    second.mutable_special_meaning_appearance_ids()->set_supply_stash_id(65536 + 102);
    parse(second);
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 101).name(), QStringLiteral("kept"));
    EXPECT_TRUE(m_Manager.hasAppearanceType(EAppearanceKind::Object, 102));
    // Each parse sets the special ids anew, so an id that the data does not name falls back to 0
    // and does not keep the 101 from before.
    EXPECT_EQ(specialMeaningAppearanceIDs().m_GoldCoinID, 0) << "absent in the second data";
    EXPECT_EQ(specialMeaningAppearanceIDs().m_SupplyStashID, 102);
    // Derived data is rebuilt from every stored object.
    EXPECT_EQ(m_Manager.getSpecialAppearancesForProtocolParsing().container(), (TAppearanceTypeIDSet{102}));

    // Adding under an id that is already stored leaves the stored type as it is, the same rule as
    // for a second parse.
    m_Manager.addAppearanceType(EAppearanceKind::Object, 100, TAppearanceType(100, EAppearanceKind::Object));
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 100).name(), QStringLiteral("second"));
}

TEST_F(AppearancesManager, ExpireCounterparts)
{
    // Only 200 names its counterpart, but the link is set on both ends, so 201 leads back to 200.
    // 202 is named by nobody and has none.
    parse(dataWith({
        objectWith(200, [](auto& f) { f.mutable_changedtoexpire()->set_former_object_typeid(201); }),
        simpleAppearance(201),
        simpleAppearance(202),
    }));
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 200).expireCounterpart(), 201);
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 201).expireCounterpart(), 200);
    EXPECT_FALSE(m_Manager.getAppearanceType(EAppearanceKind::Object, 202).expireCounterpart());

    TAppearancesManager other;
    // 301 is not in the data, so linking the pair fails and the exception leaves the parse.
    // Linking comes after storing, which is why type 300 can still be found.
    const auto data =
        dataWith({objectWith(300, [](auto& f) { f.mutable_changedtoexpire()->set_former_object_typeid(301); })});
    EXPECT_EQ(errorOf([&] { other.parseAppearances(bytesOf(data), m_pMetadata); }), "invalid map<K, T> key");
    EXPECT_TRUE(other.hasAppearanceType(EAppearanceKind::Object, 300)) << "types stored before the failure stay";
}

TEST_F(AppearancesManager, PostprocessMakesOutfitZeroAndMapsSheets)
{
    // Two coins with one difference: 131 also has market data and so gets into the market list,
    // which is examined at the end.
    pa::Appearances data =
        dataWith({objectWith(130, [](auto& f) { f.set_cumulative(true); }), objectWith(131, [](auto& f) {
                      f.set_cumulative(true);
                      f.mutable_market()->set_trade_as_object_id(131);
                  })});
    pa::Appearance* pOutfit = data.add_outfit();
    pOutfit->set_id(0);
    // The outfit arrives with a sprite of its own, so the comparison below shows that effect 13's
    // sprites have taken its place.
    addFrameGroup(*pOutfit, pa::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, 1, 1, 1, {3000});
    data.mutable_special_meaning_appearance_ids()->set_gold_coin_id(130);
    data.mutable_special_meaning_appearance_ids()->set_platinum_coin_id(131);
    data.mutable_special_meaning_appearance_ids()->set_crystal_coin_id(999); // names no object
    parse(data);
    // Has to follow parse, since it works on the stored types and on the special ids that parsing
    // has set.
    m_Manager.postprocessAppearances(*m_pMetadata);

    const TAppearanceType& outfit = m_Manager.getAppearanceType(EAppearanceKind::Outfit, 0);
    EXPECT_EQ(outfit.shiftX(), 8);
    EXPECT_EQ(outfit.shiftY(), 8);
    const auto idle = outfit.frameGroup(EFrameGroup::Idle);
    // Standing and walking share the same frame group.
    EXPECT_EQ(idle, outfit.frameGroup(EFrameGroup::Moving));
    const auto effect = m_Manager.getAppearanceType(EAppearanceKind::Effect, 13).frameGroup(EFrameGroup::Initial);
    EXPECT_EQ(idle.sprites(), effect.sprites());
    // Loop type and synchronisation are set on the outfit's own copy of the animation; the random
    // start and the phases come over from the effect.
    EXPECT_TRUE(idle.animation().m_Synchronised);
    EXPECT_EQ(idle.animation().m_LoopType, TFrameGroupAnimation::LoopInfinite);
    EXPECT_TRUE(idle.animation().m_RandomStartPhase) << "only synchronisation and looping change";
    EXPECT_EQ(idle.animation().m_Phases, effect.animation().m_Phases);

    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 130).category(), EObjectCategory::Gold);
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceKind::Object, 131).category(), EObjectCategory::Gold);
    // A coin id that names no object is passed over: it neither throws nor creates a type.
    EXPECT_FALSE(m_Manager.hasAppearanceType(EAppearanceKind::Object, 999));
    // The market list holds the copy made while parsing.
    const auto market = m_Manager.getMarketAppearanceTypes();
    ASSERT_EQ(market.size(), 1u);
    // The list still shows the category from parsing, Armors, as the data sets none. The stored
    // type 131 has become Gold in the meantime, so changes made by postprocessing do not reach
    // this list.
    EXPECT_EQ(market[0].category(), EObjectCategory::Armors);

    const auto pMapping = m_Manager.getAppearanceTypeSpritesheetMapping();
    EXPECT_EQ(pMapping->getSpritesheetIDsOfAppearanceType(outfit),
              (sprites::TSpritesheetIDSet{QStringLiteral("sheet-b")}));
    EXPECT_EQ(pMapping->getSpritesheetIDsOfAppearanceType(m_Manager.getAppearanceType(EAppearanceKind::Object, 130)),
              (sprites::TSpritesheetIDSet{QStringLiteral("sheet-a")}));

    // Parsing empty data succeeds; it is postprocessing that cannot do without effect 13.
    TAppearancesManager withoutEffect;
    withoutEffect.parseAppearances(bytesOf(pa::Appearances()), m_pMetadata);
    EXPECT_EQ(errorOf([&] { withoutEffect.postprocessAppearances(*m_pMetadata); }),
              "The TAppearanceType::ID 13 does not exist in EFFECTS!");
}

TEST_F(AppearancesManager, ListsAndVisitOrder)
{
    // The ids are added out of order on purpose, so that sorted results cannot come from the order
    // of the data. 400 has a cyclopedia type equal to its own id and is listed; 300 points to 1
    // and is left out.
    pa::Appearances data = dataWith({
        objectWith(400, [](auto& f) { f.mutable_cyclopediaitem()->set_cyclopedia_type(400); }),
        objectWith(300, [](auto& f) { f.mutable_cyclopediaitem()->set_cyclopedia_type(1); }),
        objectWith(350, [](auto& f) { f.mutable_skillwheel_gem()->set_gem_quality_id(1); }),
        objectWith(320, [](auto& f) { f.add_npcsaledata()->set_name("Ysolde"); }),
        objectWith(310, [](auto& f) { f.add_npcsaledata()->set_name("Mirelle"); }),
    });
    data.add_outfit()->set_id(7);
    parse(data);
    const auto ids = [](const std::vector<TAppearanceType>& types) {
        std::vector<int> result;
        for (const auto& type : types)
            result.push_back(type.id());
        return result;
    };
    EXPECT_EQ(ids(m_Manager.getCyclopediaAppearanceTypes()), std::vector<int>{400});
    EXPECT_EQ(ids(m_Manager.getSkillWheelGemAppearanceTypes()), std::vector<int>{350});
    EXPECT_EQ(ids(m_Manager.getNpcTradeAppearanceTypes()), (std::vector<int>{310, 320}));

    std::vector<std::pair<int, int>> visited;
    // Returning true asks for the next type. The visit goes by kind first and by ascending id
    // within a kind.
    m_Manager.forEachAppearanceType([&](const TAppearanceType& type) {
        visited.emplace_back(static_cast<int>(type.kind()), type.id());
        return true;
    });
    EXPECT_EQ(visited,
              (std::vector<std::pair<int, int>>{{0, 300}, {0, 310}, {0, 320}, {0, 350}, {0, 400}, {1, 7}, {2, 13}}));

    // The visitor returns false at once, and a count of 1 shows that this ends the whole visit and
    // not just the current kind.
    const auto firstVisited = [](const TAppearancesManager& manager) {
        int count = 0;
        std::pair<int, int> first{-1, -1};
        manager.forEachAppearanceType([&](const TAppearanceType& type) {
            if (count++ == 0)
                first = {static_cast<int>(type.kind()), type.id()};
            return false;
        });
        EXPECT_EQ(count, 1);
        return first;
    };
    EXPECT_EQ(firstVisited(m_Manager), (std::pair<int, int>{0, 300}));
    // Without objects the visit starts at the first kind that has types, and there with the lowest
    // id: 5, although 9 was added first.
    TAppearancesManager outfitsOnly;
    pa::Appearances outfits;
    outfits.add_outfit()->set_id(9);
    outfits.add_outfit()->set_id(5);
    outfitsOnly.parseAppearances(bytesOf(outfits), m_pMetadata);
    EXPECT_EQ(firstVisited(outfitsOnly), (std::pair<int, int>{1, 5}));
}

TEST_F(AppearancesManager, DataThatDoesNotDecodeIsLoggedAndWhatWasDecodedIsUsed)
{
    // Objects come first on the wire and effect 13 last: the cut falls in
    // the effect.
    const QByteArray whole = bytesOf(dataWith({simpleAppearance(100), simpleAppearance(101)}));
    const QByteArray cut = whole.left(whole.size() - 3);
    // The capture has to exist before the parse whose messages it is meant to collect.
    TAppearancesLogCapture log;
    m_Manager.parseAppearances(cut, m_pMetadata, QStringLiteral("appearances-cut.dat"));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("critical: "))) << log.lines()[0].toStdString();
    EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("appearances-cut.dat"))) << log.lines()[0].toStdString();
    // Both objects were complete before the cut, so they are stored in spite of the logged
    // failure.
    EXPECT_TRUE(m_Manager.hasAppearanceType(EAppearanceKind::Object, 100));
    EXPECT_TRUE(m_Manager.hasAppearanceType(EAppearanceKind::Object, 101));

    TAppearancesLogCapture quiet;
    TAppearancesManager fromGarbage;
    // In protobuf's variable-length integers a set high bit means that another byte follows. All
    // three bytes have it set, so not even the first field tag can be read and nothing is stored.
    fromGarbage.parseAppearances(QByteArray("\xff\xff\xff", 3), m_pMetadata);
    EXPECT_EQ(quiet.lines().size(), 1);
    int count = 0;
    // The comma expression counts the type and returns true, so the visit would go on if there
    // were anything to visit.
    fromGarbage.forEachAppearanceType([&](const TAppearanceType&) { return ++count, true; });
    EXPECT_EQ(count, 0);
}

// Counts no drawing could use are damaged data: each such frame group is
// logged with the asset and the type and drawn as the fallback, and the rest
// of the file, other frame groups of the same type included, loads.
TEST_F(AppearancesManager, CountsBeyondAllProportionAreRefusedPerFrameGroupAndLogged)
{
    // damage breaks the sprite info of an otherwise sound appearance, and problem is the text
    // expected in the log for it.
    struct TCase
    {
        const char* why;
        std::uint32_t id;
        std::function<void(pa::SpriteInfo&)> damage;
        const char* problem;
    };
    const TCase cases[] = {
        {"a pattern width of 2^32 - 1 without sprites", 201, [](auto& info) { info.set_pattern_width(0xFFFFFFFFU); },
         "a pattern of 4294967295 x 1 x 1 x 1, above 255 in a dimension"},
        {"2^32 - 1 layers", 202, [](auto& info) { info.set_layers(0xFFFFFFFFU); },
         "a pattern of 1 x 1 x 1 x 4294967295, above 255 in a dimension"},
        {"200,000 animation phases", 203,
         [](auto& info) {
             // 200000 phases are above the limit of 65535, whatever the number of sprites.
             for (int i = 0; i < 200000; ++i)
                 info.mutable_animation()->add_sprite_phase()->set_duration_min(100);
         },
         "200000 animation phases, above 65535"},
        {"100,000 sprite ids", 204,
         [](auto& info) {
             // Starts at 1 because the appearance already has one sprite id: 1 + 99999 = 100000.
             for (int i = 1; i < 100000; ++i)
                 info.add_sprite_id(1000);
         },
         "100000 sprite ids, above 65535"},
        {"3 sprites for a pattern of 2", 205,
         [](auto& info) {
             // With the sprite already there this makes 3 sprites for phases of 2, which leaves
             // one over.
             info.set_pattern_width(2);
             info.add_sprite_id(1001);
             info.add_sprite_id(1002);
         },
         "3 sprites do not fill whole phases of 2"},
    };
    // Object 200 is undamaged and serves as the control.
    pa::Appearances data = dataWith({simpleAppearance(200)});
    for (const auto& c : cases) {
        pa::Appearance appearance = simpleAppearance(c.id);
        // The idle group is sound; only the initial one is damaged.
        addFrameGroup(appearance, pa::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, 1, 1, 1, {1003});
        // Index 0 is the group that simpleAppearance created; the idle group was appended after
        // it.
        c.damage(*appearance.mutable_frame_group(0)->mutable_sprite_info());
        *data.add_object() = appearance;
    }
    TAppearancesLogCapture log;
    m_Manager.parseAppearances(bytesOf(data), m_pMetadata, QStringLiteral("appearances-bad.dat"));

    // The log is compared as a whole list: one line per damaged group, in the order of the
    // objects, and none for object 200 or for the idle groups.
    QStringList expected;
    for (const auto& c : cases)
        expected << QStringLiteral("warning: Bad input in the appearances asset 'appearances-bad.dat': object %1, "
                                   "frame group 0: %2; it is drawn as the fallback")
                        .arg(c.id)
                        .arg(QString::fromLatin1(c.problem));
    EXPECT_EQ(log.lines(), expected);
    // Without this check, a parser that turned every group into the fallback would pass the loop
    // below.
    EXPECT_FALSE(m_Manager.getAppearanceType(EAppearanceKind::Object, 200).frameGroup(EFrameGroup::Initial) ==
                 TAppearanceTypeSpritesInfo::fallback());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const TAppearanceType& type = m_Manager.getAppearanceType(EAppearanceKind::Object, c.id);
        EXPECT_EQ(type.frameGroup(EFrameGroup::Initial), TAppearanceTypeSpritesInfo::fallback());
        // Stops the test here if the group is empty, as the next line reads its first element.
        ASSERT_EQ(type.frameGroup(EFrameGroup::Idle).sprites().size(), 1u);
        EXPECT_EQ(type.frameGroup(EFrameGroup::Idle).sprites()[0]->m_SpriteID, 1003u);
    }
}

// The trader names are kept program-wide once found, so one test walks the
// whole story.
TEST_F(AppearancesManager, TraderNames)
{
    // Builds a cumulative creature product that is traded under its own id. npc has a buy price
    // and "Seller" only a sale price, so "Seller" must not turn up among the product traders.
    const auto product = [](std::uint32_t id, const char* npc) {
        return objectWith(id, [npc, id](auto& f) {
            f.set_cumulative(true);
            f.mutable_market()->set_trade_as_object_id(id);
            f.mutable_market()->set_category(orvan::protobuf::shared::ITEM_CATEGORY_CREATURE_PRODUCTS);
            auto* pOffer = f.add_npcsaledata();
            pOffer->set_name(npc);
            pOffer->set_buy_price(3);
            auto* pSale = f.add_npcsaledata();
            pSale->set_name("Seller");
            pSale->set_sale_price(3);
        });
    };
    pa::Appearances nine;
    // Ids 500 to 508 and 600 to 608 give each of the two traders nine products, one short of the
    // ten that count.
    for (std::uint32_t id = 500; id < 509; ++id) {
        *nine.add_object() = product(id, "Ysolde");
        *nine.add_object() = product(id + 100, "Tom");
    }
    // Buys a tenth product that is not stowable, and one of another category.
    *nine.add_object() = objectWith(520, [](auto& f) {
        f.mutable_market()->set_trade_as_object_id(520);
        f.mutable_market()->set_category(orvan::protobuf::shared::ITEM_CATEGORY_CREATURE_PRODUCTS);
        f.add_npcsaledata()->set_name("Ysolde");
        f.mutable_npcsaledata(0)->set_buy_price(1);
    });
    *nine.add_object() = product(521, "Ysolde");
    // The last object added is 521, whose category is changed here. Ysolde now has eleven offers,
    // but 520 and 521 do not count, which leaves nine.
    nine.mutable_object(nine.object_size() - 1)
        ->mutable_flags()
        ->mutable_market()
        ->set_category(orvan::protobuf::shared::ITEM_CATEGORY_FOOD);
    TAppearancesManager nineManager;
    nineManager.parseAppearances(bytesOf(nine), m_pMetadata);
    // This must run before any call that finds traders, because names once found are returned from
    // then on. An empty result is not kept, or the next manager could not find any.
    EXPECT_TRUE(getCreatureProductTraderNames(nineManager).empty());

    // One more product each, 509 and 609, takes both traders from nine to ten.
    pa::Appearances ten = nine;
    *ten.add_object() = product(509, "Ysolde");
    *ten.add_object() = product(609, "Tom");
    TAppearancesManager tenManager;
    tenManager.parseAppearances(bytesOf(ten), m_pMetadata);
    const std::set<QString> traders{QStringLiteral("Tom"), QStringLiteral("Ysolde")};
    EXPECT_EQ(getCreatureProductTraderNames(tenManager), traders);
    // Kept once found, whatever a later parse brings.
    EXPECT_EQ(getCreatureProductTraderNames(nineManager), traders);

    // Tom is missing although he buys ten products too, so being a product trader is not enough
    // for this list. Except for Ysolde, the names do not occur in the data, so they cannot have
    // come from it.
    const auto stash = getStashTraderNames(tenManager);
    EXPECT_EQ(stash,
              (std::set<QString>{QStringLiteral("Kiru"), QStringLiteral("Talila"), QStringLiteral("Tamoril"),
                                 QStringLiteral("Tamru"), QStringLiteral("Valindara"), QStringLiteral("Ysolde")}));
    const auto depot = getDepotSearchTraderNames(tenManager);
    // The depot search list is larger than the stash list by ten names, and Tom is not among them
    // either.
    EXPECT_EQ(depot.size(), stash.size() + 10);
    EXPECT_EQ(depot.count(QStringLiteral("Tom")), 0u);
    EXPECT_EQ(depot.count(QStringLiteral("Nah'bob")), 1u);
}

} // namespace
} // namespace orvan::appearances
