// The character-information page's value objects, filtered lists and
// achievements' controller over records as the storage holds them: the
// formatting of numbers, times and colours, the filters and orders, and the
// achievements' lists and counters.
#include "dialogtestfixture.h"

#include "characterinfoui/achievementinfocontroller.h"
#include "characterinfoui/characterinfomodels.h"
#include "characterinfoui/characterinfoqmldata.h"
#include "config/clientoptions.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "game/damagetypenames.h"
#include "protobuf/protocol/types_character.pb.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "staticdata/staticdata.h"
#include "support/fakegamesession.h"
#include "support/logcapture.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// The lines logged while it lives that contain a text.
class TLogCapture : public testsupport::TLogCapture
{
public:
    // Counts messages, not occurrences: a line holding the text twice adds one.
    // QStringList::filter matches case by default, so the text must be spelled as it is logged.
    int count(const QString& part) const { return static_cast<int>(messages().filter(part).size()); }
};

// Gives the provider a heap copy of the message, so a test may go on changing its own, or let it
// go out of scope, without touching what the provider reads.
std::shared_ptr<cyclopedia::TCombatPlayerStatisticsProvider> combatProvider(const pp::CharacterInfoCombatStatistics& s)
{
    return std::make_shared<cyclopedia::TCombatPlayerStatisticsProvider>(
        std::make_unique<pp::CharacterInfoCombatStatistics>(s));
}

// Adds one reduction row in hundredths of a percent, so 1500 stands for 15%. With std::nullopt the
// type field stays unset, which is how a type the protocol does not know reaches the page.
void addReduction(pp::CharacterInfoCombatStatistics& statistics, std::optional<pp::EDamageType> type, int value)
{
    // The message owns the new row; the pointer is for filling it in and must not be deleted.
    auto* pReduction = statistics.add_damage_reductions();
    if (type)
        pReduction->set_damage_type(*type);
    pReduction->set_reduction(value);
}

using CharacterInfoValues = TDialogTest;

TEST_F(CharacterInfoValues, CombatStatisticsFormatNumbersBlessingsAndReductions)
{
    struct TCase
    {
        int current, max;
        const char* colour;
    };
    // Having the full number must win over having none: 0 of 0 is green like 7 of 7, while 0 of 7
    // is grey. Anything in between, such as 3 of 7, is gold.
    for (const TCase& c : {TCase{0, 0, "green"}, TCase{3, 7, "gold"}, TCase{0, 7, "grey"}, TCase{7, 7, "green"}}) {
        pp::CharacterInfoCombatStatistics statistics;
        statistics.set_current_blessings(c.current);
        statistics.set_max_blessings(c.max);
        EXPECT_EQ(TCombatStatsQmlData(combatProvider(statistics)).blessingButtonColor(), c.colour)
            << c.current << " of " << c.max;
    }
    // A zero is written bare, another value with two decimals, so 12.5 becomes "12.50%".
    for (const auto& [mitigation, text] : {std::pair{0.0, "0%"}, std::pair{12.5, "12.50%"}}) {
        pp::CharacterInfoCombatStatistics statistics;
        statistics.set_mitigation_percent(mitigation);
        EXPECT_EQ(TCombatStatsQmlData(combatProvider(statistics)).mitigationPercentString(), text);
    }

    pp::CharacterInfoCombatStatistics statistics;
    statistics.set_attack_value(1234567);
    // The field is unsigned, so -5 is stored as 4294967291. The "-5" expected below holds only if
    // the value object reads those 32 bits back as a signed number.
    statistics.set_defense_value(static_cast<std::uint32_t>(-5));
    statistics.set_attack_damage_type(pp::TYPE_FIRE);
    statistics.set_special_attack_conversion_percent(10);
    statistics.set_special_attack_damage_type(pp::TYPE_ICE);
    // One gain, one loss and one zero, so that the sign of a row is enough to tell below which of
    // the three it is.
    addReduction(statistics, pp::TYPE_PHYSICAL, 1500);
    addReduction(statistics, pp::TYPE_DEATH, -250);
    addReduction(statistics, pp::TYPE_HOLY, 0);
    // The capture must live before the value object is built, because a missing combat type is
    // logged during construction.
    TLogCapture log;
    const TCombatStatsQmlData combat(combatProvider(statistics));
    EXPECT_EQ(combat.attackValueString(), "1,234,567");
    EXPECT_EQ(combat.defenseValueString(), "-5");
    // The expected name comes from the game's own table, where fire has the number 1, so the check
    // holds whatever text that table gives.
    EXPECT_EQ(combat.attackTypeName(), game::damageTypeName(1));
    EXPECT_FALSE(combat.attackTypeImageSource().isEmpty());
    EXPECT_TRUE(combat.hasSpecialAttackConversion());
    EXPECT_EQ(combat.specialAttackConversionString(), "10%");
    // With the attack, conversion and reduction types all set, nothing may be logged.
    EXPECT_EQ(log.count("combat type"), 0);

    // Sorted by the shown name; the sign only on a gain.
    std::map<QString, std::pair<double, QString>> shown;
    QStringList order;
    // Collects the rows twice over: the list keeps the order shown, the map finds a row's values
    // by its name.
    for (QObject* pObject : combat.damageReductions()) {
        const auto* pRow = qobject_cast<TDamageReductionQmlData*>(pObject);
        // Stops the test on a row of another class, before the null pointer would be used.
        ASSERT_TRUE(pRow);
        order << pRow->damageTypeName();
        shown[pRow->damageTypeName()] = {pRow->reductionPercent(), pRow->reductionPercentString()};
    }
    // A sorted copy compared with the original proves the order without fixing the type names in
    // the test. std::sort uses QString's plain, case-sensitive comparison.
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    // Rows with the same name would fall together in the map, so three entries also prove three
    // different names.
    ASSERT_EQ(shown.size(), 3u);
    for (const QObject* pObject : combat.damageReductions()) {
        const auto* pRow = qobject_cast<const TDamageReductionQmlData*>(pObject);
        const auto [percent, text] = shown[pRow->damageTypeName()];
        // Choosing by sign avoids relying on the type names: 1500 gives 15.0 and "+15%", -250
        // gives -2.5 and "-2.5%". The text drops decimals that are not needed, unlike the
        // mitigation text.
        if (percent > 0) {
            EXPECT_DOUBLE_EQ(percent, 15.0);
            EXPECT_EQ(text, "+15%");
        } else if (percent < 0) {
            EXPECT_DOUBLE_EQ(percent, -2.5);
            EXPECT_EQ(text, "-2.5%");
        } else {
            EXPECT_EQ(text, "0%");
        }
    }
}

