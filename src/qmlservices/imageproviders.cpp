/*
 * Supplies QML with icons cut out of image strips and with bordered images enlarged by tiling, and
 * builds the addresses that ask for them. registerImageProviders adds a provider per table entry
 * to the engine and starts a timer. An image address names a provider and a cell, and the
 * provider's requestImage cuts that cell out. Strips from files are read on first use and dropped
 * by the timer after an idle period; a mutex guards that shared state. Registration has to come
 * before QML asks for such an address, because the engine finds providers by id.
 */
#include "qmlservices/imageproviders.h"

#include "qmlservices/qmlserviceslogging.h"
#include "shared/logging/slotborder.h"

#include <QColor>
#include <QImageReader>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QRect>
#include <QTimer>

#include <cstring>
#include <vector>

namespace orvan::shared {

const QString imageProviderUrlFormat = QStringLiteral("image://%1/%2");
const QString imagestripReleaseTimerName = QStringLiteral("imagestripReleaseTimer");

const std::map<std::int32_t, QString> inventorySlotImageNames = {
    {1, QStringLiteral("head")},  {2, QStringLiteral("neck")},         {3, QStringLiteral("back")},
    {4, QStringLiteral("torso")}, {5, QStringLiteral("right-hand")},   {6, QStringLiteral("left-hand")},
    {7, QStringLiteral("legs")},  {8, QStringLiteral("feet")},         {9, QStringLiteral("finger")},
    {10, QStringLiteral("hip")},  {11, QStringLiteral("store-inbox")},
};

// Stays 0 until registerImageProviders has added the spell icon strip to an engine.
std::int32_t numberOfSpellIcons20x20 = 0;

namespace {

// Named because registerImageProviders recognises the strip by this id when it counts the icons;
// the table and the comparison must use the same text.
constexpr char spellIcons20x20Id[] = "spell-icons-20x20";
constexpr char borderProviderId[] = "optimized1pixelborderimage";
// How often the strips are asked whether they may go: a strip goes at most
// this much after its idle period.
constexpr int idleStripCheckMilliseconds = 1000;

// The placeholder for a cell or image that cannot be delivered, red so that it stands out. An
// empty size gives a null image, on which fill does nothing.
QImage redImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

// Copies the source region over the target region in tiles from the
// target's top-left corner, cutting the last row and column.
void tileImageRegion(const QImage& source, const QRect& sourceRegion, QImage& target, const QRect& targetRegion)
{
    const std::int32_t sw = sourceRegion.width();
    const std::int32_t sh = sourceRegion.height();
    // Also keeps the divisions below from dividing by zero.
    if (sw <= 0 || sh <= 0 || targetRegion.isEmpty())
        return;
    // Counts the whole tiles that fit; the loops run one further to cover the rest. A target 10
    // wide with tiles 4 wide gives nx = 2 and tiles at 0, 4 and 8, the last cut to 2. With a
    // target 8 wide the third tile starts at the edge, is empty after the intersection and is
    // skipped.
    const std::int32_t nx = targetRegion.width() / sw;
    const std::int32_t ny = targetRegion.height() / sh;
    for (std::int32_t i = 0; i <= ny; ++i) {
        for (std::int32_t j = 0; j <= nx; ++j) {
            const QRect tile =
                QRect(targetRegion.left() + j * sw, targetRegion.top() + i * sh, sw, sh).intersected(targetRegion);
            if (tile.isEmpty())
                continue;
            // Copies raw 32-bit pixels, so both images must have 32 bits per pixel and the same
            // format; enlarge sees to both. The intersection cuts tiles only at the right and
            // bottom, so each copy starts at the source region's own corner.
            for (std::int32_t row = 0; row < tile.height(); ++row) {
                const auto* pFrom =
                    reinterpret_cast<const QRgb*>(source.constScanLine(sourceRegion.top() + row)) + sourceRegion.left();
                auto* pTo = reinterpret_cast<QRgb*>(target.scanLine(tile.top() + row)) + tile.left();
                std::memcpy(pTo, pFrom, static_cast<std::size_t>(tile.width()) * sizeof(QRgb));
            }
        }
    }
}

QString cellUrl(const char* pProviderId, std::uint64_t cell)
{
    return imageProviderUrl(QString::fromLatin1(pProviderId), cell);
}

// Keeps the sign in the address: a negative number arrives at requestImage as "-1", is no unsigned
// number there and gives the red placeholder.
QString signedCellUrl(const char* pProviderId, std::int64_t cell)
{
    return imageProviderUrlFormat.arg(QString::fromLatin1(pProviderId)).arg(cell);
}

// Flag n above 0 is cell n - 1; flag 0 has no image.
QString flagCellUrl(const char* pProviderId, std::uint8_t flag)
{
    // The subtraction is done in a wider type; the cast brings it back to one byte. Flag 1 is cell
    // 0, flag 255 cell 254.
    return flag == 0 ? QString() : cellUrl(pProviderId, static_cast<std::uint8_t>(flag - 1U));
}

} // namespace

// Without a width the cells are squares with the strip's height as their side.
TImagestripImageProvider::TImagestripImageProvider(const QImage& strip)
    : TImagestripImageProvider(strip, strip.height())
{
}

// A strip handed over as an image has no path and counts as read, so strip() never goes to a file
// and releaseIdleStrip never drops it.
TImagestripImageProvider::TImagestripImageProvider(const QImage& strip, std::int32_t cellWidth)
    : QQuickImageProvider(QQmlImageProviderBase::Image)
    , m_StripSize(strip.size())
    , m_CellSize(cellWidth, strip.height())
    , m_Strip(strip)
    , m_bStripRead(true)
{
}

// Asks the file only for its size; the pixels wait for the first strip() call. The sizes are set
// once here and stay valid while the strip itself comes and goes.
TImagestripImageProvider::TImagestripImageProvider(const QString& path, std::int32_t cellWidth)
    : QQuickImageProvider(QQmlImageProviderBase::Image)
    , m_Path(path)
{
    // An unreadable file gives an empty size, as an empty strip does.
    QImageReader reader(path);
    m_StripSize = reader.canRead() ? reader.size() : QSize();
    if (!m_StripSize.isValid())
        m_StripSize = QSize();
    // Width 0 stands for square cells: a strip of 240 by 20 gets cells of 20 by 20.
    m_CellSize = QSize(cellWidth > 0 ? cellWidth : m_StripSize.height(), m_StripSize.height());
}

QImage TImagestripImageProvider::strip() const
{
    // Qt may request images from a loader thread while the release timer runs in the engine's
    // thread, so the strip and its flags are touched only under the lock.
    const QMutexLocker lock(&m_StripMutex);
    if (!m_bStripRead) {
        m_Strip = QImage(m_Path);
        // Set even when the file could not be read, so a failed read is not repeated with each
        // request.
        m_bStripRead = true;
        if (m_Strip.size() != m_StripSize)
            qCWarning(lcImageProviders) << "The strip" << m_Path << "reads as" << m_Strip.size() << "instead of"
                                        << m_StripSize;
    }
    // Tells the next releaseIdleStrip call that the strip was needed since the last one.
    m_bStripUsed = true;
    // Returned by value: the pixels are implicitly shared, so a caller can go on copying from its
    // strip after releaseIdleStrip has cleared the member.
    return m_Strip;
}

bool TImagestripImageProvider::releaseIdleStrip(qint64 nowMilliseconds)
{
    const QMutexLocker lock(&m_StripMutex);
    // A strip without a path could not be read again, so it is kept.
    if (m_Path.isEmpty() || !m_bStripRead)
        return false;
    // The idle period starts at the check that sees the use, not at the request. With checks at
    // 1000 and 2000, a request at 1300 is recorded as 2000, and the strip goes at the first later
    // check that lies idleReleaseMilliseconds or more after that.
    if (m_bStripUsed) {
        m_bStripUsed = false;
        m_LastUseSeen = nowMilliseconds;
        return false;
    }
    if (nowMilliseconds - m_LastUseSeen < idleReleaseMilliseconds)
        return false;
    m_Strip = QImage();
    // Makes the next strip() call read the file again.
    m_bStripRead = false;
    qCDebug(lcImageProviders) << "Released the strip" << m_Path << "after a period without requests";
    return true;
}

// Does not mark the strip as used, so asking does not prolong its stay.
bool TImagestripImageProvider::holdsStrip() const
{
    const QMutexLocker lock(&m_StripMutex);
    return !m_Strip.isNull();
}

QImage TImagestripImageProvider::requestImage(const QString& id, QSize* pSize, const QSize&)
{
    bool isNumber = false;
    // Text that is not a decimal number from 0 to 2^32 - 1 clears isNumber and ends in the
    // placeholder.
    const std::uint32_t n = id.toUInt(&isNumber, 10);
    const std::int64_t cellWidth = m_CellSize.width();
    // In 64 bits: a cell number from an address may be up to 2^32 - 1.
    QImage result;
    // The column just past the cell: with cells 20 wide, cell 3 ends at 80 and fits a strip 80
    // wide, while cell 4 ends at 100 and does not.
    const std::int64_t cellEnd = cellWidth * (static_cast<std::int64_t>(n) + 1);
    // The strip is read only for a cell inside it.
    const QImage whole = isNumber && cellEnd <= m_StripSize.width() ? strip() : QImage();
    // Checked again against the pixels really loaded, because the file may read smaller than the
    // size it announced to the constructor.
    if (isNumber && cellEnd <= whole.width())
        result = whole.copy(static_cast<std::int32_t>(n * cellWidth), 0, m_CellSize.width(), m_CellSize.height());
    else
        result = redImage(m_CellSize);
    if (pSize)
        *pSize = result.size();
    return result;
}

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::requestImage(const QString& id, QSize* pSize, const QSize& requestedSize)
{
    // This size serves only the placeholder. enlarge gets the requested size unchanged, since it
    // must still see that no size was asked for.
    QSize target = requestedSize;
    if (target.width() < 3 || target.height() < 3)
        target = QSize(3, 3);
    // The id is a path in the Qt resources without its leading colon.
    QImage source(QStringLiteral(":%1").arg(id));
    if (source.isNull())
        source = redImage(target);
    const QImage result = enlarge(source, requestedSize);
    if (pSize)
        *pSize = result.size();
    return result;
}

// Keeps the one-pixel border sharp at any size: corners are copied once, edges are tiled along
// their length and the inside in both directions. A 5 by 5 source for a 12 by 12 target fills the
// 10 pixels between two corners with tiles of 3, 3, 3 and 1.
QImage TOptimized1PixelBorderImageProvider::enlarge(const QImage& loaded, const QSize& requestedSize)
{
    QSize target = requestedSize;
    if (target.width() < 3 || target.height() < 3)
        target = QSize(3, 3);
    // A missing dimension means the image's own size and overrides the minimum above: 0 by 50
    // gives the loaded size, 2 by 50 gives 3 by 3.
    if (requestedSize.width() < 1 || requestedSize.height() < 1)
        target = loaded.size();
    if (loaded.size() == target)
        return loaded;
    // A source without an inner ring cannot be tiled: it stays as loaded.
    if (loaded.width() < 3 || loaded.height() < 3)
        return loaded;
    // tileImageRegion reads pixels as QRgb, so other depths are converted first; the result takes
    // over the same format.
    const QImage source = loaded.depth() == 32 ? loaded : loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::int32_t w = source.width();
    const std::int32_t h = source.height();
    const std::int32_t tw = target.width();
    const std::int32_t th = target.height();
    QImage result(target, source.format());
    result.fill(Qt::transparent);
    result.setPixel(0, 0, source.pixel(0, 0));
    result.setPixel(0, th - 1, source.pixel(0, h - 1));
    result.setPixel(tw - 1, 0, source.pixel(w - 1, 0));
    result.setPixel(tw - 1, th - 1, source.pixel(w - 1, h - 1));
    tileImageRegion(source, QRect(0, 1, 1, h - 2), result, QRect(0, 1, 1, th - 2));
    tileImageRegion(source, QRect(w - 1, 1, 1, h - 2), result, QRect(tw - 1, 1, 1, th - 2));
    tileImageRegion(source, QRect(1, 0, w - 2, 1), result, QRect(1, 0, tw - 2, 1));
    tileImageRegion(source, QRect(1, h - 1, w - 2, 1), result, QRect(1, th - 1, tw - 2, 1));
    tileImageRegion(source, QRect(1, 1, w - 2, h - 2), result, QRect(1, 1, tw - 2, th - 2));
    return result;
}

// An empty path selects the border provider, any other path a strip; the last number is the cell
// width, 0 for square cells. The table is built at the first call and lives to the end of the
// program, so references to it stay valid.
const std::vector<TImageProviderRegistration>& imageProviderRegistrations()
{
    static const std::vector<TImageProviderRegistration> registrations = {
        {"creaturestateflags-speech", ":/images/creatures/hud/flags/speech.png", 0},
        {"creaturestateflags-summon", ":/images/creatures/hud/flags/summon.png", 0},
        {"creaturestateflags-playerkiller", ":/images/creatures/hud/flags/playerkiller.png", 0},
        {"creaturestateflags-party", ":/images/creatures/hud/flags/party.png", 0},
        {"creaturestateflags-guild", ":/images/creatures/hud/flags/guild.png", 0},
        {"creaturestateflags-otherplayericons", ":/images/creatures/hud/flags/quests.png", 0},
        {"creaturestateflags-othercreatureicons", ":/images/creatures/hud/flags/modifications.png", 0},
        {"playerstate-flags", ":/images/creatures/player-state-flags.png", 0},
        {"playerstate-playerkiller-flags", ":/images/creatures/player-state-playerkiller-flags.png", 0},
        {"playerstate-guildwar-flag", ":/images/creatures/player-state-guildwar-flag.png", 0},
        {"minimap-markers", ":/images/minimap/markers.png", 0},
        {"vip-icons", ":/images/creatures/vip-icons.png", 0},
        {"spellgroup-icons-20x20", ":/images/spells/spellgroup-icons-20x20.png", 0},
        {"premium-icons-20x20", ":/images/premium/premium-icons-20x20.png", 0},
        {"premium-icons-32x32", ":/images/premium/premium-icons-32x32.png", 0},
        {"imbuement-icons", ":/images/imbuing/imbuement-icons.png", 0},
        {"tutorial-mouse-hint-icons", ":/images/tutorial/tutorial-mouse-hint-icons.png", 0},
        {"blessings-icons", ":/images/blessings/blessings-icons.png", 0},
        {"friendbadge-icons", ":images/social/friend-badge-icons.png", 0},
        {spellIcons20x20Id, ":/images/spells/spell-icons-20x20.png", 0},
        {"spell-icons-32x32", ":/images/spells/spell-icons-32x32.png", 0},
        {"passiveability-icons-32x32", ":/images/passiveabilities/passiveability-icons-32x32.png", 0},
        {"action-bar-cooldown", ":/images/spells/action-bar-cooldown.png", 0},
        {"store-button-animation", ":/animations/button-store-animation.png", 106},
        {"purchasecomplete-idle-animation", ":/animations/animation-purchasecomplete-idle.png", 108},
        {"purchasecomplete-pressed-animation", ":/animations/animation-purchasecomplete-pressed.png", 108},
        {"dragonheader-animation", ":/animations/animation-dragonheader.png", 192},
        {"resting-area-bonuses-levels", ":images/dailyreward/icon-restingareabonuseslevels.png", 0},
        {"monster-bonus-effects", ":images/monster-bonus-effects.png", 0},
        {"monster-classifications", ":images/monster-classifications.png", 0},
        {"store-description-icons", ":images/store-icons-inline.png", 0},
        {"map-layers", ":images/automap-indicator-maplayers.png", 14},
        {"skills-icons", ":images/icons-skills.png", 0},
        {"containerslot-glowingborders", ":images/containerslot-glowingborders.png", 0},
        {"containerslot-coloredges", ":images/containerslot-coloredges.png", 0},
        {"charactertrade-categories", ":images/icons-charactertrade-highlights.png", 0},
        {"upgrade-tiers", ":/images/tiers-strip.png", 9},
        {"upgrade-tiers-big", ":/images/tiers-strip-big.png", 18},
        {borderProviderId, "", 0},
        {"icons-skillwheel-mediumperks", ":/images/skillwheel/icons-skillwheel-mediumperks.png", 0},
        {"icons-skillwheel-smallperks", ":/images/skillwheel/icons-skillwheel-smallperks.png", 0},
        {"icons-skillwheel-largeperks", ":/images/skillwheel/icons-skillwheel-largeperks.png", 0},
        {"icons-skillwheel-gemvariants", ":/images/skillwheel/icons-gematelier-gemvariants.png", 0},
        {"icons-skillwheel-sockets", ":/images/skillwheel/icons-skillwheel-sockets.png", 0},
        {"icons-skillwheel-gem-domainaffinity", ":/images/skillwheel/icons-gematelier-domainaffinity.png", 0},
        {"icons-skillwheel-gem-basicmods", ":/images/skillwheel/icons-skillwheel-basicmods.png", 0},
        {"icons-skillwheel-gem-suprememods", ":/images/skillwheel/icons-skillwheel-suprememods.png", 0},
    };
    return registrations;
}

void registerImageProviders(QQmlEngine& engine, std::function<qint64()> clock)
{
    const auto& registrations = imageProviderRegistrations();
    for (const TImageProviderRegistration& registration : registrations) {
        const QString id = QString::fromLatin1(registration.m_Id);
        // Once per engine: a second client over the same engine keeps the
        // first providers.
        if (engine.imageProvider(id) != nullptr)
            continue;
        if (registration.m_Path[0] == '\0') {
            // The engine takes ownership of the provider, here and for the strips below.
            engine.addImageProvider(id, new TOptimized1PixelBorderImageProvider());
            continue;
        }
        auto* pProvider =
            new TImagestripImageProvider(QString::fromLatin1(registration.m_Path), registration.m_CellWidth);
        if (id == QLatin1String(spellIcons20x20Id)) {
            const std::int32_t cellWidth = pProvider->cellSize().width();
            numberOfSpellIcons20x20 = cellWidth == 0 ? 0 : pProvider->stripSize().width() / cellWidth;
        }
        engine.addImageProvider(id, pProvider);
    }
    // One timer per engine, recognised by its object name, so a repeated registration does not
    // start a second one.
    if (engine.findChild<QTimer*>(imagestripReleaseTimerName, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    // Looked up by id at each tick: the engine owns its providers.
    auto* pReleaseTimer = new QTimer(&engine);
    pReleaseTimer->setObjectName(imagestripReleaseTimerName);
    pReleaseTimer->setInterval(idleStripCheckMilliseconds);
    QObject::connect(pReleaseTimer, &QTimer::timeout, &engine, [pEngine = &engine, clock = std::move(clock)] {
        ::shared::runLoggingExceptions(lcImageProviders, "releasing idle image strips", [pEngine, &clock] {
            // One reading of the clock serves all strips of a round.
            const qint64 now = clock();
            for (const TImageProviderRegistration& registration : imageProviderRegistrations()) {
                // The cast gives null for the border provider and for an id without a provider, so
                // only strips are asked.
                if (auto* pStrip = dynamic_cast<TImagestripImageProvider*>(
                        pEngine->imageProvider(QString::fromLatin1(registration.m_Id))))
                    pStrip->releaseIdleStrip(now);
            }
        });
    });
    pReleaseTimer->start();
}

QString imageProviderUrl(const QString& providerId, std::uint64_t cell)
{
    return imageProviderUrlFormat.arg(providerId).arg(cell);
}

QString creatureSummonFlagImageUrl(std::uint8_t flag)
{
    return flagCellUrl("creaturestateflags-summon", flag);
}

QString creaturePartyFlagImageUrl(std::uint8_t flag)
{
    return flagCellUrl("creaturestateflags-party", flag);
}

QString creatureGuildFlagImageUrl(std::uint8_t flag)
{
    return flagCellUrl("creaturestateflags-guild", flag);
}

QString imagestripImageUrl(const QString& stripId, std::uint8_t value)
{
    // The flag rule for a strip chosen by the caller: 0 has no image, value 1 is cell 0.
    return value == 0 ? QString() : imageProviderUrl(stripId, static_cast<std::uint8_t>(value - 1U));
}

QString playerStateFlagImageUrl(std::uint32_t state)
{
    // States from 100 on continue at cell 28: 100 becomes 28 and 101 becomes 29, while states
    // below 100 are their own cell number.
    return cellUrl("playerstate-flags", state < 100 ? state : state - 72U);
}

QString spellIconImageUrl(std::uint16_t iconId)
{
    return cellUrl("spell-icons-32x32", iconId);
}

QString spellGroupIconImageUrl(std::uint8_t group)
{
    return flagCellUrl("spellgroup-icons-20x20", group);
}

QString passiveAbilityIconImageUrl(std::uint16_t iconId)
{
    return cellUrl("passiveability-icons-32x32", iconId);
}

QString skillWheelGemVariantIconImageUrl(std::int32_t gem, std::int32_t domain, std::int32_t kind)
{
    // The strip is ordered by kind, then domain, then gem: gem 2, domain 1, kind 1 is 2 + 3 + 12 =
    // cell 17. Numbers stay distinct only for gem 0 to 2 and domain 0 to 3. The LL factors make
    // the sum 64 bits wide, so large arguments do not overflow.
    return signedCellUrl("icons-skillwheel-gemvariants", static_cast<std::int64_t>(gem) + 3LL * domain + 12LL * kind);
}

QString skillWheelGemBasicModIconImageUrl(std::int32_t id)
{
    return signedCellUrl("icons-skillwheel-gem-basicmods", id);
}

QString skillWheelGemSupremeModIconImageUrl(std::int32_t id)
{
    return signedCellUrl("icons-skillwheel-gem-suprememods", id);
}

QString imbuementIconImageUrl(std::uint32_t iconId)
{
    return cellUrl("imbuement-icons", iconId);
}

QString friendBadgeIconImageUrl(std::uint32_t badgeId)
{
    // Badges count from 1. Badge 0 wraps to 4294967295, a cell far past the end of the strip.
    return cellUrl("friendbadge-icons", static_cast<std::uint32_t>(badgeId - 1U));
}

QString monsterBonusEffectIconImageUrl(std::uint32_t effect)
{
    // Only the low byte selects the cell, so 256 gives cell 0.
    return cellUrl("monster-bonus-effects", effect & 0xFFU);
}

QString monsterClassificationIconImageUrl(const QString& className)
{
    static const std::map<QString, std::int32_t> classifications = {
        {QStringLiteral("Amphibic"), 1},
        {QStringLiteral("Aquatic"), 2},
        {QStringLiteral("Bird"), 3},
        {QStringLiteral("Construct"), 4},
        {QStringLiteral("Demon"), 5},
        {QStringLiteral("Dragon"), 6},
        {QStringLiteral("Elemental"), 7},
        {QStringLiteral("Fey"), 8},
        {QStringLiteral("Giant"), 9},
        {QStringLiteral("Human"), 10},
        {QStringLiteral("Humanoid"), 11},
        {QStringLiteral("Insect"), 12},
        {QStringLiteral("Lycanthrope"), 13},
        {QStringLiteral("Magical"), 14},
        {QStringLiteral("Mammal"), 15},
        {QStringLiteral("Plant"), 16},
        {QStringLiteral("Reptile"), 17},
        {QStringLiteral("Slime"), 18},
        {QStringLiteral("Undead"), 19},
        {QStringLiteral("Vermin"), 20},
        {QStringLiteral("Extra Dimensional"), 21},
    };
    // The name must match exactly, including case; an unknown class gets cell 0, which no listed
    // class uses.
    const auto found = classifications.find(className);
    return signedCellUrl("monster-classifications", found == classifications.end() ? 0 : found->second);
}

QString skillIconImageUrl(std::int32_t skillId)
{
    return signedCellUrl("skills-icons", skillId);
}

QString containerSlotGlowingBorderImageUrl(std::int32_t n)
{
    // Borders count from 1. Widened before the subtraction so that the smallest 32-bit number does
    // not overflow; n = 0 gives -1 and so the placeholder.
    return signedCellUrl("containerslot-glowingborders", static_cast<std::int64_t>(n) - 1);
}

QString containerSlotColorEdgeImageUrl(std::int32_t n)
{
    return signedCellUrl("containerslot-coloredges", static_cast<std::int64_t>(n) - 1);
}

QString characterTradeCategoryIconImageUrl(std::int32_t category)
{
    return signedCellUrl("charactertrade-categories", category);
}

QString inventorySlotImageUrl(std::int32_t slot)
{
    // Gives a plain path and not a provider address: slot 1 is /images/inventory-head.png, and a
    // slot outside 1 to 11 gives an empty string.
    const auto found = inventorySlotImageNames.find(slot);
    return found == inventorySlotImageNames.end() ? QString()
                                                  : QStringLiteral("/images/inventory-%1.png").arg(found->second);
}

QString bosstiaryCategoryIconPath(std::int32_t category)
{
    // Categories 0 to 2 have an icon each; for any other number callers get an empty string.
    switch (category) {
    case 0:
        return QStringLiteral("/images/icon-bosstiary-bane.png");
    case 1:
        return QStringLiteral("/images/icon-bosstiary-archfoe.png");
    case 2:
        return QStringLiteral("/images/icon-bosstiary-nemesis.png");
    default:
        return QString();
    }
}

} // namespace orvan::shared
