// The store over a live session on the stand-in: the store button opens it
// on the stand-in's catalogue, its deep-linked category and pictures, a purchase and a coin transfer
// reach the transcript while a transfer above the balance sends nothing,
// the death dialog's store answer opens the store at the next world entry,
// and "get coins" reaches only the website handler.
#include "standinlivesession.h"

#include "config/orvanconfig.h"
#include "dialogs/deathdialogcontroller.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesession.h"
#include "game/playerprotocolmessagehandler.h"
#include "input/gameactionrouter.h"
#include "input/openwebsitegameactionhandler.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"
#include "sprites/spritesheetdecompressor.h"
#include "store/dynamicallyloadedimagemanager.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "storeui/transfercreditsdialogcontroller.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

class TPageCatcher : public QObject
{
    Q_OBJECT

public:
    TPageCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~TPageCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened.push_back(address); }
};

class StoreStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Live.start()) << m_Live.errorText().toStdString();
        m_pOpened = std::make_unique<QSignalSpy>(m_Live.session().getStoreProtocolMessageHandler().get(),
                                                 &store::TStoreProtocolMessageHandler::requestOpenStoreDialog);
        QObject::connect(m_Live.session().getStoreProtocolMessageHandler().get(),
                         &store::TStoreProtocolMessageHandler::storeImageBaseUrlChanged, &m_Images,
                         &store::TDynamicallyLoadedImageManager::setImageBaseUrl);
        m_Live.session().connectToGameserver();
        ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("EnterWorld")) == 1; }));
    }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        m_Live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    QJsonObject lastCommerceEvent(const QString& request)
    {
        QJsonObject last;
        for (const QJsonObject& event : m_Live.events(QStringLiteral("commerce")))
            if (event.value(QLatin1String("request")).toString() == request)
                last = event;
        return last;
    }

    test::TStandinLiveSession m_Live{"normal"};
    std::unique_ptr<QSignalSpy> m_pOpened;
    store::TDynamicallyLoadedImageManager m_Images{
        std::make_shared<::shared::TDownloadPool>(
            6, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>())),
        nullptr, std::make_shared<sprites::TSpritesheetDecompressorSynchronous>()};
};

TEST_F(StoreStandinTest, TheStoreButtonOpensTheCatalogueWithItsHomePageAndPictures)
{
    gamewindow::TStoreButtonController button;
    button.connectToGameSession(m_Live.sessionPointer());
    QObject::connect(&button, &gamewindow::TStoreButtonController::publishGameAction,
                     [this](std::shared_ptr<input::IGameAction> pAction) { publish(std::move(pAction)); });
    const auto pStorage = m_Live.session().getStoreStorage();
    ASSERT_TRUE(m_Live.tickUntil([&] { return m_pOpened->count() == 0 && m_Images.imageBaseUrl().isValid(); }));
    button.onOpenStoreButtonClicked();
    ASSERT_TRUE(m_Live.tickUntil([&] { return m_pOpened->count() == 1 && pStorage->categoriesReceived(); }));
    // "Home" is the main page, which the dialog lists first itself: no
    // category of the catalogue bears its name.
    EXPECT_EQ(pStorage->findCategory(QStringLiteral("Home")), nullptr);
    EXPECT_EQ(pStorage->getCategories().front().name, QStringLiteral("Premium Time"));
    // The button's deep link (the runes, which the stand-in names at world
    // entry) opens them with their offers shown: the page names no filter
    // tag that would hide them.
    m_Live.session().getStoreProtocolMessageHandler()->requestStoreOffers(store::storeOpenParametersForCategory(
        store::STORE_DEEPLINK_SOURCE_STORE_BUTTON, QStringLiteral("Runes"), QString()));
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->getCurrentCategory() != nullptr; }));
    EXPECT_EQ(pStorage->getCurrentCategory()->name, QStringLiteral("Runes"));
    EXPECT_EQ(pStorage->getActiveFilterTag(), QString());
    ASSERT_EQ(pStorage->getFilteredOffers().size(), 1U);
    EXPECT_EQ(pStorage->getFilteredOffers().front().name, QStringLiteral("Light Rune"));
    EXPECT_NE(pStorage->findCategory(QStringLiteral("Premium Time")), nullptr);
    EXPECT_NE(pStorage->findCategory(QStringLiteral("Decorations 24")), nullptr);

    // The home page with its featured pictures, fetched from the image server.
    store::TStoreOpenParameters home;
    home.field8Value = store::STORE_DEEPLINK_SOURCE_STORE;
    m_Live.session().getStoreProtocolMessageHandler()->requestStoreOffers(home);
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->getFeaturedOffers().size() == 2; }));
    QSignalSpy ready(&m_Images, &store::TDynamicallyLoadedImageManager::imageReady);
    QSignalSpy failed(&m_Images, &store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    // The game server's featured identifiers are names the image server does
    // not hold: each is answered, as an error; the pictures it holds arrive.
    for (const auto& featured : pStorage->getFeaturedOffers())
        m_Images.requestImage({featured.imageIdentifier, 64, 64});
    m_Images.requestImage({QStringLiteral("banner-home"), 64, 64});
    m_Images.requestImage({QStringLiteral("category-mounts"), 13, 13});
    ASSERT_TRUE(m_Live.tickUntil([&] { return ready.count() + failed.count() == 4; }));
    EXPECT_EQ(ready.count(), 2);
    EXPECT_EQ(failed.count(), 2);
}

