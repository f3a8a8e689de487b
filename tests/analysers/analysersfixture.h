// What the analysers' tests share: the generated small set's appearances and
// instance factory, its coins and NPC goods by role, and a price storage
// over them.
#pragma once

#include "analysers/itempricestorage.h"
#include "creatures/appearanceinstancefactory.h"
#include "input/gameaction.h"
#include "support/generatedappearances.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::cyclopedia::test {

inline const QJsonObject& tradeTypes()
{
    // Read from the manifest on the first call and kept, so the returned reference stays valid. A
    // manifest without this member gives an empty object.
    static const QJsonObject types =
        orvan::test::TGeneratedAppearances::instance().manifest().value(QStringLiteral("trade_types")).toObject();
    return types;
}

inline std::uint16_t coin(const char* name)
{
    // A missing JSON value converts to 0, so an unknown name yields type id 0 and no error.
    return static_cast<std::uint16_t>(tradeTypes().value("coins").toObject().value(QLatin1String(name)).toInt());
}

inline std::uint16_t npcGood(const char* role)
{
    return static_cast<std::uint16_t>(tradeTypes().value("npc_goods").toObject().value(QLatin1String(role)).toInt());
}

// An id the generated set does not hold.
inline constexpr std::uint16_t unknownObjectType = 65000;

class TAnalysersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lets signal spies and queued connections copy this type as a signal argument.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        const auto& set = orvan::test::TGeneratedAppearances::instance();
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs on a set that
        // did not load.
        ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
        m_pAppearances = set.manager();
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearances);
        // The callback reads m_Premium at the time of the call, so setPremium() can change the
        // answer without building a new storage.
        m_pPrices = std::make_shared<TItemPriceStorage>(m_pAppearances, [this] { return m_Premium; });
        m_pPrices->setCurrentWorld(QStringLiteral("Aurel"));
    }

    void setPremium(bool premium)
    {
        // The flag changes before the notification, so a storage that asks again during it gets
        // the new value.
        m_Premium = premium;
        m_pPrices->onPremiumTimeChanged();
    }

    std::shared_ptr<appearances::TObjectAppearanceInstance> object(std::uint16_t id) const
    {
        return m_pFactory->createObject(id, {}, {});
    }

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<TItemPriceStorage> m_pPrices;
    bool m_Premium = false;
};

} // namespace orvan::cyclopedia::test
