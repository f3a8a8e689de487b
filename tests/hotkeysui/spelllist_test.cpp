// The spell list's model, its filters and the character's state, the
// widget's stored filters and menu, its options saved to the next login,
// and the passive-ability list.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/statusbarsettingsstorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "hotkeysui/passiveabilitylistdatamodel.h"
#include "hotkeysui/spelllistdatamodel.h"
#include "qmlservices/imageproviders.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sidebarwidgets/spelllistwidgetcontroller.h"
#include "spells/spellinfostorage.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"
#include "support/widgetoptionssaving.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

using P = TSpellListDataModelSortFilterProxy;
using M = TSpellListDataModel;

// A spell of one vocation only with a minimum level above 1.
const game::TSpellInfo& singleVocationSpell()
{
    // The tests lean on each condition: a single vocation makes any other one unable to cast, a
    // level above 1 leaves room for "one level below", and a primary group gives the group texts
    // something to show. The result refers to the table's own entry.
    for (const auto& [id, info] : game::spellDefinitions())
        if (info.allowedVocations.size() == 1 && info.minimumCasterLevel > 1 && info.groupPrimary != 0)
            return info;
    // Stops the test with a clear message if the table no longer has such a spell, rather than
    // letting it go on with a spell that fits nothing.
    throw std::logic_error("no such spell in the table");
}

// A set, so that lists can be compared whatever the order of their rows.
std::set<game::ESpell> listed(const QAbstractItemModel& model)
{
    std::set<game::ESpell> spells;
    for (int row = 0; row < model.rowCount(); ++row)
        spells.insert(static_cast<game::ESpell>(model.data(model.index(row, 0), M::EnumIdRole).toUInt()));
    return spells;
}

class SpellList : public TGraphicsDialogTest
{
protected:
    // The base class comes first because the image providers are registered on the engine it sets
    // up. The configuration manager is given m_pSidebars itself, so a test can change the stored
    // options, or look at them, through that member.
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pSession = std::make_shared<testsupport::TFakeGameSession>();
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        m_pSession->characterConfigurationManager =
            testsupport::makeCharacterConfigurationManager(m_Folder.path(), {{}, m_pSidebars});
    }
    void TearDown() override
    {
        // The session is let go while the engine and window of the base class still exist.
        m_pSession.reset();
        TDialogTest::TearDown();
    }
    // Player data announce their changes on the next turn.
    void settle(const P& proxy, std::size_t rows)
    {
        // Runs the event loop until the row count fits or the wait times out. A count read
        // straight after a change would still be the old one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<std::size_t>(proxy.rowCount()) == rows; }));
    }

    // The character's files go into a temporary directory, removed with the fixture, so no test
    // reads what another has saved.
    QTemporaryDir m_Folder;
    game::TSpellInfoStorage m_Spells;
    std::shared_ptr<config::TSidebarOptions> m_pSidebars = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession;
};

