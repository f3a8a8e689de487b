// The context menu on its real template: labels and modifier marks of game
// actions, the text-field menu, placement at the cursor, and the ways it
// opens and closes.
#include "dialogtestfixture.h"

#include "common/idtranslator.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "renderer/worldmaprenderprovider.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using orvan::input::IGameAction;
using TActions = TContextMenuController::TGameActionList;

// Fills the context menu from action lists and text fields, opens it in a real window and checks
// labels, modifier marks, position and what a chosen entry publishes. The show calls fill the
// entries at once, but the menu opens later, so tests of labels read the entries straight away
// while tests of clicks, keys and placement first wait for it to open. The cursor is a fixture
// member handed in through a provider, so no real mouse position plays a part. The label table is
// checked apart from all this, through a static call that needs no menu.
std::shared_ptr<IGameAction> simple(qint32 type)
{
    return std::make_shared<orvan::input::gameactions::TGameActionSimple>(type);
}

// Gives each test its own menu and makes it the global one while the test runs, which is how text
// components in QML come to open this very menu. Tests may move m_Cursor at any time.
class ContextMenu : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
        // m_Cursor is in window coordinates and the provider answers in screen coordinates. The
        // lambda reads the member at each call, so a changed cursor counts from the next position
        // calculation on.
        m_pMenu->setCursorPositionProvider([this] { return m_pWindow->mapToGlobal(m_Cursor); });
        setGlobalContextMenu(m_pMenu);
    }
    void TearDown() override
    {
        // The global menu is cleared first, so that the menu is no longer reachable from outside
        // while it and then the base fixture are taken down.
        setGlobalContextMenu(nullptr);
        m_pMenu.reset();
        TDialogTest::TearDown();
    }

    struct TEntry
    {
        QString text;
        QString shortcut;
        bool separator;
        // Lets whole lists be compared with the vector's own ==, so the number of entries, their
        // order and all three fields have to match.
        bool operator==(const TEntry& other) const
        {
            return text == other.text && shortcut == other.shortcut && separator == other.separator;
        }
    };
    std::vector<TEntry> entries() const
    {
        std::vector<TEntry> result;
        // Copies the values out of the entry objects, so a result stays valid after the menu is
        // filled again.
        for (QObject* pObject : m_pMenu->entries()) {
            auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
            result.push_back({pEntry->text(), pEntry->shortcutString(), pEntry->isSeparator()});
        }
        return result;
    }
    bool waitOpen()
    {
        // Runs the event loop until the menu is open and gives false on a timeout, so callers wrap
        // it in an ASSERT.
        return QTest::qWaitFor([&] { return m_pMenu->isOpen(); });
    }

    std::shared_ptr<TContextMenuController> m_pMenu;
    QPoint m_Cursor{100, 100};
};