// A combat type the message could not carry (one outside the table arrives
// as a missing field) shows empty, never throws, and is logged once.
TEST_F(CharacterInfoValues, CombatTypesOutsideTheTableShowEmptyWithOneLogLine)
{
    // Three types are missing here: the attack's, the converted element's and that of the first
    // reduction. The single log line expected below therefore stands for the whole record, not for
    // one field.
    pp::CharacterInfoCombatStatistics statistics;
    statistics.set_special_attack_conversion_percent(10);
    addReduction(statistics, std::nullopt, 700);
    addReduction(statistics, pp::TYPE_EARTH, 100);
    TLogCapture log;
    const TCombatStatsQmlData combat(combatProvider(statistics));
    EXPECT_EQ(log.count("combat type"), 1);
    EXPECT_TRUE(combat.attackTypeName().isEmpty());
    EXPECT_TRUE(combat.attackTypeImageSource().isEmpty());
    EXPECT_TRUE(combat.specialAttackTypeName().isEmpty());
    EXPECT_TRUE(combat.specialAttackTypeImageSource().isEmpty());
    ASSERT_EQ(combat.damageReductions().size(), 2);
    // The row without a type comes first because its empty name sorts before the name of the earth
    // row.
    const auto* pUnknown = qobject_cast<TDamageReductionQmlData*>(combat.damageReductions().first());
    EXPECT_TRUE(pUnknown->damageTypeName().isEmpty());
    EXPECT_TRUE(pUnknown->iconSource().isEmpty());
    // The row's value is dropped together with its type: 700 would otherwise show as 7.0.
    EXPECT_DOUBLE_EQ(pUnknown->reductionPercent(), 0.0);
    // Without a conversion a missing converted element is no fault.
    pp::CharacterInfoCombatStatistics plain;
    // The attack type is set and the conversion percentage left at zero, so the converted element
    // is the one type missing.
    plain.set_attack_damage_type(pp::TYPE_PHYSICAL);
    // Built just for what its constructor may log. The capture from above is still running, so the
    // count must stay at the 1 of the first record.
    TCombatStatsQmlData{combatProvider(plain)};
    EXPECT_EQ(log.count("combat type"), 1);
}

TEST_F(CharacterInfoValues, KillsShowTheirStatusTextAndTimes)
{
    struct TCase
    {
        std::uint8_t status;
        const char* textId;
    };
    // Codes 0 to 4 have a text of their own. 7 stands for a code outside that range: it falls back
    // to the unknown text, yet the code itself is handed on unchanged.
    for (const TCase& c : {TCase{0, "charinfo_kill_justified"}, TCase{1, "charinfo_kill_unjustified"},
                           TCase{2, "charinfo_kill_guildwar"}, TCase{3, "charinfo_kill_assisted"},
                           TCase{4, "charinfo_kill_arena"}, TCase{7, "dummy_unknown"}}) {
        const TKillQmlData kill({1767225600, QStringLiteral("Victim"), c.status});
        // The cast makes a failure print a number; a stream would write a std::uint8_t as a
        // character.
        EXPECT_EQ(kill.unjustified(), shownText(c.textId)) << int(c.status);
        EXPECT_FALSE(kill.unjustified().isEmpty());
        EXPECT_EQ(kill.unjustifiedCode(), c.status);
    }
    const TDeathQmlData death({1767225600, QStringLiteral("Killed by a rat")});
    // Checks the shape alone, since the hour and even the date depend on the time zone of the
    // machine running the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d, \\d\\d:\\d\\d:\\d\\d$"))
                    .match(death.timestamp())
                    .hasMatch())
        << death.timestamp().toStdString();
    // Both sides use local time, so this exact comparison holds in every time zone.
    EXPECT_EQ(death.timestamp(),
              QDateTime::fromSecsSinceEpoch(1767225600).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")));
}