TEST_F(SpellList, KnownSpellsAreListedAndCastPossibleFollowsTheCharacter)
{
    const game::TSpellInfo& spell = singleVocationSpell();
    const quint8 vocation = *spell.allowedVocations.begin();
    P proxy(&m_Spells);
    // The character knows no spell yet, and unknown ones are hidden by default, hence the empty
    // list.
    proxy.setGameSession(m_pSession);
    EXPECT_EQ(proxy.rowCount(), 0);

    m_pSession->playerData->addKnownSpell(spell.enumId);
    m_pSession->playerData->setVocation(vocation);
    // One level short, while known and of the right vocation: the spell is listed but may not be
    // cast.
    m_pSession->playerData->setLevel(spell.minimumCasterLevel - 1);
    settle(proxy, 1);
    const QModelIndex row = proxy.index(0, 0);
    EXPECT_FALSE(proxy.data(row, M::CastPossibleRole).toBool());
    // Read through its name the source's value shows.
    EXPECT_EQ(proxy.getDataWithRoleName(0, "castPossible").toString(), QStringLiteral("true"));
    EXPECT_EQ(proxy.getDataWithRoleName(0, "name").toString(), spell.name);
    // A name that belongs to no role gives an invalid value instead of failing.
    EXPECT_FALSE(proxy.getDataWithRoleName(0, "noSuchRole").isValid());
    // Exactly the minimum level is enough. The index is made anew on each try, since a change in
    // the model may leave an old one stale.
    m_pSession->playerData->setLevel(spell.minimumCasterLevel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return proxy.data(proxy.index(0, 0), M::CastPossibleRole).toBool(); }));

    // Unknown spells of every vocation once the filter admits them.
    proxy.setFilter(P::ShowUnknownSpells, true);
    EXPECT_GT(proxy.rowCount(), 1);
    const std::size_t all = static_cast<std::size_t>(proxy.rowCount());
    // Of the rows counted above some must go, and those that stay must all allow the character's
    // vocation.
    proxy.setFilter(P::ShowOnlyCurrentVocation, true);
    EXPECT_LT(static_cast<std::size_t>(proxy.rowCount()), all);
    for (const game::ESpell id : listed(proxy))
        EXPECT_EQ(game::spellDefinitions().at(id).allowedVocations.count(vocation), 1u) << id;

    // Without any vocation, group or premium filter the list is empty.
    for (const P::EFilter off : {P::ShowDruidSpells, P::ShowAttackSpellGroup, P::ShowFreeSpells}) {
        // A new list each round, so that just one kind of filter is off and the others keep their
        // defaults. It has no session and so no known spells, which is why the unknown ones are
        // let in first: otherwise it would be empty anyway.
        P empty(&m_Spells);
        empty.setFilter(P::ShowUnknownSpells, true);
        // The loop value names its kind by one member; the whole kind is then switched off, since
        // one filter left on would still let spells through.
        if (off == P::ShowDruidSpells)
            for (const P::EFilter vocationFilter :
                 {P::ShowDruidSpells, P::ShowKnightSpells, P::ShowPaladinSpells, P::ShowSorcererSpells})
                empty.setFilter(vocationFilter, false);
        else if (off == P::ShowAttackSpellGroup)
            for (const P::EFilter group : {P::ShowAttackSpellGroup, P::ShowHealingSpellGroup, P::ShowSupportSpellGroup})
                empty.setFilter(group, false);
        else
            for (const P::EFilter premium : {P::ShowPremiumOnlySpells, P::ShowFreeSpells})
                empty.setFilter(premium, false);
        EXPECT_EQ(empty.rowCount(), 0) << off;
    }
}