TEST_F(ContextMenu, ActionsAreLabelledByTypeAndMarkedByTheirModifier)
{
    const QString shift = qtTrId("context_keymodifier_shift");
    const QString ctrl = qtTrId("context_keymodifier_ctrl");
    const QString alt = qtTrId("context_keymodifier_alt");
    const QString look = qtTrId("context_look");
    const QString use = qtTrId("context_use");
    const QString open = qtTrId("context_open");
    struct TCase
    {
        const char* name;
        TActions actions;
        // Each modifier has a list of types in order of preference and marks one type at most.
        // With {99, 26, 3} for Ctrl and a menu of 3 and 26, type 99 has no entry and 26 is the
        // first that has, so open is marked. Use stays unmarked although 3 is listed and stands
        // first in the menu.
        std::vector<qint32> shiftTypes, ctrlTypes, altTypes;
        std::vector<TEntry> expected;
    };
    // Some rows pin down less obvious results. Type 1 becomes a separator with empty text. A type
    // that occurs twice is marked on both entries. A name with tags in it appears in the label
    // unchanged. A type without a label still gets an entry that shows its number.
    const std::vector<TCase> cases{
        {"the one Shift type twice marks both",
         {simple(9), simple(3), simple(9)},
         {9},
         {},
         {},
         {{look, shift, false}, {use, QString(), false}, {look, shift, false}}},
        {"Alt overrides Shift for a type in both", {simple(9)}, {9}, {}, {9}, {{look, alt, false}}},
        {"the first type of a list present wins",
         {simple(3), simple(26)},
         {},
         {99, 26, 3},
         {},
         {{use, QString(), false}, {open, ctrl, false}}},
        {"a list that misses marks nothing",
         {simple(3), simple(1), simple(26)},
         {9, 12},
         {},
         {},
         {{use, QString(), false}, {QString(), QString(), true}, {open, QString(), false}}},
        {"an unknown type says so",
         {simple(5)},
         {},
         {},
         {},
         {{QStringLiteral("Unknown Game Action (5)"), QString(), false}}},
        {"names fill the placeholder",
         {std::make_shared<orvan::input::TGameActionCreatureWithName>(110, 7U, QStringLiteral("Ann")),
          std::make_shared<orvan::input::TGameActionRemoveVip>(QStringLiteral("<b>Bo</b>")),
          std::make_shared<orvan::input::TGameActionUnignoreName>(QStringLiteral("Cy"))},
         {},
         {},
         {},
         {{qtTrId("context_invite_to_party").arg(QStringLiteral("Ann")), QString(), false},
          {qtTrId("context_remove_vip").arg(QStringLiteral("<b>Bo</b>")), QString(), false},
          {qtTrId("context_unignore").arg(QStringLiteral("Cy")), QString(), false}}},
        {"loot reads its place: all on a map field, one elsewhere",
         {std::make_shared<orvan::input::TGameActionQuickLoot>(
              std::make_shared<orvan::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                  orvan::worldmap::TWorldMapCoordinate(100, 200, 7), 1),
              nullptr),
          std::make_shared<orvan::input::TGameActionQuickLoot>(
              std::make_shared<orvan::input::TLocationWorldMapCoordinateContext>(
                  orvan::worldmap::TWorldMapCoordinate(100, 200, 7)),
              nullptr)},
         {},
         {},
         {},
         {{qtTrId("context_loot_all"), QString(), false}, {qtTrId("context_loot"), QString(), false}}},
        {"the shared-experience row follows its flag, the group rows their name",
         {std::make_shared<orvan::input::TGameActionSetSharedExperience>(true),
          std::make_shared<orvan::input::TGameActionSetSharedExperience>(false),
          std::make_shared<orvan::input::TGameActionVipGroup>(orvan::input::EGameActionType(130),
                                                              QStringLiteral("Gu"))},
         {},
         {},
         {},
         {{qtTrId("context_shared_exp_on"), QString(), false},
          {qtTrId("context_shared_exp_off"), QString(), false},
          {qtTrId("context_edit_vip_group").arg(QStringLiteral("Gu")), QString(), false}}},
        {"the hireling row carries its own shortcut text",
         {simple(221)},
         {},
         {},
         {},
         {{qtTrId("context_buy_hireling_name_or_sex_change"), qtTrId("context_store_dialog"), false}}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each call replaces the entries of the row before, so nothing has to be cleared in
        // between.
        m_pMenu->showGameActions(testCase.actions, testCase.shiftTypes, testCase.ctrlTypes, testCase.altTypes);
        EXPECT_TRUE(entries() == testCase.expected);
    }
}