TEST_F(CharacterInfoValues, StorePurchasesAndAccountInformation)
{
    // Hours and minutes, with the seconds cut off: 3700 seconds are 1 hour, 1 minute and 40
    // seconds and show as "01:01". Hours run on past a day, so 360000 seconds give "100:00".
    for (const auto& [seconds, text] :
         {std::pair{0u, "00:00"}, std::pair{3700u, "01:01"}, std::pair{360000u, "100:00"}}) {
        auto pRecord = std::make_shared<cyclopedia::TStorePurchasesStorage>();
        pRecord->remainingStoreXpBoost = seconds;
        EXPECT_EQ(TStorePurchasesQmlData(pRecord).remainingStoreXpBoost(), text);
    }
    auto pRecord = std::make_shared<cyclopedia::TStorePurchasesStorage>();
    pRecord->storeBlessings = {{QStringLiteral("Spiritual Shielding"), 2}};
    pRecord->houseItems = {{3031, QStringLiteral("Gold Heap"), 4}};
    TStorePurchasesQmlData purchases(pRecord);
    auto* pBlessings = qobject_cast<QAbstractItemModel*>(purchases.storeBlessings());
    ASSERT_EQ(pBlessings->rowCount(), 1);
    // Blessings have a name and a count, at the first two user roles. The third role, asked for
    // next, must give an invalid value.
    EXPECT_EQ(pBlessings->data(pBlessings->index(0, 0), Qt::UserRole + 2).toInt(), 2);
    EXPECT_FALSE(pBlessings->data(pBlessings->index(0, 0), Qt::UserRole + 3).isValid());
    auto* pHouse = qobject_cast<QAbstractItemModel*>(purchases.houseItems());
    // The house list puts the object's type id at the first user role, so role numbers cannot be
    // carried over from one list to another.
    EXPECT_EQ(pHouse->roleNames().value(Qt::UserRole + 1), "appearanceTypeID");
    EXPECT_EQ(pHouse->data(pHouse->index(0, 0), Qt::UserRole + 1).toInt(), 3031);
    // Past the rows of each list there is nothing, not even a count of 0.
    for (QObject* pList : {purchases.storeBlessings(), purchases.hirelingOutfits(), purchases.houseItems()}) {
        auto* pModel = qobject_cast<QAbstractItemModel*>(pList);
        // The root index belongs to no row. Testing isValid matters because toInt on an invalid
        // QVariant gives 0 as well, which would hide a wrongly returned count.
        for (int role : pModel->roleNames().keys())
            EXPECT_FALSE(pModel->data(QModelIndex(), role).isValid()) << pModel->roleNames().value(role).constData();
    }

    cyclopedia::TAccountInfosStorage account;
    account.online = true;
    account.loyaltyTitle = QStringLiteral("Keeper");
    // The ids are out of order on purpose: the model must keep the record's order, so Founder with
    // id 1 stays in the second row.
    account.badges = {{5, QStringLiteral("Veteran")}, {1, QStringLiteral("Founder")}};
    TAccountInfoQmlData info(account);
    EXPECT_TRUE(info.isOnline());
    EXPECT_FALSE(info.isPremium());
    auto* pBadges = qobject_cast<QAbstractItemModel*>(info.accountBadges());
    ASSERT_EQ(pBadges->rowCount(), 2);
    const QHash<int, QByteArray> roles = pBadges->roleNames();
    EXPECT_EQ(roles.value(Qt::UserRole + 3), "badgeIcon");
    // Icons are numbered from 0 and badges from 1, so badge 5 uses icon 4.
    EXPECT_EQ(pBadges->data(pBadges->index(0, 0), Qt::UserRole + 3).toString(), "image://friendbadge-icons/4");
    EXPECT_EQ(pBadges->data(pBadges->index(1, 0), Qt::UserRole + 2).toString(), "Founder");
}

// --- The filtered lists ---

cyclopedia::TItemInformation item(QString name, std::uint32_t inventory, std::uint32_t stash, bool hasTier = false,
                                  std::uint8_t tier = 0)
{
    // Places that are not parameters, such as the depot and the inboxes, keep their defaults, and
    // a test that needs them sets them afterwards.
    cyclopedia::TItemInformation record;
    record.objectType = 3000;
    record.name = std::move(name);
    record.inventoryCount = inventory;
    record.stashCount = stash;
    record.hasTier = hasTier;
    record.tier = tier;
    return record;
}

