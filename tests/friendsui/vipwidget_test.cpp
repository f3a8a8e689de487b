// The VIP widget over a session's VIP storage: rows with and without groups,
// the order by its keys, a state change moving only its rows, hiding offline
// VIPs, a login's one-second highlight and sound, the edit-VIP dialog's
// change test, and the widget's options saved to the next login.
#include "graphicsdialogtest.h"

#include "chat/chatchannelidentifier.h"
#include "config/sidebaroptions.h"
#include "creatures/vipstorage.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "friendsui/editvipdialogcontroller.h"
#include "friendsui/vipwidget.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/chatgameactions.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/socialgameactions.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlservices/imageproviders.h"
#include "support/characterconfiguration.h"
#include "support/nullgamesession.h"
#include "support/widgetoptionssaving.h"

#include <QColor>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orvan::gamewindow::test {
namespace {

using creatures::EVipState;
using creatures::TVipData;

// Session stub that hands the widget a VIP storage, an action provider and a configuration manager
// kept as members. The tests reach the same members directly, so a change made to pStorage or
// pExiva is one the widget and its menus work with too.
class TVipSession : public testsupport::TNullGameSession
{
public:
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return pStorage; }
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return pProvider;
    }
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return pConfiguration;
    }

    // Null until a test assigns it, which only the options test does, so in SetUp the widget gets
    // its session without any configuration manager.
    std::shared_ptr<config::TCharacterConfigurationManager> pConfiguration;
    std::shared_ptr<creatures::TVipStorage> pStorage = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> pExiva = std::make_shared<exivaoptions::TExivaOptionsStorage>();
    // Must stay declared below pStorage and pExiva: members are initialised in declaration order,
    // and this initializer passes both pointers on. Moved above them, it would read pointers that
    // are not constructed yet.
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> pProvider =
        std::make_shared<creatures::TVipWidgetGameActionProvider>(pStorage, pExiva);
};

// Builds one VIP record. An empty group list makes the VIP ungrouped, and the login notice is set
// to true for all, so a test that wants it off has to change it afterwards or through the edit
// dialog.
TVipData vip(creatures::TCharacterID id, const char* name, EVipState state, std::vector<std::uint8_t> groups = {},
             std::uint8_t icon = 0)
{
    TVipData data;
    data.id = id;
    data.name = QString::fromUtf8(name);
    data.state = state;
    data.groupIds = std::move(groups);
    data.iconId = icon;
    data.notify = true;
    return data;
}

// Reads one role of column 0 from the first row to the last. Called on the proxy it gives the
// order and the filtering the player sees; a row without a value for the role adds an empty string
// instead of being skipped.
QStringList shown(QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

// Gives each test a new widget over the same four VIPs. GoogleTest constructs a new fixture object
// for every test, so session, storage and widget start afresh and no state change carries over
// through them.
class VipWidget : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        // Registered on the engine before the widget is created on it, so that images its QML asks
        // for while loading already find their providers.
        shared::registerImageProviders(*m_pEngine);
        // The third value of a group is its flag, which the rename test reads back as 0 for
        // "Enemies". The number after the list is how many groups may still be added, the count
        // the add-group caption shows.
        m_pSession->pStorage->setVipGroups(
            {{1, QStringLiteral("friends"), true}, {2, QStringLiteral("Enemies"), false}}, 2);
        // The four cover the cases the tests need: Bryn in two groups, aldor in none and with a
        // small initial, Cid pending, Dana logged out. The icons 3, 0, 1 and 2 give an order that
        // differs from the one by name.
        for (const TVipData& data :
             {vip(1, "Bryn", EVipState::Online, {1, 2}, 3), vip(2, "aldor", EVipState::Offline),
              vip(3, "Cid", EVipState::Pending, {2}, 1), vip(4, "Dana", EVipState::Logout, {1}, 2)})
            m_pSession->pStorage->insertOrUpdateVipData(data);
        const auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        pMapper->addControlScheme(input::EControlScheme::CLASSIC, input::builtinmousebindings::classicTable);
        m_pWidget = std::make_unique<TVipWidgetController>(pMapper, m_pEngine.get(), root());
        // Set last, when the storage is already filled: the widget has to build its rows from VIPs
        // that were there before it, not just from later change signals.
        m_pWidget->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The widget was given raw pointers to the engine and the root item, so it has to go
        // before the base class tears those down.
        m_pWidget.reset();
        TGraphicsDialogTest::TearDown();
    }

    std::shared_ptr<TVipSession> m_pSession = std::make_shared<TVipSession>();
    std::unique_ptr<TVipWidgetController> m_pWidget;
};

