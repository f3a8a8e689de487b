// Every message route a session labels is made for real: the queue's signal
// reaches that very slot of that very handler, and each handler's request
// reaches the queue's send slot. A route turned into a no-op that keeps its
// label fails here, which the label tables of the row tests cannot see.
#include "testsession.h"

#include "chatsession/chatprotocolmessagehandler.h"
#include "container/containerprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/vipprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "exaltation/exaltationhandlers.h"
#include "exivaoptions/exivaoptionshandlers.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gamesession/gamesessionrows.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "input/dialoggameactions.h"
#include "market/marketprotocolmessagehandler.h"
#include "news/newsprotocolmessagehandler.h"
#include "prey/preyhandlers.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "questlog/questloghandlers.h"
#include "quickloot/managedcontainers.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "skillwheel/skillwheelhandlers.h"
#include "store/storeprotocolmessagehandler.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "worldmap/creatureprotocolmessagehandler.h"
#include "worldmap/effectprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"

#include <gtest/gtest.h>

#include <QObject>

#include <map>
#include <string>
#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using test::TTestSession;
using TQueue = protocol::TProtocolMessageQueue;
using TMapHandler = worldmap::TWorldmapProtocolMessageHandler;
using TCreatureHandler = creatures::TCreatureProtocolMessageHandler;
using TScreenshotHandler = screenshot::TScreenshotProtocolMessageHandler;
using TSkillWheelHandler = skillwheel::TSkillWheelProtocolMessageHandler;
using TQuestLogHandler = questlog::TQuestLogProtocolMessageHandler;
using TBossHandler = bossbestiary::TBossBestiaryProtocolMessageHandler;
using TExivaHandler = exivaoptions::TExivaOptionsProtocolMessageHandler;
using TVipHandler = creatures::TVipProtocolMessageHandler;
using TFriendsHandler = friends::TFriendsProtocolMessageHandler;
using TExaltationHandler = exaltation::TExaltationProtocolMessageHandler;
using TRuleViolationHandler = reporting::TRuleViolationProtocolMessageHandler;
using TBugReportHandler = reporting::TBugReportProtocolMessageHandler;
using TEditTextHandler = TEditTextProtocolMessageHandler;
using TChatHandler = chat::TChatProtocolMessageHandler;
using TContainerHandler = container::TContainerProtocolMessageHandler;
using TImbuingHandler = imbuing::TImbuingProtocolMessageHandler;
using TDailyRewardHandler = dailyreward::TDailyRewardProtocolMessageHandler;
using THighscoresHandler = highscores::THighscoresProtocolMessageHandler;
using TTeamFinderHandler = teamfinder::TTeamFinderProtocolMessageHandler;
using TPreyHandler = prey::TPreyProtocolMessageHandler;

// The creature handler has several slots called handleCreatureDataMessage that differ in their
// parameter type. An `auto` template argument cannot be deduced from an overloaded name, so the
// table casts the name to this type first. For example,
// TCreatureSlot<pp::GameserverMessageCreatureHealth> selects the overload that takes that message
// by value. The cast also sharpens the check: a health signal connected to the outfit overload
// would be a different member pointer, and the disconnect would not find it. An overload that took
// its message by reference would not fit this alias.
template <class TMessage>
using TCreatureSlot = void (TCreatureHandler::*)(TMessage);

// Disconnecting succeeds only where the signal reaches exactly that slot of
// that object; a lambda or another slot in its place does not count.
template <auto Signal, auto Slot, auto Getter>
bool fromQueue(const TTestSession& session)
{
    // Getter is a pointer to a member function of the session, so one template serves every
    // handler type. The session is const here, so a getter named in the table has to be callable
    // on a const session. The `auto` local keeps its own handle on the handler until the return
    // expression has been worked out, so the raw pointer taken from it below stays valid during
    // the disconnect.
    const auto pHandler = (session.*Getter)();
    // The null test comes first and short-circuits, so a handler the session does not have gives
    // false, and with it a failure that names the label, before Qt is handed a null receiver. The
    // disconnect itself is the probe: it returns true when it removed a connection with this
    // sender, signal, receiver and slot. That makes the check destructive. The route is gone
    // afterwards, and a second probe of the same route on the same session returns false.
    return pHandler != nullptr &&
           QObject::disconnect(session.getProtocolMessageQueue().get(), Signal, pHandler.get(), Slot);
}

// The mirror of fromQueue for requests that leave the client: the handler is the sender and the
// queue the receiver. The template arguments follow the direction of the route, so the getter
// comes first here and last in fromQueue. The fifteen entries that use it are the walk, stop,
// cancel and rotate requests of the player handler. Signal and slot carry the same name there,
// such as sendGoNorth, but they are members of two classes, and swapping them would not compile
// into a valid disconnect.
template <auto Getter, auto Signal, auto Slot>
bool toQueue(const TTestSession& session)
{
    // As in fromQueue, the handler is fetched from the session under test at the moment of the
    // check and not stored in the table. The table therefore holds no session state and can serve
    // any session passed to it.
    const auto pHandler = (session.*Getter)();
    // Only the connection of this one signal to this one queue slot is removed. The other requests
    // of the same handler stay connected, so the entries can be checked in any order: taking away
    // sendGoNorth leaves sendGoEast in place for its own check. A missing handler again gives
    // false without reaching Qt.
    return pHandler != nullptr &&
           QObject::disconnect(pHandler.get(), Signal, session.getProtocolMessageQueue().get(), Slot);
}

using TRouteCheck = bool (*)(const TTestSession&);