// Reads one role from top to bottom as text, so that a single comparison checks which rows are
// shown as well as their order.
QStringList column(const QAbstractItemModel& model, const QByteArray& roleName)
{
    // A name the model lacks gives key 0, which is Qt::DisplayRole, instead of an error. A
    // misspelled role name therefore shows up as wrong values.
    const int role = model.roleNames().key(roleName);
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0), role).toString();
    return values;
}

TEST_F(CharacterInfoValues, ItemSummaryFiltersByPlaceAndNameAndSortsByNameThenTier)
{
    TItemSummaryModelSortFilterProxy proxy(nullptr);
    // The two swords come with tier 2 before tier 0, so the order expected below cannot arise from
    // the order of insertion.
    proxy.itemModel().setItems({item(QStringLiteral("sword"), 1, 0, true, 2), item(QStringLiteral("Abacus"), 1, 0),
                                item(QStringLiteral("stash rune"), 0, 5), item(QStringLiteral("sword"), 1, 0, true, 0),
                                item(QStringLiteral("cAB"), 2, 0)});
    // Turns the sorting on; a proxy that has not been told to sort keeps the source's order, as
    // the next test relies on.
    proxy.sort(0);
    QSignalSpy filterChanged(&proxy, &TItemSummaryModelSortFilterProxy::filterChanged);
    // The stash rune is absent because a new proxy shows the inventory and not the stash.
    EXPECT_EQ(column(proxy, "name"), QStringList({"Abacus", "cAB", "sword", "sword"}));
    // Equal names are ordered by tier, 0 before 2. Items without a tier answer 0 for this role.
    EXPECT_EQ(column(proxy, "upgradeTier"), QStringList({"0", "0", "0", "2"}));

    proxy.setShowStash(true);
    EXPECT_TRUE(column(proxy, "name").contains("stash rune"));
    EXPECT_EQ(filterChanged.count(), 1);
    // Setting the value already held must not signal again.
    proxy.setShowStash(true);
    EXPECT_EQ(filterChanged.count(), 1);

    // The name filter finds the text anywhere in the name and ignores case, so "AB" finds both
    // "Abacus" and "cAB". It does not emit filterChanged, which here reports the place switches.
    proxy.updateNameFilter(QStringLiteral("AB"));
    EXPECT_EQ(column(proxy, "name"), QStringList({"Abacus", "cAB"}));
    EXPECT_EQ(filterChanged.count(), 1);

    // The name filter is emptied first, so that the empty list below is due to the switches alone.
    proxy.updateNameFilter({});
    proxy.setShowInventory(false);
    proxy.setShowStash(false);
    EXPECT_EQ(proxy.rowCount(), 0);
    // Filtering and sorting leave the source model as it was: five rows in the order they were
    // set, the third with its 5 from the stash.
    EXPECT_EQ(column(proxy.itemModel(), "totalAmount"), QStringList({"1", "1", "5", "1", "2"}));
}

// Each place's switch, written as the page's check boxes write it, shows the
// items held there; an item in several places shows while any of them is on.
TEST_F(CharacterInfoValues, ItemSummaryShowsEachPlaceItsSwitchTurnsOn)
{
    TItemSummaryModelSortFilterProxy proxy(nullptr);
    // A pointer to member lets one helper fill whichever place's counter a case needs, leaving the
    // other counts at zero.
    const auto placed = [](QString name, std::uint32_t cyclopedia::TItemInformation::*count) {
        cyclopedia::TItemInformation record = item(std::move(name), 0, 0);
        record.*count = 1;
        return record;
    };
    using TInfo = cyclopedia::TItemInformation;
    // Held in two places with different amounts: it must appear under either switch, and its total
    // is 1 + 3 = 4.
    cyclopedia::TItemInformation both = placed(QStringLiteral("inbox and depot"), &TInfo::inboxCount);
    both.depotCount = 3;
    proxy.itemModel().setItems(
        {placed(QStringLiteral("worn"), &TInfo::inventoryCount), placed(QStringLiteral("stashed"), &TInfo::stashCount),
         placed(QStringLiteral("deposited"), &TInfo::depotCount), placed(QStringLiteral("mailed"), &TInfo::inboxCount),
         placed(QStringLiteral("bought"), &TInfo::storeInboxCount), both});
    // The names stand in the order of the record, since this proxy is not told to sort: "mailed"
    // comes before "inbox and depot".
    const struct
    {
        const char* place;
        QStringList shown;
    } cases[] = {{"showInventory", {"worn"}},
                 {"showStash", {"stashed"}},
                 {"showDepot", {"deposited", "inbox and depot"}},
                 {"showInbox", {"mailed", "inbox and depot"}},
                 {"showStoreInbox", {"bought"}}};
    // The inventory switch starts on. With it off the list must be empty, which shows that the
    // other four start off.
    proxy.setProperty("showInventory", false);
    ASSERT_EQ(proxy.rowCount(), 0);
    for (const auto& c : cases) {
        // A new spy for each place starts its count at 0, so the 1 expected below belongs to this
        // switch alone.
        QSignalSpy filterChanged(&proxy, &TItemSummaryModelSortFilterProxy::filterChanged);
        // setProperty returns false for a name that is not a declared property, so this also
        // guards the names the page writes to.
        ASSERT_TRUE(proxy.setProperty(c.place, true)) << c.place;
        EXPECT_TRUE(proxy.property(c.place).toBool()) << c.place;
        EXPECT_EQ(column(proxy, "name"), c.shown) << c.place;
        EXPECT_EQ(filterChanged.count(), 1) << c.place;
        // Switched off again, or the next place would show this one's items as well.
        proxy.setProperty(c.place, false);
        EXPECT_EQ(proxy.rowCount(), 0) << c.place;
    }
    EXPECT_EQ(column(proxy.itemModel(), "totalAmount").last(), "4");
    proxy.itemModel().clear();
    EXPECT_EQ(proxy.itemModel().rowCount(), 0);
    EXPECT_TRUE(proxy.itemModel().getItems().empty());
    // The model is now empty, so index(0, 0) is invalid and data must answer with an invalid value
    // instead of reaching into the list.
    const QAbstractItemModel& emptied = proxy.itemModel();
    EXPECT_FALSE(emptied.data(emptied.index(0, 0), emptied.roleNames().key("name")).isValid());
}

