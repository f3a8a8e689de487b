// The client's record of one creature the game server told it about: what
// the server sent, and what the client derives for drawing it (directions
// pushed into its outfit and mount, the current step, coloured marks).
#pragma once

#include "coordinates/creaturelookdirection.h"
#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace orvan::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
} // namespace orvan::appearances

namespace orvan::creatures {

class TCreatureMovementTween;

// The protocol's values, kept as they are in 8 bits.
enum ECreatureType : std::uint8_t {
    CREATURE_TYPE_PLAYER = 0,
    CREATURE_TYPE_MONSTER = 1,
    CREATURE_TYPE_NPC = 2,
    CREATURE_TYPE_PLAYERSUMMON = 3,
};

enum EGuildFlag : std::uint8_t {
    GUILD_FLAG_NONE = 0,
    GUILD_FLAG_WAR_ALLY = 1,
    GUILD_FLAG_WAR_ENEMY = 2,
    GUILD_FLAG_WAR_NEUTRAL = 3,
    GUILD_FLAG_MEMBER = 4,
    GUILD_FLAG_OTHER = 5,
};

enum EPartyFlag : std::uint8_t {
    PARTY_FLAG_NONE = 0,
    PARTY_FLAG_LEADER = 1,
    PARTY_FLAG_MEMBER = 2,
    PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF = 3,
    PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF = 4,
    PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE = 5,
    PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE = 6,
    PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_GUILTY = 7,
    PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_GUILTY = 8,
    PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_INNOCENT = 9,
    PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT = 10,
    PARTY_FLAG_OTHER = 11,
};

enum EPlayerKillerFlag : std::uint8_t {
    PLAYER_KILLER_FLAG_NONE = 0,
    PLAYER_KILLER_FLAG_ATTACKER = 1,
    PLAYER_KILLER_FLAG_PARTYMODE = 2,
    PLAYER_KILLER_FLAG_AGGRESSOR = 3,
    PLAYER_KILLER_FLAG_PLAYERKILLER = 4,
    PLAYER_KILLER_FLAG_EXCESSIVE_PLAYERKILLER = 5,
    PLAYER_KILLER_FLAG_REVENGE = 6,
};

enum ENpcSpeechFlag : std::uint8_t {
    NPC_SPEECH_FLAG_NONE = 0,
    NPC_SPEECH_FLAG_NORMAL = 1,
    NPC_SPEECH_FLAG_TRADER = 2,
    NPC_SPEECH_FLAG_QUEST = 3,
    NPC_SPEECH_FLAG_QUESTTRADER = 4,
    NPC_SPEECH_FLAG_TRAVEL = 5,
    NPC_SPEECH_FLAG_SPELL = 6,
    NPC_SPEECH_FLAG_HIRELING = 7,
};

// The protocol goes on to 24; the client's icon table stops at 22.
enum EPlayerIcon : std::uint8_t {
    PLAYERICON_NONE = 0,
    PLAYERICON_BONES_WHITE = 1,
    PLAYERICON_BONES_RED = 2,
    PLAYERICON_BALL_RED = 3,
    PLAYERICON_BALL_GREEN = 4,
    PLAYERICON_BALL_RED_GREEN = 5,
    PLAYERICON_SHIELD_GREEN = 6,
    PLAYERICON_SHIELD_YELLOW = 7,
    PLAYERICON_SHIELD_BLUE = 8,
    PLAYERICON_SHIELD_VIOLET = 9,
    PLAYERICON_SHIELD_RED = 10,
    PLAYERICON_DOVE = 11,
    PLAYERICON_LIGHTNING_VIOLET = 12,
    PLAYERICON_DROP_GREEN = 13,
    PLAYERICON_DROP_BLUE = 14,
    PLAYERICON_FLAME_ORANGE = 15,
    PLAYERICON_ICE_CRYSTAL = 16,
    PLAYERICON_ARROW_UP = 17,
    PLAYERICON_ARROW_DOWN = 18,
    PLAYERICON_EXCLAMATION_MARK = 19,
    PLAYERICON_QUESTION_MARK = 20,
    PLAYERICON_PERCENTAGE = 21,
    PLAYERICON_BLOODSTAIN = 22,
};

enum ECreatureIcon : std::uint8_t {
    CREATUREICON_NONE = 0,
    CREATUREICON_EXPOSE_WEAKNESS = 1,
    CREATUREICON_SAP_STRENGTH = 2,
    CREATUREICON_FORCE_CLOSE_COMBAT = 3,
    CREATUREICON_SINISTER_EMBRACE = 4,
    CREATUREICON_FIENDISH_MONSTER = 5,
};

struct TCreatureLight
{
    std::uint8_t m_Intensity = 0;
    QColor m_Color = QColor(0, 0, 102);
};

// Tag 0 (the variant's index) a player icon, tag 1 a creature icon.
using TCreatureIcon = std::variant<EPlayerIcon, ECreatureIcon>;

struct TCreatureOtherIcon
{
    TCreatureIcon m_Icon;
    // Shown next to the icon.
    std::uint16_t m_Value = 0;
};

class TCreature : public QObject, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

