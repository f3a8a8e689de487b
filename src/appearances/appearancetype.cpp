/*
 * Turns one appearance message of the data file into a finished type and holds the operations that
 * build and change such a type. createAppearanceType copies the flags, checks and converts the
 * frame groups, adds market data and merged NPC offers, and ends with finalize, which fills in the
 * groups readers rely on. Frame groups and offer lists sit behind shared pointers and are copied
 * before a change while another holder exists, so copying a type is cheap. The special-meaning ids
 * are shared state of the program, and the gold coin id among them must be set before types with
 * NPC offers are built.
 */
#include "appearances/appearancetype.h"

#include "appearances/appearanceslogging.h"

#include "protobuf/assets/appearances.pb.h"
#include "shared/color/eightbitcolor.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvan::appearances {

namespace pa = ::orvan::protobuf::appearances;

namespace {

// All seven ids start at 0. Types built earlier keep the currencies that were decided with the ids
// of that time, so a later replacement does not reach them.
TSpecialMeaningAppearanceIDs g_SpecialMeaningAppearanceIDs;

// Both ends belong to the range: 1100 and 1112 are kept, while 1099 and 1113 leave the type's
// lens-help id at 0.
constexpr std::int32_t firstLensHelpID = 1100;
constexpr std::int32_t lastLensHelpID = 1112;

// Several groups of one message can land on the same key, for instance an unknown value beside a
// real idle group. addFrameGroup then keeps the last one in message order.
EFrameGroup frameGroupOf(pa::FIXED_FRAME_GROUP fixed)
{
    switch (fixed) {
    case pa::FIXED_FRAME_GROUP_OUTFIT_MOVING:
        return EFrameGroup::Moving;
    case pa::FIXED_FRAME_GROUP_OBJECT_INITIAL:
        return EFrameGroup::Initial;
    case pa::FIXED_FRAME_GROUP_OUTFIT_IDLE:
    default:
        return EFrameGroup::Idle;
    }
}

// The length is passed along, so a zero byte inside the text does not cut it short.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The typed zero selects the object-id alternative of the variant. An absent currency therefore
// equals object type 0 but never a quest flag name, not even an empty one.
TNpcTradeCurrency normalised(const std::optional<TNpcTradeCurrency>& currency)
{
    return currency ? *currency : TNpcTradeCurrency(std::uint16_t{0});
}

// Far beyond what any drawn layout uses (a few directions, add-ons, mounts
// and layers, tens of phases); counts above them are damaged data, which
// would otherwise cost memory and time out of proportion for every reader.
constexpr std::uint32_t maximumPatternExtent = 255;
// The limits themselves still pass: 65535 sprite ids are accepted and 65536 are reported.
constexpr int maximumSpritesPerFrameGroup = 65535;
constexpr int maximumAnimationPhases = 65535;

const char* kindName(EAppearanceKind kind)
{
    switch (kind) {
    case EAppearanceKind::Object:
        return "object";
    case EAppearanceKind::Outfit:
        return "outfit";
    case EAppearanceKind::Effect:
        return "effect";
    case EAppearanceKind::Missile:
    default:
        return "missile";
    }
}

// Why a frame group's counts are out of all proportion; empty when they are not.
QString excessiveCounts(const pa::SpriteInfo& info)
{
    // These counts come straight from the message, before any layout is built from them. That is
    // why this check has to run ahead of createSpritesInfo. An extent of 255 passes, 256 does not.
    const std::uint32_t extents[] = {info.pattern_width(), info.pattern_height(), info.pattern_depth(), info.layers()};
    if (std::any_of(std::begin(extents), std::end(extents),
                    [](std::uint32_t extent) { return extent > maximumPatternExtent; }))
        return QStringLiteral("a pattern of %1 x %2 x %3 x %4, above %5 in a dimension")
            .arg(extents[0])
            .arg(extents[1])
            .arg(extents[2])
            .arg(extents[3])
            .arg(maximumPatternExtent);
    if (info.sprite_id_size() > maximumSpritesPerFrameGroup)
        return QStringLiteral("%1 sprite ids, above %2").arg(info.sprite_id_size()).arg(maximumSpritesPerFrameGroup);
    // A message without an animation reads as one with no phases and passes.
    if (info.animation().sprite_phase_size() > maximumAnimationPhases)
        return QStringLiteral("%1 animation phases, above %2")
            .arg(info.animation().sprite_phase_size())
            .arg(maximumAnimationPhases);
    return {};
}

// Why a built layout cannot be drawn; empty when it can.
QString undrawableLayout(const TAppearanceTypeSpritesInfo& layout)
{
    // A product beyond 64 bits fits no sprite list, not even an empty one.
    const std::uint64_t product = layout.patternProduct();
    // This test must stay ahead of the remainder below, which would otherwise divide by zero.
    if (product == 0)
        return QStringLiteral("a pattern of no sprites");
    // The largest 64-bit value is how the product reports that it did not fit. Without this test
    // an empty sprite list would pass, because 0 leaves no remainder for any divisor.
    if (product == std::numeric_limits<std::uint64_t>::max())
        return QStringLiteral("a pattern beyond 64 bits");
    // With a product of 8, 24 sprites make three whole phases and pass, while 20 leave a remainder
    // of 4 and are reported.
    if (layout.sprites().size() % product != 0)
        return QStringLiteral("%1 sprites do not fill whole phases of %2").arg(layout.sprites().size()).arg(product);
    return {};
}

} // namespace

