// The spell list's model, its filters and the character's state, the
// widget's stored filters and menu, and the passive-ability list.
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

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using P = TSpellListDataModelSortFilterProxy;
using M = TSpellListDataModel;

// A spell of one vocation only with a minimum level above 1.
const game::TSpellInfo& singleVocationSpell()
{
    for (const auto& [id, info] : game::spellDefinitions())
        if (info.allowedVocations.size() == 1 && info.minimumCasterLevel > 1 && info.groupPrimary != 0)
            return info;
    throw std::logic_error("no such spell in the table");
}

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
        m_pSession.reset();
        TDialogTest::TearDown();
    }
    // Player data announce their changes on the next turn.
    void settle(const P& proxy, std::size_t rows)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<std::size_t>(proxy.rowCount()) == rows; }));
    }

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
    proxy.setGameSession(m_pSession);
    EXPECT_EQ(proxy.rowCount(), 0);

    m_pSession->playerData->addKnownSpell(spell.enumId);
    m_pSession->playerData->setVocation(vocation);
    m_pSession->playerData->setLevel(spell.minimumCasterLevel - 1);
    settle(proxy, 1);
    const QModelIndex row = proxy.index(0, 0);
    EXPECT_FALSE(proxy.data(row, M::CastPossibleRole).toBool());
    // Read through its name the source's value shows.
    EXPECT_EQ(proxy.getDataWithRoleName(0, "castPossible").toString(), QStringLiteral("true"));
    EXPECT_EQ(proxy.getDataWithRoleName(0, "name").toString(), spell.name);
    EXPECT_FALSE(proxy.getDataWithRoleName(0, "noSuchRole").isValid());
    m_pSession->playerData->setLevel(spell.minimumCasterLevel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return proxy.data(proxy.index(0, 0), M::CastPossibleRole).toBool(); }));

    // Unknown spells of every vocation once the filter admits them.
    proxy.setFilter(P::ShowUnknownSpells, true);
    EXPECT_GT(proxy.rowCount(), 1);
    const std::size_t all = static_cast<std::size_t>(proxy.rowCount());
    proxy.setFilter(P::ShowOnlyCurrentVocation, true);
    EXPECT_LT(static_cast<std::size_t>(proxy.rowCount()), all);
    for (const game::ESpell id : listed(proxy))
        EXPECT_EQ(game::spellDefinitions().at(id).allowedVocations.count(vocation), 1u) << id;

    // Without any vocation, group or premium filter the list is empty.
    for (const P::EFilter off : {P::ShowDruidSpells, P::ShowAttackSpellGroup, P::ShowFreeSpells}) {
        P empty(&m_Spells);
        empty.setFilter(P::ShowUnknownSpells, true);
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

TEST_F(SpellList, RowsDescribeTheSpell)
{
    const game::TSpellInfo& spell = singleVocationSpell();
    M model(&m_Spells);
    ASSERT_EQ(static_cast<std::size_t>(model.rowCount()), game::spellDefinitions().size());
    int row = 0;
    while (model.spellAt(row) != spell.enumId)
        ++row;
    const QModelIndex index = model.index(row);
    EXPECT_EQ(model.data(index, M::IconUrlRole).toString(),
              QStringLiteral("image://spell-icons-32x32/%1").arg(spell.iconIndex));
    EXPECT_EQ(model.data(index, M::AllowedVocationsRole).toString().count(QStringLiteral(", ")), 0);
    const int parts = 1 + (spell.groupPrimary != 0 ? 1 : 0) + (spell.groupSecondary != 0 ? 1 : 0);
    EXPECT_EQ(model.data(index, M::CooldownsRole).toString().split(QStringLiteral(" / ")).size(), parts);
    EXPECT_FALSE(model.data(index, M::GroupsRole).toString().isEmpty());
    EXPECT_FALSE(model.data(model.index(model.rowCount() + 1), M::NameRole).isValid());
    EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());

    // A changed cost reaches the views.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    m_Spells.setSpellModifications({{spell.enumId, {{game::ESpellModificationType::Mana, 5}}}});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(model.data(index, M::ManaCostRole).toUInt(), static_cast<uint>(spell.manaCost + 5));
}