TEST_F(CharacterInfoValues, ItemSummaryLootFramesFollowTheOption)
{
    // Shared with the model, so changing the style here is seen by the model without setting its
    // items again.
    auto pOptions = std::make_shared<config::TClientOptions>();
    TItemSummaryModel model(pOptions);
    auto valued = item(QStringLiteral("gem"), 1, 0);
    // Category 3 selects frame 2, as the image numbers start from 0. The plain item keeps the
    // default category and must have no frame in any of the styles.
    valued.lootValueCategory = 3;
    model.setItems({valued, item(QStringLiteral("plain"), 1, 0)});
    const auto role = [&](int row, int r) { return model.data(model.index(row, 0), r).toString(); };
    struct TCase
    {
        qint32 style;
        QString under, over;
    };
    // Style 1 draws a glow beneath the item, style 2 a coloured edge above it and style 0 neither,
    // so at most one of the two sources is filled.
    for (const TCase& c : {TCase{1, "image://containerslot-glowingborders/2", ""},
                           TCase{2, "", "image://containerslot-coloredges/2"}, TCase{0, "", ""}}) {
        pOptions->setColorizeLootStyle(c.style);
        EXPECT_EQ(role(0, TItemSummaryModel::LootValueSourceUnder), c.under) << c.style;
        EXPECT_EQ(role(0, TItemSummaryModel::LootValueSourceOver), c.over) << c.style;
        EXPECT_TRUE(role(1, TItemSummaryModel::LootValueSourceUnder).isEmpty());
        EXPECT_TRUE(role(1, TItemSummaryModel::LootValueSourceOver).isEmpty());
    }
}

cyclopedia::TOutfitsMountsSummonSkinsStorage appearancesRecord()
{
    using ESource = cyclopedia::EOutfitMountSummonSkinSource;
    cyclopedia::TOutfitsMountsSummonSkinsStorage record;
    // The fourth value holds the addons as bits, 1 for the first and 2 for the second: 3 means
    // both, 1 the first alone, 0 none.
    record.outfits = {{128, QStringLiteral("Citizen"), 0, 3, ESource::Standard},
                      {130, QStringLiteral("Mage"), 9, 1, ESource::Store},
                      {132, QStringLiteral("Knight"), 0, 0, ESource::Quest}};
    record.mounts = {{368, QStringLiteral("Horse"), 0, ESource::Quest},
                     {370, QStringLiteral("Bear"), 4, ESource::Store}};
    record.summonSkins = {{900, QStringLiteral("Shade"), 0, ESource::Standard}};
    record.outfitHead = 10;
    record.mountHead = 20;
    return record;
}