// Every label row of the type table: one id each, the creature rows with
// the creature's name in it. Each id translates to itself, so two rows
// swapped show even where their English words agree.
TEST(ContextMenuLabels, EveryTypeHasItsOwnLabel)
{
    // A few types share a label on purpose, such as 9 and 10 or 38 and 59. Their id is then
    // inserted twice into the hash below, which keeps it once.
    const std::pair<qint32, const char*> plain[] = {
        {3, "context_use"},
        {4, "context_use_with"},
        {9, "context_look"},
        {10, "context_look"},
        {11, "context_inspect_object"},
        {20, "context_wrap"},
        {21, "context_unwrap"},
        {22, "context_rotate"},
        {23, "context_configure_show_off_socket"},
        {25, "context_browsefield"},
        {26, "context_open"},
        {27, "context_open_new_window"},
        {28, "context_open_parent_container"},
        {29, "context_move_up"},
        {33, "context_attack"},
        {34, "context_stop_attack"},
        {35, "context_follow"},
        {36, "context_stop_follow"},
        {38, "context_copy_name"},
        {59, "context_copy_name"},
        {45, "context_close_chat"},
        {47, "context_clear_chat"},
        {48, "context_show_server_messages"},
        {49, "context_hide_server_messages"},
        {50, "context_mute_chat_channel"},
        {51, "context_unmute_chat_channel"},
        {52, "context_show_as_secondary_chat"},
        {54, "context_hide_as_secondary_chat"},
        {56, "context_save_channel"},
        {57, "context_select_all"},
        {58, "context_copy_message"},
        {61, "context_invite_to_channel"},
        {64, "context_mount"},
        {65, "context_dismount"},
        {70, "context_talk"},
        {82, "context_open_prey_dialog"},
        {83, "context_invite"},
        {84, "context_exclude"},
        {86, "context_create_mark"},
        {87, "context_edit_mark"},
        {89, "context_delete_mark"},
        {102, "context_select_outfit"},
        {114, "context_leave_party"},
        {122, "context_add_vip"},
        {127, "context_add_vip_group"},
        {132, "context_sort_vip_by_name"},
        {133, "context_sort_vip_by_icon"},
        {134, "context_sort_vip_by_status"},
        {135, "context_hide_offline_vips"},
        {136, "context_show_offline_vips"},
        {137, "context_show_vip_groups"},
        {138, "context_hide_vip_groups"},
        {141, "copy"},
        {144, "context_trade"},
        {148, "context_report_statement"},
        {149, "context_report_name"},
        {150, "context_report_bot"},
        {151, "context_report_hireling_name"},
        {153, "context_report_text"},
        {162, "context_recently_traded"},
        {165, "context_edit_guild_message"},
        {166, "context_show_join_leave_messages"},
        {167, "context_hide_join_leave_messages"},
        {169, "context_report_coordinate"},
        {170, "context_report_typo"},
        {242, "context_open_in_cyclopedia"},
        {246, "managecontainer_caption"},
        {255, "context_add_to_loot_blackwhitelist"},
        {256, "context_remove_from_loot_blackwhitelist"},
        {264, "context_stash_stow_type"},
        {265, "context_stash_stow_container_content"},
        {267, "context_stash_open_stow_stack_dialog"},
        {269, "context_stash_open_retrieve_dialog"},
        {271, "context_trade_via_market"},
        {300, "context_gather_all_coop_loot"},
    };
    const std::pair<qint32, const char*> withCreatureName[] = {
        {13, "context_invite_to_inspect_player"}, {14, "context_ask_to_inspect"},
        {15, "context_allow_inspect_player"},     {16, "context_inspect_player"},
        {17, "context_revoke_inspect_player"},    {109, "context_join_aggression"},
        {110, "context_invite_to_party"},         {111, "context_join_party"},
        {112, "context_revoke_party_invitation"}, {113, "context_pass_party_leadership"},
    };
    // The value tells whether a label takes a name: 0 for the plain rows, 1 for those with a
    // creature's name. The expected texts follow from it, "context_use()" for type 3 and
    // "context_join_party(Zed)" for type 111.
    QHash<QString, int> ids;
    for (const auto& [type, id] : plain)
        ids.insert(QString::fromLatin1(id), 0);
    for (const auto& [type, id] : withCreatureName)
        ids.insert(QString::fromLatin1(id), 1);
    // A named object, so it lives to the end of the test. The labels are translated anew at each
    // labelOf call and need it until the last one.
    const orvan::testsupport::TIdTranslator translator(ids);
    const auto labelOf = [](const std::shared_ptr<IGameAction>& pAction) {
        QString text;
        // Starts with a text so that an empty result proves the call cleared the shortcut and did
        // not merely leave it alone.
        QString shortcut = QStringLiteral("stale");
        TContextMenuController::textIdForGameAction(pAction, text, shortcut);
        EXPECT_TRUE(shortcut.isEmpty()) << pAction->type();
        return text;
    };
    for (const auto& [type, id] : plain)
        EXPECT_EQ(labelOf(simple(type)), QString::fromLatin1(id) + QStringLiteral("()")) << type;
    for (const auto& [type, id] : withCreatureName)
        EXPECT_EQ(labelOf(std::make_shared<orvan::input::TGameActionCreatureWithName>(type, 0x12345678U,
                                                                                      QStringLiteral("Zed"))),
                  QString::fromLatin1(id) + QStringLiteral("(Zed)"))
            << type;
    // None of these is in the tables, yet each lies next to a type that is: 2 before 3, 5 after 4,
    // 18 after 17, and 299 and 301 around 300. A lookup that is off by one would give a wrong
    // label here.
    for (const qint32 type : {2, 5, 18, 299, 301})
        EXPECT_EQ(labelOf(simple(type)), QStringLiteral("Unknown Game Action (%1)").arg(type)) << type;
}