TEST_F(VipWidget, RowsByGroupOrderAndTheOfflineFilter)
{
    auto& proxy = m_pWidget->proxy();
    // Bryn has two rows (groups 1 and 2), Cid and Dana one each, and aldor one without a group: 2
    // + 1 + 1 + 1 = 5. The source model holds all of them whatever the proxy shows.
    EXPECT_EQ(m_pWidget->model().rowCount(), 5) << "one row per group, one for the ungrouped";
    EXPECT_EQ(proxy.rowCount(), 4) << "without groups each VIP once";

    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::SortVipByStatus));
    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::SortVipByName));
    // A chosen key goes to the front and the earlier ones follow as tie-breakers: status (2) and
    // then name (0) gives {0, 2}. The names below also show that case is ignored, since "aldor"
    // comes before "Bryn".
    EXPECT_EQ(proxy.sortKeys(), (QList<int>{0, 2}));
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"aldor", "Bryn", "Cid", "Dana"}));
    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::SortVipByIcon));
    // By icon number: aldor 0, Cid 1, Dana 2, Bryn 3.
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"aldor", "Cid", "Dana", "Bryn"}));

    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::ShowVipGroups));
    EXPECT_TRUE(proxy.showGroups());
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::GroupName),
              (QStringList{"Enemies", "Enemies", "friends", "friends", "No Group"}))
        << "the ungrouped section comes last";
    // Groups are ordered by name first and the sort keys apply inside each one. With icon still
    // the first key, Enemies lists Cid (1) before Bryn (3), and friends lists Dana (2) before Bryn
    // (3).
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Cid", "Bryn", "Dana", "Bryn", "aldor"}));

    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::HideOfflineVips));
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Cid", "Bryn", "Bryn"}))
        << "pending stays, offline and logged out go";

    // Removing Bryn takes out both of his rows, and the source model goes from 5 to 3. The count
    // is read from the model and not the proxy, which at this point still hides aldor and Dana.
    m_pSession->pStorage->removeVipData(1);
    EXPECT_EQ(m_pWidget->model().rowCount(), 3);
}

TEST_F(VipWidget, AStateChangeMovesOnlyItsRowsWithoutARebuild)
{
    auto& model = m_pWidget->model();
    auto& proxy = m_pWidget->proxy();
    // The spies watch the source model, not the proxy. The proxy may move, hide and show rows of
    // its own, but the model underneath is expected to answer a state change with dataChanged
    // alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::SortVipByName));
    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::SortVipByStatus));
    // Status is chosen last and so leads, with name breaking ties. Bryn is online (rank 0); aldor
    // offline, Cid pending and Dana logged out share rank 1 and fall back to alphabetical order.
    ASSERT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Bryn", "aldor", "Cid", "Dana"}));

    m_pSession->pStorage->setVipState(4, EVipState::Online);
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Bryn", "Dana", "aldor", "Cid"}));
    EXPECT_EQ(changes.count(), 1) << "Dana's one row";
    m_pSession->pStorage->setVipState(1, EVipState::Offline);
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Dana", "aldor", "Bryn", "Cid"}));
    // The count runs on from the check above: 1 for Dana's single row plus 2 for Bryn's rows in
    // his two groups makes 3. Grouping is off here, yet the hidden second row has to be updated as
    // well.
    EXPECT_EQ(changes.count(), 3) << "both of Bryn's rows";

    // Grouped and without the offline: a change shows or hides each of the VIP's rows.
    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::ShowVipGroups));
    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::HideOfflineVips));
    // Bryn and aldor are offline by now and hidden, which leaves pending Cid under Enemies and
    // Dana, who came online above, under friends.
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Cid", "Dana"}));
    m_pSession->pStorage->setVipState(1, EVipState::Online);
    // Coming online brings Bryn back in both groups, and there he stands first: before Cid in
    // Enemies by status, before Dana in friends by name, as both of those are online.
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Bryn", "Cid", "Bryn", "Dana"}));
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::GroupName), (QStringList{"Enemies", "Enemies", "friends", "friends"}));
    m_pSession->pStorage->setVipState(4, EVipState::Logout);
    EXPECT_EQ(shown(proxy, TVipWidgetDataModel::VipName), (QStringList{"Bryn", "Cid", "Bryn"}));

    EXPECT_EQ(resets.count() + removals.count() + insertions.count(), 0) << "no row was rebuilt";
}

