// The action-button handler: a pressed button publishes the game action of
// its assignment in the current hotkey set, and a chat text that starts with
// a spell's words is marked as a spell.
#include "config/clientoptions.h"
#include "gamesession/actionbuttongameactionhandler.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "shared/clock/clockservice.h"
#include "spells/spellinfostorage.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::input {
namespace {

TEST(ActionButtonHandler, AButtonPublishesItsAssignmentAndSpellWordsMarkTheText)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    // A copy to edit: nothing below reaches the options object until setHotkeyOptions hands it
    // back.
    config::THotkeyOptions hotkeys = pOptions->getHotkeyOptions();
    hotkeys.currentHotkeySetName = QStringLiteral("Main");
    config::THotkeySet set = hotkeys.hotkeySet(QStringLiteral("Main"));
    // The last argument asks for the text to be sent at once, which the published action reports
    // as getSendAutomatically() == 1.
    set.assignButtonText(1, 5, QStringLiteral("exura gran"), true);
    set.assignButtonText(1, 6, QStringLiteral("hello there"));
    set.buttonSetting(2, 1).action = QStringLiteral("Logout");
    // The set is a copy too and has to be stored under its name again.
    hotkeys.hotkeySets[QStringLiteral("Main")] = set;
    // Another set's buttons do not count.
    config::THotkeySet other;
    // Bar 3 is filled only in this set, so pressing its button 1 while "Main" is current must
    // publish nothing.
    other.assignButtonText(3, 1, QStringLiteral("exura vita"));
    hotkeys.hotkeySets[QStringLiteral("Other")] = other;
    pOptions->setHotkeyOptions(hotkeys);

    // The handler gets a plain pointer to this storage, so it is declared first and outlives the
    // handler.
    game::TSpellInfoStorage spells;
    auto pShortcuts = std::make_shared<TKeyboardShortcutHandler>(pOptions, std::make_shared<::shared::TClockService>());
    TActionButtonGameActionHandler handler(pOptions, pShortcuts, &spells);
    std::vector<std::shared_ptr<IGameAction>> published;
    // Connected without a receiver object, the lambda runs directly during the emit, so the list
    // is complete when handleGameAction returns.
    QObject::connect(&handler, &TActionButtonGameActionHandler::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction) { published.push_back(pAction); });

    const auto press = [&](quint8 bar, quint32 button) {
        handler.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(bar, button));
    };
    // The order of the presses fixes the indexes below: 0 is the spell, 1 the plain text, 2 the
    // logout.
    press(1, 5);
    press(1, 6);
    press(2, 1);
    ASSERT_EQ(published.size(), 3u);
    const auto* pSpell = dynamic_cast<const TGameActionSetCurrentChatChannelInputText*>(published[0].get());
    ASSERT_NE(pSpell, nullptr);
    EXPECT_EQ(pSpell->getText(), QStringLiteral("exura gran"));
    EXPECT_EQ(pSpell->getSpell(), 1);
    EXPECT_EQ(pSpell->getSendAutomatically(), 1);
    const auto* pText = dynamic_cast<const TGameActionSetCurrentChatChannelInputText*>(published[1].get());
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->getSpell(), 0);
    // The action name "Logout" stored in the button comes out as a QuitGame action.
    EXPECT_EQ(published[2]->type(), toNumber(EGameActionType::QuitGame));

    // No assignment, no bar, another set's bar, another action: nothing.
    press(1, 7);
    press(9, 1);
    press(3, 1);
    handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(QStringLiteral("x")));
    // The list is never cleared, so the count stays at the three from before.
    EXPECT_EQ(published.size(), 3u);
}

} // namespace
} // namespace orvan::input
