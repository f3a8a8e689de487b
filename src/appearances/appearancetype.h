// One drawable kind of thing in the game world (an object, an outfit, an
// effect or a missile): its behaviour flags, frame groups, market data and NPC
// offers, converted once from the appearances file and afterwards only read
// and copied. Market data and offer lists are shared between copies.
#pragma once

#include "appearances/appearancetypespritesinfo.h"
#include "appearances/objectcategory.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace orvan::protobuf::appearances {
class Appearance;
}

namespace orvan::appearances {

enum class EAppearanceKind : std::int32_t {
    Object = 0,
    Outfit = 1,
    Effect = 2,
    Missile = 3,
};

// The client's frame-group keys; the file numbers its groups differently.
enum class EFrameGroup : std::int32_t {
    Initial = 0,
    Idle = 1,
    Moving = 2,
};

struct TAppearanceMarketProperties
{
    // The appearance's name, or the translated "unknown" text.
    QString m_Name;
    EObjectCategory m_Category = EObjectCategory::None;
    std::uint16_t m_ShowAsObjectID = 0;
    std::uint16_t m_MinimumLevel = 0;
    // One vocation number (0 none, 1 to 4) per restriction, in file order.
    std::vector<std::uint8_t> m_Vocations;
};

// What an NPC takes as payment: an object type, or a quest flag shown by name.
using TNpcTradeCurrency = std::variant<std::uint16_t, QString>;

struct TNpcTradeData
{
    // Equal when of the same alternative with equal values; no currency
    // counts as the object type 0.
    static bool isSameCurrency(const std::optional<TNpcTradeCurrency>& a, const std::optional<TNpcTradeCurrency>& b);

    QString m_NpcName;
    // Ascending once offers have been merged.
    QStringList m_Locations;
    // What the NPC asks from players, and what it pays them.
    std::uint32_t m_SalePrice = 0;
    std::uint32_t m_BuyPrice = 0;
    std::optional<TNpcTradeCurrency> m_Currency;
};

using TNpcTradeDataList = std::vector<TNpcTradeData>;

// The program-wide object type ids with a special meaning, taken from the last
// parsed appearances data (0 when absent there).
struct TSpecialMeaningAppearanceIDs
{
    std::uint16_t m_GoldCoinID = 0;
    std::uint16_t m_PlatinumCoinID = 0;
    std::uint16_t m_CrystalCoinID = 0;
    std::uint16_t m_OrvanCoinID = 0;
    std::uint16_t m_StampedLetterID = 0;
    std::uint16_t m_SupplyStashID = 0;
    std::uint16_t m_StandardRewardChestID = 0;
};

const TSpecialMeaningAppearanceIDs& specialMeaningAppearanceIDs();
// Set by the appearances manager while it parses.
void setSpecialMeaningAppearanceIDs(const TSpecialMeaningAppearanceIDs& ids);

class TAppearanceType
{
public:
    using ID = std::uint16_t;
    using TFrameGroups = std::map<EFrameGroup, TAppearanceTypeSpritesInfo>;

    TAppearanceType() = default;
    TAppearanceType(ID id, EAppearanceKind kind);

    // A copy of a frame group's layout. The initial group falls back to the
    // idle group; any other missing group throws std::invalid_argument
    // "invalid frame group requested".
    TAppearanceTypeSpritesInfo frameGroup(EFrameGroup group) const;
    // The same layout without a copy: every instance of the type shares it,
    // and it stays valid while any of them holds it, even past the type.
    std::shared_ptr<const TAppearanceTypeSpritesInfo> frameGroupLayout(EFrameGroup group) const;
    // Replaces a layout stored under the same key.
    void addFrameGroup(EFrameGroup group, TAppearanceTypeSpritesInfo layout);
    // Completes the frame groups and moves the type out, leaving this object
    // default-constructed.
    TAppearanceType finalize();
    // Merges the offer into a stored offer of the same NPC and currency, or
    // appends it.
    void addNpcTradeData(TNpcTradeData offer);

    // Cumulative objects on the market can be stowed in the stash.
    bool isStowable() const { return m_IsCumulative && m_pMarketProperties != nullptr; }