TEST_F(ContextMenu, ModifierMarksFollowTheMouseSchemeAtThatPlace)
{
    using orvan::input::EControlScheme;
    using orvan::input::EMouseInputArea;
    namespace bindings = orvan::input::builtinmousebindings;
    // A mapper of its own with the built-in tables, so the marks are checked against the real
    // bindings and not against lists written for the test.
    orvan::input::TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(EControlScheme::LEGACY, bindings::legacyTable);
    mapper.addControlScheme(EControlScheme::CLASSIC, bindings::classicTable);
    const QString look = qtTrId("context_look");
    const QString use = qtTrId("context_use");
    const QString attack = qtTrId("context_attack");
    const QString shift = qtTrId("context_keymodifier_shift");
    const QString ctrl = qtTrId("context_keymodifier_ctrl");
    const QString alt = qtTrId("context_keymodifier_alt");
    // The same three actions serve both schemes, so a difference in the marks can come only from
    // the scheme.
    const TActions actions{simple(9), simple(3), simple(33)};

    // Legacy on the map: Shift looks, Ctrl uses, Alt attacks.
    mapper.selectControlScheme(EControlScheme::LEGACY);
    m_pMenu->showGameActionsWithModifierShortcuts(actions, EMouseInputArea::MAP_WINDOW, mapper);
    EXPECT_TRUE(entries() == (std::vector<TEntry>{{look, shift, false}, {use, ctrl, false}, {attack, alt, false}}));

    // Classic: Ctrl opens the menu itself, so use carries no mark.
    mapper.selectControlScheme(EControlScheme::CLASSIC);
    // The menu is filled again after the switch and the marks are compared afresh. Only the Ctrl
    // mark on use disappears, while Shift and Alt stay as in the legacy scheme.
    m_pMenu->showGameActionsWithModifierShortcuts(actions, EMouseInputArea::MAP_WINDOW, mapper);
    EXPECT_TRUE(entries() ==
                (std::vector<TEntry>{{look, shift, false}, {use, QString(), false}, {attack, alt, false}}));
}