TEST_F(VipWidget, ALoginIsHighlightedForASecondWithOneSound)
{
    // The sound service is a shared instance that outlives the test, so the count is taken from a
    // spy created here and starts at 0 whatever earlier tests have played.
    QSignalSpy sounds(qmlcomponents::TSoundHelperService::instance(),
                      &qmlcomponents::TSoundHelperService::publishGameAction);
    auto& model = m_pWidget->model();
    // Searches the source model by name on each call, since a row number could change. Dana is in
    // one group, so the first match is her only row; without a match the answer is false.
    const auto danaHighlighted = [&model] {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (index.data(TVipWidgetDataModel::VipName).toString() == QStringLiteral("Dana"))
                return index.data(TVipWidgetDataModel::VipHighlighted).toBool();
        }
        return false;
    };
    m_pSession->pStorage->setVipState(4, EVipState::InitialLogin);
    EXPECT_TRUE(danaHighlighted());
    EXPECT_EQ(sounds.count(), 1);
    // The 5000 ms are an upper limit: qWaitFor runs the event loop, so that the timer can fire,
    // and returns as soon as the highlight is gone. The sound count after it shows that the end of
    // the highlight plays nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !danaHighlighted(); }, 5000));
    EXPECT_EQ(sounds.count(), 1);

    // Five logins and logouts in a row: the last login's second, then none.
    for (int n = 0; n < 5; ++n) {
        // No events are processed inside the loop, so the logins follow one another before any
        // earlier highlight can run out, and the final login below starts while their timing is
        // still pending.
        m_pSession->pStorage->setVipState(4, EVipState::Online);
        m_pSession->pStorage->setVipState(4, EVipState::Offline);
    }
    m_pSession->pStorage->setVipState(4, EVipState::Online);
    EXPECT_TRUE(danaHighlighted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !danaHighlighted(); }, 5000));

    // No highlight from pending to online.
    m_pSession->pStorage->setVipState(3, EVipState::Online);
    // Checks all rows, not just Cid's. This relies on the wait above: Dana's highlight must have
    // ended already, or her row would fail the check.
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_FALSE(model.index(row).data(TVipWidgetDataModel::VipHighlighted).toBool());
}

// The edit dialog's OK counts in the session that opened it: once that
// session ended (the next one running) it changes nothing.
// The widget's dialogs and clicks become their game actions: a double click
// writes to the VIP, the add dialogs add the typed name, the group edit
// renames the group being edited with its flag kept.
TEST_F(VipWidget, DialogTextsAndDoubleClicksBecomeTheirActions)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    m_pWidget->onVipDoubleClicked(QStringLiteral("Bryn"));
    m_pWidget->onPlayerNameToAddToVipListReceived(QStringLiteral("Eli"));
    m_pWidget->onGroupNameToAddToVipListReceived(QStringLiteral("Guild"));
    // Opening the edit dialog is what tells the widget which group is being renamed; the new name
    // arrives later without the old one. The opening itself publishes nothing, hence four
    // published actions and not five.
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Enemies")));
    m_pWidget->onGroupNameEditedReceived(QStringLiteral("Rivals"));
    ASSERT_EQ(published.size(), 4u);

    const auto pWrite = std::dynamic_pointer_cast<input::TGameActionOpenMessageToChatChannel>(published[0]);
    ASSERT_TRUE(pWrite);
    ASSERT_TRUE(pWrite->getChannel());
    EXPECT_EQ(pWrite->getChannel()->getKind(), chat::EChatChannelKind::CHANNEL_MESSAGE_TO);
    EXPECT_EQ(pWrite->getChannel()->getDisplayName(), QStringLiteral("Bryn"));
    const auto pAdd = std::dynamic_pointer_cast<input::TGameActionVip>(published[1]);
    ASSERT_TRUE(pAdd);
    EXPECT_TRUE(pAdd->hasType(input::EGameActionType::AddNewVip));
    EXPECT_EQ(pAdd->getPlayerName(), QStringLiteral("Eli"));
    const auto pAddGroup = std::dynamic_pointer_cast<input::TGameActionVipGroup>(published[2]);
    ASSERT_TRUE(pAddGroup);
    EXPECT_TRUE(pAddGroup->hasType(input::EGameActionType::AddNewVipGroup));
    EXPECT_EQ(pAddGroup->getGroupName(), QStringLiteral("Guild"));
    const auto pRename = std::dynamic_pointer_cast<input::TGameActionRequestVipGroupUpdate>(published[3]);
    ASSERT_TRUE(pRename);
    // Group id and flag are looked up from the name "Enemies": SetUp stored it as id 2 with the
    // flag false, and the rename has to carry both along unchanged.
    EXPECT_EQ(pRename->getGroupId(), 2);
    EXPECT_EQ(pRename->getNewName(), QStringLiteral("Rivals"));
    EXPECT_EQ(pRename->getFlag(), 0);
}

// The texts of the shown dialog captions under an item.
QStringList shownCaptions(QQuickItem* pItem)
{
    QStringList captions;
    if (pItem->objectName() == QLatin1String("caption") && pItem->isVisible())
        captions.append(pItem->property("text").toString());
    for (QQuickItem* pChild : pItem->childItems())
        captions.append(shownCaptions(pChild));
    return captions;
}