    ID id() const { return m_ID; }
    EAppearanceKind kind() const { return m_Kind; }
    const QString& name() const { return m_Name; }
    const QString& description() const { return m_Description; }
    bool isBank() const { return m_IsBank; }
    std::uint16_t bankWaypoints() const { return m_BankWaypoints; }
    bool isClip() const { return m_IsClip; }
    bool isBottom() const { return m_IsBottom; }
    bool isTop() const { return m_IsTop; }
    bool isContainer() const { return m_IsContainer; }
    bool isCumulative() const { return m_IsCumulative; }
    bool isForceUse() const { return m_IsForceUse; }
    bool isMultiUse() const { return m_IsMultiUse; }
    bool isWritable() const { return m_IsWritable; }
    bool isWritableOnce() const { return m_IsWritableOnce; }
    bool isReportable() const { return m_IsReportable; }
    bool isWrappable() const { return m_IsWrappable; }
    bool isUnwrappable() const { return m_IsUnwrappable; }
    bool isTopEffect() const { return m_IsTopEffect; }
    bool isCorpse() const { return m_IsCorpse; }
    bool isPlayerCorpse() const { return m_IsPlayerCorpse; }
    bool isLiquidPool() const { return m_IsLiquidPool; }
    bool isLiquidContainer() const { return m_IsLiquidContainer; }
    bool isUnpassable() const { return m_IsUnpassable; }
    bool isUnmovable() const { return m_IsUnmovable; }
    bool isUnsight() const { return m_IsUnsight; }
    bool isAvoid() const { return m_IsAvoid; }
    bool hasNoMovementAnimation() const { return m_HasNoMovementAnimation; }
    bool isTakeable() const { return m_IsTakeable; }
    bool isHangable() const { return m_IsHangable; }
    bool isAmmo() const { return m_IsAmmo; }
    // 1 south, 2 east, 0 none.
    std::int32_t hookDirection() const { return m_HookDirection; }
    bool isRotatable() const { return m_IsRotatable; }
    std::uint8_t lightBrightness() const { return m_LightBrightness; }
    // Invalid without a light.
    const QColor& lightColor() const { return m_LightColor; }
    bool isDontHide() const { return m_IsDontHide; }
    bool isTranslucent() const { return m_IsTranslucent; }
    std::uint8_t elevation() const { return m_Elevation; }
    std::int32_t shiftX() const { return m_ShiftX; }
    std::int32_t shiftY() const { return m_ShiftY; }
    bool isLyingObject() const { return m_IsLyingObject; }
    // Invalid without a minimap colour.
    const QColor& minimapColor() const { return m_MinimapColor; }
    // 1100 to 1112, else 0.
    std::int32_t lensHelpID() const { return m_LensHelpID; }
    bool isFullBank() const { return m_IsFullBank; }
    bool isIgnoreLook() const { return m_IsIgnoreLook; }
    const std::optional<std::uint16_t>& clothesSlot() const { return m_ClothesSlot; }
    const std::optional<std::int32_t>& defaultAction() const { return m_DefaultAction; }
    bool isUsable() const { return m_IsUsable; }
    const std::optional<std::uint16_t>& cyclopediaType() const { return m_CyclopediaType; }
    EObjectCategory category() const { return m_Category; }
    std::shared_ptr<const TAppearanceMarketProperties> marketProperties() const { return m_pMarketProperties; }
    std::shared_ptr<const TNpcTradeDataList> npcTradeData() const { return m_pNpcTradeData; }
    const std::optional<std::uint8_t>& upgradeClassification() const { return m_UpgradeClassification; }
    const TFrameGroups& frameGroups() const;
    // The frame groups as they are now, shared: a later change of this type
    // copies them first, so the pointer keeps what it saw. Empty without
    // frame groups.
    std::shared_ptr<const TFrameGroups> sharedFrameGroups() const { return m_pFrameGroups; }
    // Every frame group's layout is opaque (true without frame groups).
    bool isOpaque() const { return m_IsOpaque; }
    const std::optional<std::uint16_t>& formerObjectType() const { return m_FormerObjectType; }
    const std::optional<std::uint16_t>& expireCounterpart() const { return m_ExpireCounterpart; }
    bool isShowOffSocket() const { return m_IsShowOffSocket; }
    bool isWearout() const { return m_IsWearout; }
    bool isExpire() const { return m_IsExpire; }
    bool isExpireStop() const { return m_IsExpireStop; }
    bool isReverseAddonsEast() const { return m_IsReverseAddonsEast; }
    bool isReverseAddonsWest() const { return m_IsReverseAddonsWest; }
    bool isReverseAddonsNorth() const { return m_IsReverseAddonsNorth; }
    bool isReverseAddonsSouth() const { return m_IsReverseAddonsSouth; }
    bool isDecoItemKit() const { return m_IsDecoItemKit; }
    // Gem quality and vocation.
    const std::optional<std::pair<std::uint32_t, std::uint32_t>>& skillWheelGem() const { return m_SkillWheelGem; }