TEST_F(CharacterInfoValues, OutfitsFilterByKindAndSourceKeepingTheRecordsOrder)
{
    using TProxy = TOutfitMountSummonSkinsListDataModelSortFilterProxy;
    TProxy proxy;
    proxy.entriesModel().setRecord(appearancesRecord());
    // A new proxy shows outfits from every source and leaves mounts and summon skins out. Knight
    // after Mage shows that the record's order is kept, not the alphabet's.
    EXPECT_EQ(column(proxy, "name"), QStringList({"Citizen", "Mage", "Knight"}));
    EXPECT_EQ(column(proxy, "hasFirstAddon"), QStringList({"true", "true", "false"}));
    EXPECT_EQ(column(proxy, "hasSecondAddon"), QStringList({"true", "false", "false"}));

    struct TCase
    {
        TProxy::EQmlOutfitMountTypeFilter type;
        TProxy::EQmlOutfitMountSourceFilter source;
        QStringList names;
    };
    for (const TCase& c :
         {TCase{TProxy::Outfits, TProxy::Store, {"Mage"}}, TCase{TProxy::Outfits, TProxy::Quest, {"Knight"}},
          TCase{TProxy::Mounts, TProxy::All, {"Horse", "Bear"}},
          TCase{TProxy::SummonSkins, TProxy::Standard, {"Shade"}}}) {
        // Going back to all sources first keeps the last case's source from meeting a kind that
        // lacks it. The kind must then come before the source, because a source is checked against
        // the kind shown: Standard would still be refused while mounts are shown.
        proxy.setSourceFilter(TProxy::All);
        proxy.setTypeFilter(c.type);
        proxy.setSourceFilter(c.source);
        EXPECT_EQ(column(proxy, "name"), c.names) << c.type << " " << c.source;
    }

    // Standard mounts and store summon skins do not exist: refused.
    proxy.setSourceFilter(TProxy::All);
    proxy.setTypeFilter(TProxy::Mounts);
    // Created after the reset above, so it counts the two refused settings alone; a refusal must
    // not signal.
    QSignalSpy sourceChanged(&proxy, &TProxy::sourceFilterChanged);
    proxy.setSourceFilter(TProxy::Standard);
    EXPECT_EQ(proxy.sourceFilter(), TProxy::All);
    proxy.setTypeFilter(TProxy::SummonSkins);
    proxy.setSourceFilter(TProxy::Store);
    EXPECT_EQ(proxy.sourceFilter(), TProxy::All);
    EXPECT_EQ(sourceChanged.count(), 0);
}

TEST_F(CharacterInfoValues, OutfitColoursFollowTheShownKind)
{
    using TProxy = TOutfitMountSummonSkinsListDataModelSortFilterProxy;
    TProxy proxy;
    QSignalSpy headChanged(&proxy, &TProxy::headColorIndexChanged);
    // Outfit and mount colours are held side by side. Setting either one signals, even the mounts'
    // while outfits are shown, hence the count of 2.
    proxy.setOutfitColourIndices({10, 0, 0, 0});
    proxy.setMountColourIndices({20, 0, 0, 0});
    EXPECT_EQ(headChanged.count(), 2);
    EXPECT_EQ(proxy.headColor(), shared::colorFromPaletteIndex(10));
    proxy.setTypeFilter(TProxy::Mounts);
    EXPECT_EQ(proxy.headColor(), shared::colorFromPaletteIndex(20));
    proxy.setTypeFilter(TProxy::SummonSkins);
    // Summon skins have no colours of their own, so black is given instead of those left from
    // another kind.
    EXPECT_EQ(proxy.headColor(), QColor(Qt::black));
    EXPECT_EQ(proxy.detailColor(), QColor(Qt::black));
    // The count is unchanged after two switches of kind: the signal reports new indices, not
    // another kind being shown.
    EXPECT_EQ(headChanged.count(), 2);
}

TEST_F(CharacterInfoValues, TitlesFilterSortAndTellTheWornTitle)
{
    auto pTitles = std::make_shared<cyclopedia::TCharacterTitlesInfoStorage>();
    pTitles->currentTitleId = 3;
    // The two flags are permanent and unlocked, in that order: beta is permanent and locked, Alpha
    // temporary and locked, gamma temporary and unlocked.
    pTitles->titles = {{1, QStringLiteral("beta"), QStringLiteral("b"), true, false},
                       {2, QStringLiteral("Alpha"), QStringLiteral("a"), false, false},
                       {3, QStringLiteral("gamma"), QStringLiteral("g"), false, true}};
    TCharacterTitlesInfoQmlData info(pTitles);
    EXPECT_EQ(info.currentTitle(), "gamma");
    EXPECT_TRUE(info.hasCurrentTitle());
    EXPECT_TRUE(info.isCurrentTitleActive());
    EXPECT_EQ(info.currentTitleId(), 3u);
    auto& proxy = info.proxy();
    EXPECT_EQ(column(proxy, "name"), QStringList({"Alpha", "beta", "gamma"}));
    // A permanent title still locked cannot be chosen; a temporary one can.
    EXPECT_EQ(column(proxy, "canBeChosen"), QStringList({"true", "false", "true"}));

    struct TCase
    {
        TTitlesSortProxyModel::EQmlTitleFilter filter;
        QStringList names;
    };
    // A new filter replaces the one before instead of narrowing it further. Ending with all titles
    // leaves the full list for the name filter below.
    for (const TCase& c : {TCase{TTitlesSortProxyModel::ShowPermanentTitles, {"beta"}},
                           TCase{TTitlesSortProxyModel::ShowTemporaryTitles, {"Alpha", "gamma"}},
                           TCase{TTitlesSortProxyModel::ShowUnlockedTitles, {"gamma"}},
                           TCase{TTitlesSortProxyModel::ShowLockedTitles, {"Alpha", "beta"}},
                           TCase{TTitlesSortProxyModel::ShowAllTitles, {"Alpha", "beta", "gamma"}}}) {
        proxy.setTitleFilter(c.filter);
        EXPECT_EQ(column(proxy, "name"), c.names) << c.filter;
    }
    QSignalSpy filterChanged(&proxy, &TTitlesSortProxyModel::filterChanged);
    // The case of the letters is ignored, and here, unlike in the item summary, the name filter
    // does emit filterChanged.
    proxy.setNameFilter(QStringLiteral("ALP"));
    EXPECT_EQ(column(proxy, "name"), QStringList({"Alpha"}));
    EXPECT_EQ(filterChanged.count(), 1);

    // A worn title id the list lacks: no name, though a title is worn.
    pTitles->currentTitleId = 9;
    TCharacterTitlesInfoQmlData unknown(pTitles);
    EXPECT_EQ(unknown.currentTitle(), shownText("charinfo_character_title_no_title"));
    EXPECT_TRUE(unknown.hasCurrentTitle());
    // The id comes from the title found in the list, so it is 0 and not 9, whereas hasCurrentTitle
    // goes by the id in the record.
    EXPECT_EQ(unknown.currentTitleId(), 0u);
    // Without a record the object must still be usable and report that no title is worn.
    TCharacterTitlesInfoQmlData none(nullptr);
    EXPECT_FALSE(none.hasCurrentTitle());
}