// "Only current vocation" and "only current level" take from the rows the
// other filters let through those the character's vocation may not cast and
// those above its level; a spell of exactly its level stays.
TEST_F(SpellList, TheCurrentVocationAndLevelFiltersListWhatTheCharacterMayCast)
{
    const game::TSpellInfo& spell = singleVocationSpell();
    const quint8 vocation = *spell.allowedVocations.begin();
    // Any vocation but the spell's own will do: 1 becomes 2, every other becomes 1. As the spell
    // allows a single vocation, this one may not cast it.
    const quint8 otherVocation = vocation == 1 ? 2 : 1;
    const quint16 level = spell.minimumCasterLevel;
    P proxy(&m_Spells);
    proxy.setFilter(P::ShowUnknownSpells, true);
    // Taken before the session is set, so it holds what the other filters let through, independent
    // of the character.
    const std::set<game::ESpell> all = listed(proxy);
    proxy.setGameSession(m_pSession);
    // Works out the wanted rows from the spell table instead of asking the proxy, so the two can
    // be compared. A filter that is off accepts everything; the level test includes equality.
    const auto expected = [&](bool byVocation, bool byLevel, quint8 atVocation, quint16 atLevel) {
        std::set<game::ESpell> spells;
        for (const game::ESpell id : all) {
            const game::TSpellInfo& info = game::spellDefinitions().at(id);
            if ((!byVocation || info.allowedVocations.count(atVocation) != 0) &&
                (!byLevel || atLevel >= info.minimumCasterLevel))
                spells.insert(id);
        }
        return spells;
    };
    // listsTheSpell is written down by hand for each case, as a second check that does not depend
    // on the calculation in expected().
    struct TCase
    {
        bool byVocation;
        bool byLevel;
        quint8 vocation;
        quint16 level;
        bool listsTheSpell;
        const char* why;
    };
    const TCase cases[] = {
        {false, false, otherVocation, 1, true, "both off: everything"},
        {true, false, vocation, 1, true, "its vocation, any level"},
        {true, false, otherVocation, level, false, "another vocation"},
        {false, true, otherVocation, level, true, "exactly its level"},
        {false, true, vocation, static_cast<quint16>(level - 1), false, "one level below"},
        {true, true, vocation, level, true, "both met"},
        {true, true, vocation, static_cast<quint16>(level - 1), false, "the level not met"},
        {true, true, otherVocation, 1000, false, "the vocation not met"},
    };
    // The same proxy and player serve all cases. Both filters and both player values are set each
    // time, so a case does not depend on the one before.
    for (const TCase& c : cases) {
        proxy.setFilter(P::ShowOnlyCurrentVocation, c.byVocation);
        proxy.setFilter(P::ShowOnlyCurrentLevel, c.byLevel);
        m_pSession->playerData->setVocation(c.vocation);
        m_pSession->playerData->setLevel(c.level);
        // The player data announce the change on the next turn.
        const std::set<game::ESpell> wanted = expected(c.byVocation, c.byLevel, c.vocation, c.level);
        // Waits for the whole set, not for a row count, as two different selections may have the
        // same size.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(proxy) == wanted; }))
            << c.why << ": " << listed(proxy).size() << " rows, " << wanted.size() << " wanted";
        EXPECT_EQ(listed(proxy).count(spell.enumId), c.listsTheSpell ? 1u : 0u) << c.why;
    }
    // Makes sure the filters remove something from this table; otherwise the comparisons above
    // would hold even if they did nothing.
    EXPECT_LT(expected(true, true, vocation, level).size(), all.size());
}

TEST_F(SpellList, RowsDescribeTheSpell)
{
    const game::TSpellInfo& spell = singleVocationSpell();
    M model(&m_Spells);
    // The model itself lists the whole table, with no filter and no session; hiding rows is left
    // to the proxy.
    ASSERT_EQ(static_cast<std::size_t>(model.rowCount()), game::spellDefinitions().size());
    int row = 0;
    // The search has no bound of its own. It ends because the spell comes from the same table
    // whose size the row count was just compared with.
    while (model.spellAt(row) != spell.enumId)
        ++row;
    const QModelIndex index = model.index(row);
    EXPECT_EQ(model.data(index, M::IconUrlRole).toString(),
              QStringLiteral("image://spell-icons-32x32/%1").arg(spell.iconIndex));
    // One allowed vocation means one name, so the separator between names must not occur.
    EXPECT_EQ(model.data(index, M::AllowedVocationsRole).toString().count(QStringLiteral(", ")), 0);
    // The spell's own cooldown plus one for each group that is not 0. The primary group is set for
    // this spell, so the text has two parts, or three with a secondary group.
    const int parts = 1 + (spell.groupPrimary != 0 ? 1 : 0) + (spell.groupSecondary != 0 ? 1 : 0);
    EXPECT_EQ(model.data(index, M::CooldownsRole).toString().split(QStringLiteral(" / ")).size(), parts);
    EXPECT_FALSE(model.data(index, M::GroupsRole).toString().isEmpty());
    // A row past the end and a role the model does not use both answer with an invalid value.
    EXPECT_FALSE(model.data(model.index(model.rowCount() + 1), M::NameRole).isValid());
    EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());

    // A changed cost reaches the views.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The modification is added to the table's cost, so the model shows the base cost plus 5. It
    // touches one spell and gives one signal, already there when the call returns.
    m_Spells.setSpellModifications({{spell.enumId, {{game::ESpellModificationType::Mana, 5}}}});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(model.data(index, M::ManaCostRole).toUInt(), static_cast<uint>(spell.manaCost + 5));
}