TEST_F(ContextMenu, AChosenEntryClosesTheMenuThenPublishesItsAction)
{
    // Both signals write to one list, since the test is about their order and two separate
    // counters would not show it.
    std::vector<QString> events;
    QObject::connect(m_pMenu.get(), &TContextMenuController::contextMenuClosed, m_pMenu.get(),
                     [&] { events.push_back(QStringLiteral("closed")); });
    std::shared_ptr<IGameAction> pPublished;
    QObject::connect(m_pMenu.get(), &TContextMenuController::publishGameAction, m_pMenu.get(),
                     [&](std::shared_ptr<IGameAction> pAction) {
                         events.push_back(QStringLiteral("published"));
                         pPublished = pAction;
                     });
    // Kept in a variable to compare pointers later: the menu must publish this very action object
    // and not another of the same type.
    const auto pUse = simple(3);
    // The flag is read through a static call and belongs to no single menu, so the test first
    // makes sure that nothing before it left the flag set.
    EXPECT_FALSE(worldmap::TWorldMapRenderProvider::isContextMenuOpen());
    m_pMenu->showGameActions({simple(9), pUse}, {}, {}, {});
    ASSERT_TRUE(waitOpen());
    // The map keeps its hover highlight while the menu is open.
    EXPECT_TRUE(worldmap::TWorldMapRenderProvider::isContextMenuOpen());
    // An open menu keeps the keyboard from the game: the normal key handler is out and a filter
    // that discards keys is in. The filter has to be gone again once the menu closes, as checked
    // below.
    EXPECT_FALSE(m_pEventFilterManager->isKeyEventHandlerInstalled());
    EXPECT_TRUE(m_pEventFilterManager->isDiscardKeyboardFilterInstalled());

    // Entry names count from 0, so entry_1 is the second action, the use entry.
    clickItem(findItem(m_pMenu->menuItem(), QStringLiteral("entry_1")));
    // The close comes first, so whoever receives the action already finds the menu shut and can
    // open something else in answer to it.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("closed"), QStringLiteral("published")}));
    EXPECT_EQ(pPublished, pUse);
    EXPECT_FALSE(m_pMenu->isOpen());
    EXPECT_FALSE(worldmap::TWorldMapRenderProvider::isContextMenuOpen());
    EXPECT_FALSE(m_pEventFilterManager->isDiscardKeyboardFilterInstalled());
    // The entries stay until the next fill.
    EXPECT_EQ(entries().size(), 2U);
}

TEST_F(ContextMenu, EscapeAShieldClickAndADialogCloseIt)
{
    // The spy counts on through the whole test. The expected 1, 2 and 3 show that each way of
    // closing emits the signal exactly once.
    QSignalSpy closed(m_pMenu.get(), &TContextMenuController::contextMenuClosed);
    m_pMenu->showGameActions({simple(9)}, {}, {}, {});
    ASSERT_TRUE(waitOpen());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pMenu->isOpen());
    EXPECT_EQ(closed.count(), 1);

    // Opens the menu again with the entries it already has, so no new fill is needed between the
    // three parts.
    m_pMenu->showMenu();
    ASSERT_TRUE(waitOpen());
    // Far away from the menu, which opened at the cursor near (100, 100), so the click lands
    // beside it.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    EXPECT_FALSE(m_pMenu->isOpen());
    EXPECT_EQ(closed.count(), 2);

    m_pMenu->showMenu();
    ASSERT_TRUE(waitOpen());
    TMessageDialogController dialog(m_pEngine.get(), root());
    dialog.showMessage(QStringLiteral("C"), QStringLiteral("M"), TMessageDialogButton::okButtons());
    // Checked without waiting: showing the dialog has to close the menu before showMessage
    // returns.
    EXPECT_FALSE(m_pMenu->isOpen());
    EXPECT_EQ(closed.count(), 3);
}