// --- Achievements ---

class TAchievementSession : public testsupport::TFakeGameSession
{
public:
    // Public, so that the fixture can fill the very storage the controller later receives through
    // the session.
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> characterInfo =
        std::make_shared<cyclopedia::TCharacterInfoStorage>();
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override
    {
        return characterInfo;
    }
};

class AchievementInfo : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        staticdata::TStaticData data;
        // An id, a grade, a name and a description each. Grade 3 is used twice, with the names in
        // reverse order, to show how ties are settled.
        data.achievements = {{1, 1, QStringLiteral("First Steps"), QStringLiteral("d1")},
                             {2, 3, QStringLiteral("b"), QStringLiteral("d2")},
                             {3, 3, QStringLiteral("a"), QStringLiteral("d3")},
                             {4, 4, QStringLiteral("Legend"), QStringLiteral("d4")},
                             {5, 2, QStringLiteral("Locked One"), QStringLiteral("d5")}};
        // Static data is shared by the whole program, so TearDown has to put an empty set back, or
        // later tests would see these five.
        staticdata::installStaticData(data);
        const auto pStore = m_pSession->characterInfo->achievementStorage();
        pStore->setAchievementPoints(35);
        pStore->setNumberOfSecretAchievements(2);
        // Regular achievements carry an id and a time; their name and grade are found in the
        // static data by id.
        pStore->addAchievement({2, 1700000000, false, {}, {}, 0});
        pStore->addAchievement({3, 1700000000, false, {}, {}, 0});
        pStore->addAchievement({4, 1800000000, false, {}, {}, 0});
        // Id 900 is not in the static data, so this secret achievement brings its own name,
        // description and grade 5.
        pStore->addAchievement({900, 1600000000, true, QStringLiteral("Hidden"), QStringLiteral("s"), 5});
        // Handed over once the storage is filled. The tests still ask for a rebuild or recount
        // themselves before reading results.
        m_Controller.setGameSession(m_pSession);
    }
    void TearDown() override
    {
        staticdata::installStaticData({});
        TDialogTest::TearDown();
    }
    QStringList names() const
    {
        QStringList list;
        for (QObject* pObject : m_Controller.achievementList())
            list << qobject_cast<TQmlAchievement*>(pObject)->name();
        return list;
    }

    // Declared before the controller and so destroyed after it, which keeps the session alive for
    // as long as the controller exists.
    std::shared_ptr<TAchievementSession> m_pSession = std::make_shared<TAchievementSession>();
    TAchievementInfoController m_Controller;
};