    // Only create() constructs: the placeholder needs a weak pointer back.
    struct TConstructionKey
    {
        explicit TConstructionKey() = default;
    };

public:
    // A creature together with its placeholder instance.
    static std::shared_ptr<TCreature> create(std::uint32_t id);

    TCreature(TConstructionKey, std::uint32_t id);
    TCreature(const TCreature&) = delete;
    TCreature& operator=(const TCreature&) = delete;
    ~TCreature() override;

    // Process-wide display settings, set by the client from its options and
    // configuration; GUI thread only.
    static void setTargetFramesShown(bool shown);
    static bool targetFramesShown();
    static void setPvpFramesShown(bool shown);
    static bool pvpFramesShown();
    static void setTemporaryMarksShown(bool shown);
    static bool temporaryMarksShown();
    // On while a white (hover) target mark is drawn by the mouse highlight
    // instead of by a frame.
    static void setMouseHighlighting(bool on);
    static bool mouseHighlighting();
    // How long a temporary mark stays (1000 ms until set).
    static void setTemporaryMarkDuration(std::int64_t milliseconds);
    static std::int64_t temporaryMarkDuration();

    virtual std::uint32_t id() const;
    virtual bool isOwnCharacter() const;
    // Players keep their name exactly as received; others are capitalised.
    virtual QString displayName() const;
    virtual void setName(const QString& name);
    virtual worldmap::TWorldMapCoordinate position() const;
    virtual void setPosition(qint32 x, qint32 y, qint32 z);
    virtual worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const;
    virtual worldmap::TWorldMapSubfieldCoordinate drawPosition() const;
    virtual std::uint8_t type() const;
    virtual std::uint32_t summonerId() const;
    virtual void setSummonerId(std::uint32_t summonerId);
    // Creature type 0; the own character is isOwnCharacter().
    virtual bool isPlayer() const;
    virtual void setType(std::uint8_t type);
    virtual std::uint8_t guildFlag() const;
    virtual void setGuildFlag(std::uint8_t flag);
    virtual std::uint8_t partyFlag() const;
    virtual void setPartyFlag(std::uint8_t flag);
    virtual std::uint8_t inspectionState() const;
    virtual void setInspectionState(const std::uint8_t& state);
    virtual std::uint8_t playerKillerFlag() const;
    virtual void setPlayerKillerFlag(std::uint8_t flag);
    virtual bool isUnpassable() const;
    virtual void setUnpassable(bool unpassable);
    virtual const TCreatureLight& light() const;
    virtual void setLight(const TCreatureLight& light);
    virtual std::uint8_t lookDirection() const;
    virtual std::uint8_t walkDirection() const;
    virtual void setLookDirection(std::uint8_t direction);
    virtual void setWalkDirection(std::uint8_t direction);
    virtual bool isMounted() const;
    virtual void setMounted(bool mounted);
    virtual std::uint8_t npcSpeechFlag() const;
    virtual void setNpcSpeechFlag(std::uint8_t flag);
    virtual void setHealthPercent(std::uint8_t percent);
    virtual std::uint8_t healthPercent() const;
    virtual float healthFraction() const;
    virtual void setManaPercent(std::uint8_t percent);
    virtual float manaFraction() const;
    virtual bool isMoving() const;
    virtual std::int64_t movementEndTime() const;
    virtual void stopMovement();
    virtual std::uint16_t speed() const;
    virtual void setSpeed(std::uint16_t speed);
    virtual void setInSharedXPDistance(bool inDistance);
    virtual bool isInSharedXPDistance() const;
    virtual std::uint8_t vocation() const;
    virtual void setVocation(std::uint8_t vocation);
    // Once per frame.
    virtual void update(std::int64_t time);
    virtual worldmap::TWorldMapSubfieldExtent movementSubfieldOffset() const;
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> placeholderInstance() const;
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> outfitInstance() const;
    virtual void setOutfitInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfit);
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> mountInstance() const;
    virtual void setMountInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pMount);
    // A step from origin by stepCode (the step codes of the movement tween),
    // drawn from start to end; the elevations are those of the two fields.
    virtual void startMovement(std::int64_t start, std::int64_t end, const worldmap::TWorldMapCoordinate& origin,
                               std::int32_t stepCode, std::int32_t originElevation, std::int32_t destinationElevation);
    virtual std::shared_ptr<TCreatureMovementTween> movementTween() const;
    virtual void setTargetMark(const QColor& color);
    virtual void clearTargetMark();
    virtual void setPvpFrame(const QColor& color);
    virtual void clearPvpFrame();
    virtual void setTemporaryMark(const QColor& color, std::int64_t time);
    virtual bool hasVisibleMarks() const;
    // Target mark, PvP frame, temporary mark: those that are shown.
    virtual std::vector<QColor> markColors() const;
    // The same into a vector the caller keeps, so that a frame reuses it.
    void collectMarkColors(std::vector<QColor>& colors) const;
    // markColors without a white target mark while the mouse highlights it.
    virtual std::vector<QColor> markFrameColors() const;
    virtual bool isDead() const;
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void setOffMap();
    virtual std::uint32_t serialNumber() const;
    virtual void renewSerialNumber();
    virtual void markAsOwnCharacter();
    virtual bool isPartyLeader() const;
    virtual bool isPartyLeaderOrSharingMember() const;
    virtual bool isInOwnParty() const;
    virtual bool hasSharedExperienceActive() const;
    virtual bool isMarkedGuild() const;
    virtual bool hasAllowedPlayerToInspect() const;
    virtual bool wasAskedByPlayerToInspect() const;
    virtual bool allowsPlayerToInspect() const;
    virtual bool asksPlayerToInspect() const;
    virtual void addOtherIcon(const TCreatureIcon& icon, std::uint16_t value);
    virtual const std::vector<TCreatureOtherIcon>& otherIcons() const;
    virtual void clearOtherIcons();