TEST_F(SpellList, TheWidgetAppliesEveryStoredFlagBeforeSavingAndTheMenuWritesThem)
{
    config::TSpellListWidgetOptions stored;
    stored.showUnknownSpells = true;
    stored.showKnightSpells = false;
    stored.showFreeSpells = false;
    stored.showOnlyCurrentLevel = true;
    m_pSidebars->setSpellListWidgetOptions(stored);

    TSpellListWidgetController widget(&m_Spells, root(), m_pEngine.get());
    widget.setGameSession(m_pSession);
    EXPECT_TRUE(widget.proxy().filter(P::ShowUnknownSpells));
    EXPECT_FALSE(widget.proxy().filter(P::ShowKnightSpells));
    EXPECT_FALSE(widget.proxy().filter(P::ShowFreeSpells));
    EXPECT_TRUE(widget.proxy().filter(P::ShowOnlyCurrentLevel));
    const config::TSpellListWidgetOptions after = m_pSidebars->getSpellListWidgetOptions();
    EXPECT_TRUE(after.showUnknownSpells);
    EXPECT_FALSE(after.showKnightSpells);
    EXPECT_FALSE(after.showFreeSpells);
    EXPECT_TRUE(after.showOnlyCurrentLevel);

    auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    widget.onShowContextMenu();
    const QList<QObject*> entries = pMenu->entries();
    ASSERT_EQ(entries.size(), 17);
    const auto entry = [&](int index) { return qobject_cast<TContextMenuEntryItem*>(entries.at(index)); };
    // "Only known spells" is ticked when unknown ones are hidden.
    EXPECT_FALSE(entry(2)->checked());
    EXPECT_FALSE(entry(8)->checked());
    emit entry(8)->toggled(true);
    for (const P::EFilter filter :
         {P::ShowDruidSpells, P::ShowKnightSpells, P::ShowPaladinSpells, P::ShowSorcererSpells})
        EXPECT_TRUE(widget.proxy().filter(filter));
    EXPECT_TRUE(m_pSidebars->getSpellListWidgetOptions().showKnightSpells);
    emit entry(2)->toggled(true);
    EXPECT_FALSE(m_pSidebars->getSpellListWidgetOptions().showUnknownSpells);
    setGlobalContextMenu(nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(SpellList, PassiveAbilitiesAreUsableByTheirVocations)
{
    game::TPassiveAbilityInfoStorage passives;
    ASSERT_GT(passives.passiveAbilityCount(), 0u);
    const game::TPassiveAbilityInfo& ability = passives.begin()->second;
    ASSERT_FALSE(ability.allowedVocations.empty());
    TPassiveAbilityListDataModelSortFilterProxy proxy(&passives);
    using A = TPassiveAbilityListDataModel;
    EXPECT_EQ(static_cast<std::size_t>(proxy.rowCount()), passives.passiveAbilityCount());
    EXPECT_FALSE(proxy.data(proxy.index(0, 0), A::UsableByCurrentVocationRole).toBool());
    EXPECT_EQ(proxy.getDataWithRoleName(0, "usableByCurrentVocation").toString(), QString());

    proxy.setGameSession(m_pSession);
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    // The vocation comes with the basic data, which announce the change.
    m_pSession->playerData->setVocation(*ability.allowedVocations.begin());
    m_pSession->playerData->setLevel(8);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return proxy.data(proxy.index(0, 0), A::UsableByCurrentVocationRole).toBool(); }));
    const int invalidations = layout.count();
    // A change that touches neither vocation nor level leaves the rows.
    QSignalSpy playerChanged(m_pSession->playerData.get(), &game::TPlayerData::playerDataChanged);
    m_pSession->playerData->addKnownSpell(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playerChanged.isEmpty(); }));
    EXPECT_EQ(layout.count(), invalidations);
}

} // namespace
} // namespace orvan::gamewindow::test
