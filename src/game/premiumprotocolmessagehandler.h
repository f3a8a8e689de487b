// Premium advantages as QML shows them (a text and an icon per feature, and
// the premium panel's "expires in n days" message), and the handler of the
// server's premium messages: the feature list goes out as a signal, the
// premium state of the basic player data to the premium-time storage.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvan::protobuf::protocol {
class GameserverMessagePremiumTrigger;
class GameserverMessagePlayerDataBasic;
} // namespace orvan::protobuf::protocol

namespace orvan::game {

class TPremiumTimeStorage;

enum class EPremiumFeature : std::uint8_t {
    Areas = 0,
    OfflineTraining = 1,
    Spells = 2,
    TravelByBoat = 3,
    Mounts = 4,
    Outfits = 5,
    XpBoost = 6,
    DeathPenalty = 7,
    Market = 8,
    House = 9,
    LargeVipList = 10,
    Depot = 11,
    PrivateChat = 12,
    Promotion = 13,
    // The renew-premium slot: the premium panel's own message goes here.
    RenewPremium = 14,
    Arena = 15,
    PreySlots = 16,
    Imbuing = 17,
    DailyReward = 18,
    Analysers = 19,
    AllQuests = 20,
    NoLoginQueue = 21,
    PowerfulSummons = 22,
    GuildManagement = 23,
    OutfitAddons = 24,
    PremiumOnlyWorlds = 25,
    RegenerateFaster = 26,
    LoyaltySystem = 27,
    TrackMoreItems = 28,
    MoreSoulPoints = 29,
    MoreVipGroups = 30,
    TrackMoreQuests = 31,
    RefinedQuickLoot = 32,
    MoreCharms = 33,
    Stash = 34,
    PartyList = 35,
    SecondaryBattleLists = 36,
    PreyHuntingTaskSlots = 37,
    UseTeamFinder = 38,
    UseSkillWheel = 39,
};

class TPremiumMessage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    // A number above 39 gets an empty text.
    TPremiumMessage(std::uint8_t feature, bool largeIcons, QObject* pParent = nullptr);
    ~TPremiumMessage() override;

    // One message per feature 0 to 39 except 14 (39 entries).
    static std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>> createPremiumFeatureMessages(bool largeIcons);

    virtual EPremiumFeature feature() const;
    virtual QString message() const;
    virtual QString imageUrl() const;

private:
    EPremiumFeature m_Feature;
    QString m_Message;
    QString m_ImageUrl;
};

// "Premium time expires in n days"; the premium panel writes m_Days.
class TPremiumMessageRenewPremium : public TPremiumMessage
{
    Q_OBJECT

public:
    TPremiumMessageRenewPremium(std::uint8_t feature, bool largeIcons, QObject* pParent = nullptr);
    ~TPremiumMessageRenewPremium() override;

    QString message() const override;

    std::int32_t m_Days = 0;
};

class TPremiumProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPremiumProtocolMessageHandler(QObject* pParent = nullptr);
    ~TPremiumProtocolMessageHandler() override;

    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);

    // The queue's receivers (connected by member pointer; plain members, so
    // that the messages stay forward-declared) catch at their border: a
    // failure is logged with the message kind and nothing is emitted.
    virtual void handlePremiumTriggerMessage(const orvan::protobuf::protocol::GameserverMessagePremiumTrigger& message);
    // Ignored until a premium-time storage is attached.
    virtual void
    handlePlayerDataBasicMessage(const orvan::protobuf::protocol::GameserverMessagePlayerDataBasic& message);

signals:
    void newPremiumFeatureList(std::vector<orvan::game::EPremiumFeature> features);

private:
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace orvan::game

Q_DECLARE_METATYPE(std::vector<orvan::game::EPremiumFeature>)