signals:
    void positionWasUpdated(orvan::worldmap::TWorldMapCoordinate position);
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void playerPartyFlagChanged();
    void inspectionStateChanged();

private:
    void pushDirections(bool restart);
    bool targetMarkShown() const;
    bool pvpFrameShown() const;
    bool temporaryMarkShown() const;

    std::uint32_t m_ID = 0;
    bool m_bOwnCharacter = false;
    QString m_Name;
    QString m_CapitalisedName;
    worldmap::TWorldMapCoordinate m_Position;
    std::uint8_t m_Type = CREATURE_TYPE_PLAYER;
    std::uint32_t m_SummonerID = 0;
    std::uint8_t m_GuildFlag = GUILD_FLAG_NONE;
    std::uint8_t m_PartyFlag = PARTY_FLAG_NONE;
    std::uint8_t m_InspectionState = 0;
    std::uint8_t m_PlayerKillerFlag = PLAYER_KILLER_FLAG_NONE;
    bool m_bUnpassable = false;
    TCreatureLight m_Light;
    std::uint8_t m_LookDirection = NORTH;
    std::uint8_t m_WalkDirection = NORTH;
    std::uint8_t m_NpcSpeechFlag = NPC_SPEECH_FLAG_NONE;
    bool m_bMounted = false;
    std::uint16_t m_Speed = 0;
    bool m_bInSharedXPDistance = true;
    std::uint32_t m_SerialNumber = 0;
    std::uint8_t m_Vocation = 0;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pPlaceholderInstance;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pMountInstance;
    std::shared_ptr<TCreatureMovementTween> m_pMovementTween;
    std::uint8_t m_HealthPercent = 100;
    std::uint8_t m_ManaPercent = 100;
    QColor m_TargetMark = QColor(0, 0, 0, 0);
    QColor m_PvpFrame = QColor(0, 0, 0, 0);
    QColor m_TemporaryMark = QColor(0, 0, 0, 0);
    std::int64_t m_TemporaryMarkExpiry = 0;
    bool m_bTemporaryMarkActive = false;
    bool m_bOnMap = false;
    std::vector<TCreatureOtherIcon> m_OtherIcons;
};

} // namespace orvan::creatures