    // What the appearances manager completes after parsing.
    void setExpireCounterpart(std::optional<std::uint16_t> id) { m_ExpireCounterpart = id; }
    void setCategory(EObjectCategory category) { m_Category = category; }
    void setShift(std::int32_t x, std::int32_t y)
    {
        m_ShiftX = x;
        m_ShiftY = y;
    }

private:
    TFrameGroups& mutableFrameGroups();
    // What finalize() completes: the fallback group, an outfit's idle and
    // moving groups.
    void completeFrameGroups();

    friend TAppearanceType createAppearanceType(EAppearanceKind kind,
                                                const orvan::protobuf::appearances::Appearance& appearance,
                                                const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata,
                                                const QString& assetName);

    ID m_ID = 0;
    EAppearanceKind m_Kind = EAppearanceKind::Object;
    QString m_Name;
    QString m_Description;
    bool m_IsBank = false;
    std::uint16_t m_BankWaypoints = 0;
    bool m_IsClip = false;
    bool m_IsBottom = false;
    bool m_IsTop = false;
    bool m_IsContainer = false;
    bool m_IsCumulative = false;
    bool m_IsForceUse = false;
    bool m_IsMultiUse = false;
    bool m_IsWritable = false;
    bool m_IsWritableOnce = false;
    bool m_IsReportable = false;
    bool m_IsWrappable = false;
    bool m_IsUnwrappable = false;
    bool m_IsTopEffect = false;
    bool m_IsCorpse = false;
    bool m_IsPlayerCorpse = false;
    bool m_IsLiquidPool = false;
    bool m_IsLiquidContainer = false;
    bool m_IsUnpassable = false;
    bool m_IsUnmovable = false;
    bool m_IsUnsight = false;
    bool m_IsAvoid = false;
    bool m_HasNoMovementAnimation = false;
    bool m_IsTakeable = false;
    bool m_IsHangable = false;
    bool m_IsAmmo = false;
    std::int32_t m_HookDirection = 0;
    bool m_IsRotatable = false;
    std::uint8_t m_LightBrightness = 0;
    QColor m_LightColor;
    bool m_IsDontHide = false;
    bool m_IsTranslucent = false;
    std::uint8_t m_Elevation = 0;
    std::int32_t m_ShiftX = 0;
    std::int32_t m_ShiftY = 0;
    bool m_IsLyingObject = false;
    QColor m_MinimapColor;
    std::int32_t m_LensHelpID = 0;
    bool m_IsFullBank = false;
    bool m_IsIgnoreLook = false;
    std::optional<std::uint16_t> m_ClothesSlot;
    std::optional<std::int32_t> m_DefaultAction;
    bool m_IsUsable = false;
    std::optional<std::uint16_t> m_CyclopediaType;
    EObjectCategory m_Category = EObjectCategory::None;
    std::shared_ptr<const TAppearanceMarketProperties> m_pMarketProperties;
    std::shared_ptr<TNpcTradeDataList> m_pNpcTradeData;
    std::optional<std::uint8_t> m_UpgradeClassification;
    // Shared between copies of a finished type; copied before a change while
    // shared. Empty stands for no frame groups.
    std::shared_ptr<TFrameGroups> m_pFrameGroups;
    bool m_IsOpaque = false;
    std::optional<std::uint16_t> m_FormerObjectType;
    std::optional<std::uint16_t> m_ExpireCounterpart;
    bool m_IsShowOffSocket = false;
    bool m_IsWearout = false;
    bool m_IsExpire = false;
    bool m_IsExpireStop = false;
    bool m_IsReverseAddonsEast = false;
    bool m_IsReverseAddonsWest = false;
    bool m_IsReverseAddonsNorth = false;
    bool m_IsReverseAddonsSouth = false;
    bool m_IsDecoItemKit = false;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> m_SkillWheelGem;
};

// An appearance type with an optional upgrade tier: the identity of a row in
// list models (id, kind and tier).
struct TUpgradeableAppearanceType
{
    bool operator==(const TUpgradeableAppearanceType& other) const
    {
        return m_Type.id() == other.m_Type.id() && m_Type.kind() == other.m_Type.kind() && m_Tier == other.m_Tier;
    }
    bool operator!=(const TUpgradeableAppearanceType& other) const { return !(*this == other); }

    TAppearanceType m_Type;
    std::optional<std::uint8_t> m_Tier;
};

// Builds the type of one Appearance message of the given kind. Throws
// std::runtime_error "unhandled enum value" for a market vocation outside
// 0 to 4. A frame group that cannot be drawn gets the fallback layout and is
// logged as bad input of the asset named.
TAppearanceType createAppearanceType(EAppearanceKind kind, const orvan::protobuf::appearances::Appearance& appearance,
                                     const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata,
                                     const QString& assetName = QString());

// The type every creature placeholder takes: outfit 99 without sprites.
const TAppearanceType& creaturePlaceholderAppearanceType();

} // namespace orvan::appearances