const TSpecialMeaningAppearanceIDs& specialMeaningAppearanceIDs()
{
    return g_SpecialMeaningAppearanceIDs;
}

// Replaces the whole set, so an id the caller left at its default becomes 0 again. References from
// specialMeaningAppearanceIDs see the new values at once.
void setSpecialMeaningAppearanceIDs(const TSpecialMeaningAppearanceIDs& ids)
{
    g_SpecialMeaningAppearanceIDs = ids;
}

bool TNpcTradeData::isSameCurrency(const std::optional<TNpcTradeCurrency>& a, const std::optional<TNpcTradeCurrency>& b)
{
    return normalised(a) == normalised(b);
}

TAppearanceType::TAppearanceType(ID id, EAppearanceKind kind)
    : m_ID(id)
    , m_Kind(kind)
{
}

// The shared empty map lets callers iterate without a null check. A reference taken here does not
// follow later changes: once mutableFrameGroups has copied the map, it still refers to the old
// one, which lives only as long as another holder keeps it.
const TAppearanceType::TFrameGroups& TAppearanceType::frameGroups() const
{
    static const TFrameGroups none;
    return m_pFrameGroups ? *m_pFrameGroups : none;
}

// Every change of the frame groups has to go through here, or it would show up in other copies of
// the type. Layout pointers from frameGroupLayout count as holders too, so one still in use also
// forces a copy.
TAppearanceType::TFrameGroups& TAppearanceType::mutableFrameGroups()
{
    if (!m_pFrameGroups)
        m_pFrameGroups = std::make_shared<TFrameGroups>();
    else if (m_pFrameGroups.use_count() > 1)
        m_pFrameGroups = std::make_shared<TFrameGroups>(*m_pFrameGroups); // copies share finished groups only
    return *m_pFrameGroups;
}

TAppearanceTypeSpritesInfo TAppearanceType::frameGroup(EFrameGroup group) const
{
    return *frameGroupLayout(group);
}

// The returned pointer refers to one layout but owns the whole map. Holding it keeps all groups of
// the type alive and makes a later change work on a copy.
std::shared_ptr<const TAppearanceTypeSpritesInfo> TAppearanceType::frameGroupLayout(EFrameGroup group) const
{
    if (m_pFrameGroups) {
        auto found = m_pFrameGroups->find(group);
        // An outfit's initial look is its idle look.
        if (found == m_pFrameGroups->end() && group == EFrameGroup::Initial)
            found = m_pFrameGroups->find(EFrameGroup::Idle);
        if (found != m_pFrameGroups->end())
            return std::shared_ptr<const TAppearanceTypeSpritesInfo>(m_pFrameGroups, &found->second);
    }
    // Reached both when the type has no frame groups at all and when the wanted key and its
    // fallback are missing.
    throw std::invalid_argument("invalid frame group requested");
}

void TAppearanceType::addFrameGroup(EFrameGroup group, TAppearanceTypeSpritesInfo layout)
{
    mutableFrameGroups().insert_or_assign(group, std::move(layout));
}

TAppearanceType TAppearanceType::finalize()
{
    // The groups must be completed before the move, since afterwards they belong to the result.
    completeFrameGroups();
    // Moving empties strings and pointers but leaves plain numbers and flags as they were. The
    // assignment that follows is what clears those, so nothing of the old type leaks into a next
    // use.
    TAppearanceType result = std::move(*this);
    *this = TAppearanceType();
    return result;
}

