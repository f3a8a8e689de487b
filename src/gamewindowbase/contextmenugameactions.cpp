// The context menu's game-action side: labelling actions by type, marking
// the modifier shortcuts, the text-field menu and the enabling action.
#include "gamewindowbase/contextmenucontroller.h"

#include "chat/chatchannelidentifier.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactioncontext.h"
#include "input/mouseinputmapping/mousebinding.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"

#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <exception>
#include <utility>

namespace orvan::gamewindow {

namespace {

using orvan::input::IGameAction;

// The rows whose label is one translation id without a placeholder.
const std::pair<qint32, const char*> plainTextIds[] = {
    {3, QT_TRID_NOOP("context_use")},
    {4, QT_TRID_NOOP("context_use_with")},
    {9, QT_TRID_NOOP("context_look")},
    {10, QT_TRID_NOOP("context_look")},
    {11, QT_TRID_NOOP("context_inspect_object")},
    {20, QT_TRID_NOOP("context_wrap")},
    {21, QT_TRID_NOOP("context_unwrap")},
    {22, QT_TRID_NOOP("context_rotate")},
    {23, QT_TRID_NOOP("context_configure_show_off_socket")},
    {25, QT_TRID_NOOP("context_browsefield")},
    {26, QT_TRID_NOOP("context_open")},
    {27, QT_TRID_NOOP("context_open_new_window")},
    {28, QT_TRID_NOOP("context_open_parent_container")},
    {29, QT_TRID_NOOP("context_move_up")},
    {33, QT_TRID_NOOP("context_attack")},
    {34, QT_TRID_NOOP("context_stop_attack")},
    {35, QT_TRID_NOOP("context_follow")},
    {36, QT_TRID_NOOP("context_stop_follow")},
    {38, QT_TRID_NOOP("context_copy_name")},
    {59, QT_TRID_NOOP("context_copy_name")},
    {45, QT_TRID_NOOP("context_close_chat")},
    {47, QT_TRID_NOOP("context_clear_chat")},
    {48, QT_TRID_NOOP("context_show_server_messages")},
    {49, QT_TRID_NOOP("context_hide_server_messages")},
    {50, QT_TRID_NOOP("context_mute_chat_channel")},
    {51, QT_TRID_NOOP("context_unmute_chat_channel")},
    {52, QT_TRID_NOOP("context_show_as_secondary_chat")},
    {54, QT_TRID_NOOP("context_hide_as_secondary_chat")},
    {56, QT_TRID_NOOP("context_save_channel")},
    {57, QT_TRID_NOOP("context_select_all")},
    {58, QT_TRID_NOOP("context_copy_message")},
    {61, QT_TRID_NOOP("context_invite_to_channel")},
    {64, QT_TRID_NOOP("context_mount")},
    {65, QT_TRID_NOOP("context_dismount")},
    {70, QT_TRID_NOOP("context_talk")},
    {82, QT_TRID_NOOP("context_open_prey_dialog")},
    {83, QT_TRID_NOOP("context_invite")},
    {84, QT_TRID_NOOP("context_exclude")},
    {86, QT_TRID_NOOP("context_create_mark")},
    {87, QT_TRID_NOOP("context_edit_mark")},
    {89, QT_TRID_NOOP("context_delete_mark")},
    {102, QT_TRID_NOOP("context_select_outfit")},
    {114, QT_TRID_NOOP("context_leave_party")},
    {122, QT_TRID_NOOP("context_add_vip")},
    {127, QT_TRID_NOOP("context_add_vip_group")},
    {132, QT_TRID_NOOP("context_sort_vip_by_name")},
    {133, QT_TRID_NOOP("context_sort_vip_by_icon")},
    {134, QT_TRID_NOOP("context_sort_vip_by_status")},
    {135, QT_TRID_NOOP("context_hide_offline_vips")},
    {136, QT_TRID_NOOP("context_show_offline_vips")},
    {137, QT_TRID_NOOP("context_show_vip_groups")},
    {138, QT_TRID_NOOP("context_hide_vip_groups")},
    {141, QT_TRID_NOOP("copy")},
    {144, QT_TRID_NOOP("context_trade")},
    {148, QT_TRID_NOOP("context_report_statement")},
    {149, QT_TRID_NOOP("context_report_name")},
    {150, QT_TRID_NOOP("context_report_bot")},
    {151, QT_TRID_NOOP("context_report_hireling_name")},
    {153, QT_TRID_NOOP("context_report_text")},
    {162, QT_TRID_NOOP("context_recently_traded")},
    {165, QT_TRID_NOOP("context_edit_guild_message")},
    {166, QT_TRID_NOOP("context_show_join_leave_messages")},
    {167, QT_TRID_NOOP("context_hide_join_leave_messages")},
    {169, QT_TRID_NOOP("context_report_coordinate")},
    {170, QT_TRID_NOOP("context_report_typo")},
    {242, QT_TRID_NOOP("context_open_in_cyclopedia")},
    {246, QT_TRID_NOOP("managecontainer_caption")},
    {255, QT_TRID_NOOP("context_add_to_loot_blackwhitelist")},
    {256, QT_TRID_NOOP("context_remove_from_loot_blackwhitelist")},
    {264, QT_TRID_NOOP("context_stash_stow_type")},
    {265, QT_TRID_NOOP("context_stash_stow_container_content")},
    {267, QT_TRID_NOOP("context_stash_open_stow_stack_dialog")},
    {269, QT_TRID_NOOP("context_stash_open_retrieve_dialog")},
    {271, QT_TRID_NOOP("context_trade_via_market")},
    {300, QT_TRID_NOOP("context_gather_all_coop_loot")},
};

// The rows that name a creature: %1 is its name.
const std::pair<qint32, const char*> creatureNameTextIds[] = {
    {13, QT_TRID_NOOP("context_invite_to_inspect_player")}, {14, QT_TRID_NOOP("context_ask_to_inspect")},
    {15, QT_TRID_NOOP("context_allow_inspect_player")},     {16, QT_TRID_NOOP("context_inspect_player")},
    {17, QT_TRID_NOOP("context_revoke_inspect_player")},    {109, QT_TRID_NOOP("context_join_aggression")},
    {110, QT_TRID_NOOP("context_invite_to_party")},         {111, QT_TRID_NOOP("context_join_party")},
    {112, QT_TRID_NOOP("context_revoke_party_invitation")}, {113, QT_TRID_NOOP("context_pass_party_leadership")},
};

// The rows of a VIP: %1 is the player's name.
const std::pair<qint32, const char*> vipTextIds[] = {
    {123, QT_TRID_NOOP("context_add_player_to_vip")},
    {124, QT_TRID_NOOP("context_remove_vip")},
    {125, QT_TRID_NOOP("context_edit_vip")},
    {260, QT_TRID_NOOP("context_add_vip_to_exiva_whitelist")},
    {261, QT_TRID_NOOP("context_remove_vip_from_exiva_whitelist")},
};

// Searches a table from the top and returns the id of the first row with this type. The array is
// taken by reference so that its length N is deduced and a longer table needs no change here.
template <std::size_t N>
const char* textIdOf(const std::pair<qint32, const char*> (&table)[N], qint32 type)
{
    const auto found =
        std::find_if(std::begin(table), std::end(table), [type](const auto& row) { return row.first == type; });
    // Null is an ordinary result: it sends textIdForGameAction on to its next table and finally to
    // its switch.
    return found != std::end(table) ? found->second : nullptr;
}

// A translation with its %1 filled, as QString::arg fills it.
QString textWithArgument(const char* textId, const QString& argument)
{
    // Without a loaded translation qtTrId returns the id itself. It has no %1 to fill, so the row
    // then shows the bare id.
    return qtTrId(textId).arg(argument);
}

// Gives null when the action is of another class or is null itself; callers test the result and
// fall back to an empty name or a default label. The returned pointer shares ownership with the
// one passed in.
template <class TAction>
std::shared_ptr<TAction> actionAs(const std::shared_ptr<IGameAction>& pAction)
{
    return std::dynamic_pointer_cast<TAction>(pAction);
}

// The first type of the list that some action has; 0 when none.
qint32 markedType(const TContextMenuController::TGameActionList& actions, const std::vector<qint32>& types)
{
    // The order of the types decides, not that of the actions: with types {3, 9} and actions of
    // types 9 and 3 the result is 3. Null actions are passed over.
    for (const qint32 type : types) {
        if (std::any_of(actions.begin(), actions.end(),
                        [type](const auto& pAction) { return pAction && pAction->type() == type; }))
            return type;
    }
    return 0;
}

} // namespace

// Turns an action's numeric type into its row label. The three tables are asked in turn and the
// switch takes the types that need a closer look at the action or a second text. A type must stand
// in one place only, as the first hit wins. The action must not be null. For example, type 124
// misses the first two tables, is found among the VIP rows and gets the player's name in its text.
void TContextMenuController::textIdForGameAction(const std::shared_ptr<orvan::input::IGameAction>& pAction,
                                                 QString& text, QString& shortcutText)
{
    // Cleared up front because nearly all the returns below leave it alone; a string reused by the
    // caller would otherwise keep the previous row's shortcut.
    shortcutText.clear();
    const qint32 type = pAction->type();
    if (const char* textId = textIdOf(plainTextIds, type)) {
        text = qtTrId(textId);
        return;
    }
    if (const char* textId = textIdOf(creatureNameTextIds, type)) {
        // The table knows only the number, so the class is checked here. An action with a listed
        // type but another class still gets its label, with an empty name.
        const auto pCreature = actionAs<orvan::input::TGameActionCreatureWithName>(pAction);
        text = textWithArgument(textId, pCreature ? pCreature->getName() : QString());
        return;
    }
    if (const char* textId = textIdOf(vipTextIds, type)) {
        const auto pVip = actionAs<orvan::input::TGameActionVip>(pAction);
        text = textWithArgument(textId, pVip ? pVip->getPlayerName() : QString());
        return;
    }
    switch (type) {
    case 12: {
        // The longer label needs an action of the right class, with a location, whose context is a
        // map coordinate with a stack position. If any of these is missing, the plain loot label
        // is used.
        const auto pLoot = actionAs<orvan::input::TGameActionQuickLoot>(pAction);
        const bool onMapField = pLoot && pLoot->getLocation() &&
                                pLoot->getLocation()->hasContextType(
                                    orvan::input::EGameActionContextType::WorldMapCoordinateWithStackPosition);
        text = onMapField ? qtTrId("context_loot_all") : qtTrId("context_loot");
        return;
    }
    case 44:
    case 53: {
        const auto pChannelAction = actionAs<orvan::input::TGameActionChatChannel>(pAction);
        const QString channelName =
            pChannelAction && pChannelAction->getChannel() ? pChannelAction->getChannel()->getDisplayName() : QString();
        // qtTrId receives these ids as a variable inside textWithArgument, where the translation
        // tools cannot collect them; QT_TRID_NOOP marks the literals for them, as it does in the
        // tables.
        text = textWithArgument(type == 44 ? QT_TRID_NOOP("context_message_to")
                                           : QT_TRID_NOOP("context_select_as_secondary_chat"),
                                channelName);
        return;
    }
    case 115: {
        const auto pSharedExperience = actionAs<orvan::input::TGameActionSetSharedExperience>(pAction);
        // The label follows the value the action carries; an action of another class reads as off.
        text = pSharedExperience && pSharedExperience->getEnabled() ? qtTrId("context_shared_exp_on")
                                                                    : qtTrId("context_shared_exp_off");
        return;
    }
    case 129:
    case 130: {
        // These two carry a group and not a player, so they cannot stand in vipTextIds, whose rows
        // are cast to TGameActionVip.
        const auto pGroup = actionAs<orvan::input::TGameActionVipGroup>(pAction);
        text = textWithArgument(type == 129 ? QT_TRID_NOOP("context_remove_vip_group")
                                            : QT_TRID_NOOP("context_edit_vip_group"),
                                pGroup ? pGroup->getGroupName() : QString());
        return;
    }
    case 160: {
        // Ignoring and unignoring have a class each, and neither is the one the creature rows are
        // cast to, hence the separate cases.
        const auto pIgnore = actionAs<orvan::input::TGameActionIgnoreName>(pAction);
        text = textWithArgument(QT_TRID_NOOP("context_ignore"), pIgnore ? pIgnore->getName() : QString());
        return;
    }
    case 161: {
        const auto pUnignore = actionAs<orvan::input::TGameActionUnignoreName>(pAction);
        text = textWithArgument(QT_TRID_NOOP("context_unignore"), pUnignore ? pUnignore->getName() : QString());
        return;
    }
    case 221:
        text = qtTrId("context_buy_hireling_name_or_sex_change");
        // The one type that brings its own shortcut text. showGameActions still replaces it if a
        // modifier marks this type.
        shortcutText = qtTrId("context_store_dialog");
        return;
    default:
        // Untranslated on purpose: a missing row is a programming slip.
        text = QStringLiteral("Unknown Game Action (%1)").arg(type);
        return;
    }
}

// Asks the mapper which action types a left click with exactly one modifier stands for in this
// area, so that the rows can name the quicker way. Combinations of modifiers are not asked for and
// leave no mark.
void TContextMenuController::showGameActionsWithModifierShortcuts(
    const TGameActionList& actions, orvan::input::EMouseInputArea locationKind,
    const orvan::input::TMouseInputToGameActionMapper& mapper)
{
    constexpr qint32 leftButton = Qt::LeftButton;
    const auto altTypes = mapper.gameActionTypesFor(locationKind, leftButton, Qt::AltModifier);
    const auto ctrlTypes = mapper.gameActionTypesFor(locationKind, leftButton, Qt::ControlModifier);
    const auto shiftTypes = mapper.gameActionTypesFor(locationKind, leftButton, Qt::ShiftModifier);
    // The three lists have the same type, so a swapped order would compile and label rows with the
    // wrong key; showGameActions expects Shift, Ctrl, Alt.
    showGameActions(actions, shiftTypes, ctrlTypes, altTypes);
}

// Rebuilds the whole menu from the actions, in their order, and asks for it to be shown. Callers
// need not clear old entries first. Each row ends up with a handler that publishes its action.
void TContextMenuController::showGameActions(const TGameActionList& actions, const std::vector<qint32>& shiftTypes,
                                             const std::vector<qint32>& ctrlTypes, const std::vector<qint32>& altTypes)
{
    clearEntries();
    // Worked out before the loop because a modifier marks one type, chosen against all the
    // actions. With actions of types 9 and 3, shiftTypes {3, 9} and ctrlTypes {9}, row 3 shows
    // Shift and row 9 shows Ctrl. Several actions of the marked type would all carry the mark.
    const qint32 shiftMarked = markedType(actions, shiftTypes);
    const qint32 ctrlMarked = markedType(actions, ctrlTypes);
    const qint32 altMarked = markedType(actions, altTypes);
    for (const std::shared_ptr<IGameAction>& pAction : actions) {
        // markedType tolerates null actions as well, but textIdForGameAction does not, so they
        // have to be dropped before the label is made.
        if (!pAction)
            continue;
        const qint32 type = pAction->type();
        // Separators are handled before the labelling, which has no row for them as actions and
        // would otherwise give them text and a handler.
        if (type == contextMenuSeparatorActionType) {
            addSeparator();
            continue;
        }
        QString text;
        QString shortcut;
        textIdForGameAction(pAction, text, shortcut);
        // A later match overrides an earlier one.
        if (type == shiftMarked)
            shortcut = qtTrId("context_keymodifier_shift");
        if (type == ctrlMarked)
            shortcut = qtTrId("context_keymodifier_ctrl");
        if (type == altMarked)
            shortcut = qtTrId("context_keymodifier_alt");
        TContextMenuEntryItem* pEntry = addEntry(text, shortcut);
        // The lambda holds its own shared pointer, so the action lives as long as the entry's
        // connection even if the caller's list is gone. The menu is already closed when this runs,
        // because addEntry connected the closing first; an action that opens another menu is not
        // closed again by this one.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, pAction] {
            // An exception must not leave a slot and unwind through Qt's signal delivery, so it
            // ends here in the log.
            try {
                emit publishGameAction(pAction);
            } catch (const std::exception& exception) {
                qCCritical(lcContextMenu)
                    << "Publishing the chosen action" << pAction->type() << "failed:" << exception.what();
            }
        });
    }
    showMenu();
}