TEST_F(ContextMenu, ActionTwoHundredSeventeenDisablesShowing)
{
    m_pMenu->handleGameAction(std::make_shared<orvan::input::TGameActionChangeContextMenuEnabled>(false));
    // An unrelated action must leave the setting alone, so the menu is still disabled after it.
    m_pMenu->handleGameAction(simple(3));
    EXPECT_FALSE(m_pMenu->isEnabled());
    m_pMenu->showGameActions({simple(9)}, {}, {}, {});
    EXPECT_EQ(entries().size(), 1U) << "filled all the same";
    // Opening normally follows on a later turn. Handling the pending events first gives a wrongly
    // queued opening the chance to show itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pMenu->isOpen());

    m_pMenu->handleGameAction(std::make_shared<orvan::input::TGameActionChangeContextMenuEnabled>(true));
    // Enabling does not open the menu by itself, so it is asked to show again. The entry filled
    // while it was disabled is still there.
    m_pMenu->showMenu();
    EXPECT_TRUE(waitOpen());
}

TEST_F(ContextMenu, OpensTowardsTheRoomThereIsAndSticksToTheTopLeft)
{
    m_pMenu->showGameActions({simple(9), simple(3), simple(26)}, {}, {}, {});
    ASSERT_TRUE(waitOpen());
    // Taken only once the menu is open, and the expected positions are computed from it, so the
    // test does not depend on fonts or label lengths.
    const QSizeF size = m_pMenu->menuItem()->size();
    ASSERT_GT(size.width(), 10);
    const int w = static_cast<int>(size.width());
    const int h = static_cast<int>(size.height());
    struct TCase
    {
        QPoint cursor;
        QPointF expected;
    };
    // The area is 800 by 600, and each axis is decided on its own. A menu without room to the
    // right ends at the cursor instead of starting there. With a width of 100, a cursor at 699
    // keeps the menu in place, ending at 799, while at 700 it would end at 800 and so moves to
    // 600.
    const std::vector<TCase> cases{
        {{10, 10}, {10, 10}},
        {{795, 10}, {795.0 - w, 10}},
        {{10, 595}, {10, 595.0 - h}},
        {{795, 595}, {795.0 - w, 595.0 - h}},
        // Ending on the area's last column or row, it stays; one further
        // and it flips.
        {{799 - w, 599 - h}, {799.0 - w, 599.0 - h}},
        {{800 - w, 600 - h}, {800.0 - 2 * w, 600.0 - 2 * h}},
    };
    for (const TCase& testCase : cases) {
        m_Cursor = testCase.cursor;
        // Called directly, so the placement is computed again for the new cursor without closing
        // and reopening the menu.
        m_pMenu->onCalculatePosition();
        EXPECT_EQ(m_pMenu->menuItem()->mapToScene(QPointF(0, 0)), testCase.expected)
            << testCase.cursor.x() << "," << testCase.cursor.y();
    }

    // An area smaller than the menu: it sticks to the area's top-left corner.
    ASSERT_TRUE(resizeWindow(w - 5, h - 5));
    // The area is now 5 pixels smaller than the menu each way. Opening to the right from 20 would
    // overrun the edge by 25, and opening to the left would start before 0, so the corner is what
    // remains.
    m_Cursor = QPoint(20, 20);
    m_pMenu->onCalculatePosition();
    EXPECT_EQ(m_pMenu->menuItem()->mapToScene(QPointF(0, 0)), QPointF(0, 0));
}