TEST_F(StoreStandinTest, APurchaseAndATransferReachTheTranscriptATooLargeTransferNothing)
{
    const auto pHandler = m_Live.session().getStoreProtocolMessageHandler();
    const auto pStorage = m_Live.session().getStoreStorage();
    QSignalSpy purchased(pHandler.get(), &store::TStoreProtocolMessageHandler::requestPurchaseSuccessNotification);
    QSignalSpy transferred(pHandler.get(), &store::TStoreProtocolMessageHandler::requestTransferSuccessNotification);
    pHandler->requestStoreOffers(
        store::storeOpenParametersForCategory(store::STORE_DEEPLINK_SOURCE_STORE, QStringLiteral("Runes"), QString()));
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->getBalance().valid && pStorage->findOfferByOfferID(201); }));
    const auto before = pStorage->getBalance().total;
    pHandler->buyStoreOffer(201);
    ASSERT_TRUE(m_Live.tickUntil([&] { return purchased.count() == 1; }));
    EXPECT_EQ(lastCommerceEvent(QStringLiteral("BuyStoreOffer")).value(QLatin1String("offer")).toInt(), 201);
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->getBalance().total == before - 60; }));

    // The dialog sends what fits and refuses the rest before anything goes.
    gamewindow::TTransferCreditsDialogController dialog(nullptr, nullptr);
    QObject::connect(
        &dialog, &gamewindow::TTransferCreditsDialogController::transferRequested,
        [&](QString recipient, store::TStoreCredits amount) { pHandler->transferCurrency(recipient, amount); });
    dialog.prepare(pStorage->getBalance().confirmed, pStorage->getCreditPacketSize());
    dialog.requestTransfer(QStringLiteral("Bryn Halloway"), pStorage->getBalance().confirmed + 25);
    EXPECT_FALSE(dialog.refusalText().isEmpty());
    dialog.requestTransfer(QStringLiteral("Bryn Halloway"), 250);
    ASSERT_TRUE(m_Live.tickUntil([&] { return transferred.count() == 1; }));
    EXPECT_EQ(m_Live.requests(QStringLiteral("TransferCurrency")), 1);
    EXPECT_EQ(lastCommerceEvent(QStringLiteral("TransferCurrency")).value(QLatin1String("amount")).toInt(), 250);
}

TEST_F(StoreStandinTest, GetCoinsOpensOnlyTheWebsite)
{
    QTemporaryDir folder;
    auto pSettings = std::make_shared<QSettings>(folder.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    pSettings->setValue(QStringLiteral("URLS/orvanStoreGetCoinsUrl"), QStringLiteral("https://coins.example/"));
    input::TOpenWebsiteGameActionHandler website(std::make_shared<config::TOrvanConfig>(pSettings));
    TPageCatcher catcher;
    website.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenStoreGetCoinsUrl));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.opened.empty(); }));
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral("https://coins.example/")));
    // The session goes on with its own requests meanwhile; none is the store's.
    for (const char* request : {"RequestStoreCategories", "RequestStoreOffers", "BuyStoreOffer"})
        EXPECT_EQ(m_Live.requests(QLatin1String(request)), 0) << request;
}

TEST(StoreDeathStandinTest, TheDeathDialogsStoreAnswerOpensTheStoreAtTheNextWorldEntry)
{
    test::TStandinLiveSession live("death");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    gamewindow::TDeathDialogController death(nullptr, nullptr);
    death.setGameSession(live.sessionPointer());
    QSignalSpy deathDialog(live.session().getGameProtocolMessageHandler().get(),
                           &TGameProtocolMessageHandler::requestOpenDeathDialog);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return deathDialog.count() > 0; }));
    EXPECT_EQ(live.requests(QStringLiteral("RequestStoreOffers")), 0);
    // The store answer: the world is entered again, then the store opens at
    // the death redemption.
    death.onButtonClicked(gamewindow::TMessageDialogButton::USER_DEFINED);
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("RequestStoreOffers")) == 1; }));
    EXPECT_FALSE(death.storeRequested());
    EXPECT_EQ(live.events(QStringLiteral("world_entered")).size(), 2u);
    // Two enter requests, the login's and the answer's; a third comes when the
    // stand-in's pending state, sent in the packet after the death, is
    // handled only after the answer. The test answers as soon as the death is
    // handled, where a player can answer only once the dialog shows some
    // frames later; the answer allows entering again, so that late pending
    // state is answered with one more request, which the stand-in ignores,
    // the character being in the world again.
    const int enterWorld = live.requests(QStringLiteral("EnterWorld"));
    EXPECT_TRUE(enterWorld == 2 || enterWorld == 3) << enterWorld;
    const QStringList names = live.requestNames();
    EXPECT_LT(names.lastIndexOf(QStringLiteral("EnterWorld")), names.indexOf(QStringLiteral("RequestStoreOffers")));
}

} // namespace
} // namespace orvan::game

#include "store_standin_test.moc"
