// The QML image providers over the client's icon strips and the pre-rendered
// one-pixel-border images, their registration with the QML engine, and the
// helpers that build the "image://" addresses of single icons.
#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

class QQmlEngine;

namespace orvan::shared {

// Cuts numbered cells out of one strip image; cells are as high as the strip.
class TImagestripImageProvider : public QQuickImageProvider
{
public:
    explicit TImagestripImageProvider(const QImage& strip);
    TImagestripImageProvider(const QImage& strip, std::int32_t cellWidth);
    // The strip of an image file, read whole only when a cell is first
    // asked for: most strips are never shown in a run, and decoded they
    // took 11 MiB. Its size is read now. Cell width 0: square cells.
    TImagestripImageProvider(const QString& path, std::int32_t cellWidth);

    // Cell n of the strip for the id "n"; a red cell for anything else.
    // Safe from the image reader's thread.
    QImage requestImage(const QString& id, QSize* pSize, const QSize& requestedSize) override;

    QImage strip() const;
    QSize stripSize() const { return m_StripSize; }
    QSize cellSize() const { return m_CellSize; }

    // Lets a strip read from its file go once no cell was asked for over
    // the idle period: the cells shown are in the scene graph's cache by
    // then, and a cell asked for later reads the file again. Called now and
    // again with the time (milliseconds of a steady clock); a request counts
    // from the first call that sees it, so the strip goes within one call's
    // interval after the period. A strip given as an image stays. True when
    // it went.
    bool releaseIdleStrip(qint64 nowMilliseconds);
    bool holdsStrip() const;
    static constexpr qint64 idleReleaseMilliseconds = 5000;

private:
    QString m_Path;
    QSize m_StripSize;
    QSize m_CellSize;
    mutable QMutex m_StripMutex;
    mutable QImage m_Strip;
    mutable bool m_bStripRead = false;
    mutable bool m_bStripUsed = false;
    qint64 m_LastUseSeen = 0;
};

// Enlarges the resource image ":" + id to the requested size by repeating its
// outermost ring and its centre, so that QML draws one plain image instead of
// a nine-patch.
class TOptimized1PixelBorderImageProvider : public QQuickImageProvider
{
public:
    TOptimized1PixelBorderImageProvider();

    QImage requestImage(const QString& id, QSize* pSize, const QSize& requestedSize) override;

    // The enlargement itself, for a loaded source.
    static QImage enlarge(const QImage& source, const QSize& requestedSize);
};

// "image://%1/%2": a provider id and a decimal cell number.
extern const QString imageProviderUrlFormat;
// Inventory slot number to the name part of its slot image.
extern const std::map<std::int32_t, QString> inventorySlotImageNames;
// Whole cells of the "spell-icons-20x20" strip, set at registration.
extern std::int32_t numberOfSpellIcons20x20;

// One registered provider: its id, its strip's resource path (empty for the
// border provider) and its fixed cell width (0: square cells).
struct TImageProviderRegistration
{
    const char* m_Id;
    const char* m_Path;
    std::int32_t m_CellWidth;
};
// Every provider, in registration order.
const std::vector<TImageProviderRegistration>& imageProviderRegistrations();

// Loads every strip and hands one provider per id to the engine, which owns
// them from then on. The engine's timer asks the strips every second with
// the clock's time (milliseconds, steady) whether they may go.
void registerImageProviders(
    QQmlEngine& engine, std::function<qint64()> clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    });
// The engine's child that lets idle strips go (releaseIdleStrip), made by
// the first registration.
extern const QString imagestripReleaseTimerName;

QString imageProviderUrl(const QString& providerId, std::uint64_t cell);
QString creatureSummonFlagImageUrl(std::uint8_t flag);
QString creaturePartyFlagImageUrl(std::uint8_t flag);
QString creatureGuildFlagImageUrl(std::uint8_t flag);
QString imagestripImageUrl(const QString& stripId, std::uint8_t value);
QString playerStateFlagImageUrl(std::uint32_t state);
QString spellIconImageUrl(std::uint16_t iconId);
QString spellGroupIconImageUrl(std::uint8_t group);
QString passiveAbilityIconImageUrl(std::uint16_t iconId);
QString skillWheelGemVariantIconImageUrl(std::int32_t gem, std::int32_t domain, std::int32_t kind);
QString skillWheelGemBasicModIconImageUrl(std::int32_t id);
QString skillWheelGemSupremeModIconImageUrl(std::int32_t id);
QString imbuementIconImageUrl(std::uint32_t iconId);
QString friendBadgeIconImageUrl(std::uint32_t badgeId);
QString monsterBonusEffectIconImageUrl(std::uint32_t effect);
QString monsterClassificationIconImageUrl(const QString& className);
QString skillIconImageUrl(std::int32_t skillId);
QString containerSlotGlowingBorderImageUrl(std::int32_t n);
QString containerSlotColorEdgeImageUrl(std::int32_t n);
QString characterTradeCategoryIconImageUrl(std::int32_t category);

// Plain resource paths of single images.
QString inventorySlotImageUrl(std::int32_t slot);
QString bosstiaryCategoryIconPath(std::int32_t category);

} // namespace orvan::shared
