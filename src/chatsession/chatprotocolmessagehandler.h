// Turns the game server's chat and text messages into chat lines, texts over
// the map and floating numbers; applies the server's channel list, openings,
// closings and join or leave events. With the white/black list set it drops
// the talk of ignored players before any routing.
#pragma once

#include "chat/chatchannelidentifier.h"
#include "chat/chatmessagemode.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
// Two namespaces named shared meet here, this global one and orvan::shared below. Inside
// orvan::chat a bare shared:: finds orvan::shared first, so the clock has to be written
// ::shared::IClockService.
class IClockService;
}

namespace orvan::shared {
class TOrvanUrlTools;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::creatures {
class TCreature;
}

namespace orvan::cyclopedia {
class TItemPriceStorage;
}

namespace orvan::effects {
class TEffectStorage;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::worldmap {
class TWorldMapCoordinate;
}

namespace orvan::protobuf::protocol {
class GameserverMessageTalk;
class GameserverMessageMessage;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessageCloseChannel;
class GameserverMessageChannels;
class GameserverMessagePrivateChannel;
class GameserverMessageChannelEvent;
} // namespace orvan::protobuf::protocol

namespace orvan::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// The numbers are written out, so a new entry in the middle cannot shift the others. The base type
// is fixed at quint8: a cast from 7 is legal and matches no entry, while 256 wraps to 0 and reads
// as JOIN, so a wider number needs a range check before the cast.
enum class EChannelEvent : quint8 {
    JOIN = 0,
    LEAVE = 1,
    INVITE = 2,
    EXCLUDE = 3,
    PENDING = 4,
};

// Held by shared_ptr in the session's chat parts and made without a QObject parent; a parent would
// be a second owner and delete the object again.
class TChatProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The price storage and the white/black list are not taken here but set later, so the handler
    // has to work while either is empty. The player comes as a weak pointer, which keeps no
    // creature alive.
    TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                std::shared_ptr<TTextStorage> pTextStorage,
                                std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                std::shared_ptr<::shared::IClockService> pClock,
                                std::shared_ptr<config::TClientOptions> pClientOptions,
                                std::shared_ptr<orvan::shared::TOrvanUrlTools> pUrlTools,
                                std::weak_ptr<creatures::TCreature> pPlayer);
    ~TChatProtocolMessageHandler() override;

    // Empty: nothing is filtered.
    virtual void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);
    // Colours the object names of loot texts by value; empty: plain names.
    void setItemPriceStorage(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPrices);

public slots:
    void handleTalkMessage(const orvan::protobuf::protocol::GameserverMessageTalk& message);
    void handleMessageMessage(const orvan::protobuf::protocol::GameserverMessageMessage& message);
    void handleOpenChannelMessage(const orvan::protobuf::protocol::GameserverMessageOpenChannel& message);
    void handleOpenOwnChannelMessage(const orvan::protobuf::protocol::GameserverMessageOpenOwnChannel& message);
    void handleCloseChannelMessage(const orvan::protobuf::protocol::GameserverMessageCloseChannel& message);
    void handleChannelsMessage(const orvan::protobuf::protocol::GameserverMessageChannels& message);
    void handlePrivateChannelMessage(const orvan::protobuf::protocol::GameserverMessagePrivateChannel& message);
    void handleChannelEventMessage(const orvan::protobuf::protocol::GameserverMessageChannelEvent& message);
    void onChatProtocolMessageHandlerOptionsChanged();
    // Connected to the creature storage's playerAdded, so the handler learns of a player who
    // enters after it was built. The pointer is weak and has to be locked before use.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer);

signals:
    // Signal and slot types carry their full namespace because moc records them as text, and a
    // name-based or queued connection looks them up by that text.
    void currentlyAvailableChannels(orvan::chat::TChatChannelIdentifierList ChannelList);
    // publishChatMessageGameActions hands this object to the game action router as a publisher.
    // The action travels as a shared pointer, so a receiver may keep it after the call.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    // A plain copy of settings that does not follow TClientOptions by itself; a changed option
    // counts once it is written here. Untouched, the switches are on except
    // openNewPrivateMessagesInNewTab.
    struct TOptions
    {
        bool showTextualEffects = true;
        bool showOwnSpells = true;
        bool showOthersSpells = true;
        bool showMessages = true;
        bool showPrivateMessages = true;
        bool showBoostedCreatureMessages = true;
        bool showOfflineTrainingMessages = true;
        bool showStoreMessages = true;
        bool showPotionMessages = true;
        bool showHotkeyUsageMessages = true;
        bool showLootMessages = true;
        bool consoleInfoMessages = true;
        bool consoleEventMessages = true;
        bool consoleStatusMessagesOwn = true;
        bool consoleStatusMessagesOfOthers = true;
        bool openNewPrivateMessagesInNewTab = false;
        bool consoleJoinLeaveMessages = true;
        qint32 colorizeLootStyle = 1;
    };

    void talk(const orvan::protobuf::protocol::GameserverMessageTalk& message);
    void serverText(const orvan::protobuf::protocol::GameserverMessageMessage& message);
    void channelEvent(const orvan::protobuf::protocol::GameserverMessageChannelEvent& message);
    bool isFilteredTalk(EChatmessageMode mode, const QString& speaker);
    bool isFilteredChannelManagement(EChatmessageMode mode, const QString& text);
    void mapSpeech(EChatmessageMode mode, const QString& speaker, const QString& text,
                   const worldmap::TWorldMapCoordinate& position);
    void privateMessage(const QString& speaker, const QString& text, quint16 level, bool traded, quint32 statementId);
    bool isHeldBackFromConsole(EChatmessageMode mode) const;
    void consoleLine(EChatmessageMode mode, const QString& text);
    void floatingNumber(const worldmap::TWorldMapCoordinate& position, qint64 value, quint32 colorByte);
    void handleLootMessageForChannelAndStatusMessage(const QString& text);
    bool isOwnName(const QString& name) const;

    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pUrlTools;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPrices;
    // The name is kept as text and no member holds the player creature, so a new player has to
    // bring a new name in here.
    QString m_OwnName;
    TOptions m_Options;
};

} // namespace orvan::chat