// The add-group prompt's caption names the groups left, for one as for
// several: the English text shows for every count.
TEST_F(VipWidget, TheAddGroupCaptionNamesTheGroupsLeftForEveryCount)
{
    for (const std::uint32_t remaining : {1u, 3u}) {
        m_pSession->pStorage->setVipGroups({{1, QStringLiteral("friends"), true}}, remaining);
        m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
        // Spelled out in English and not taken from qtTrId, so that a translation failing for one
        // of the counts shows up instead of matching itself. For 1 the text is "Add VIP Group (1
        // left)".
        const QString expected = QStringLiteral("Add VIP Group (%1 left)").arg(remaining);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownCaptions(root()).contains(expected); }))
            << shownCaptions(root()).join(QLatin1Char('|')).toStdString();
        // Escape cancels the prompt before the next opening.
        QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownCaptions(root()).contains(expected); }));
    }
}

// Every game action the widget handles, each by what the player sees: the
// prompt or dialog it opens (or that it opens none), or the list's order and
// filters.
TEST_F(VipWidget, EachHandledActionOpensItsDialogOrSetsItsListOption)
{
    using T = input::EGameActionType;
    // Prompts are looked for by their visible caption, and with a wait, because they may need a
    // few turns of the event loop to appear or to go. The edit and message dialogs below are asked
    // directly through isShown().
    const auto promptShown = [this](const QString& caption) {
        return QTest::qWaitFor([&] { return shownCaptions(root()).contains(caption); });
    };
    const auto closePrompt = [this](const QString& caption) {
        QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !shownCaptions(root()).contains(caption); });
    };

    // 122: the add-VIP prompt.
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipDialog>());
    EXPECT_TRUE(promptShown(qtTrId("add_new_vip_caption")));
    EXPECT_TRUE(closePrompt(qtTrId("add_new_vip_caption")));

    // 125: the edit dialog of a known VIP only.
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Nobody")));
    EXPECT_FALSE(m_pWidget->editDialog().isShown());
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Cid")));
    EXPECT_TRUE(m_pWidget->editDialog().isShown());
    m_pWidget->editDialog().close();

    // 127 with no user-defined group left: the message instead of the prompt.
    m_pSession->pStorage->setVipGroups({{1, QStringLiteral("friends"), true}}, 0);
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
    EXPECT_TRUE(m_pWidget->messageDialog().isShown());
    EXPECT_FALSE(shownCaptions(root()).contains(qtTrId("add_new_vip_group_caption").arg(0)));
    m_pWidget->messageDialog().close();

    // 130: the rename prompt of a known group; none for the empty group.
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Rivals")));
    // Checking that nothing opens needs the pending events handled first; otherwise the check
    // could pass merely because a prompt had not appeared yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownCaptions(root()).contains(qtTrId("edit_vip_group_caption")));
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("friends")));
    EXPECT_TRUE(promptShown(qtTrId("edit_vip_group_caption")));
    EXPECT_TRUE(closePrompt(qtTrId("edit_vip_group_caption")));

    // 132 to 138: the primary sort key and the two filters.
    auto& proxy = m_pWidget->proxy();
    // The rows run in order on one widget, so each lists all three settings as they stand after
    // its action and not just the one it changes. ShowVipGroups, for example, still expects
    // hideOffline true from the row before it, and ShowOfflineVips then clears that while the
    // groups stay shown. Reordering the rows means working out these values again. The keys are 0
    // for name, 1 for icon and 2 for status.
    const struct
    {
        T type;
        int primaryKey;
        bool hideOffline;
        bool showGroups;
    } rows[] = {
        {T::SortVipByIcon, 1, false, false}, {T::SortVipByStatus, 2, false, false},
        {T::SortVipByName, 0, false, false}, {T::HideOfflineVips, 0, true, false},
        {T::ShowVipGroups, 0, true, true},   {T::ShowOfflineVips, 0, false, true},
        {T::HideVipGroups, 0, false, false},
    };
    for (const auto& row : rows) {
        m_pWidget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(row.type));
        // Has to be fatal: front() on an empty list is undefined, and ASSERT leaves the test
        // before that call.
        ASSERT_FALSE(proxy.sortKeys().isEmpty());
        EXPECT_EQ(proxy.sortKeys().front(), row.primaryKey) << int(row.type);
        EXPECT_EQ(proxy.hideOfflineVips(), row.hideOffline) << int(row.type);
        EXPECT_EQ(proxy.showGroups(), row.showGroups) << int(row.type);
    }
}

