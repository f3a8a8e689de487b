// Offer descriptions: the placeholder replacement over a small catalogue of
// its own, and the manager's cache between the store handler and the offers.
#include "store/storedescriptionmanager.h"

#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "support/fakegamesession.h"
#include "support/logcapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <stdexcept>

#include <gtest/gtest.h>

namespace orvan::store {
namespace {

// Knows a few placeholder ids; everything else stays untranslated.
class TPlaceholderCatalogue : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        static const QHash<QString, QString> texts{
            {QStringLiteral("store_description_placeholder_coins"), QStringLiteral("%1 coins")},
            {QStringLiteral("store_description_placeholder_bold"), QStringLiteral("<b>bold</b>")},
            {QStringLiteral("store_description_placeholder_nested"), QStringLiteral("{coins|7}")},
            {QStringLiteral("store_description_placeholder_x"), QStringLiteral("[%1]")},
        };
        return texts.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

class StoreDescriptions : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_Catalogue); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Catalogue); }

    TPlaceholderCatalogue m_Catalogue;
};

TEST_F(StoreDescriptions, PlaceholdersAreReplacedOnlyWhereTheCatalogueKnowsThem)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Buy {coins|250} now", "Buy 250 coins now"},
        {"Buy {unknown|250} now", "Buy {unknown|250} now"},
        {"{a b} stays", "{a b} stays"},
        {"{bold}", "<b>bold</b>"},
        // The inserted text is not searched again.
        {"{nested}", "{coins|7}"},
        // Without an argument a %1 of the translation stays.
        {"{coins}", "%1 coins"},
        // The argument ends at the first closing brace.
        {"{x|{y}}", "[{y]}"},
        {"one\ntwo\r\nthree", "one<br/>two\r<br/>three"},
        {"{coins|1}\n{coins|2}", "1 coins<br/>2 coins"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(resolveDescriptionPlaceholders(QString::fromUtf8(entry.text)), QString::fromUtf8(entry.expected))
            << entry.text;
}

TEST_F(StoreDescriptions, TheCacheFollowsTheSessionsHandlerAndKeepsTheLastText)
{
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->storeStorage = std::make_shared<TStoreStorage>();
    pSession->storeProtocolMessageHandler =
        std::make_shared<TStoreProtocolMessageHandler>(pSession->storeStorage, nullptr);
    TStoreDescriptionManager manager;
    QSignalSpy requests(pSession->storeProtocolMessageHandler.get(),
                        &TStoreProtocolMessageHandler::sendGetOfferDescription);
    QSignalSpy loaded(&manager, &TStoreDescriptionManager::offerDescriptionLoaded);

    manager.requestDescription(5);
    EXPECT_EQ(requests.count(), 0);

    manager.setGameSession(pSession);
    manager.requestDescription(5);
    EXPECT_EQ(requests.count(), 1);
    emit pSession->storeProtocolMessageHandler->storeOfferDescriptionReceived(5, QStringLiteral("first"));
    emit pSession->storeProtocolMessageHandler->storeOfferDescriptionReceived(5, QStringLiteral("second"));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.at(1).at(0).value<TOfferID>(), 5u);
    EXPECT_EQ(manager.cachedDescription(5).value_or(QString()), QStringLiteral("second"));

    // A new (empty) session keeps what arrived and hears the old handler no more.
    manager.setGameSession(nullptr);
    emit pSession->storeProtocolMessageHandler->storeOfferDescriptionReceived(6, QStringLiteral("late"));
    EXPECT_FALSE(manager.cachedDescription(6).has_value());
    EXPECT_TRUE(manager.cachedDescription(5).has_value());
    manager.clearCache();
    EXPECT_FALSE(manager.cachedDescription(5).has_value());
}

// A listener that fails on the news does not cost the description: it is
// kept, and the failure is logged under the descriptions' category.
TEST_F(StoreDescriptions, AFailingListenerKeepsTheDescriptionAndIsLogged)
{
    TStoreDescriptionManager manager;
    QObject::connect(&manager, &TStoreDescriptionManager::offerDescriptionLoaded,
                     [](TOfferID) { throw std::runtime_error("listener broke"); });
    orvan::testsupport::TLogCapture log;
    manager.onOfferDescriptionReceived(9, QStringLiteral("kept"));
    EXPECT_EQ(manager.cachedDescription(9).value_or(QString()), QStringLiteral("kept"));
    EXPECT_TRUE(log.contains(QStringLiteral("orvan.store.descriptions")));
    EXPECT_TRUE(log.contains(QStringLiteral("listener broke")));
}

// The client's own catalogue knows the placeholders the stand-in's offers
// use, so a player reads their texts, not the raw names.
TEST(StoreDescriptionsOfTheClientCatalogue, TheStandinsPlaceholdersReadAsText)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(ORVAN_TRANSLATION_FILE))) << ORVAN_TRANSLATION_FILE;
    QCoreApplication::installTranslator(&catalogue);
    EXPECT_EQ(resolveDescriptionPlaceholders(QStringLiteral("{ITEMNAME|Light Rune}: lights a dark cave.\nMore")),
              QStringLiteral("<b>Light Rune</b>: lights a dark cave.<br/>More"));
    EXPECT_EQ(resolveDescriptionPlaceholders(QStringLiteral("Thirty days of {PREMIUM}.")),
              QStringLiteral("Thirty days of premium time."));
    QCoreApplication::removeTranslator(&catalogue);
}

} // namespace
} // namespace orvan::store