// The routes by their labels.
const std::map<std::string, TRouteCheck>& routeChecks()
{
    // Built once, on the first call, and then shared. The key is the exact label the session uses,
    // compared byte for byte, arrow and spaces included; a label split over two literals is one
    // string after compilation. Nothing ties the key to the template arguments beside it, so both
    // must be edited together. A renamed signal or slot stops the build, while a renamed label
    // shows up in the test. Keys must be unique, as a map keeps one entry per key. One signal may
    // feed several handlers: receivedLoginSuccessMessage has five entries, told apart by receiver
    // and slot.
    static const std::map<std::string, TRouteCheck> checks = {
        {"receivedCreateOnMapMessage → TWorldmapProtocolMessageHandler::handleCreateOnMapMessage",
         &fromQueue<&TQueue::receivedCreateOnMapMessage, &TMapHandler::handleCreateOnMapMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedChangeOnMapMessage → TWorldmapProtocolMessageHandler::handleChangeOnMapMessage",
         &fromQueue<&TQueue::receivedChangeOnMapMessage, &TMapHandler::handleChangeOnMapMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedDeleteOnMapMessage → TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage",
         &fromQueue<&TQueue::receivedDeleteOnMapMessage, &TMapHandler::handleDeleteOnMapMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedFullMapMessage → TWorldmapProtocolMessageHandler::handleFullMapMessage",
         &fromQueue<&TQueue::receivedFullMapMessage, &TMapHandler::handleFullMapMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedLeftColumnMessage → TWorldmapProtocolMessageHandler::handleLeftColumnMessage",
         &fromQueue<&TQueue::receivedLeftColumnMessage, &TMapHandler::handleLeftColumnMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedRightColumnMessage → TWorldmapProtocolMessageHandler::handleRightColumnMessage",
         &fromQueue<&TQueue::receivedRightColumnMessage, &TMapHandler::handleRightColumnMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedTopRowMessage → TWorldmapProtocolMessageHandler::handleTopRowMessage",
         &fromQueue<&TQueue::receivedTopRowMessage, &TMapHandler::handleTopRowMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedBottomRowMessage → TWorldmapProtocolMessageHandler::handleBottomRowMessage",
         &fromQueue<&TQueue::receivedBottomRowMessage, &TMapHandler::handleBottomRowMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedTopFloorMessage → TWorldmapProtocolMessageHandler::handleTopFloorMessage",
         &fromQueue<&TQueue::receivedTopFloorMessage, &TMapHandler::handleTopFloorMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedBottomFloorMessage → TWorldmapProtocolMessageHandler::handleBottomFloorMessage",
         &fromQueue<&TQueue::receivedBottomFloorMessage, &TMapHandler::handleBottomFloorMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedFieldDataMessage → TWorldmapProtocolMessageHandler::handleFieldDataMessage",
         &fromQueue<&TQueue::receivedFieldDataMessage, &TMapHandler::handleFieldDataMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedAmbientLightMessage → TWorldmapProtocolMessageHandler::handleAmbientLightMessage",
         &fromQueue<&TQueue::receivedAmbientLightMessage, &TMapHandler::handleAmbientLightMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedOrvanTimeMessage → TWorldmapProtocolMessageHandler::handleOrvanTimeMessage",
         &fromQueue<&TQueue::receivedOrvanTimeMessage, &TMapHandler::handleOrvanTimeMessage,
                    &TTestSession::getWorldmapProtocolMessageHandler>},
        {"receivedMoveCreatureMessage → TCreatureProtocolMessageHandler::handleMoveCreatureMessage",
         &fromQueue<&TQueue::receivedMoveCreatureMessage, &TCreatureHandler::handleMoveCreatureMessage,
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedLoginSuccessMessage → TCreatureProtocolMessageHandler::setPlayerIdFromLoginSuccess",
         &fromQueue<&TQueue::receivedLoginSuccessMessage, &TCreatureHandler::setPlayerIdFromLoginSuccess,
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedSessionDumpStartMessage → TCreatureProtocolMessageHandler::setPlayerIdFromSessionDumpStart",
         &fromQueue<&TQueue::receivedSessionDumpStartMessage, &TCreatureHandler::setPlayerIdFromSessionDumpStart,
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureUpdateMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureUpdateMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureUpdate>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureOutfitMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureOutfitMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureOutfit>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureHealthMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureHealthMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureHealth>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureSpeedMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureSpeedMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureSpeed>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureSkullMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureSkullMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureSkull>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreaturePartyMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreaturePartyMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureParty>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedInspectionStateMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedInspectionStateMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageInspectionState>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureUnpassMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureUnpassMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureUnpass>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureMarksMessage → TCreatureProtocolMessageHandler::handleCreatureMarksMessage",
         &fromQueue<&TQueue::receivedCreatureMarksMessage, &TCreatureHandler::handleCreatureMarksMessage,
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureDataMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureDataMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureData>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedCreatureLightMessage → TCreatureProtocolMessageHandler::handleCreatureDataMessage",
         &fromQueue<&TQueue::receivedCreatureLightMessage,
                    static_cast<TCreatureSlot<pp::GameserverMessageCreatureLight>>(
                        &TCreatureHandler::handleCreatureDataMessage),
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedClearTargetMessage → TCreatureProtocolMessageHandler::handleClearTargetMessage",
         &fromQueue<&TQueue::receivedClearTargetMessage, &TCreatureHandler::handleClearTargetMessage,
                    &TTestSession::getCreatureProtocolMessageHandler>},
        {"receivedPlayerDataBasicMessage → TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage",
         &fromQueue<&TQueue::receivedPlayerDataBasicMessage,
                    &TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedPlayerDataCurrentMessage → TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage",
         &fromQueue<&TQueue::receivedPlayerDataCurrentMessage,
                    &TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedPlayerSkillsMessage → TPlayerProtocolMessageHandler::handlePlayerSkillsMessage",
         &fromQueue<&TQueue::receivedPlayerSkillsMessage, &TPlayerProtocolMessageHandler::handlePlayerSkillsMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedPlayerStateMessage → TPlayerProtocolMessageHandler::handlePlayerStateMessage",
         &fromQueue<&TQueue::receivedPlayerStateMessage, &TPlayerProtocolMessageHandler::handlePlayerStateMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedCreatureSpeedMessage → TPlayerProtocolMessageHandler::handleCreatureSpeedMessage",
         &fromQueue<&TQueue::receivedCreatureSpeedMessage, &TPlayerProtocolMessageHandler::handleCreatureSpeedMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedSnapBackMessage → TPlayerProtocolMessageHandler::handleSnapBackMessage",
         &fromQueue<&TQueue::receivedSnapBackMessage, &TPlayerProtocolMessageHandler::handleSnapBackMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedStopMessage → TPlayerProtocolMessageHandler::handleStopMessage",
         &fromQueue<&TQueue::receivedStopMessage, &TPlayerProtocolMessageHandler::handleStopMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedSetTacticsMessage → TPlayerProtocolMessageHandler::handleSetTacticsMessage",
         &fromQueue<&TQueue::receivedSetTacticsMessage, &TPlayerProtocolMessageHandler::handleSetTacticsMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedOutfitMessage → TPlayerProtocolMessageHandler::handleOutfitMessage",
         &fromQueue<&TQueue::receivedOutfitMessage, &TPlayerProtocolMessageHandler::handleOutfitMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedConfigureCreaturePodiumMessage → TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage",
         &fromQueue<&TQueue::receivedConfigureCreaturePodiumMessage,
                    &TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedSpellDelayMessage → TPlayerProtocolMessageHandler::handleSpellDelayMessage",
         &fromQueue<&TQueue::receivedSpellDelayMessage, &TPlayerProtocolMessageHandler::handleSpellDelayMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedSpellGroupDelayMessage → TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage",
         &fromQueue<&TQueue::receivedSpellGroupDelayMessage,
                    &TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedMultiUseDelayMessage → TPlayerProtocolMessageHandler::handleMultiUseDelayMessage",
         &fromQueue<&TQueue::receivedMultiUseDelayMessage, &TPlayerProtocolMessageHandler::handleMultiUseDelayMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedBlessingsMessage → TPlayerProtocolMessageHandler::handleBlessingsMessage",
         &fromQueue<&TQueue::receivedBlessingsMessage, &TPlayerProtocolMessageHandler::handleBlessingsMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedSwitchPresetMessage → TPlayerProtocolMessageHandler::handleSwitchPresetMessage",
         &fromQueue<&TQueue::receivedSwitchPresetMessage, &TPlayerProtocolMessageHandler::handleSwitchPresetMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedLoginSuccessMessage → TPlayerProtocolMessageHandler::handleLoginSuccessMessage",
         &fromQueue<&TQueue::receivedLoginSuccessMessage, &TPlayerProtocolMessageHandler::handleLoginSuccessMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TPlayerProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage,
                    &TPlayerProtocolMessageHandler::handleResourceBalanceMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedHirelingNameChangeMessage → TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage",
         &fromQueue<&TQueue::receivedHirelingNameChangeMessage,
                    &TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"receivedPassiveAbilityDataMessage → TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage",
         &fromQueue<&TQueue::receivedPassiveAbilityDataMessage,
                    &TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage,
                    &TTestSession::getPlayerProtocolMessageHandler>},
        {"TPlayerProtocolMessageHandler::sendGoNorth → sendGoNorth",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoNorth,
                  &TQueue::sendGoNorth>},
        {"TPlayerProtocolMessageHandler::sendGoEast → sendGoEast",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoEast,
                  &TQueue::sendGoEast>},
        {"TPlayerProtocolMessageHandler::sendGoSouth → sendGoSouth",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoSouth,
                  &TQueue::sendGoSouth>},
        {"TPlayerProtocolMessageHandler::sendGoWest → sendGoWest",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoWest,
                  &TQueue::sendGoWest>},
        {"TPlayerProtocolMessageHandler::sendStop → sendStop",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendStop,
                  &TQueue::sendStop>},
        {"TPlayerProtocolMessageHandler::sendCancel → sendCancel",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendCancel,
                  &TQueue::sendCancel>},
        {"TPlayerProtocolMessageHandler::sendGoNorthEast → sendGoNorthEast",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoNorthEast,
                  &TQueue::sendGoNorthEast>},
        {"TPlayerProtocolMessageHandler::sendGoSouthEast → sendGoSouthEast",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoSouthEast,
                  &TQueue::sendGoSouthEast>},
        {"TPlayerProtocolMessageHandler::sendGoSouthWest → sendGoSouthWest",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoSouthWest,
                  &TQueue::sendGoSouthWest>},
        {"TPlayerProtocolMessageHandler::sendGoNorthWest → sendGoNorthWest",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoNorthWest,
                  &TQueue::sendGoNorthWest>},
        {"TPlayerProtocolMessageHandler::sendGoPath → sendGoPath",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendGoPath,
                  &TQueue::sendGoPath>},
        {"TPlayerProtocolMessageHandler::sendRotateNorth → sendRotateNorth",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendRotateNorth,
                  &TQueue::sendRotateNorth>},
        {"TPlayerProtocolMessageHandler::sendRotateEast → sendRotateEast",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendRotateEast,
                  &TQueue::sendRotateEast>},
        {"TPlayerProtocolMessageHandler::sendRotateSouth → sendRotateSouth",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendRotateSouth,
                  &TQueue::sendRotateSouth>},
        {"TPlayerProtocolMessageHandler::sendRotateWest → sendRotateWest",
         &toQueue<&TTestSession::getPlayerProtocolMessageHandler, &TPlayerProtocolMessageHandler::sendRotateWest,
                  &TQueue::sendRotateWest>},
        {"receivedLoginSuccessMessage → TGameProtocolMessageHandler::handleLoginSuccessMessage",
         &fromQueue<&TQueue::receivedLoginSuccessMessage, &TGameProtocolMessageHandler::handleLoginSuccessMessage,
                    &TTestSession::getGameProtocolMessageHandler>},
        {"receivedSessionEndInformationMessage → TGameProtocolMessageHandler::handleSessionEndInformationMessage",
         &fromQueue<&TQueue::receivedSessionEndInformationMessage,
                    &TGameProtocolMessageHandler::handleSessionEndInformationMessage,
                    &TTestSession::getGameProtocolMessageHandler>},
        {"receivedSessionDumpStartMessage → TGameProtocolMessageHandler::handleSessionDumpStartMessage",
         &fromQueue<&TQueue::receivedSessionDumpStartMessage,
                    &TGameProtocolMessageHandler::handleSessionDumpStartMessage,
                    &TTestSession::getGameProtocolMessageHandler>},
        {"receivedInspectionListMessage → TGameProtocolMessageHandler::handleInspectionListMessage",
         &fromQueue<&TQueue::receivedInspectionListMessage, &TGameProtocolMessageHandler::handleInspectionListMessage,
                    &TTestSession::getGameProtocolMessageHandler>},
        {"receivedSpellDataModificationMessage → TGameProtocolMessageHandler::handleSpellDataModificationMessage",
         &fromQueue<&TQueue::receivedSpellDataModificationMessage,
                    &TGameProtocolMessageHandler::handleSpellDataModificationMessage,
                    &TTestSession::getGameProtocolMessageHandler>},
        {"receivedOutfitMemorialMessage → TGameProtocolMessageHandler::handleOutfitMemorialMessage",
         &fromQueue<&TQueue::receivedOutfitMemorialMessage, &TGameProtocolMessageHandler::handleOutfitMemorialMessage,
                    &TTestSession::getGameProtocolMessageHandler>},
        {"receivedShowModalDialogMessage → TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage",
         &fromQueue<&TQueue::receivedShowModalDialogMessage,
                    &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage,
                    &TTestSession::getServerModalDialogProtocolMessageHandler>},
        {"receivedPlayerDataBasicMessage → TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage",
         &fromQueue<&TQueue::receivedPlayerDataBasicMessage,
                    &TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage,
                    &TTestSession::getPremiumProtocolMessageHandler>},
        {"receivedPremiumTriggerMessage → TPremiumProtocolMessageHandler::handlePremiumTriggerMessage",
         &fromQueue<&TQueue::receivedPremiumTriggerMessage,
                    &TPremiumProtocolMessageHandler::handlePremiumTriggerMessage,
                    &TTestSession::getPremiumProtocolMessageHandler>},
        {"receivedTutorialHintMessage → TTutorialProtocolMessageHandler::handleTutorialHintMessage",
         &fromQueue<&TQueue::receivedTutorialHintMessage,
                    &tutorial::TTutorialProtocolMessageHandler::handleTutorialHintMessage,
                    &TTestSession::getTutorialProtocolMessageHandler>},
        {"receivedBlessingsDialogMessage → TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage",
         &fromQueue<&TQueue::receivedBlessingsDialogMessage,
                    &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage,
                    &TTestSession::getBlessingsProtocolMessageHandler>},
        {"receivedUnjustifiedPointsMessage → TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints",
         &fromQueue<&TQueue::receivedUnjustifiedPointsMessage,
                    &creatures::TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints,
                    &TTestSession::getUnjustifiedPointsProtocolMessageHandler>},
        {"receivedPvpSituationsMessage → TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations",
         &fromQueue<&TQueue::receivedPvpSituationsMessage,
                    &creatures::TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations,
                    &TTestSession::getUnjustifiedPointsProtocolMessageHandler>},
        {"receivedKillTrackingMessage → TCyclopediaProtocolMessageHandler::handleKillTrackingMessage",
         &fromQueue<&TQueue::receivedKillTrackingMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleKillTrackingMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedImpactTrackingMessage → TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage",
         &fromQueue<&TQueue::receivedImpactTrackingMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedItemLootedMessage → TCyclopediaProtocolMessageHandler::handleItemLootedMessage",
         &fromQueue<&TQueue::receivedItemLootedMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleItemLootedMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedItemWastedMessage → TCyclopediaProtocolMessageHandler::handleItemWastedMessage",
         &fromQueue<&TQueue::receivedItemWastedMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleItemWastedMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedPartyHuntAnalyserMessage → TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage",
         &fromQueue<&TQueue::receivedPartyHuntAnalyserMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedXpChangedMessage → TCyclopediaProtocolMessageHandler::handleXpChangedMessage",
         &fromQueue<&TQueue::receivedXpChangedMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleXpChangedMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedMarketStatisticsMessage → TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage",
         &fromQueue<&TQueue::receivedMarketStatisticsMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedMonsterCyclopediaMessage → TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage",
         &fromQueue<&TQueue::receivedMonsterCyclopediaMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedMonsterCyclopediaMonstersMessage → "
         "TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage",
         &fromQueue<&TQueue::receivedMonsterCyclopediaMonstersMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedMonsterCyclopediaRaceMessage → TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage",
         &fromQueue<&TQueue::receivedMonsterCyclopediaRaceMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedMonsterCyclopediaNewDetailsMessage → "
         "TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage",
         &fromQueue<&TQueue::receivedMonsterCyclopediaNewDetailsMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedMonsterCyclopediaBonusEffectsMessage → "
         "TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage",
         &fromQueue<&TQueue::receivedMonsterCyclopediaBonusEffectsMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedCyclopediaMapDataMessage → TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage",
         &fromQueue<&TQueue::receivedCyclopediaMapDataMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedCyclopediaCharacterInfoMessage → "
         "TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage",
         &fromQueue<&TQueue::receivedCyclopediaCharacterInfoMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedDeadMessage → TCyclopediaProtocolMessageHandler::handleDeadMessage",
         &fromQueue<&TQueue::receivedDeadMessage, &cyclopedia::TCyclopediaProtocolMessageHandler::handleDeadMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedCyclopediaStaticHouseDataMessage → "
         "TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage",
         &fromQueue<&TQueue::receivedCyclopediaStaticHouseDataMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedCyclopediaCurrentHouseDataMessage → "
         "TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage",
         &fromQueue<&TQueue::receivedCyclopediaCurrentHouseDataMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedCyclopediaHouseActionResultMessage → "
         "TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage",
         &fromQueue<&TQueue::receivedCyclopediaHouseActionResultMessage,
                    &cyclopedia::TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage,
                    &TTestSession::getCyclopediaProtocolMessageHandler>},
        {"receivedBestiaryTrackerMessage → TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage",
         &fromQueue<&TQueue::receivedBestiaryTrackerMessage,
                    &cyclopedia::TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage,
                    &TTestSession::getBestiaryTrackerProtocolMessageHandler>},
        {"receivedBossTrackingMessage → TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage",
         &fromQueue<&TQueue::receivedBossTrackingMessage, &TBossHandler::handleBossTrackingMessage,
                    &TTestSession::getBossBestiaryProtocolMessageHandler>},
        {"receivedBosstiaryHighlightMessage → TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage",
         &fromQueue<&TQueue::receivedBosstiaryHighlightMessage, &TBossHandler::handleBosstiaryHighlightMessage,
                    &TTestSession::getBossBestiaryProtocolMessageHandler>},
        {"receivedBosstiaryStaticDataMessage → TBossBestiaryProtocolMessageHandler::handleBosstiaryStaticDataMessage",
         &fromQueue<&TQueue::receivedBosstiaryStaticDataMessage, &TBossHandler::handleBosstiaryStaticDataMessage,
                    &TTestSession::getBossBestiaryProtocolMessageHandler>},
        {"receivedBosstiaryMessage → TBossBestiaryProtocolMessageHandler::handleBosstiaryMessage",
         &fromQueue<&TQueue::receivedBosstiaryMessage, &TBossHandler::handleBosstiaryMessage,
                    &TTestSession::getBossBestiaryProtocolMessageHandler>},
        {"receivedBossSlotsMessage → TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage",
         &fromQueue<&TQueue::receivedBossSlotsMessage, &TBossHandler::handleBossSlotsMessage,
                    &TTestSession::getBossBestiaryProtocolMessageHandler>},
        {"receivedShowMessageDialogMessage → TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage",
         &fromQueue<&TQueue::receivedShowMessageDialogMessage, &TBossHandler::handleShowMessageDialogMessage,
                    &TTestSession::getBossBestiaryProtocolMessageHandler>},
        {"receivedScreenshotEventMessage → TScreenshotProtocolMessageHandler::handleScreenshotEventMessage",
         &fromQueue<&TQueue::receivedScreenshotEventMessage, &TScreenshotHandler::handleScreenshotEventMessage,
                    &TTestSession::getScreenshotProtocolMessageHandler>},
        {"receivedGraphicalEffectsMessage → TEffectProtocolMessageHandler::handleGraphicalEffectsMessage",
         &fromQueue<&TQueue::receivedGraphicalEffectsMessage,
                    &effects::TEffectProtocolMessageHandler::handleGraphicalEffectsMessage,
                    &TTestSession::getEffectProtocolMessageHandler>},
        {"receivedRemoveGraphicalEffectMessage → TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage",
         &fromQueue<&TQueue::receivedRemoveGraphicalEffectMessage,
                    &effects::TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage,
                    &TTestSession::getEffectProtocolMessageHandler>},
        {"receivedMessageMessage → TRuleViolationProtocolMessageHandler::handleMessageMessage",
         &fromQueue<&TQueue::receivedMessageMessage, &TRuleViolationHandler::handleMessageMessage,
                    &TTestSession::getRuleViolationProtocolMessageHandler>},
        {"receivedTextForReportMessage → TRuleViolationProtocolMessageHandler::handleTextForReportMessage",
         &fromQueue<&TQueue::receivedTextForReportMessage, &TRuleViolationHandler::handleTextForReportMessage,
                    &TTestSession::getRuleViolationProtocolMessageHandler>},
        {"receivedEditTextMessage → TEditTextProtocolMessageHandler::handleEditTextMessage",
         &fromQueue<&TQueue::receivedEditTextMessage, &TEditTextHandler::handleEditTextMessage,
                    &TTestSession::getEditTextProtocolMessageHandler>},
        {"receivedEditListMessage → TEditTextProtocolMessageHandler::handleEditListMessage",
         &fromQueue<&TQueue::receivedEditListMessage, &TEditTextHandler::handleEditListMessage,
                    &TTestSession::getEditTextProtocolMessageHandler>},
        {"receivedEditGuildMessageMessage → TEditTextProtocolMessageHandler::handleEditGuildMessageMessage",
         &fromQueue<&TQueue::receivedEditGuildMessageMessage, &TEditTextHandler::handleEditGuildMessageMessage,
                    &TTestSession::getEditTextProtocolMessageHandler>},
        {"receivedBugReportsAllowedMessage → TBugReportProtocolMessageHandler::handleBugReportsAllowedMessage",
         &fromQueue<&TQueue::receivedBugReportsAllowedMessage, &TBugReportHandler::handleBugReportsAllowedMessage,
                    &TTestSession::getBugReportProtocolMessageHandler>},
        {"receivedTalkMessage → TChatProtocolMessageHandler::handleTalkMessage",
         &fromQueue<&TQueue::receivedTalkMessage, &TChatHandler::handleTalkMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedMessageMessage → TChatProtocolMessageHandler::handleMessageMessage",
         &fromQueue<&TQueue::receivedMessageMessage, &TChatHandler::handleMessageMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedOpenChannelMessage → TChatProtocolMessageHandler::handleOpenChannelMessage",
         &fromQueue<&TQueue::receivedOpenChannelMessage, &TChatHandler::handleOpenChannelMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedOpenOwnChannelMessage → TChatProtocolMessageHandler::handleOpenOwnChannelMessage",
         &fromQueue<&TQueue::receivedOpenOwnChannelMessage, &TChatHandler::handleOpenOwnChannelMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedCloseChannelMessage → TChatProtocolMessageHandler::handleCloseChannelMessage",
         &fromQueue<&TQueue::receivedCloseChannelMessage, &TChatHandler::handleCloseChannelMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedChannelsMessage → TChatProtocolMessageHandler::handleChannelsMessage",
         &fromQueue<&TQueue::receivedChannelsMessage, &TChatHandler::handleChannelsMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedPrivateChannelMessage → TChatProtocolMessageHandler::handlePrivateChannelMessage",
         &fromQueue<&TQueue::receivedPrivateChannelMessage, &TChatHandler::handlePrivateChannelMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedChannelEventMessage → TChatProtocolMessageHandler::handleChannelEventMessage",
         &fromQueue<&TQueue::receivedChannelEventMessage, &TChatHandler::handleChannelEventMessage,
                    &TTestSession::getChatProtocolMessageHandler>},
        {"receivedSetInventoryMessage → TContainerProtocolMessageHandler::handleSetInventoryMessage",
         &fromQueue<&TQueue::receivedSetInventoryMessage, &TContainerHandler::handleSetInventoryMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedDeleteInventoryMessage → TContainerProtocolMessageHandler::handleDeleteInventoryMessage",
         &fromQueue<&TQueue::receivedDeleteInventoryMessage, &TContainerHandler::handleDeleteInventoryMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedPlayerInventoryMessage → TContainerProtocolMessageHandler::handlePlayerInventoryMessage",
         &fromQueue<&TQueue::receivedPlayerInventoryMessage, &TContainerHandler::handlePlayerInventoryMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedContainerMessage → TContainerProtocolMessageHandler::handleContainerMessage",
         &fromQueue<&TQueue::receivedContainerMessage, &TContainerHandler::handleContainerMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedCloseContainerMessage → TContainerProtocolMessageHandler::handleCloseContainerMessage",
         &fromQueue<&TQueue::receivedCloseContainerMessage, &TContainerHandler::handleCloseContainerMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedChangeInContainerMessage → TContainerProtocolMessageHandler::handleChangeInContainerMessage",
         &fromQueue<&TQueue::receivedChangeInContainerMessage, &TContainerHandler::handleChangeInContainerMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedDeleteInContainerMessage → TContainerProtocolMessageHandler::handleDeleteInContainerMessage",
         &fromQueue<&TQueue::receivedDeleteInContainerMessage, &TContainerHandler::handleDeleteInContainerMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedCreateInContainerMessage → TContainerProtocolMessageHandler::handleCreateInContainerMessage",
         &fromQueue<&TQueue::receivedCreateInContainerMessage, &TContainerHandler::handleCreateInContainerMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedObjectInfoMessage → TContainerProtocolMessageHandler::handleObjectInfoMessage",
         &fromQueue<&TQueue::receivedObjectInfoMessage, &TContainerHandler::handleObjectInfoMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedStashMessage → TContainerProtocolMessageHandler::handleStashMessage",
         &fromQueue<&TQueue::receivedStashMessage, &TContainerHandler::handleStashMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedShowMessageDialogMessage → TContainerProtocolMessageHandler::handleShowMessageDialogMessage",
         &fromQueue<&TQueue::receivedShowMessageDialogMessage, &TContainerHandler::handleShowMessageDialogMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedSpecialContainersAvailableMessage → "
         "TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage",
         &fromQueue<&TQueue::receivedSpecialContainersAvailableMessage,
                    &TContainerHandler::handleSpecialContainersAvailableMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedDepotSearchResultMessage → TContainerProtocolMessageHandler::handleDepotSearchResultMessage",
         &fromQueue<&TQueue::receivedDepotSearchResultMessage, &TContainerHandler::handleDepotSearchResultMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedDepotSearchDetailListMessage → TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage",
         &fromQueue<&TQueue::receivedDepotSearchDetailListMessage,
                    &TContainerHandler::handleDepotSearchDetailListMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedCloseDepotSearchMessage → TContainerProtocolMessageHandler::handleCloseDepotSearchMessage",
         &fromQueue<&TQueue::receivedCloseDepotSearchMessage, &TContainerHandler::handleCloseDepotSearchMessage,
                    &TTestSession::getContainerProtocolMessageHandler>},
        {"receivedLoginSuccessMessage → TNewsProtocolMessageHandler::handleLoginSuccessMessage",
         &fromQueue<&TQueue::receivedLoginSuccessMessage, &news::TNewsProtocolMessageHandler::handleLoginSuccessMessage,
                    &TTestSession::getNewsProtocolMessageHandler>},
        {"receivedShowGameNewsMessage → TNewsProtocolMessageHandler::handleShowGameNewsMessage",
         &fromQueue<&TQueue::receivedShowGameNewsMessage, &news::TNewsProtocolMessageHandler::handleShowGameNewsMessage,
                    &TTestSession::getNewsProtocolMessageHandler>},
        {"receivedSkillWheelMessage → TSkillWheelProtocolMessageHandler::handleSkillWheelMessage",
         &fromQueue<&TQueue::receivedSkillWheelMessage, &TSkillWheelHandler::handleSkillWheelMessage,
                    &TTestSession::getSkillWheelProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage, &TSkillWheelHandler::handleResourceBalanceMessage,
                    &TTestSession::getSkillWheelProtocolMessageHandler>},
        {"receivedGemAtelierGemRevealedMessage → TSkillWheelProtocolMessageHandler::handleGemAtelierGemRevealedMessage",
         &fromQueue<&TQueue::receivedGemAtelierGemRevealedMessage,
                    &TSkillWheelHandler::handleGemAtelierGemRevealedMessage,
                    &TTestSession::getSkillWheelProtocolMessageHandler>},
        {"receivedQuestLogMessage → TQuestLogProtocolMessageHandler::handleQuestLogMessage",
         &fromQueue<&TQueue::receivedQuestLogMessage, &TQuestLogHandler::handleQuestLogMessage,
                    &TTestSession::getQuestLogProtocolMessageHandler>},
        {"receivedQuestLineMessage → TQuestLogProtocolMessageHandler::handleQuestLineMessage",
         &fromQueue<&TQueue::receivedQuestLineMessage, &TQuestLogHandler::handleQuestLineMessage,
                    &TTestSession::getQuestLogProtocolMessageHandler>},
        {"receivedTrackedQuestflagsMessage → TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage",
         &fromQueue<&TQueue::receivedTrackedQuestflagsMessage, &TQuestLogHandler::handleTrackedQuestflagsMessage,
                    &TTestSession::getQuestLogProtocolMessageHandler>},
        {"receivedBuddyDataMessage → TVipProtocolMessageHandler::handleBuddyData",
         &fromQueue<&TQueue::receivedBuddyDataMessage, &TVipHandler::handleBuddyData,
                    &TTestSession::getVipProtocolMessageHandler>},
        {"receivedBuddyStatusChangeMessage → TVipProtocolMessageHandler::handleBuddyStatusChange",
         &fromQueue<&TQueue::receivedBuddyStatusChangeMessage, &TVipHandler::handleBuddyStatusChange,
                    &TTestSession::getVipProtocolMessageHandler>},
        {"receivedBuddyGroupDataMessage → TVipProtocolMessageHandler::handleBuddyGroupData",
         &fromQueue<&TQueue::receivedBuddyGroupDataMessage, &TVipHandler::handleBuddyGroupData,
                    &TTestSession::getVipProtocolMessageHandler>},
        {"receivedFriendSystemDataMessage → TFriendsProtocolMessageHandler::handleFriendSystemDataMessage",
         &fromQueue<&TQueue::receivedFriendSystemDataMessage, &TFriendsHandler::handleFriendSystemDataMessage,
                    &TTestSession::getFriendsProtocolMessageHandler>},
        {"receivedHighscoresMessage → THighscoresProtocolMessageHandler::handleHighscoresMessage",
         &fromQueue<&TQueue::receivedHighscoresMessage, &THighscoresHandler::handleHighscoresMessage,
                    &TTestSession::getHighscoresProtocolMessageHandler>},
        {"receivedTeamFinderTeamLeaderMessage → TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage",
         &fromQueue<&TQueue::receivedTeamFinderTeamLeaderMessage,
                    &TTeamFinderHandler::handleTeamFinderTeamLeaderMessage,
                    &TTestSession::getTeamFinderProtocolMessageHandler>},
        {"receivedTeamFinderTeamMemberMessage → TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage",
         &fromQueue<&TQueue::receivedTeamFinderTeamMemberMessage,
                    &TTeamFinderHandler::handleTeamFinderTeamMemberMessage,
                    &TTestSession::getTeamFinderProtocolMessageHandler>},
        {"receivedExivaSuppressedMessage → TExivaOptionsProtocolMessageHandler::handleExivaSuppressedMessage",
         &fromQueue<&TQueue::receivedExivaSuppressedMessage, &TExivaHandler::handleExivaSuppressedMessage,
                    &TTestSession::getExivaOptionsProtocolMessageHandler>},
        {"receivedUpdateExivaOptionsMessage → TExivaOptionsProtocolMessageHandler::handleUpdateExivaOptionsMessage",
         &fromQueue<&TQueue::receivedUpdateExivaOptionsMessage, &TExivaHandler::handleUpdateExivaOptionsMessage,
                    &TTestSession::getExivaOptionsProtocolMessageHandler>},
        {"receivedPreyTimeLeftMessage → TPreyProtocolMessageHandler::handlePreyTimeLeftMessage",
         &fromQueue<&TQueue::receivedPreyTimeLeftMessage, &TPreyHandler::handlePreyTimeLeftMessage,
                    &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedPreyDataMessage → TPreyProtocolMessageHandler::handlePreyDataMessage",
         &fromQueue<&TQueue::receivedPreyDataMessage, &TPreyHandler::handlePreyDataMessage,
                    &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedPreyPricesMessage → TPreyProtocolMessageHandler::handlePreyPricesMessage",
         &fromQueue<&TQueue::receivedPreyPricesMessage, &TPreyHandler::handlePreyPricesMessage,
                    &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TPreyProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage, &TPreyHandler::handleResourceBalanceMessage,
                    &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedShowMessageDialogMessage → TPreyProtocolMessageHandler::handleShowMessageDialogMessage",
         &fromQueue<&TQueue::receivedShowMessageDialogMessage, &TPreyHandler::handleShowMessageDialogMessage,
                    &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedPreyHuntingTaskDataMessage → TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage",
         &fromQueue<&TQueue::receivedPreyHuntingTaskDataMessage, &TPreyHandler::handlePreyHuntingTaskDataMessage,
                    &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedPreyHuntingTaskBaseDataMessage → TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage",
         &fromQueue<&TQueue::receivedPreyHuntingTaskBaseDataMessage,
                    &TPreyHandler::handlePreyHuntingTaskBaseDataMessage, &TTestSession::getPreyProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TExaltationProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage, &TExaltationHandler::handleResourceBalanceMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedExaltationBaseDataMessage → TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage",
         &fromQueue<&TQueue::receivedExaltationBaseDataMessage, &TExaltationHandler::handleExaltationBaseDataMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedCloseExaltationDialogMessage → TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage",
         &fromQueue<&TQueue::receivedCloseExaltationDialogMessage,
                    &TExaltationHandler::handleCloseExaltationDialogMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedExaltationDialogRefreshMessage → "
         "TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage",
         &fromQueue<&TQueue::receivedExaltationDialogRefreshMessage,
                    &TExaltationHandler::handleExaltationDialogRefreshMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedExaltationHistoryMessage → TExaltationProtocolMessageHandler::handleExaltationHistoryMessage",
         &fromQueue<&TQueue::receivedExaltationHistoryMessage, &TExaltationHandler::handleExaltationHistoryMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedExaltationResultMessage → TExaltationProtocolMessageHandler::handleExaltationResultMessage",
         &fromQueue<&TQueue::receivedExaltationResultMessage, &TExaltationHandler::handleExaltationResultMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedShowMessageDialogMessage → TExaltationProtocolMessageHandler::handleShowMessageDialogMessage",
         &fromQueue<&TQueue::receivedShowMessageDialogMessage, &TExaltationHandler::handleShowMessageDialogMessage,
                    &TTestSession::getExaltationProtocolMessageHandler>},
        {"receivedMarketEnterMessage → TMarketProtocolMessageHandler::handleMarketEnterMessage",
         &fromQueue<&TQueue::receivedMarketEnterMessage,
                    &market::TMarketProtocolMessageHandler::handleMarketEnterMessage,
                    &TTestSession::getMarketProtocolMessageHandler>},
        {"receivedMarketLeaveMessage → TMarketProtocolMessageHandler::handleMarketLeaveMessage",
         &fromQueue<&TQueue::receivedMarketLeaveMessage,
                    &market::TMarketProtocolMessageHandler::handleMarketLeaveMessage,
                    &TTestSession::getMarketProtocolMessageHandler>},
        {"receivedMarketDetailMessage → TMarketProtocolMessageHandler::handleMarketDetailMessage",
         &fromQueue<&TQueue::receivedMarketDetailMessage,
                    &market::TMarketProtocolMessageHandler::handleMarketDetailMessage,
                    &TTestSession::getMarketProtocolMessageHandler>},
        {"receivedMarketBrowseMessage → TMarketProtocolMessageHandler::handleMarketBrowseMessage",
         &fromQueue<&TQueue::receivedMarketBrowseMessage,
                    &market::TMarketProtocolMessageHandler::handleMarketBrowseMessage,
                    &TTestSession::getMarketProtocolMessageHandler>},
        {"receivedMessageMessage → TMarketProtocolMessageHandler::handleMessageMessage",
         &fromQueue<&TQueue::receivedMessageMessage, &market::TMarketProtocolMessageHandler::handleMessageMessage,
                    &TTestSession::getMarketProtocolMessageHandler>},
        {"receivedNPCOfferMessage → TNPCTradeProtocolMessageHandler::handleNPCOfferMessage",
         &fromQueue<&TQueue::receivedNPCOfferMessage, &trade::TNPCTradeProtocolMessageHandler::handleNPCOfferMessage,
                    &TTestSession::getNPCTradeProtocolMessageHandler>},
        {"receivedPlayerGoodsMessage → TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage",
         &fromQueue<&TQueue::receivedPlayerGoodsMessage,
                    &trade::TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage,
                    &TTestSession::getNPCTradeProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage,
                    &trade::TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage,
                    &TTestSession::getNPCTradeProtocolMessageHandler>},
        {"receivedCloseNPCTradeMessage → TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage",
         &fromQueue<&TQueue::receivedCloseNPCTradeMessage,
                    &trade::TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage,
                    &TTestSession::getNPCTradeProtocolMessageHandler>},
        {"receivedDeadMessage → TNPCTradeProtocolMessageHandler::handleDeadMessage",
         &fromQueue<&TQueue::receivedDeadMessage, &trade::TNPCTradeProtocolMessageHandler::handleDeadMessage,
                    &TTestSession::getNPCTradeProtocolMessageHandler>},
        {"receivedCharacterTradeConfigurationMessage → "
         "TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage",
         &fromQueue<&TQueue::receivedCharacterTradeConfigurationMessage,
                    &trade::TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage,
                    &TTestSession::getCharacterTradeProtocolMessageHandler>},
        {"receivedOwnOfferMessage → TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage",
         &fromQueue<&TQueue::receivedOwnOfferMessage, &trade::TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage,
                    &TTestSession::getPlayerTradeProtocolMessageHandler>},
        {"receivedCounterOfferMessage → TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage",
         &fromQueue<&TQueue::receivedCounterOfferMessage,
                    &trade::TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage,
                    &TTestSession::getPlayerTradeProtocolMessageHandler>},
        {"receivedCloseTradeMessage → TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage",
         &fromQueue<&TQueue::receivedCloseTradeMessage,
                    &trade::TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage,
                    &TTestSession::getPlayerTradeProtocolMessageHandler>},
        {"receivedLoginSuccessMessage → TStoreProtocolMessageHandler::handleLoginSuccessMessage",
         &fromQueue<&TQueue::receivedLoginSuccessMessage,
                    &store::TStoreProtocolMessageHandler::handleLoginSuccessMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedStoreCategoriesMessage → TStoreProtocolMessageHandler::handleStoreCategoriesMessage",
         &fromQueue<&TQueue::receivedStoreCategoriesMessage,
                    &store::TStoreProtocolMessageHandler::handleStoreCategoriesMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedStoreOffersMessage → TStoreProtocolMessageHandler::handleStoreOffersMessage",
         &fromQueue<&TQueue::receivedStoreOffersMessage, &store::TStoreProtocolMessageHandler::handleStoreOffersMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedRequestPurchaseDataMessage → TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage",
         &fromQueue<&TQueue::receivedRequestPurchaseDataMessage,
                    &store::TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedCreditBalanceMessage → TStoreProtocolMessageHandler::handleCreditBalanceMessage",
         &fromQueue<&TQueue::receivedCreditBalanceMessage,
                    &store::TStoreProtocolMessageHandler::handleCreditBalanceMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedUpdatingShopBalanceMessage → TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage",
         &fromQueue<&TQueue::receivedUpdatingShopBalanceMessage,
                    &store::TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedTransactionHistoryMessage → TStoreProtocolMessageHandler::handleTransactionHistoryMessage",
         &fromQueue<&TQueue::receivedTransactionHistoryMessage,
                    &store::TStoreProtocolMessageHandler::handleTransactionHistoryMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedStoreSuccessMessage → TStoreProtocolMessageHandler::handleStoreSuccessMessage",
         &fromQueue<&TQueue::receivedStoreSuccessMessage,
                    &store::TStoreProtocolMessageHandler::handleStoreSuccessMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedStoreErrorMessage → TStoreProtocolMessageHandler::handleStoreErrorMessage",
         &fromQueue<&TQueue::receivedStoreErrorMessage, &store::TStoreProtocolMessageHandler::handleStoreErrorMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedSetStoreButtonDeeplinkMessage → TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage",
         &fromQueue<&TQueue::receivedSetStoreButtonDeeplinkMessage,
                    &store::TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedStoreButtonIndicatorsMessage → TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage",
         &fromQueue<&TQueue::receivedStoreButtonIndicatorsMessage,
                    &store::TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedOfferDescriptionMessage → TStoreProtocolMessageHandler::handleOfferDescriptionMessage",
         &fromQueue<&TQueue::receivedOfferDescriptionMessage,
                    &store::TStoreProtocolMessageHandler::handleOfferDescriptionMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedTransactionDetailsMessage → TStoreProtocolMessageHandler::handleTransactionDetailsMessage",
         &fromQueue<&TQueue::receivedTransactionDetailsMessage,
                    &store::TStoreProtocolMessageHandler::handleTransactionDetailsMessage,
                    &TTestSession::getStoreProtocolMessageHandler>},
        {"receivedUpdateManagedContainersMessage → "
         "TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage",
         &fromQueue<&TQueue::receivedUpdateManagedContainersMessage,
                    &quickloot::TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage,
                    &TTestSession::getManagedContainersProtocolMessageHandler>},
        {"receivedImbuingDialogRefreshMessage → TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage",
         &fromQueue<&TQueue::receivedImbuingDialogRefreshMessage, &TImbuingHandler::handleImbuingDialogRefreshMessage,
                    &TTestSession::getImbuingProtocolMessageHandler>},
        {"receivedShowMessageDialogMessage → TImbuingProtocolMessageHandler::handleShowMessageDialogMessage",
         &fromQueue<&TQueue::receivedShowMessageDialogMessage, &TImbuingHandler::handleShowMessageDialogMessage,
                    &TTestSession::getImbuingProtocolMessageHandler>},
        {"receivedCloseImbuingDialogMessage → TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage",
         &fromQueue<&TQueue::receivedCloseImbuingDialogMessage, &TImbuingHandler::handleCloseImbuingDialogMessage,
                    &TTestSession::getImbuingProtocolMessageHandler>},
        {"receivedDeadMessage → TImbuingProtocolMessageHandler::handleDeadMessage",
         &fromQueue<&TQueue::receivedDeadMessage, &TImbuingHandler::handleDeadMessage,
                    &TTestSession::getImbuingProtocolMessageHandler>},
        {"receivedImbuementDurationsMessage → TImbuingProtocolMessageHandler::handleImbuementDurationsMessage",
         &fromQueue<&TQueue::receivedImbuementDurationsMessage, &TImbuingHandler::handleImbuementDurationsMessage,
                    &TTestSession::getImbuingProtocolMessageHandler>},
        {"receivedRestingAreaStateMessage → TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage",
         &fromQueue<&TQueue::receivedRestingAreaStateMessage, &TDailyRewardHandler::handleRestingAreaStateMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedOpenRewardWallMessage → TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage",
         &fromQueue<&TQueue::receivedOpenRewardWallMessage, &TDailyRewardHandler::handleOpenRewardWallMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedCloseRewardWallMessage → TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage",
         &fromQueue<&TQueue::receivedCloseRewardWallMessage, &TDailyRewardHandler::handleCloseRewardWallMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedResourceBalanceMessage → TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage",
         &fromQueue<&TQueue::receivedResourceBalanceMessage, &TDailyRewardHandler::handleResourceBalanceMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedDailyRewardBasicMessage → TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage",
         &fromQueue<&TQueue::receivedDailyRewardBasicMessage, &TDailyRewardHandler::handleDailyRewardBasicMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedDailyRewardHistoryMessage → TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage",
         &fromQueue<&TQueue::receivedDailyRewardHistoryMessage, &TDailyRewardHandler::handleDailyRewardHistoryMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedDailyRewardCollectionStateMessage → "
         "TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage",
         &fromQueue<&TQueue::receivedDailyRewardCollectionStateMessage,
                    &TDailyRewardHandler::handleDailyRewardCollectionStateMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
        {"receivedShowMessageDialogMessage → TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage",
         &fromQueue<&TQueue::receivedShowMessageDialogMessage, &TDailyRewardHandler::handleShowMessageDialogMessage,
                    &TTestSession::getDailyRewardProtocolMessageHandler>},
    };
    // The reference stays valid because the map has static storage. It also means each call yields
    // the same object, which the test relies on when it compares an iterator from one call with
    // end() from another; iterators of two different maps must not be compared.
    return checks;
}

// Checks the session's labels and the table against each other in both directions. Each label the
// session reports must have a check, each check found must really disconnect something, and the
// final count shows whether a check was left over. With checks for A, B and C, a session labelling
// A and B ends with 2 against 3 and fails; one labelling A, B, C and D fails on D, while the count
// still agrees at 3. The failures are non-fatal, so a single run lists every broken route.
TEST(SessionRouting, EveryLabelledRouteReachesItsSlot)
{
    // Declared before the session, so it is destroyed after this function's handle on the session
    // has been released. Keep that order when adding locals, since the session is made from these
    // services.
    test::TSessionServices services;
    // A session of this test's own is needed because the checks take its connections apart. By the
    // end of the loop the routes that were probed no longer exist, so the session is of no further
    // use for sending messages through them.
    const auto pSession = services.makeSession();
    // Has to stand before the rows are read and the routes probed, so that whatever initialize()
    // connects is part of what is judged. The meta information comes from the shared test helper;
    // nothing in this test depends on its values.
    pSession->initialize(test::makeMetaInfo());

    // The session keeps several lists of rows, and this picks the one for signal connections. What
    // comes back are labels, which are plain text and prove nothing by themselves about a
    // connection; they serve here as keys to the checks that do. Nothing in the loop initializes
    // the session again, so the list is read as it stood after set-up.
    const auto& made = pSession->madeRows(ESessionRowList::SignalConnections);
    // Counts the labels for which a check was found, not the checks that passed. It has the
    // unsigned type of size() so that the comparison at the end is between equal types.
    std::size_t checked = 0;
    // The walk goes over what the session reports and not over the table. That way a route newly
    // added to the session is noticed even though nobody wrote a check for it. The opposite case,
    // a check without a route, cannot be seen from inside this loop and is left to the count after
    // it.
    for (const char* pLabel : made) {
        // The copy into a std::string makes the search and the lookup work on the characters;
        // comparing the `const char*` values would compare addresses. The marker is looked for
        // anywhere in the label, and a label that carries it is passed over before the lookup.
        // Such a route needs no entry in the table and does not add to the count, and an entry
        // made for it would leave the final count one short.
        const std::string label(pLabel);
        // The one-shot end of the login ramp-up disconnects itself; the game
        // state tests follow it through the queue.
        if (label.find("(one-shot)") != std::string::npos)
            continue;
        // find() is used because it leaves the table as it is and reports an unknown label through
        // end(). The match has to be exact: a label with a different arrow, a missing space or
        // another spelling of the slot counts as unknown, even where the route behind it is right.
        const auto found = routeChecks().find(label);
        // This test has to come before `found->second` is used, since an end iterator must not be
        // dereferenced.
        if (found == routeChecks().end()) {
            // The message carries the label, which is the text to copy as the key of the new table
            // entry. ADD_FAILURE marks the test as failed without leaving the function, so the
            // remaining labels are still checked and several missing entries show up in one run.
            ADD_FAILURE() << "no check for the route " << label;
            // Skips both the call and the count. The label has already been reported, and counting
            // it could hide a stale check: with checks for A and B and a session labelling A and
            // C, counting C would give 2 against 2, while leaving it out gives 1 against 2.
            continue;
        }
        // Calls the fromQueue or toQueue instance stored for the label, which removes the
        // connection as it tests for it. Each label is therefore good for one check: if the
        // session listed the same label twice, the second call would find nothing left to
        // disconnect and fail here. The label is streamed in because the expression text is the
        // same for every route and would not tell which one broke.
        EXPECT_TRUE(found->second(*pSession)) << label;
        // Reached whether or not the expectation held, because EXPECT_TRUE does not leave the
        // loop. A route that is labelled but not connected thus gives one failure above and does
        // not also upset the count, which stays reserved for checks that no label asks for.
        ++checked;
    }
    // A check whose route the session no longer labels is stale.
    EXPECT_EQ(checked, routeChecks().size());
}

// A message dialog of the server reaches the one dialog its kind belongs to.
TEST(SessionRouting, EachMessageDialogKindReachesTheDialogItBelongsTo)
{
    // Services and session are made anew for this test. It needs the routes whole, as it sends
    // real messages through them, whereas the routing test above leaves its session with those
    // routes disconnected.
    test::TSessionServices services;
    // One session serves all the rows below. The handlers are not reset between two dialog kinds,
    // only the log of events is, so whatever a handler remembers from one row is still there in
    // the next.
    const auto pSession = services.makeSession();
    // Runs before the observers are attached, so signals emitted during set-up find no observer
    // and leave nothing in the log.
    pSession->initialize(test::makeMetaInfo());

    // The common log of all observers, one entry for each reaction. Keeping them in a single list
    // is what lets the test see a reaction of the wrong dialog, not just the lack of the right
    // one. The observers hold it by reference, so it has to outlive their connections; it is
    // declared before the context object and is therefore destroyed after it.
    std::vector<std::string> events;
    // Serves as the receiver for the lambdas below, which have no object of their own. Qt drops a
    // connection when its context object dies. As this object is declared after the session and
    // the log, it goes first when the test ends, so a signal sent while the session is torn down
    // can no longer reach a lambda that would write to a destroyed vector.
    QObject context;
    // Turns the shown text into the tail of a log entry, so that every observer writes it in the
    // same form: "Said" becomes ": Said". The entries then prove that the text of the server
    // arrived, and not merely that some dialog was asked for. The expected strings in the table
    // repeat this form, so the separator must be changed in both places.
    const auto text = [](const QString& t) { return ": " + t.toStdString(); };
    // Listens to the outgoing request of the imbuing handler, which is the point where the handler
    // asks for a dialog to be shown, so no dialog has to exist in the test. Six of the kinds below
    // are expected here, the clearing kinds among them, and each should leave "imbuing dialog:
    // Said". The prefix is the test's own word for the target and comes from nowhere in the
    // handler.
    QObject::connect(pSession->getImbuingProtocolMessageHandler().get(), &TImbuingHandler::requestShowResultDialog,
                     &context, [&](const QString& t) { events.push_back("imbuing dialog" + text(t)); });
    // The same for the prey handler, whose two kinds, the plain message and the error, arrive
    // through one signal. The log does not tell these two apart; it is the row being run that says
    // which kind was sent.
    QObject::connect(pSession->getPreyProtocolMessageHandler().get(), &TPreyHandler::requestShowMessageDialog, &context,
                     [&](const QString& t) { events.push_back("prey dialog" + text(t)); });
    // The container handler is watched at two exits. This one is its direct request for the stash
    // message box, expected for MESSAGE_RETRIEVE_ERROR; the game actions it publishes are recorded
    // further down. Watching both means that a kind which took the other exit, or both, would show
    // up as a wrong log.
    QObject::connect(pSession->getContainerProtocolMessageHandler().get(),
                     &TContainerHandler::requestShowStashMessageDialog, &context,
                     [&](const QString& t) { events.push_back("stash message box" + text(t)); });
    // One recorder for the handlers that answer by publishing a game action instead of emitting a
    // signal of their own. It does not note which handler the action came from; the type of the
    // action is what identifies the dialog. It captures by reference, so the copies that the four
    // connections hold all write to the same log.
    const auto recordAction = [&](const std::shared_ptr<input::IGameAction>& pAction) {
        // The type is written as its decimal number, and the helper that builds the expected
        // strings does the same. Both sides have to use the same form: an action whose type has
        // the number 7 is logged as "action 7", and a failure therefore shows numbers that must be
        // looked up in EGameActionType.
        std::string event = "action " + std::to_string(pAction->type());
        // Only actions of the message dialog type, or types derived from it, carry a text. For
        // other actions the cast gives a null pointer and the entry stays as the bare number,
        // which is what the row for the capacity warning expects. If that warning ever came as a
        // message dialog action, its text would be added here and the row would fail.
        if (const auto pDialog = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(pAction))
            event += text(pDialog->getText());
        // Appended for every action, without any filter on the type. An action nobody expected is
        // as much a finding as a missing one, since it makes the log longer than the single entry
        // each row allows.
        events.push_back(event);
    };
    // The second exit of the container handler. Its actions go into the same log as the stash
    // request, so the comparison covers the two together.
    QObject::connect(pSession->getContainerProtocolMessageHandler().get(), &TContainerHandler::publishGameAction,
                     &context, recordAction);
    // The daily reward handler has no text signal watched in this test; its answer is expected as
    // an action of the type ShowDailyRewardMessageDialog that carries the text.
    QObject::connect(pSession->getDailyRewardProtocolMessageHandler().get(), &TDailyRewardHandler::publishGameAction,
                     &context, recordAction);
    // The exaltation handler follows the same pattern with a type of its own. The separate types
    // are what make a mix-up visible: had the daily reward handler answered an exaltation error
    // with its own dialog, the text would be the same but the number different.
    QObject::connect(pSession->getExaltationProtocolMessageHandler().get(), &TExaltationHandler::publishGameAction,
                     &context, recordAction);
    // The last of the four publishers. From here on all observers are in place, so the loop below
    // sees reactions from each of the six handlers that the route table connects to
    // receivedShowMessageDialogMessage.
    QObject::connect(pSession->getBossBestiaryProtocolMessageHandler().get(), &TBossHandler::publishGameAction,
                     &context, recordAction);

    using input::EGameActionType;
    // Builds the expected entry in the form recordAction writes: the number of the type followed
    // by the text part. The default suffix equals the text put into every message below with its
    // separator, so it has to change together with them. The cast is what turns the enumerator
    // into a number for std::to_string. An empty suffix stands for an action without text.
    const auto action = [](EGameActionType type, const char* suffix = ": Said") {
        return "action " + std::to_string(static_cast<int>(type)) + suffix;
    };
    // One row for each message kind with the one log entry it may cause, thirteen in all. The
    // order of the rows has no meaning to the comparison, as the log is emptied before each. To
    // cover another kind, add a row here, and connect an observer above if its handler answers
    // through a signal that is not watched yet.
    const struct
    {
        // Used twice in the loop: it goes into the message as the dialog type, and its name labels
        // the failures of the row.
        pp::EMessageDialogType kind;
        // The complete entry, target and text together, compared as a whole. It is a std::string
        // and not a literal because the rows with game actions are put together at run time by the
        // helper above.
        std::string shownBy;
    } rows[] = {
        {pp::MESSAGE_IMBUMENT_SUCCESS, "imbuing dialog: Said"},
        {pp::MESSAGE_IMBUEMENT_ERROR, "imbuing dialog: Said"},
        {pp::MESSAGE_IMBUEMENT_CHANCE_FAILED, "imbuing dialog: Said"},
        {pp::MESSAGE_IMBUEMENT_STATION_GONE, "imbuing dialog: Said"},
        {pp::MESSAGE_CLEARING_SUCCESS, "imbuing dialog: Said"},
        {pp::MESSAGE_CLEARING_ERROR, "imbuing dialog: Said"},
        {pp::MESSAGE_PREY_MESSAGE, "prey dialog: Said"},
        {pp::MESSAGE_PREY_ERROR, "prey dialog: Said"},
        {pp::MESSAGE_RETRIEVE_ERROR, "stash message box: Said"},
        {pp::MESSAGE_DAILY_REWARDS_DISABLED, action(EGameActionType::ShowDailyRewardMessageDialog)},
        {pp::MESSAGE_EXALTATION_ERROR, action(EGameActionType::ShowExaltationMessageDialog)},
        {pp::MESSAGE_BOSSTIARY_PODIUMRECEIVED, action(EGameActionType::ShowBosstiaryMessageDialog)},
        // The client raises the warning as a game action of its own.
        {pp::MESSAGE_CAPACITY_WARNING, action(EGameActionType::ShowCapacityWarning, "")},
    };
    // Each pass sends one message through the queue and compares the whole log. The expectation in
    // it does not end the test, so a kind that goes astray does not keep the later ones from being
    // checked.
    for (const auto& row : rows) {
        // All rows fail on the same source line, so without this a failure would not say which
        // kind was sent. The trace adds the name of the enumerator, such as MESSAGE_PREY_ERROR, to
        // failures reported until the end of this pass and is then dropped by itself.
        SCOPED_TRACE(pp::EMessageDialogType_Name(row.kind));
        // Emptied just before sending, so the comparison sees only what this message causes.
        // Without it the second row would already compare two entries with one and fail. It also
        // throws away anything recorded before the first row.
        events.clear();
        // A new message for each row, so no field set for one kind carries over to the next. It is
        // held by a shared pointer because it is passed to the queue in that form, and it stays
        // valid for as long as either side still keeps it.
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        // The type and the extension filled in below belong together and have to be set as a pair:
        // the type says what kind of server message this is, the extension holds its content. The
        // names differ, SHOWRESULTDIALOG here and show_message_dialog for the body, so a search
        // for one of them does not find the other.
        pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
        // Creates the extension in the message if it is absent and returns a pointer to it, which
        // also marks it as present. The body remains the property of the message: it must not be
        // deleted, and it may be used only while the message is alive.
        auto* pBody = pMessage->MutableExtension(pp::gameserver_message_show_message_dialog);
        // The field by which the handlers have to tell their own messages from those of others.
        // According to the route table, six handlers are connected to
        // receivedShowMessageDialogMessage: imbuing, prey, container, daily reward, exaltation and
        // boss bestiary. Each of them must therefore pick out its kinds by this value and stay
        // silent on the rest; the signal alone does not separate them.
        pBody->set_dialog_type(row.kind);
        // The text is the same in every row, and the expected strings are written around it.
        // Changing it here means changing the literals in the table and the default suffix of the
        // helper as well.
        pBody->set_text("Said");
        // The message enters where a server message does, so the test covers the queue's signal,
        // the session's connection and the handler's own choice in one go; calling a handler
        // directly would leave out the first two. The log is read right after this call and the
        // test runs no event loop in between, so the reaction has to be complete when the call
        // returns.
        pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);
        // Compares the full log with a list of exactly one entry, which rules out three faults at
        // once. An empty log means that no handler took the message, a different entry means that
        // the wrong one did, and two entries mean that two dialogs would open. For
        // MESSAGE_PREY_ERROR the log has to be just "prey dialog: Said"; an additional "imbuing
        // dialog: Said" makes the row fail although the right dialog was asked for.
        EXPECT_EQ(events, std::vector<std::string>{row.shownBy});
    }
}

} // namespace
} // namespace orvan::game