// A right click opens the context menu of what is under the pointer: the
// list's entries on the widget, and those of the VIP besides on a VIP; a
// left click does nothing.
TEST_F(VipWidget, ARightClickOpensTheMenuOfWhatIsUnderThePointer)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // Installed before the first click, as the widget's clicks fill the global menu and are not
    // handed this one.
    setGlobalContextMenu(pMenu);
    const auto menuSize = [&pMenu] { return pMenu->entries().size(); };

    m_pWidget->onWidgetClicked(Qt::RightButton, Qt::NoModifier);
    const int listEntries = menuSize();
    EXPECT_GT(listEntries, 0);
    m_pWidget->onVipOrGroupClicked(QStringLiteral("Bryn"), QStringLiteral("friends"), Qt::RightButton, Qt::NoModifier);
    const int vipEntries = menuSize();
    // A click on a VIP offers its own entries on top of those of the list, hence more than before.
    // The equal count after the next click shows too that a click replaces the entries and does
    // not append to them.
    EXPECT_GT(vipEntries, listEntries);
    // Without premium a group adds nothing to the list's entries.
    m_pWidget->onVipOrGroupClicked(QString(), QStringLiteral("friends"), Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(menuSize(), listEntries);
    m_pWidget->onWidgetClicked(Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(published.empty());
    // The menu was built on this fixture's engine and root item, so it is taken out of the global
    // place before the fixture destroys them.
    setGlobalContextMenu(nullptr);
}

// Reports premium at all times, so that the menu test gets the entries for editing, removing and
// adding groups.
class TPremium : public game::IPremiumStatusProvider
{
public:
    bool isPremium() const override { return true; }
};

// The menu over a VIP lists its entries in one fixed order with separators
// between the groups; an entry the VIP does not offer leaves its place, and
// no two separators meet. Two clicks, before and after the toggles, show
// every row.
TEST_F(VipWidget, TheMenuOverAVipKeepsItsEntriesOrder)
{
    // One place in the expected menu. The type names the entry when it is to be left out, with 1
    // standing for a separator that has no text; namesTheGroup says whether a %1 in the text takes
    // the group's name or the VIP's.
    struct TRow
    {
        qint32 type;
        const char* textId;
        bool namesTheGroup = false;
    };
    // The order of these rows is what the test checks. Entries that exclude each other, such as
    // hiding and showing offline VIPs, are both listed, and the absent set given to expected()
    // drops the one not offered.
    const TRow rows[] = {
        {125, "context_edit_vip"},
        {124, "context_remove_vip"},
        {44, "context_message_to"},
        {122, "context_add_vip"},
        {1, nullptr},
        {130, "context_edit_vip_group", true},
        {129, "context_remove_vip_group", true},
        {127, "context_add_vip_group"},
        {1, nullptr},
        {132, "context_sort_vip_by_name"},
        {133, "context_sort_vip_by_icon"},
        {134, "context_sort_vip_by_status"},
        {135, "context_hide_offline_vips"},
        {136, "context_show_offline_vips"},
        {138, "context_hide_vip_groups"},
        {137, "context_show_vip_groups"},
        {1, nullptr},
        {149, "context_report_name"},
        {1, nullptr},
        {260, "context_add_vip_to_exiva_whitelist"},
        {261, "context_remove_vip_from_exiva_whitelist"},
        {1, nullptr},
        {59, "context_copy_name"},
    };
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    m_pSession->pProvider->setPremiumStatusProvider(std::make_shared<TPremium>());
    m_pSession->pProvider->setWorldType(creatures::TVipWidgetGameActionProvider::optionalPvpWorld);
    const QString name = QStringLiteral("Bryn");
    const QString group = QStringLiteral("friends");
    const auto shownEntries = [&pMenu] {
        QStringList texts;
        for (QObject* pEntry : pMenu->entries()) {
            // The cast result is used without a check, so this relies on all entries of the menu
            // being TContextMenuEntryItem objects.
            const auto* pItem = qobject_cast<TContextMenuEntryItem*>(pEntry);
            texts.append(pItem->isSeparator() ? QStringLiteral("-") : pItem->text());
        }
        return texts.join(QLatin1Char('|')).toStdString();
    };
    // Builds the text the menu should have from the rows whose type is not in the set. A separator
    // is added only after an entry, so neither a leading one nor two in a row can arise: with 260
    // and 261 both absent, the separators around them would become one.
    const auto expected = [&](const std::set<qint32>& absent) {
        QStringList texts;
        for (const TRow& row : rows) {
            if (row.type == 1) {
                if (!texts.isEmpty() && texts.back() != QLatin1String("-"))
                    texts.append(QStringLiteral("-"));
            } else if (absent.count(row.type) == 0) {
                const QString text = qtTrId(row.textId);
                // Calls arg() only when the text has a %1, because QString::arg logs a warning for
                // a text without a place marker.
                texts.append(text.contains(QLatin1String("%1")) ? text.arg(row.namesTheGroup ? group : name) : text);
            }
        }
        return texts.join(QLatin1Char('|')).toStdString();
    };

    m_pWidget->onVipOrGroupClicked(name, group, Qt::RightButton, Qt::NoModifier);
    const bool groupsShown = m_pWidget->proxy().showGroups();
    // With all VIPs shown and Bryn not on the whitelist, the menu offers hiding but not showing
    // them (136 absent) and adding but not removing (261 absent). Of the two group entries, the
    // one that would change nothing is left out.
    EXPECT_EQ(shownEntries(), expected({136, groupsShown ? 137 : 138, 261}));

    m_pWidget->handleGameAction(
        std::make_shared<input::TGameActionSortFilterVipList>(input::EGameActionType::HideOfflineVips));
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(
        groupsShown ? input::EGameActionType::HideVipGroups : input::EGameActionType::ShowVipGroups));
    // Goes into the storage the action provider was built with. Together with the two toggles it
    // swaps all three pairs: if the groups were hidden before, 135, 137 and 260 are now absent and
    // their counterparts appear.
    m_pSession->pExiva->addToCharacterWhitelist({name});
    m_pWidget->onVipOrGroupClicked(name, group, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(shownEntries(), expected({135, groupsShown ? 138 : 137, 260}));
    setGlobalContextMenu(nullptr);
}

// The state of a VIP in the list's tooltip, its colour class and its place
// when sorted by status: offline and logged out alike, online and just
// logged in alike, pending and training each their own, an unknown state
// its own text and last.
TEST_F(VipWidget, EachStateHasItsTextColourAndStatusRank)
{
    struct TRow
    {
        int state;
        const char* textId;
        const char* style;
        int rank;
    };
    // States 0 to 5 are the known ones; 6 and -1 lie just outside at either end. Ranks sort
    // upwards: 0 for those logged in, training included, 1 for offline, pending and logged out, 2
    // for unknown. An unknown state shares the online colour, so its text and rank tell it apart.
    const TRow rows[] = {
        {0, "vip_offline", "VipOffline", 1},  {1, "vip_online", "VipOnline", 0},
        {2, "vip_pending", "VipPending", 1},  {3, "vip_exerciseweapon_training", "VipExerciseWeaponTraining", 0},
        {4, "vip_online", "VipOnline", 0},    {5, "vip_offline", "VipOffline", 1},
        {6, "dummy_unknown", "VipOnline", 2}, {-1, "dummy_unknown", "VipOnline", 2},
    };
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    ASSERT_TRUE(pItem);
    std::map<std::string, QString> colourOfStyle;
    std::set<QString> colours;
    for (const TRow& row : rows) {
        QVariant text;
        QVariant colour;
        // Functions written in QML without type annotations take and return QVariant, so the
        // arguments and results are wrapped in it; with a plain int the method would not be found.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(pItem, "stateText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, row.state)));
        ASSERT_TRUE(QMetaObject::invokeMethod(pItem, "stateColor", Q_RETURN_ARG(QVariant, colour),
                                              Q_ARG(QVariant, row.state), Q_ARG(QVariant, false)));
        EXPECT_EQ(text.toString(), qtTrId(row.textId)) << row.state;
        EXPECT_EQ(vipStateRank(row.state), row.rank) << row.state;
        const QString shownColour = colour.value<QColor>().name();
        // emplace keeps the first colour recorded for a style. State 5 is thus compared with the
        // colour state 0 gave for VipOffline, while a style seen for the first time must bring a
        // colour that no earlier style has used.
        const auto [it, added] = colourOfStyle.emplace(row.style, shownColour);
        EXPECT_EQ(it->second, shownColour) << row.state << " " << row.style;
        if (added)
            EXPECT_TRUE(colours.insert(shownColour).second) << row.style << " shares another style's colour";
    }
}

// The first OK proves that the dialog does publish within a running session; without it, the
// unchanged count at the end would say nothing.
TEST_F(VipWidget, TheEditDialogsOkAfterItsSessionEndedSendsNothing)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    m_pSession->pStorage->insertOrUpdateVipData(vip(1, "Bryn", EVipState::Online, {}, 3));
    auto& dialog = m_pWidget->editDialog();
    // Begun before the dialog is opened, since the dialog belongs to the session running at its
    // opening.
    gamewindow::beginDialogSession();
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Bryn")));
    dialog.onOkClicked(5, QStringLiteral("Met at the lake"), true);
    ASSERT_EQ(published.size(), 1u);

    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Bryn")));
    ASSERT_TRUE(dialog.isShown());
    gamewindow::endDialogSession();
    EXPECT_FALSE(dialog.isShown());
    gamewindow::beginDialogSession();
    // Icon, description and notice all differ from the stored VIP, so this OK would count as a
    // change if it were accepted. The count staying at 1 therefore comes from the ended session
    // and not from equal data.
    dialog.onOkClicked(7, QStringLiteral("Met at the river"), false);
    EXPECT_EQ(published.size(), 1u);
    gamewindow::endDialogSession();
}