// Builds the edit menu of a text field from the properties it has at this moment. Which rows
// appear is settled now, while the handlers read the selection again when a row is chosen.
// Properties and methods are reached by name, so the same code serves single-line and multi-line
// QML text items.
void TContextMenuController::showContextMenuForTextInputQmlItem(QObject* pTextInput)
{
    if (pTextInput == nullptr)
        return;
    clearEntries();
    // Plain QML text items have no "hasSelection": their selection bounds say.
    const QVariant hasSelectionProperty = pTextInput->property("hasSelection");
    const bool hasSelection = hasSelectionProperty.isValid() ? hasSelectionProperty.toBool()
                                                             : pTextInput->property("selectionStart").toInt() !=
                                                                   pTextInput->property("selectionEnd").toInt();
    // 0 is the normal echo mode, in which the text is readable. An item without the property, such
    // as a TextEdit, yields an invalid variant that converts to 0 and so counts as readable.
    const bool normalEcho = pTextInput->property("echoMode").toInt() == 0;
    const bool readOnly = pTextInput->property("readOnly").toBool();
    const bool canPaste = pTextInput->property("canPaste").toBool();
    // The field may go while its menu is open.
    const QPointer<QObject> pInput(pTextInput);

    // Cutting changes the field and reveals its text, so it needs a writable field with normal
    // echo; copying below needs only the latter.
    if (hasSelection && normalEcho && !readOnly) {
        connect(addEntry(qtTrId("cut_text"), QString()), &TContextMenuEntryItem::triggered, this, [this, pInput] {
            if (!pInput)
                return;
            // The text has to be taken before removeSelection, after which selectedText is empty.
            const QString selected = pInput->property("selectedText").toString();
            removeSelection(pInput);
            emit publishGameAction(std::make_shared<orvan::input::TGameActionCopyTextToClipboard>(selected));
        });
    }
    bool copyAdded = false;
    // These conditions are part of those for cutting, so copyAdded is true whenever a cut row
    // exists and cutting needs no flag of its own.
    if (hasSelection && normalEcho) {
        connect(addEntry(qtTrId("copy"), QString()), &TContextMenuEntryItem::triggered, this, [this, pInput] {
            if (!pInput)
                return;
            emit publishGameAction(std::make_shared<orvan::input::TGameActionCopyTextToClipboard>(
                pInput->property("selectedText").toString()));
        });
        copyAdded = true;
    }
    bool pasteAdded = false;
    if (canPaste) {
        connect(addEntry(qtTrId("paste_text"), QString()), &TContextMenuEntryItem::triggered, this, [pInput] {
            if (!pInput)
                return;
            QMetaObject::invokeMethod(pInput, "paste");
            QMetaObject::invokeMethod(pInput, "deselect");
        });
        pasteAdded = true;
    }
    // In a password field with a selection but nothing to paste, neither flag is set and the menu
    // starts with the delete row, not with a separator.
    if (pasteAdded || copyAdded)
        addSeparator();
    // Deleting reveals nothing, so it is offered for hidden echo too, unlike cutting.
    if (hasSelection && !readOnly) {
        connect(addEntry(qtTrId("delete_text"), QString()), &TContextMenuEntryItem::triggered, this, [this, pInput] {
            if (pInput)
                removeSelection(pInput);
        });
        addSeparator();
    }
    // Added without a condition: the menu is never empty, and the separators above are always
    // followed by a row.
    connect(addEntry(qtTrId("select_all_text"), QString()), &TContextMenuEntryItem::triggered, this, [pInput] {
        if (pInput)
            QMetaObject::invokeMethod(pInput, "selectAll");
    });
    showMenu();
}

// Picks the one action type that switches the menu on or off and ignores the rest. The flag is
// read in showMenu alone, so switching off prevents later menus but does not close an open one.
void TContextMenuController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction || pGameAction->type() != changeContextMenuEnabledActionType)
            return;
        // The type number alone does not prove the class; if the cast fails, the flag keeps its
        // value.
        if (const auto pEnabled = actionAs<orvan::input::TGameActionChangeContextMenuEnabled>(pGameAction))
            m_bEnabled = pEnabled->getValue();
    } catch (const std::exception& exception) {
        qCCritical(lcContextMenu) << "Handling a game action failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
