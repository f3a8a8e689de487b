// What one piece of an object type is worth, for the whole client: the NPC
// prices of its appearance type, the average market price the server reports
// per world, and a price the player typed in; per type the player also picks
// whether the NPC or the market price comes first. From the loot value follow
// a value tier 0..5 and its colour, which frame objects and colour loot texts.
// One storage per client, handed to every session; its player choices are the
// per-character part "itemprices".
#pragma once

#include "config/characterconfigurationbase.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace orvan::appearances {
class TAppearancesManager;
class TAppearanceType;
} // namespace orvan::appearances

namespace orvan::cyclopedia {

enum class EPrimaryLootValueSource : int {
    NPC = 0,
    MARKET = 1,
};

class TItemPriceStorage : public config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using TMarketPrices = QHash<std::uint16_t, std::uint64_t>;
    // Whether the account has premium status; empty counts as no premium.
    using TPremiumQuery = std::function<bool()>;

    static constexpr int valueTierCount = 6;

    TItemPriceStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearances, TPremiumQuery premium = {},
                      QObject* parent = nullptr);
    ~TItemPriceStorage() override;

    // "itemprices".
    QString configurationKey() const override;
    QJsonObject toJson() const override;
    // Replaces the sources and custom prices; malformed members are skipped.
    void fromJson(const QJsonObject& object) override;
    // A file that does not read stays as the player left it.
    bool keepsUnreadableFileInPlace() const override { return true; }

    virtual std::uint32_t getHighestNpcBuyPrice(std::uint16_t id) const;
    virtual std::uint32_t getHighestNpcSalePrice(std::uint16_t id) const;
    // 0 when unknown; asks the server once per world for the prices.
    virtual std::uint64_t getMarketPrice(std::uint16_t id);
    virtual bool setCustomSalePrice(std::uint16_t id, std::uint32_t price);
    virtual std::uint32_t getCustomSalePrice(std::uint16_t id) const;
    virtual std::uint64_t getLootValue(std::uint16_t id);
    virtual std::uint64_t getWasteValue(std::uint16_t id);
    virtual int getValueTier(std::uint16_t id);
    virtual QColor getValueTierColor(int tier) const;
    // "{#rrggbb|text}": the chat's colour markup in the tier's colour.
    virtual QString getValueColoredText(std::uint16_t id, const QString& text);
    virtual bool setPrimaryLootValueSource(std::uint16_t id, EPrimaryLootValueSource source);
    virtual EPrimaryLootValueSource getPrimaryLootValueSource(std::uint16_t id) const;
    virtual void setCurrentWorld(const QString& worldName);
    virtual bool hasMarketPricesForCurrentWorld() const;
    virtual void requestMarketPricesIfMissing();
    // The first map of a world stays for the client's lifetime.
    virtual void setMarketPrices(const TMarketPrices& prices);

    // The tier of a loot value: 0 for 0, then one per decade from 1,000 up
    // to 5 from 1,000,000.
    static int valueTierOf(std::uint64_t lootValue);

    QString currentWorld() const { return m_CurrentWorld; }
    bool hasPremium() const { return m_HasPremium; }
    // Installs the premium query (the session's premium state) and reads it.
    void setPremiumQuery(TPremiumQuery premium);

public slots:
    void onPremiumTimeChanged();

signals:
    void requestMarketStatistics();
    void marketPricesAvailable();

private:
    // The object type, or null for an id the appearances do not know (logged
    // once per id).
    const appearances::TAppearanceType* objectType(std::uint16_t id) const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    TPremiumQuery m_Premium;
    QHash<std::uint16_t, std::uint64_t> m_CustomSalePrices;
    std::map<std::uint16_t, EPrimaryLootValueSource> m_PrimaryLootValueSources;
    std::map<QString, TMarketPrices> m_MarketPricesByWorld;
    QString m_CurrentWorld;
    bool m_HasPremium = false;
    bool m_MarketStatisticsRequested = false;
    mutable std::set<std::uint16_t> m_UnknownTypesLogged;
};

} // namespace orvan::cyclopedia