TEST_F(ContextMenu, TextFieldsOfferWhatTheirStateAllows)
{
    QQmlComponent component(m_pEngine.get());
    component.setData("import QtQuick 2.15\nTextInput { text: \"secret words\" }", QUrl());
    std::unique_ptr<QObject> pField(component.create());
    ASSERT_NE(pField, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(pField.get(), "select", Q_ARG(int, 0), Q_ARG(int, 6)));
    // Makes sure of the selection first, because the entries checked below depend on it.
    ASSERT_EQ(pField->property("selectedText").toString(), QStringLiteral("secret"));

    const QString cut = qtTrId("cut_text");
    const QString copy = qtTrId("copy");
    const QString paste = qtTrId("paste_text");
    const QString remove = qtTrId("delete_text");
    const QString selectAll = qtTrId("select_all_text");
    // Turns a separator into "-", so groups and their borders can be compared as one flat list of
    // strings.
    auto labels = [this] {
        QStringList result;
        for (const TEntry& entry : entries())
            result << (entry.separator ? QStringLiteral("-") : entry.text);
        return result;
    };
    // Whether pasting is possible depends on the clipboard of the machine the test runs on. The
    // field is asked once and the expected lists are built to match either answer.
    const bool canPaste = pField->property("canPaste").toBool();
    const QStringList pasteEntry = canPaste ? QStringList{paste} : QStringList{};

    m_pMenu->showContextMenuForTextInputQmlItem(pField.get());
    EXPECT_EQ(labels(), QStringList({cut, copy}) + pasteEntry +
                            QStringList({QStringLiteral("-"), remove, QStringLiteral("-"), selectAll}));

    pField->setProperty("echoMode", 2); // a password field: neither cut nor copy
    m_pMenu->showContextMenuForTextInputQmlItem(pField.get());
    // Without cut and copy, paste is the whole first group. If it is missing too, the separator
    // after it must go as well, or the menu would begin with one.
    const QStringList passwordSeparator = canPaste ? QStringList{QStringLiteral("-")} : QStringList{};
    EXPECT_EQ(labels(), pasteEntry + passwordSeparator + QStringList({remove, QStringLiteral("-"), selectAll}));

    pField->setProperty("echoMode", 0);
    pField->setProperty("readOnly", true);
    // Changing the echo mode drops the selection.
    QMetaObject::invokeMethod(pField.get(), "select", Q_ARG(int, 0), Q_ARG(int, 6));
    m_pMenu->showContextMenuForTextInputQmlItem(pField.get());
    // A read-only field loses every entry that would change it, which are cut, paste and delete,
    // and keeps copy and select all.
    EXPECT_EQ(labels(), QStringList({copy, QStringLiteral("-"), selectAll}));

    // Copy publishes the selection for the clipboard.
    std::shared_ptr<IGameAction> pPublished;
    QObject::connect(m_pMenu.get(), &TContextMenuController::publishGameAction, m_pMenu.get(),
                     [&](std::shared_ptr<IGameAction> pAction) { pPublished = pAction; });
    // Copy is the first entry of the read-only menu just checked. Emitting its signal stands in
    // for a click, so the menu need not be open.
    emit qobject_cast<TContextMenuEntryItem*>(m_pMenu->entries().at(0))->triggered();
    ASSERT_NE(pPublished, nullptr);
    EXPECT_EQ(pPublished->type(), 141);
}

// Cut and delete take the selection out of the field and leave nothing
// selected; cut also hands the text to the clipboard, delete does not.
TEST_F(ContextMenu, CutAndDeleteRemoveTheSelectedText)
{
    QQmlComponent component(m_pEngine.get());
    component.setData("import QtQuick 2.15\nTextInput { text: \"secret words\" }", QUrl());
    std::unique_ptr<QObject> pField(component.create());
    ASSERT_NE(pField, nullptr) << component.errorString().toStdString();
    std::vector<std::shared_ptr<IGameAction>> published;
    QObject::connect(m_pMenu.get(), &TContextMenuController::publishGameAction, m_pMenu.get(),
                     [&](std::shared_ptr<IGameAction> pAction) { published.push_back(pAction); });
    // Fills the menu anew each time, because the entries depend on the field's present state. It
    // returns false when no entry has the label, which tells a missing entry apart from one that
    // did nothing.
    const auto trigger = [&](const QString& label) {
        m_pMenu->showContextMenuForTextInputQmlItem(pField.get());
        for (QObject* pEntry : m_pMenu->entries()) {
            auto* pItem = qobject_cast<TContextMenuEntryItem*>(pEntry);
            if (pItem && pItem->text() == label) {
                emit pItem->triggered();
                return true;
            }
        }
        return false;
    };
    struct TCase
    {
        const char* label;
        int from;
        int to;
        const char* left;
        std::size_t copies;
    };
    // Both cases work on the same field, so their order counts. Cutting 0 to 7 takes "secret " and
    // leaves "words"; deleting 1 to 4 then takes "ord" from that and leaves "ws".
    for (const TCase& c : {TCase{"cut_text", 0, 7, "words", 1}, TCase{"delete_text", 1, 4, "ws", 0}}) {
        SCOPED_TRACE(c.label);
        // Emptied for each case, so the count at the end belongs to this entry alone: one copy for
        // cut, none for delete.
        published.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(pField.get(), "select", Q_ARG(int, c.from), Q_ARG(int, c.to)));
        ASSERT_TRUE(trigger(qtTrId(c.label)));
        EXPECT_EQ(pField->property("text").toString(), QString::fromLatin1(c.left));
        EXPECT_TRUE(pField->property("selectedText").toString().isEmpty()) << "nothing stays selected";
        EXPECT_EQ(published.size(), c.copies);
    }
}