void TAppearanceType::completeFrameGroups()
{
    TFrameGroups& groups = mutableFrameGroups();
    // The fallback goes in only when there is no group at all; a group that holds an empty layout
    // is left alone.
    if (groups.empty())
        groups.emplace(EFrameGroup::Initial, TAppearanceTypeSpritesInfo::fallback());
    // With only an idle group, moving becomes its copy, and the other way round. With neither,
    // looking up moving creates an empty layout that idle then copies, so an outfit without any
    // groups ends with the fallback as initial and empty layouts for the other two.
    if (m_Kind == EAppearanceKind::Outfit) {
        // Reading a missing key creates it with the empty layout, so an
        // outfit always ends with both an idle and a moving group.
        if (groups.count(EFrameGroup::Idle) == 0)
            groups[EFrameGroup::Idle] = groups[EFrameGroup::Moving];
        if (groups.count(EFrameGroup::Moving) == 0)
            groups[EFrameGroup::Moving] = groups[EFrameGroup::Idle];
    }
}

void TAppearanceType::addNpcTradeData(TNpcTradeData offer)
{
    if (!m_pNpcTradeData)
        m_pNpcTradeData = std::make_shared<TNpcTradeDataList>();
    else if (m_pNpcTradeData.use_count() > 1)
        m_pNpcTradeData = std::make_shared<TNpcTradeDataList>(*m_pNpcTradeData); // copies share finished lists only

    // Since offers are only stored through this method, at most one entry exists per NPC and
    // currency, and the search can stop at the first match.
    for (TNpcTradeData& stored : *m_pNpcTradeData) {
        if (stored.m_NpcName != offer.m_NpcName || !TNpcTradeData::isSameCurrency(stored.m_Currency, offer.m_Currency))
            continue;
        for (const QString& location : offer.m_Locations)
            if (!stored.m_Locations.contains(location))
                stored.m_Locations.append(location);
        // Needed because new locations were appended at the end. An offer that never meets a
        // second one keeps its list as it came.
        std::sort(stored.m_Locations.begin(), stored.m_Locations.end());
        // The merged offer keeps the highest price the NPC pays: 10 followed by 12 gives 12.
        stored.m_BuyPrice = std::max(stored.m_BuyPrice, offer.m_BuyPrice);
        // A sale price of 0 stands for no price, so it must not win the minimum. Prices 0, 50, 0
        // and 40 in turn leave 0, 50, 50 and 40.
        if (stored.m_SalePrice == 0)
            stored.m_SalePrice = offer.m_SalePrice;
        else if (offer.m_SalePrice != 0)
            stored.m_SalePrice = std::min(stored.m_SalePrice, offer.m_SalePrice);
        return;
    }
    m_pNpcTradeData->push_back(std::move(offer));
}

namespace {

// The market's view of a type that trades as itself.
std::shared_ptr<TAppearanceMarketProperties> createMarketProperties(const pa::Appearance& appearance)
{
    const pa::AppearanceFlagMarket& market = appearance.flags().market();
    auto pProperties = std::make_shared<TAppearanceMarketProperties>();
    // The replacement text is looked up while parsing and stored, so it stays in the language
    // active then. The type's own name remains empty in that case.
    pProperties->m_Name = appearance.has_name() ? fromUtf8(appearance.name()) : qtTrId("dummy_unknown");
    pProperties->m_Category = static_cast<EObjectCategory>(market.category());
    pProperties->m_ShowAsObjectID = static_cast<std::uint16_t>(market.show_as_object_id());
    pProperties->m_MinimumLevel = static_cast<std::uint16_t>(market.minimum_level());
    pProperties->m_Vocations.reserve(static_cast<std::size_t>(market.restrict_to_vocation_size()));
    for (const int vocation : market.restrict_to_vocation()) {
        // Checked before the value is narrowed to a byte. The exception also leaves
        // createAppearanceType, so no type results from such a message.
        if (vocation < orvan::protobuf::shared::VOCATION_NONE || vocation > orvan::protobuf::shared::VOCATION_DRUID)
            throw std::runtime_error("unhandled enum value");
        pProperties->m_Vocations.push_back(static_cast<std::uint8_t>(vocation));
    }
    return pProperties;
}

// The NPC offers as the flags list them, one per entry, before merging.
std::vector<TNpcTradeData> npcTradeOffers(const pa::AppearanceFlags& flags)
{
    // If this id were not set yet, offers that name gold would keep it as an explicit currency and
    // would not merge with offers of the same NPC that name none.
    const std::uint16_t goldCoinID = specialMeaningAppearanceIDs().m_GoldCoinID;
    std::vector<TNpcTradeData> offers;
    offers.reserve(static_cast<std::size_t>(flags.npcsaledata_size()));
    for (const pa::AppearanceFlagNPC& entry : flags.npcsaledata()) {
        TNpcTradeData offer;
        offer.m_NpcName = fromUtf8(entry.name());
        offer.m_Locations.append(fromUtf8(entry.location()));
        offer.m_SalePrice = entry.sale_price();
        offer.m_BuyPrice = entry.buy_price();
        // An object id takes precedence over a quest flag name. When it is the gold coin, the
        // currency stays empty and the name is not consulted either.
        if (entry.has_currency_object_type_id()) {
            const auto currencyID = static_cast<std::uint16_t>(entry.currency_object_type_id());
            // Gold is what every NPC takes without saying so.
            if (currencyID != goldCoinID)
                offer.m_Currency = TNpcTradeCurrency(currencyID);
        } else if (entry.has_currency_quest_flag_display_name()) {
            offer.m_Currency = TNpcTradeCurrency(fromUtf8(entry.currency_quest_flag_display_name()));
        }
        offers.push_back(std::move(offer));
    }
    return offers;
}

} // namespace

