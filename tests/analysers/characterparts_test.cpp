// The five parts through the character configuration manager: a round trip
// of each part's file, mistyped members, and a file that does not read kept
// byte for byte across a save.
#include "analysers/gainwastestorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "analysersfixture.h"
#include "support/characterconfiguration.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace orvan::cyclopedia::test {
namespace {

class CharacterParts : public TAnalysersTest
{
protected:
    QString file(const QString& key) const
    {
        return m_Base.path() + QStringLiteral("/characterdata/7/") + key + QStringLiteral(".json");
    }
    void write(const QString& key, const QByteArray& bytes) const
    {
        QDir().mkpath(m_Base.path() + QStringLiteral("/characterdata/7"));
        QFile out(file(key));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& key) const
    {
        QFile in(file(key));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    std::shared_ptr<config::TCharacterConfigurationManager> manager() const
    {
        return testsupport::makeCharacterConfigurationManager(m_Base.path(), {{}, {}, {}, {}, {}, m_pPrices, {}});
    }

    QTemporaryDir m_Base;
};

TEST_F(CharacterParts, EachPartRoundTripsAndMistypedMembersReadAsDefaults)
{
    struct TCase
    {
        const char* key;
        QJsonObject stored;
        QJsonObject mistyped;
        QJsonObject mistypedRead;
    };
    const TCase cases[] = {
        {"itemprices", {{"customSalePrices", QJsonObject{{"1200", 50}}}, {"primaryLootValueSources", QJsonObject{{"1300", "market"}}}},
         {{"customSalePrices", "x"}, {"primaryLootValueSources", 4}},
         {{"customSalePrices", QJsonObject{}}, {"primaryLootValueSources", QJsonObject{}}}},
        {"gainandwaste",
         {{"gainGaugeVisible", true}, {"wasteGaugeVisible", false}, {"gainGraphVisible", true},
          {"wasteGraphVisible", true}, {"gainGaugeTarget", 2500000}, {"wasteGaugeTarget", 10}},
         {{"gainGaugeTarget", "many"}},
         {{"gainGaugeVisible", false}, {"wasteGaugeVisible", false}, {"gainGraphVisible", false},
          {"wasteGraphVisible", false}, {"gainGaugeTarget", 0}, {"wasteGaugeTarget", 0}}},
        {"xpanalyser",
         {{"desiredExperienceGaugeVisible", false}, {"experienceGaugeTargetValue", 12.5}, {"desiredXPGraphVisible", true},
          {"showBaseXp", true}},
         {{"desiredExperienceGaugeVisible", "no"}, {"experienceGaugeTargetValue", true}},
         {{"desiredExperienceGaugeVisible", true}, {"experienceGaugeTargetValue", 100}, {"desiredXPGraphVisible", true},
          {"showBaseXp", false}}},
    };
    for (const TCase& c : cases) {
        write(c.key, QJsonDocument(c.stored).toJson());
        auto pManager = manager();
        pManager->loadConfigurationForCharacter(7);
        config::ICharacterConfigurationBase* pPart = nullptr;
        for (config::ICharacterConfigurationBase* pCandidate :
             std::initializer_list<config::ICharacterConfigurationBase*>{
                 pManager->itemPriceStorage().get(), pManager->gainWasteStorage().get(),
                 pManager->progressStorage().get(), pManager->impactStorage().get(),
                 pManager->itemTrackingStorage().get()})
            if (pCandidate->configurationKey() == QLatin1String(c.key))
                pPart = pCandidate;
        ASSERT_NE(pPart, nullptr) << c.key;
        EXPECT_EQ(pPart->toJson(), c.stored) << c.key;
        pPart->fromJson(c.mistyped);
        EXPECT_EQ(pPart->toJson(), c.mistypedRead) << c.key;
    }
}

TEST_F(CharacterParts, AFileThatDoesNotReadIsKeptByteForByte)
{
    const QByteArray broken = "{\"trackedItems\": [ {\"objectType\": 5, ";
    for (const char* key : {"itemprices", "itemtracking", "gainandwaste", "impactanalyser", "xpanalyser"})
        write(key, broken);
    auto pManager = manager();
    pManager->loadConfigurationForCharacter(7);
    // A change to every part; the save writes none of the five over.
    pManager->impactStorage()->setDpsGaugeTargetValue(5);
    pManager->progressStorage()->setXPGraphVisible(false);
    pManager->gainWasteStorage()->setGainGaugeTarget(7);
    pManager->itemTrackingStorage()->setAutoTrackAboveValue(9);
    m_pPrices->setCustomSalePrice(1200, 3);
    pManager->saveConfiguration();
    for (const char* key : {"itemprices", "itemtracking", "gainandwaste", "impactanalyser", "xpanalyser"}) {
        EXPECT_EQ(read(key), broken) << key;
        EXPECT_TRUE(QDir(m_Base.path() + "/characterdata/7").entryList({QString(key) + ".json.broken-*"}).isEmpty())
            << key;
    }
    // The other parts are written.
    EXPECT_FALSE(read("sidebars").isEmpty());
}

} // namespace
} // namespace orvan::cyclopedia::test