// The client's shared text components open that menu on a right click: a
// field with a selection offers cut and copy, a password field neither,
// and the chosen entry acts on the field clicked.
TEST_F(ContextMenu, ARightClickOnATextComponentOpensItsMenu)
{
    const QString cut = qtTrId("cut_text");
    const QString copy = qtTrId("copy");
    const QString selectAll = qtTrId("select_all_text");
    struct TCase
    {
        const char* component;
        const char* extra;
        bool offersCutAndCopy;
    };
    // The last row differs from the first only by the echo mode, so the missing cut and copy can
    // be put down to the password setting.
    const TCase cases[] = {
        {"OrvanTextField", "", true},
        {"OrvanTextInput", "", true},
        {"OrvanTextArea", "", true},
        {"OrvanTextField", "echoMode: TextInput.Password", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.extra);
        QQmlComponent component(m_pEngine.get());
        component.setData(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                                         "%1 { x: 20; y: 20; width: 200; height: 40; text: \"secret words\"; %2 }")
                              .arg(QLatin1String(c.component), QLatin1String(c.extra))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> pObject(component.create(m_pEngine->rootContext()));
        ASSERT_NE(pObject, nullptr) << component.errorString().toStdString();
        auto* pField = qobject_cast<QQuickItem*>(pObject.get());
        pField->setParentItem(root());
        // Selected before the click. The right click must keep this selection, or cut and copy
        // would be missing from the menu.
        ASSERT_TRUE(QMetaObject::invokeMethod(pField, "select", Q_ARG(int, 0), Q_ARG(int, 6)));
        m_pMenu->onRequestClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pMenu->isOpen(); }));

        clickItem(pField, Qt::RightButton);
        ASSERT_TRUE(waitOpen());
        QStringList labels;
        for (const TEntry& entry : entries())
            labels << entry.text;
        EXPECT_EQ(labels.contains(cut), c.offersCutAndCopy);
        EXPECT_EQ(labels.contains(copy), c.offersCutAndCopy);
        // Asserted for the password field too, since the rest of the row triggers this entry.
        ASSERT_TRUE(labels.contains(selectAll));

        // Select all reaches the field that was clicked.
        for (QObject* pEntry : m_pMenu->entries()) {
            auto* pItem = qobject_cast<TContextMenuEntryItem*>(pEntry);
            if (pItem->text() == selectAll)
                emit pItem->triggered();
        }
        // The whole of "secret words" is 12 characters, where only 6 were selected before. The
        // change shows that the entry acted on the field of this row.
        EXPECT_EQ(pField->property("selectedText").toString().size(), 12);
        // The field is destroyed at the end of the row, so the menu that was opened for it is
        // closed first. It also lets the next row's wait for an open menu mean its own click.
        m_pMenu->onRequestClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pMenu->isOpen(); }));
    }
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