TAppearanceType createAppearanceType(EAppearanceKind kind, const pa::Appearance& appearance,
                                     const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata,
                                     const QString& assetName)
{
    TAppearanceType type(static_cast<TAppearanceType::ID>(appearance.id()), kind);
    // An absent flags message reads as one with no field set.
    const pa::AppearanceFlags& flags = appearance.flags();

    type.m_IsBank = flags.has_bank();
    type.m_BankWaypoints = static_cast<std::uint16_t>(flags.bank().waypoints());
    type.m_IsClip = flags.clip();
    type.m_IsBottom = flags.bottom();
    type.m_IsTop = flags.top();
    type.m_IsContainer = flags.container();
    type.m_IsCumulative = flags.cumulative();
    type.m_IsForceUse = flags.forceuse();
    type.m_IsMultiUse = flags.multiuse();
    // Presence counts for these, whatever the value.
    type.m_IsWritable = flags.has_write();
    type.m_IsWritableOnce = flags.has_write_once();
    type.m_IsReportable = flags.reportable();
    type.m_IsWrappable = flags.has_wrap();
    type.m_IsUnwrappable = flags.has_unwrap();
    type.m_IsTopEffect = flags.topeffect();
    type.m_IsCorpse = flags.corpse();
    type.m_IsPlayerCorpse = flags.player_corpse();
    type.m_IsLiquidPool = flags.liquidpool();
    type.m_IsLiquidContainer = flags.liquidcontainer();
    type.m_IsUnpassable = flags.unpass();
    type.m_IsUnmovable = flags.unmove();
    type.m_IsUnsight = flags.unsight();
    type.m_IsAvoid = flags.avoid();
    type.m_HasNoMovementAnimation = flags.no_movement_animation();
    type.m_IsTakeable = flags.take();
    type.m_IsHangable = flags.hang();
    type.m_IsAmmo = flags.ammo();
    if (flags.has_hook())
        type.m_HookDirection = static_cast<std::int32_t>(flags.hook().direction());
    type.m_IsRotatable = flags.rotate();
    if (flags.has_light()) {
        type.m_LightBrightness = static_cast<std::uint8_t>(flags.light().brightness());
        // The mask keeps the value within the 256 palette entries: 471 becomes 215.
        type.m_LightColor = orvan::shared::createColorFromEightBitRGB(static_cast<int>(flags.light().color() & 0xFF));
    }
    type.m_IsDontHide = flags.dont_hide();
    type.m_IsTranslucent = flags.translucent();
    type.m_Elevation = static_cast<std::uint8_t>(flags.height().elevation());
    type.m_ShiftX = static_cast<std::int32_t>(flags.shift().x());
    type.m_ShiftY = static_cast<std::int32_t>(flags.shift().y());
    type.m_IsLyingObject = flags.lying_object();
    if (flags.has_automap())
        type.m_MinimapColor =
            orvan::shared::createColorFromEightBitRGB(static_cast<int>(flags.automap().color() & 0xFF));
    type.m_IsFullBank = flags.fullbank();
    type.m_IsIgnoreLook = flags.ignore_look();
    // The optional stays empty without the message, which keeps slot 0 distinct from no slot.
    if (flags.has_clothes())
        type.m_ClothesSlot = static_cast<std::uint16_t>(flags.clothes().slot());
    if (flags.has_default_action())
        type.m_DefaultAction = static_cast<std::int32_t>(flags.default_action().action());
    type.m_IsUsable = flags.usable();
    type.m_IsShowOffSocket = flags.show_off_socket();
    type.m_IsWearout = flags.wearout();
    // Both kinds of expiry end in one flag and cannot be told apart afterwards.
    type.m_IsExpire = flags.expire() || flags.clockexpire();
    type.m_IsExpireStop = flags.expirestop();
    type.m_IsReverseAddonsEast = flags.reverse_addons_east();
    type.m_IsReverseAddonsWest = flags.reverse_addons_west();
    type.m_IsReverseAddonsNorth = flags.reverse_addons_north();
    type.m_IsReverseAddonsSouth = flags.reverse_addons_south();
    type.m_IsDecoItemKit = flags.has_deco_item_kit();
    if (flags.has_skillwheel_gem())
        type.m_SkillWheelGem.emplace(flags.skillwheel_gem().gem_quality_id(), flags.skillwheel_gem().vocation_id());
    if (appearance.has_name())
        type.m_Name = fromUtf8(appearance.name());
    if (appearance.has_description())
        type.m_Description = fromUtf8(appearance.description());

    // Starts true so that a type without frame groups counts as opaque; a single layout that is
    // not opaque turns it false for good.
    bool isOpaque = true;
    for (const pa::FrameGroup& group : appearance.frame_group()) {
        // What cannot be drawn is this frame group's loss alone: it is drawn
        // as the fallback and the rest of the file loads.
        QString problem = excessiveCounts(group.sprite_info());
        TAppearanceTypeSpritesInfo layout;
        if (problem.isEmpty()) {
            layout = createSpritesInfo(group.sprite_info(), pMetadata);
            problem = undrawableLayout(layout);
        }
        // A missing sprite_info takes the same path to the fallback but without a log entry.
        if (!problem.isEmpty()) {
            // An absent sprite_info is how a type says it has no pictures.
            if (group.has_sprite_info())
                qCWarning(lcAppearancesManager).noquote()
                    << QStringLiteral("Bad input in the appearances asset '%1': %2 %3, frame group %4: %5; it is "
                                      "drawn as the fallback")
                           .arg(assetName, QString::fromLatin1(kindName(kind)), QString::number(appearance.id()),
                                QString::number(group.id()), problem);
            layout = TAppearanceTypeSpritesInfo::fallback();
        }
        // Read after a possible replacement, so the fallback's own opacity counts, and before the
        // next statement moves the layout away.
        isOpaque = isOpaque && layout.isOpaque();
        type.addFrameGroup(frameGroupOf(group.fixed_frame_group()), std::move(layout));
    }
    type.m_IsOpaque = isOpaque;

    if (flags.has_cyclopediaitem()) {
        type.m_CyclopediaType = static_cast<std::uint16_t>(flags.cyclopediaitem().cyclopedia_type());
        // Provisional: the market block below must come later so that a real market category
        // replaces it.
        type.m_Category = EObjectCategory::Unsorted;
    }

    // A type that trades under another id gets no market properties and hence is not stowable.
    // Type 100 with trade id 100 gets them, type 100 with trade id 200 does not.
    if (flags.has_market() && flags.market().trade_as_object_id() == appearance.id()) {
        type.m_pMarketProperties = createMarketProperties(appearance);
        type.m_Category = type.m_pMarketProperties->m_Category;
    }

    for (TNpcTradeData& offer : npcTradeOffers(flags))
        type.addNpcTradeData(std::move(offer));

    if (flags.has_lenshelp()) {
        const std::uint32_t lensHelp = flags.lenshelp().id();
        if (lensHelp >= firstLensHelpID && lensHelp <= lastLensHelpID)
            type.m_LensHelpID = static_cast<std::int32_t>(lensHelp);
    }
    if (flags.has_changedtoexpire())
        type.m_FormerObjectType = static_cast<std::uint16_t>(flags.changedtoexpire().former_object_typeid());
    if (flags.has_upgradeclassification())
        type.m_UpgradeClassification =
            static_cast<std::uint8_t>(flags.upgradeclassification().upgrade_classification());

    // Has to be the last step, because it moves the contents out of the local type.
    return type.finalize();
}

const TAppearanceType& creaturePlaceholderAppearanceType()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const TAppearanceType placeholder = [] {
        TAppearanceType type(99, EAppearanceKind::Outfit);
        // The empty layout keeps finalize from inserting the fallback picture. Idle and moving
        // then come out empty as well, which leaves nothing to draw in any group.
        type.addFrameGroup(EFrameGroup::Initial, TAppearanceTypeSpritesInfo());
        return type.finalize();
    }();
    return placeholder;
}

} // namespace orvan::appearances