TEST_F(VipWidget, TheEditDialogSendsOnlyAChange)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    m_pSession->pStorage->setVipGroups(
        {{1, QStringLiteral("b"), true}, {2, QStringLiteral("A"), true}, {3, QStringLiteral("C"), true}}, 2);
    m_pSession->pStorage->insertOrUpdateVipData(vip(1, "Bryn", EVipState::Online, {1, 2}, 3));
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Bryn")));
    auto& dialog = m_pWidget->editDialog();
    ASSERT_TRUE(dialog.dialogItem());
    QStringList names;
    for (QObject* pInfo : dialog.groupInfos())
        names.append(pInfo->property("groupName").toString());
    // Comparing case would give A, C, b, as capitals come first in character order.
    EXPECT_EQ(names, (QStringList{"A", "b", "C"})) << "upper and lower case sort alike";

    QSignalSpy aborted(&dialog, &TDialogControllerBase::abort);
    // The same groups in the dialog's order count as a change.
    dialog.onOkClicked(3, QStringLiteral("Met at the lake"), true);
    ASSERT_EQ(published.size(), 1u);
    const auto pEdit = std::dynamic_pointer_cast<input::TGameActionRequestVipDataUpdate>(published[0]);
    ASSERT_TRUE(pEdit);
    // The ids are collected in the order of the dialog's list: "A" is id 2, "b" is id 1, and "C"
    // is not ticked, which gives {2, 1} although the VIP was stored with {1, 2}.
    EXPECT_EQ(pEdit->getVipData().groupIds, (std::vector<std::uint8_t>{2, 1}));

    // The published request changes nothing in the storage by itself. Storing it here makes lake
    // text and group order {2, 1} the state that the following OKs are compared with.
    m_pSession->pStorage->insertOrUpdateVipData(pEdit->getVipData());
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Bryn")));
    // Index 2 is group "C", the one Bryn is not in. Ticked and unticked, the selection is {2, 1}
    // again, equal to what is stored, so OK ends in abort instead of a request.
    dialog.groupInfos()[2]->setProperty("selected", true);
    dialog.groupInfos()[2]->setProperty("selected", false);
    dialog.onOkClicked(3, QStringLiteral("Met at the lake"), true);
    EXPECT_EQ(published.size(), 1u) << "ticking and unticking is no change";
    EXPECT_EQ(aborted.count(), 1);

    // The login notice alone, then the icon alone, is a change.
    for (const auto& [icon, notify] : {std::make_pair(3, false), std::make_pair(5, true)}) {
        m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Bryn")));
        const std::size_t before = published.size();
        dialog.onOkClicked(icon, QStringLiteral("Met at the lake"), notify);
        ASSERT_EQ(published.size(), before + 1) << icon;
        const auto pChange = std::dynamic_pointer_cast<input::TGameActionRequestVipDataUpdate>(published.back());
        ASSERT_TRUE(pChange);
        EXPECT_EQ(pChange->getVipData().notify, notify) << icon;
        EXPECT_EQ(pChange->getVipData().iconId, icon);
        EXPECT_EQ(pChange->getVipData().description, QStringLiteral("Met at the lake"));
    }
    // Still 1 from the unchanged OK: an OK that publishes does not emit abort as well. Cancel
    // below does, which makes it 2.
    EXPECT_EQ(aborted.count(), 1);

    // The description takes 128 characters at most.
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Bryn")));
    QQuickItem* pDescription = findItem(dialog.dialogItem(), QStringLiteral("description"));
    ASSERT_TRUE(pDescription);
    // Set through the property, not typed, so the limit has to hold for assigned text as well: of
    // 200 characters 128 remain.
    pDescription->setProperty("text", QString(200, QLatin1Char('x')));
    EXPECT_EQ(pDescription->property("text").toString().size(), 128);
    dialog.onCancelClicked();
    EXPECT_EQ(aborted.count(), 2);

    // A name the storage does not hold opens nothing.
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Nobody")));
    EXPECT_FALSE(dialog.dialogItem());
    EXPECT_TRUE(noQmlWarnings());
}