TEST_F(AchievementInfo, FiltersAndOrdersTheList)
{
    using C = TAchievementInfoController;
    struct TCase
    {
        C::EAchievmentFilterCriteria filter;
        C::EAchievmentSortingCriteria sorting;
        QStringList names;
    };
    // Names compare with case, so "Legend" comes before "a". Grades run from high to low with ties
    // settled by name: 5, 4, then a and b with 3, then 2 and 1.
    for (const TCase& c : {TCase{C::Discovered, C::Name, {"Hidden", "Legend", "a", "b"}},
                           TCase{C::Discovered, C::Grade, {"Hidden", "Legend", "a", "b"}},
                           TCase{C::Locked, C::Name, {"First Steps", "Locked One"}},
                           TCase{C::All, C::Grade, {"Hidden", "Legend", "a", "b", "Locked One", "First Steps"}}}) {
        m_Controller.setFilterCriterion(c.filter);
        m_Controller.setSortingCriterion(c.sorting);
        // Needed for the first case: its criteria are those a new controller already has, so the
        // setters change nothing and build no list.
        m_Controller.rebuildAchievementList();
        EXPECT_EQ(names(), c.names) << c.filter << " " << c.sorting;
    }
    // Newest first, the locked ones (no time) last.
    m_Controller.setFilterCriterion(C::All);
    // No rebuild call follows, as a changed criterion rebuilds the list by itself.
    m_Controller.setSortingCriterion(C::UnlockDate);
    const QStringList byDate = names();
    ASSERT_EQ(byDate.size(), 6);
    EXPECT_EQ(byDate.first(), "Legend");
    // Behind Legend come a and b with the same time, then Hidden with the oldest. The order of a
    // and b, and that of the two locked ones, is left unchecked.
    EXPECT_EQ(byDate.at(3), "Hidden");
    for (int i = 4; i < 6; ++i) {
        const auto* pLocked = qobject_cast<TQmlAchievement*>(m_Controller.achievementList().at(i));
        EXPECT_TRUE(pLocked->unlockDateString().isEmpty());
        EXPECT_FALSE(pLocked->secret()) << "a locked achievement is never secret";
    }
    EXPECT_EQ(qobject_cast<TQmlAchievement*>(m_Controller.achievementList().first())->unlockDateString(),
              QDateTime::fromSecsSinceEpoch(1800000000).toString(QStringLiteral("yyyy-MM-dd")));
}

TEST_F(AchievementInfo, AnEqualCriterionKeepsTheObjectsAndANewOneReplacesThem)
{
    m_Controller.rebuildAchievementList();
    // Keeps the pointers, so the comparison below proves that the same objects remain, not merely
    // equal ones.
    const QList<QObject*> before = m_Controller.achievementList();
    QSignalSpy listChanged(&m_Controller, &TAchievementInfoController::achievementListChanged);
    QSignalSpy filterChanged(&m_Controller, &TAchievementInfoController::filterCriterionChanged);
    m_Controller.setFilterCriterion(TAchievementInfoController::Discovered);
    EXPECT_EQ(m_Controller.achievementList(), before);
    EXPECT_EQ(listChanged.count() + filterChanged.count(), 0);

    // A QPointer turns null when its object is destroyed, so it can be asked safely after the list
    // has been replaced.
    QPointer<QObject> pOld = before.first();
    m_Controller.setFilterCriterion(TAchievementInfoController::Locked);
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(filterChanged.count(), 1);
    // The replaced objects are deleted later, through the event queue. No event loop runs here, so
    // the pending deletions are carried out by hand; the pointers in the earlier list are dangling
    // from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());

    // Clearing also puts both criteria back to their starting values; the filter stood at Locked
    // until now.
    m_Controller.clear();
    EXPECT_TRUE(m_Controller.achievementList().isEmpty());
    EXPECT_EQ(m_Controller.filterCriterion(), TAchievementInfoController::Discovered);
    EXPECT_EQ(m_Controller.sortingCriterion(), TAchievementInfoController::Name);
}

TEST_F(AchievementInfo, CountsByKindAndGrade)
{
    QSignalSpy grade4(&m_Controller, &TAchievementInfoController::unlockedGrade4AchievementsChanged);
    m_Controller.recountAchievements();
    // The total comes from the static data. Id 900 is not among those five and counts as secret.
    EXPECT_EQ(m_Controller.totalRegularAchievements(), 5);
    EXPECT_EQ(m_Controller.unlockedRegularAchievements(), 3);
    EXPECT_EQ(m_Controller.unlockedSecretAchievements(), 1);
    EXPECT_EQ(m_Controller.unlockedGrade1Achievements(), 0);
    EXPECT_EQ(m_Controller.unlockedGrade3Achievements(), 2);
    // The secret one of grade 5 is counted in no grade.
    EXPECT_EQ(m_Controller.unlockedGrade4Achievements(), 1);
    // Taken from the number the storage was given, not from the entries: two secrets exist though
    // one is unlocked.
    EXPECT_EQ(m_Controller.totalSecretAchievements(), 2);
    // The stored figure as well; adding up the grades of the four unlocked ones would give 15.
    EXPECT_EQ(m_Controller.achievementPointsSum(), 35);
    // A recount signals even when the numbers stay the same, so two recounts make two signals.
    m_Controller.recountAchievements();
    EXPECT_EQ(grade4.count(), 2);

    // Without a session the counters fall to 0 and the list empties, although the five static
    // achievements are still installed.
    m_Controller.setGameSession(nullptr);
    m_Controller.recountAchievements();
    m_Controller.rebuildAchievementList();
    EXPECT_EQ(m_Controller.totalRegularAchievements(), 0);
    EXPECT_EQ(m_Controller.achievementPointsSum(), 0);
    EXPECT_TRUE(m_Controller.achievementList().isEmpty());
}

} // namespace
} // namespace orvan::gamewindow::test