// The widget's row names the spell, its words, level and mana; a click opens
// the details the list reads by role name (groups, type and damage,
// cooldowns, vocations, soul points and price, premium), a second closes them.
TEST_F(SpellList, AClickedRowShowsTheSpellsDetails)
{
    const game::TSpellInfo& spell = singleVocationSpell();
    // The single known spell is the single row under the default filters, so row 0 is the right
    // one wherever roles are read below.
    m_pSession->playerData->addKnownSpell(spell.enumId);
    TSpellListWidgetController widget(&m_Spells, root(), m_pEngine.get());
    QQuickItem* pWidget = widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    pWidget->setParentItem(root());
    // Gives the list some height: a view creates its rows for the visible area.
    pWidget->setProperty("widgetHeight", 400);
    m_pWindow->show();
    // The click is sent to the window, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    widget.setGameSession(m_pSession);
    QQuickItem* pRow = nullptr;
    // The row appears once the player data have announced the known spell and the view has made
    // its item; the lambda keeps the item it finds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pRow = findItem(pWidget, QStringLiteral("spellRow"))) != nullptr; }));
    QQuickItem* pDetails = findItem(pRow, QStringLiteral("spellDetails"));
    ASSERT_NE(pDetails, nullptr);
    EXPECT_FALSE(pDetails->isVisible());
    // Kept for the end, where the second click must bring back exactly this height.
    const qreal closed = pRow->height();

    clickItem(pRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDetails->isVisible(); }));
    EXPECT_GT(pRow->height(), closed) << "the details take room of their own";
    const TSpellListDataModelSortFilterProxy& proxy = widget.proxy();
    // Reads the value as it is at the time of the call, so after a change the same call gives the
    // new text.
    const auto role = [&](const char* name) { return proxy.getDataWithRoleName(0, name).toString(); };
    // The expected arguments are read here, before any modification. lines[2] therefore keeps the
    // old cooldown text, which the later wait compares against.
    const struct
    {
        const char* item;
        const char* id;
        QStringList args;
    } lines[] = {{"detailGroups", "spelllist_label_groups", {role("groups")}},
                 {"detailType", "spelllist_label_type_damage", {role("type"), role("damagetype")}},
                 {"detailCooldowns", "spelllist_label_cooldowns", {role("cooldowns")}},
                 {"detailVocations", "spelllist_label_vocations", {role("allowedVocations")}},
                 {"detailCosts", "spelllist_label_soul_price", {role("soulPointsCost"), role("goldPrice")}},
                 {"detailPremium", "spelllist_label_premium", {role("premiumOnly")}}};
    for (const auto& line : lines) {
        // An empty argument would make the line's check say little, so each line's first value
        // must have text.
        ASSERT_FALSE(line.args.front().isEmpty()) << line.item;
        EXPECT_TRUE(
            showsText(pDetails, QString::fromLatin1(line.item), "text", QString::fromLatin1(line.id), line.args));
    }

    // A changed cooldown reaches the open details.
    m_Spells.setSpellModifications({{spell.enumId, {{game::ESpellModificationType::CooldownMilliseconds, 90000}}}});
    // Both conditions are needed. The line must show the current cooldown text, and that text must
    // differ from the old one; without the second, the wait would end at once on the unchanged
    // line.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* pLine = findItem(pDetails, QStringLiteral("detailCooldowns"));
        return pLine && pLine->property("text").toString().contains(role("cooldowns")) &&
               role("cooldowns") != lines[2].args.front();
    })) << role("cooldowns").toStdString();

    clickItem(pRow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pDetails->isVisible(); }));
    EXPECT_EQ(pRow->height(), closed);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(SpellList, TheWidgetAppliesEveryStoredFlagBeforeSavingAndTheMenuWritesThem)
{
    // Holds values that differ from what the test would find if a flag were skipped: unknown
    // spells in, one vocation and the free spells out, the level filter on.
    config::TSpellListWidgetOptions stored;
    stored.showUnknownSpells = true;
    stored.showKnightSpells = false;
    stored.showFreeSpells = false;
    stored.showOnlyCurrentLevel = true;
    m_pSidebars->setSpellListWidgetOptions(stored);

    TSpellListWidgetController widget(&m_Spells, root(), m_pEngine.get());
    // Setting the session makes the widget take over the record, which therefore has to be stored
    // before this call.
    widget.setGameSession(m_pSession);
    EXPECT_TRUE(widget.proxy().filter(P::ShowUnknownSpells));
    EXPECT_FALSE(widget.proxy().filter(P::ShowKnightSpells));
    EXPECT_FALSE(widget.proxy().filter(P::ShowFreeSpells));
    EXPECT_TRUE(widget.proxy().filter(P::ShowOnlyCurrentLevel));
    // Read again because changing a filter also writes the record. Had the widget saved after its
    // first flag, the flags not yet applied would have been overwritten with its defaults.
    const config::TSpellListWidgetOptions after = m_pSidebars->getSpellListWidgetOptions();
    EXPECT_TRUE(after.showUnknownSpells);
    EXPECT_FALSE(after.showKnightSpells);
    EXPECT_FALSE(after.showFreeSpells);
    EXPECT_TRUE(after.showOnlyCurrentLevel);

    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The widget finds its menu through this global. It is set back to null at the end, so that
    // the menu does not outlive the test.
    setGlobalContextMenu(pMenu);
    widget.onShowContextMenu();
    const QList<QObject*> entries = pMenu->entries();
    ASSERT_EQ(entries.size(), 17);
    const auto entry = [&](int index) { return qobject_cast<TContextMenuEntryItem*>(entries.at(index)); };
    // "Only known spells" is ticked when unknown ones are hidden.
    EXPECT_FALSE(entry(2)->checked());
    // The entry for all vocations is unticked as soon as one of them is off, here the knights.
    EXPECT_FALSE(entry(8)->checked());
    // Emitting the signal takes the place of a click. All four vocations must be on afterwards,
    // including the three that already were.
    emit entry(8)->toggled(true);
    for (const P::EFilter filter :
         {P::ShowDruidSpells, P::ShowKnightSpells, P::ShowPaladinSpells, P::ShowSorcererSpells})
        EXPECT_TRUE(widget.proxy().filter(filter));
    EXPECT_TRUE(m_pSidebars->getSpellListWidgetOptions().showKnightSpells);
    // Ticking "only known spells" has to store the opposite value, false, for the unknown ones.
    emit entry(2)->toggled(true);
    EXPECT_FALSE(m_pSidebars->getSpellListWidgetOptions().showUnknownSpells);
    setGlobalContextMenu(nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

// Each entry of the menu, by its label, sets its filters and the stored
// record to the state it is toggled to (the known-spells entry the
// opposite); the "all" entries set their whole row.
TEST_F(SpellList, EachMenuEntrySetsItsFiltersAndTheStoredRecord)
{
    TSpellListWidgetController widget(&m_Spells, root(), m_pEngine.get());
    widget.setGameSession(m_pSession);
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    const std::vector<P::EFilter> vocations{P::ShowDruidSpells, P::ShowKnightSpells, P::ShowPaladinSpells,
                                            P::ShowSorcererSpells};
    const std::vector<P::EFilter> groups{P::ShowAttackSpellGroup, P::ShowHealingSpellGroup, P::ShowSupportSpellGroup};
    // One menu entry with the filters it governs. The field inverted marks the entry whose tick
    // means that its filter is off.
    struct TCase
    {
        int entry;
        const char* label;
        std::vector<P::EFilter> filters;
        bool inverted;
    };
    // The numbers are positions in the menu. 3, 9 and 14 are missing because the separators stand
    // there; these 14 entries and the 3 separators make up the 17 checked below.
    const TCase cases[] = {
        {0, "spelllist_only_current_vocation", {P::ShowOnlyCurrentVocation}, false},
        {1, "spelllist_only_current_level", {P::ShowOnlyCurrentLevel}, false},
        {2, "spelllist_show_only_known_spells", {P::ShowUnknownSpells}, true},
        {4, "druid", {P::ShowDruidSpells}, false},
        {5, "knight", {P::ShowKnightSpells}, false},
        {6, "paladin", {P::ShowPaladinSpells}, false},
        {7, "sorcerer", {P::ShowSorcererSpells}, false},
        {8, "spelllist_all_vocations", vocations, false},
        {10, "spell_attack", {P::ShowAttackSpellGroup}, false},
        {11, "spell_healing", {P::ShowHealingSpellGroup}, false},
        {12, "spell_support", {P::ShowSupportSpellGroup}, false},
        {13, "spelllist_all_spell_groups", groups, false},
        {15, "spelllist_premium_only", {P::ShowPremiumOnlySpells}, false},
        {16, "spelllist_free_account", {P::ShowFreeSpells}, false},
    };
    // Picks a stored flag by its filter's number, so the array has to keep the order of EFilter. A
    // filter added or moved there must be added or moved here too.
    const auto stored = [&](P::EFilter filter) {
        const config::TSpellListWidgetOptions options = m_pSidebars->getSpellListWidgetOptions();
        const bool flags[] = {
            options.showOnlyCurrentVocation, options.showOnlyCurrentLevel,  options.showUnknownSpells,
            options.showDruidSpells,         options.showKnightSpells,      options.showPaladinSpells,
            options.showSorcererSpells,      options.showAttackSpellGroup,  options.showHealingSpellGroup,
            options.showSupportSpellGroup,   options.showPremiumOnlySpells, options.showFreeSpells};
        return flags[filter];
    };
    for (const bool state : {true, false}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (state ? " ticked" : " unticked"));
            // Its filters start from the other state, so that each one must change.
            for (const P::EFilter filter : c.filters)
                widget.proxy().setFilter(filter, state == c.inverted);
            // The menu is built anew on each opening, so the ticks checked below are those of the
            // filters just set. For the inverted entry going to ticked, the filter starts as true
            // and has to end as false.
            widget.onShowContextMenu();
            const QList<QObject*> entries = pMenu->entries();
            ASSERT_EQ(entries.size(), 17);
            for (const int separator : {3, 9, 14})
                EXPECT_TRUE(qobject_cast<TContextMenuEntryItem*>(entries.at(separator))->isSeparator());
            auto* pEntry = qobject_cast<TContextMenuEntryItem*>(entries.at(c.entry));
            EXPECT_EQ(pEntry->text(), shownText(c.label));
            EXPECT_TRUE(pEntry->checkable());
            // All filters are remembered, not just the entry's own, so that one changed by mistake
            // shows up.
            std::array<bool, P::FilterCount> before{};
            for (int filter = 0; filter < P::FilterCount; ++filter)
                before[filter] = widget.proxy().filter(static_cast<P::EFilter>(filter));
            // An entry is ticked when each of its filters agrees with it. They were all set to the
            // other state, so the tick expected here is the opposite of the one about to be
            // emitted.
            EXPECT_EQ(pEntry->checked(), std::all_of(c.filters.begin(), c.filters.end(),
                                                     [&](P::EFilter f) { return before[f] != c.inverted; }));
            emit pEntry->toggled(state);
            for (int filter = 0; filter < P::FilterCount; ++filter) {
                const auto f = static_cast<P::EFilter>(filter);
                const bool named = std::find(c.filters.begin(), c.filters.end(), f) != c.filters.end();
                // The entry's own filters take the new state, turned round for the inverted entry;
                // every other filter keeps the value it had before.
                EXPECT_EQ(widget.proxy().filter(f), named ? state != c.inverted : before[filter]) << filter;
                // The stored record must match the proxy for all filters after each single toggle,
                // so saving cannot wait until the menu has closed.
                EXPECT_EQ(stored(f), widget.proxy().filter(f)) << "stored " << filter;
            }
        }
    }
    // Every vocation or every group unticked empties the list; known
    // spells and the others are shown again.
    widget.onShowContextMenu();
    // The rounds above end with the entries unticked, so vocations, groups and free spells are all
    // off. One filter of each kind has to be on before any row can appear; the calls up to the
    // next check see to that.
    emit qobject_cast<TContextMenuEntryItem*>(pMenu->entries().at(2))->toggled(false);
    widget.onShowContextMenu();
    emit qobject_cast<TContextMenuEntryItem*>(pMenu->entries().at(8))->toggled(true);
    widget.onShowContextMenu();
    emit qobject_cast<TContextMenuEntryItem*>(pMenu->entries().at(13))->toggled(true);
    widget.onShowContextMenu();
    emit qobject_cast<TContextMenuEntryItem*>(pMenu->entries().at(16))->toggled(true);
    EXPECT_GT(widget.proxy().rowCount(), 0);
    widget.onShowContextMenu();
    // Vocations alone go off while groups and free spells stay on, which is enough to empty the
    // list.
    emit qobject_cast<TContextMenuEntryItem*>(pMenu->entries().at(8))->toggled(false);
    EXPECT_EQ(widget.proxy().rowCount(), 0);
    setGlobalContextMenu(nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

// The twelve filters as the menu leaves them, a resize and a minimise reach
// the character's files field by field, and a spell list opened at the next
// login takes each back: once with a mixed set of filters, once with its
// opposite, so that every flag is read and written by itself.
TEST_F(SpellList, ItsFiltersAndSizeAreSavedAndReadBackAtTheNextLogin)
{
    using R = config::TSpellListWidgetOptions;
    // Pointers to the record's flags in the order of EFilter, so that a filter's number finds its
    // flag. A filter added to the enum without a line here would leave a null pointer, and using
    // it is undefined; the two arrays below need the same care.
    const std::array<bool R::*, P::FilterCount> fields{
        &R::showOnlyCurrentVocation, &R::showOnlyCurrentLevel,  &R::showUnknownSpells,     &R::showDruidSpells,
        &R::showKnightSpells,        &R::showPaladinSpells,     &R::showSorcererSpells,    &R::showAttackSpellGroup,
        &R::showHealingSpellGroup,   &R::showSupportSpellGroup, &R::showPremiumOnlySpells, &R::showFreeSpells};
    // The menu entry of each filter; the known-spells entry shows the
    // opposite of its filter.
    const std::array<int, P::FilterCount> entries{0, 1, 2, 4, 5, 6, 7, 10, 11, 12, 15, 16};
    // The first round uses these values and the second their opposites, so each flag is saved and
    // read back once as true and once as false.
    const std::array<bool, P::FilterCount> mixed{true, false, true, false, true,  false,
                                                 true, false, true, false, false, true};
    constexpr quint32 characterId = 7;
    // Names the character whose configuration is saved later; the second manager loads the same id
    // to find it again.
    m_pSession->characterConfigurationManager->loadConfigurationForCharacter(characterId);
    R first;
    // A height of 179, unlike the 151 and 133 set in the rounds below, so each resize is a real
    // change.
    first.contentHeight = 0xB3;
    m_pSidebars->setSpellListWidgetOptions(first);
    TSpellListWidgetController widget(&m_Spells, root(), m_pEngine.get());
    widget.widgetQuickItem()->setParentItem(root());
    widget.setGameSession(m_pSession);
    // The stored height is taken over together with the filters when the session is set.
    EXPECT_EQ(widget.maximizedContentHeight(), 0xB3);
    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    QQuickItem* pItem = widget.widgetQuickItem();

    for (const bool opposite : {false, true}) {
        SCOPED_TRACE(opposite ? "the opposite filters, open" : "mixed filters, minimised");
        R expected;
        for (int filter = 0; filter < P::FilterCount; ++filter) {
            // The comparison turns the value round in the second round: true with opposite gives
            // false, false with opposite gives true.
            const bool value = mixed[filter] != opposite;
            widget.onShowContextMenu();
            emit qobject_cast<TContextMenuEntryItem*>(pMenu->entries().at(entries[filter]))
                ->toggled(filter == P::ShowUnknownSpells ? !value : value);
            expected.*fields[filter] = value;
        }
        // Height 151 goes with the minimised round and 133 with the open one, so a value left over
        // from the first round cannot pass in the second.
        expected.contentHeight = opposite ? 0x85 : 0x97;
        expected.contentMaximized = opposite;
        // The first round left the widget minimised, so it is opened before its content is
        // resized.
        if (opposite)
            ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "maximizeButton"));
        testsupport::resizeWidgetContentTo(pItem, expected.contentHeight);
        // The new height reaches the record a little later. Waiting for it before minimising keeps
        // the two changes apart.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return m_pSidebars->getSpellListWidgetOptions().contentHeight == expected.contentHeight; }));
        // Minimised after the resize: the record must keep 151 as the content height although the
        // content is now closed.
        if (!opposite)
            ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "minimizeButton"));
        // Compares the whole record, so a field that this round did not mean to change would be
        // noticed too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pSidebars->getSpellListWidgetOptions() == expected; }));

        m_pSession->characterConfigurationManager->saveConfiguration();
        testsupport::TCharacterConfigurationParts reread;
        // New, empty options for the second manager. It shares the folder with the first but no
        // objects, so what it holds after loading has come from the files.
        reread.sidebarOptions = std::make_shared<config::TSidebarOptions>();
        auto pNext = std::make_shared<testsupport::TFakeGameSession>();
        pNext->playerData = std::make_shared<game::TPlayerData>();
        pNext->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(m_Folder.path(), reread);
        pNext->characterConfigurationManager->loadConfigurationForCharacter(characterId);
        const R read = reread.sidebarOptions->getSpellListWidgetOptions();
        EXPECT_EQ(read.contentHeight, expected.contentHeight);
        EXPECT_EQ(read.contentMaximized, expected.contentMaximized);
        // A second widget on the second session plays the part of the next login, while the first
        // stays as it is for the following round.
        TSpellListWidgetController reopened(&m_Spells, root(), m_pEngine.get());
        reopened.widgetQuickItem()->setParentItem(root());
        reopened.setGameSession(pNext);
        // File and widget are checked separately for each filter, so a failure tells whether
        // saving or taking over went wrong.
        for (int filter = 0; filter < P::FilterCount; ++filter) {
            EXPECT_EQ(read.*fields[filter], expected.*fields[filter]) << "saved filter " << filter;
            EXPECT_EQ(reopened.proxy().filter(static_cast<P::EFilter>(filter)), expected.*fields[filter])
                << "read filter " << filter;
        }
        EXPECT_EQ(reopened.isMaximized(), expected.contentMaximized);
        // Holds for the minimised round as well: the widget remembers the height to open to while
        // it is closed.
        EXPECT_EQ(reopened.maximizedContentHeight(), expected.contentHeight);
    }
    setGlobalContextMenu(nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(SpellList, PassiveAbilitiesAreUsableByTheirVocations)
{
    game::TPassiveAbilityInfoStorage passives;
    ASSERT_GT(passives.passiveAbilityCount(), 0u);
    const game::TPassiveAbilityInfo& ability = passives.begin()->second;
    // The first vocation is taken from this set below, which needs at least one.
    ASSERT_FALSE(ability.allowedVocations.empty());
    TPassiveAbilityListDataModelSortFilterProxy proxy(&passives);
    using A = TPassiveAbilityListDataModel;
    // Without a session every ability is listed but none is usable: the vocation marks the rows
    // and does not filter them.
    EXPECT_EQ(static_cast<std::size_t>(proxy.rowCount()), passives.passiveAbilityCount());
    EXPECT_FALSE(proxy.data(proxy.index(0, 0), A::UsableByCurrentVocationRole).toBool());
    // By role name the value comes back as empty text, although the proxy answers the same role
    // with false.
    EXPECT_EQ(proxy.getDataWithRoleName(0, "usableByCurrentVocation").toString(), QString());

    proxy.setGameSession(m_pSession);
    // Attached after the session is set, so the signals of that step are not counted.
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    // The vocation comes with the basic data, which announce the change.
    m_pSession->playerData->setVocation(*ability.allowedVocations.begin());
    m_pSession->playerData->setLevel(8);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return proxy.data(proxy.index(0, 0), A::UsableByCurrentVocationRole).toBool(); }));
    // The changes so far may have given any number of signals. This count is the base, and just
    // the difference from it matters.
    const int invalidations = layout.count();
    // A change that touches neither vocation nor level leaves the rows.
    QSignalSpy playerChanged(m_pSession->playerData.get(), &game::TPlayerData::playerDataChanged);
    m_pSession->playerData->addKnownSpell(1);
    // Waits for the player data's signal first. Checked earlier, the count would be unchanged
    // simply because the news had not arrived yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playerChanged.isEmpty(); }));
    EXPECT_EQ(layout.count(), invalidations);
}

} // namespace
} // namespace orvan::gamewindow::test