// The order, the two filters and the size as the player leaves them are
// saved in the VIP record field by field, reach the character's files, and a
// VIP list opened at the next login takes them back: twice, the filters the
// other way round, so that each one is written and read by itself.
TEST_F(VipWidget, ItsOrderFiltersAndSizeAreSavedAndReadBackAtTheNextLogin)
{
    using config::EVipSortOrder;
    using input::EGameActionType;
    constexpr quint32 characterId = 7;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    testsupport::TCharacterConfigurationParts parts;
    // The test keeps this pointer while the configuration manager works with the same object, so
    // it can see what the widget stores before anything is written to a file.
    parts.sidebarOptions = std::make_shared<config::TSidebarOptions>();
    m_pSession->pConfiguration = testsupport::makeCharacterConfigurationManager(folder.path(), parts);
    m_pSession->pConfiguration->loadConfigurationForCharacter(characterId);
    config::TVipWidgetOptions first;
    first.contentHeight = 0xB3;
    parts.sidebarOptions->setVipWidgetOptions(first);
    // The same session as in SetUp, set again now that it has a configuration manager. The widget
    // takes its options at this call, so they have to be in place before it; the height 0xB3 below
    // shows that it does.
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    EXPECT_EQ(m_pWidget->maximizedContentHeight(), 0xB3);
    const auto act = [&](EGameActionType type) {
        m_pWidget->handleGameAction(std::make_shared<input::TGameActionSortFilterVipList>(type));
    };
    // Returns a copy of the options as they are at the call, so the waits below have to call it
    // anew on each check and not hold on to one result.
    const auto stored = [&] { return parts.sidebarOptions->getVipWidgetOptions(); };

    struct TRound
    {
        const char* name;
        std::vector<EGameActionType> actions;
        config::TVipWidgetOptions expected;
    };
    // The second round goes on from the first: from {ByState, ByType}, sorting by name gives
    // {ByName, ByState, ByType}, and sorting by icon moves ByType to the front, {ByType, ByName,
    // ByState}. Both filters, the height and the open state differ between the rounds too, so a
    // field that was not written or read would keep the wrong value in one of them.
    const TRound rounds[] = {
        {"by state then icon, offline hidden, minimised",
         {EGameActionType::SortVipByIcon, EGameActionType::SortVipByStatus, EGameActionType::HideOfflineVips},
         {0x97, false, {EVipSortOrder::ByState, EVipSortOrder::ByType}, true, false}},
        {"by icon, name, state, groups shown, open",
         {EGameActionType::SortVipByName, EGameActionType::SortVipByIcon, EGameActionType::ShowOfflineVips,
          EGameActionType::ShowVipGroups},
         {0x85, true, {EVipSortOrder::ByType, EVipSortOrder::ByName, EVipSortOrder::ByState}, false, true}},
    };
    for (const TRound& round : rounds) {
        SCOPED_TRACE(round.name);
        const config::TVipWidgetOptions& expected = round.expected;
        for (const EGameActionType type : round.actions)
            act(type);
        EXPECT_EQ(stored().sortOrder, expected.sortOrder);
        EXPECT_EQ(stored().hideOfflineVips, expected.hideOfflineVips);
        EXPECT_EQ(stored().showGrouped, expected.showGrouped);
        // The content is resized while it is open. Round two starts minimised by round one and is
        // therefore opened first, while round one minimises only after its height is stored; the
        // final comparison then requires 0x97 to survive the minimising.
        if (expected.contentMaximized)
            ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "maximizeButton"));
        testsupport::resizeWidgetContentTo(pItem, expected.contentHeight);
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored().contentHeight == expected.contentHeight; }))
            << stored().contentHeight;
        if (!expected.contentMaximized)
            ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "minimizeButton"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == expected; }));

        m_pSession->pConfiguration->saveConfiguration();
        // Reads into a new options object through a new manager, so the values checked below can
        // only have come through the files in the folder and not from the objects the widget wrote
        // to.
        testsupport::TCharacterConfigurationParts reread;
        reread.sidebarOptions = std::make_shared<config::TSidebarOptions>();
        auto pNext = std::make_shared<TVipSession>();
        pNext->pConfiguration = testsupport::makeCharacterConfigurationManager(folder.path(), reread);
        pNext->pConfiguration->loadConfigurationForCharacter(characterId);
        const config::TVipWidgetOptions read = reread.sidebarOptions->getVipWidgetOptions();
        EXPECT_EQ(read.contentHeight, expected.contentHeight);
        EXPECT_EQ(read.contentMaximized, expected.contentMaximized);
        EXPECT_EQ(read.sortOrder, expected.sortOrder);
        EXPECT_EQ(read.hideOfflineVips, expected.hideOfflineVips);
        EXPECT_EQ(read.showGrouped, expected.showGrouped);
        // Lives for one round and takes its options from the new session. Its mapper has no
        // control scheme, which is enough here because nothing is clicked on it.
        TVipWidgetController reopened(std::make_shared<input::TMouseInputToGameActionMapper>(), m_pEngine.get(),
                                      root());
        reopened.setGameSession(pNext);
        QList<int> keys;
        // The stored sort order and the proxy's keys share their numbers, so a plain cast compares
        // them: round one's {ByState, ByType} has to arrive as {2, 1}.
        for (const EVipSortOrder key : expected.sortOrder)
            keys.append(static_cast<int>(key));
        EXPECT_EQ(reopened.proxy().sortKeys(), keys);
        EXPECT_EQ(reopened.proxy().hideOfflineVips(), expected.hideOfflineVips);
        EXPECT_EQ(reopened.proxy().showGroups(), expected.showGrouped);
        EXPECT_EQ(reopened.isMaximized(), expected.contentMaximized);
        EXPECT_EQ(reopened.maximizedContentHeight(), expected.contentHeight);
    }
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
