// The website and clipboard handlers: each page action opens its configured
// address from the event loop (caught by URL handlers), an address from
// outside opens only as a web page, and copies ask before a link reaches the
// clipboard.
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "input/chatgameactions.h"
#include "input/clipboardgameactionhandler.h"
#include "input/dialoggameactions.h"
#include "input/openwebsitegameactionhandler.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/clipboard/orvanclipboardhelper.h"
#include "shared/clipboard/orvanurltools.h"

#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <vector>

namespace orvan::input {
namespace {

// Receives every page the desktop services would open.
class TPageCatcher : public QObject
{
    Q_OBJECT

public:
    // The desktop services call the handler by name through the meta-object system, so "open" must
    // stay a slot with exactly that name. Handlers are registered per scheme for the whole
    // process: a scheme left out of this list would go to the real desktop instead of m_Opened.
    TPageCatcher()
    {
        for (const char* pScheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(pScheme), this, "open");
    }
    // The registrations are global and hold a pointer to this object, so the list here must match
    // the one in the constructor. A scheme added only there would stay registered after the test.
    ~TPageCatcher() override
    {
        for (const char* pScheme : {"http", "https", "file", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(pScheme));
    }
    std::vector<QUrl> m_Opened;

public slots:
    void open(const QUrl& address) { m_Opened.push_back(address); }
};

// Builds a fresh settings file, page handler and catcher for each test, so addresses written by
// one test are not seen by the next.
class PageHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test uses a handler
        // that was never built.
        ASSERT_TRUE(m_Folder.isValid());
        m_pSettings =
            std::make_shared<QSettings>(m_Folder.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
        m_pSettings->beginGroup(QStringLiteral("URLS"));
        m_pSettings->setValue(QStringLiteral("getPremiumUrl"), QStringLiteral("https://p.example/premium?origin="));
        m_pSettings->setValue(QStringLiteral("limesurveyUrl"), QStringLiteral("https://s.example/survey/"));
        m_pSettings->setValue(QStringLiteral("orvanPageUrl"), QStringLiteral("https://o.example/"));
        m_pSettings->endGroup();
        // The config shares m_pSettings with the fixture rather than owning a copy of the file,
        // which is how tests can change addresses after the handler exists.
        m_pHandler =
            std::make_unique<TOpenWebsiteGameActionHandler>(std::make_shared<config::TOrvanConfig>(m_pSettings));
    }

    // Publishes the action and waits for the event loop to open its page.
    QUrl opened(std::shared_ptr<IGameAction> pAction)
    {
        // Taken before the action is handled, so that both the check for an immediate opening and
        // the wait below compare against the same count.
        const std::size_t before = m_Catcher.m_Opened.size();
        m_pHandler->handleGameAction(std::move(pAction));
        // Nothing opens within the handler itself.
        EXPECT_EQ(m_Catcher.m_Opened.size(), before);
        // qWaitFor runs the event loop until the page arrives or its default timeout ends. On a
        // timeout the result is an empty QUrl, so a caller must compare with a non-empty address,
        // or a page that never opened would pass.
        if (!QTest::qWaitFor([&] { return m_Catcher.m_Opened.size() > before; }))
            return {};
        return m_Catcher.m_Opened.back();
    }

    // Declared before the settings and therefore destroyed after them: QSettings writes pending
    // changes when it is destroyed, and the folder must still exist then.
    QTemporaryDir m_Folder;
    std::shared_ptr<QSettings> m_pSettings;
    std::unique_ptr<TOpenWebsiteGameActionHandler> m_pHandler;
    TPageCatcher m_Catcher;
};

TEST_F(PageHandler, EveryPageActionOpensItsConfiguredAddressOrTheHomePage)
{
    // A second config on the same settings is asked for a key that does not exist, which yields
    // the fallback address without repeating it in the test.
    const QUrl home = config::TOrvanConfig(m_pSettings).pageUrl(QStringLiteral("noSuchKey"));
    // opened() returns an empty address when nothing opens, so with an empty home address the
    // comparisons in the loop below would pass without any page.
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(opened(std::make_shared<TGameActionOpenGetPremiumUrl>(7)),
              QUrl(QStringLiteral("https://p.example/premium?origin=7")));
    EXPECT_EQ(opened(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenProductPageUrl)),
              QUrl(QStringLiteral("https://o.example/")));
    // Missing keys open the home page.
    for (const EGameActionType type :
         {EGameActionType::OpenStoreGetCoinsUrl, EGameActionType::OpenCreateAccountUrl,
          EGameActionType::OpenAccessAccountUrl, EGameActionType::OpenManualUrl, EGameActionType::OpenFaqUrl,
          EGameActionType::OpenLostAccountUrl, EGameActionType::OpenPremiumFeaturesUrl,
          EGameActionType::OpenStreamingChannelUrl, EGameActionType::OpenVideoChannelUrl})
        EXPECT_EQ(opened(std::make_shared<gameactions::TGameActionSimple>(type)), home) << toNumber(type);
}

TEST_F(PageHandler, EachPageKeyOpensItsOwnAddress)
{
    // Pairs each action type with the settings key its address is read from. A new page action
    // needs a row here, or a mix-up of its key goes unnoticed.
    struct
    {
        EGameActionType type;
        const char* key;
    } const pages[] = {
        {EGameActionType::OpenStoreGetCoinsUrl, "orvanStoreGetCoinsUrl"},
        {EGameActionType::OpenProductPageUrl, "orvanPageUrl"},
        {EGameActionType::OpenCreateAccountUrl, "createAccountUrl"},
        {EGameActionType::OpenAccessAccountUrl, "accessAccountUrl"},
        {EGameActionType::OpenMakerPageUrl, "quenMarUrl"},
        {EGameActionType::OpenManualUrl, "manualUrl"},
        {EGameActionType::OpenFaqUrl, "faqUrl"},
        {EGameActionType::OpenLostAccountUrl, "lostAccountUrl"},
        {EGameActionType::OpenPremiumFeaturesUrl, "premiumFeaturesUrl"},
        {EGameActionType::OpenStreamingChannelUrl, "twitchOrvanUrl"},
        {EGameActionType::OpenVideoChannelUrl, "youTubeOrvanUrl"},
    };
    // Every key holds an address only it has, so two pages swapped show.
    const auto addressOf = [](const char* pKey) {
        return QUrl(QStringLiteral("https://%1.example/page").arg(QString::fromLatin1(pKey).toLower()));
    };
    // All addresses are written before the first page is opened. With only one key set at a time,
    // an action reading the wrong key would show the home page instead of the address it was
    // swapped with.
    m_pSettings->beginGroup(QStringLiteral("URLS"));
    for (const auto& page : pages)
        m_pSettings->setValue(QLatin1String(page.key), addressOf(page.key).toString());
    m_pSettings->endGroup();
    for (const auto& page : pages)
        EXPECT_EQ(opened(std::make_shared<gameactions::TGameActionSimple>(page.type)), addressOf(page.key)) << page.key;
}

TEST_F(PageHandler, TheMakersPageWithoutAnAddressOpensNothing)
{
    // Two ways of having no address: the null pointer stands for a key missing from the settings,
    // the empty string for a key present without a value.
    for (const char* pValue : {static_cast<const char*>(nullptr), ""}) {
        m_pSettings->beginGroup(QStringLiteral("URLS"));
        if (pValue)
            m_pSettings->setValue(QStringLiteral("quenMarUrl"), QLatin1String(pValue));
        else
            m_pSettings->remove(QStringLiteral("quenMarUrl"));
        m_pSettings->endGroup();
        // Called directly and not through opened(), which expects a page and would sit out its
        // whole timeout here.
        m_pHandler->handleGameAction(
            std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenMakerPageUrl));
    }
    // Pages open in order: the product page comes first.
    EXPECT_EQ(opened(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenProductPageUrl)),
              QUrl(QStringLiteral("https://o.example/")));
    // The product page is the only one caught. Had either of the two earlier actions queued a
    // page, it would have been delivered before this one and the count would be higher.
    EXPECT_EQ(m_Catcher.m_Opened.size(), 1u);
}

TEST_F(PageHandler, TheSurveyTokenArrivesWholeAsOneQueryValue)
{
    // The token holds the two characters that break an address when left unescaped: "&" would
    // start a second query item and "#" would cut off the rest as a fragment. The checks below
    // cover both, and full decoding must give the token back unchanged.
    const QUrl address = opened(std::make_shared<TGameActionOpenSurveyUrl>(12, QStringLiteral("a&b#c")));
    EXPECT_EQ(address.path(), QStringLiteral("/survey/12/lang-en"));
    EXPECT_EQ(address.host(), QStringLiteral("s.example"));
    EXPECT_TRUE(address.fragment().isEmpty());
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), QStringLiteral("a&b#c"));
}

TEST_F(PageHandler, AnAddressFromOutsideOpensOnlyAsAWebPage)
{
    // The space in the path does not make the address invalid. Only the host is compared, so the
    // test does not depend on how the space is encoded.
    EXPECT_EQ(opened(std::make_shared<TGameActionOpenUrl>(QStringLiteral("https://news.example/a b"))).host(),
              QStringLiteral("news.example"));
    for (const char* pText :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "https://", "www.example", ""}) {
        m_pHandler->handleGameAction(std::make_shared<TGameActionOpenUrl>(QLatin1String(pText)));
    }
    // A later page shows the refused ones never came.
    EXPECT_EQ(opened(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenProductPageUrl)),
              QUrl(QStringLiteral("https://o.example/")));
    // One news page and one product page; each refused address that opened after all would add to
    // this.
    EXPECT_EQ(m_Catcher.m_Opened.size(), 2u);
    // Other actions are not pages.
    m_pHandler->handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(QStringLiteral("https://x.example")));
    // Pages open from the event loop, so it has to run once before the count can show that the
    // copy action queued none.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Catcher.m_Opened.size(), 2u);
}

// Records what reaches the clipboard.
class TRecordingClipboard : public orvan::shared::TOrvanClipboardHelper
{
public:
    // The base class gets real helpers, but both copy methods are overridden below, so the texts
    // the handler passes to them are recorded and not copied.
    TRecordingClipboard()
        : TOrvanClipboardHelper(std::make_shared<::shared::TClipboardHelper>(),
                                std::make_shared<orvan::shared::TOrvanUrlTools>())
    {
    }
    // The prefix records which of the two methods was called. Both write to one list, so the order
    // of the copies can be checked too.
    void setText(const QString& text) override { m_Copied.push_back(QStringLiteral("untrusted:") + text); }
    void setTrustedText(const QString& text) override { m_Copied.push_back(QStringLiteral("trusted:") + text); }
    std::vector<QString> m_Copied;
};

TEST(ClipboardHandler, ALinkAsksFirstWhileTheWarningIsOnAndNamesAreCopiedAtOnce)
{
    auto pOptions = std::make_shared<config::TClientOptions>();
    auto pClipboard = std::make_shared<TRecordingClipboard>();
    TClipboardGameActionHandler handler(pClipboard, pOptions, std::make_shared<orvan::shared::TOrvanUrlTools>());
    std::vector<std::shared_ptr<IGameAction>> published;
    // The handler and the lambda run in the same thread, so the signal is delivered directly:
    // "published" is already filled when handleGameAction returns, and no event loop is needed.
    QObject::connect(&handler, &TClipboardGameActionHandler::publishGameAction,
                     [&](std::shared_ptr<IGameAction> pAction) { published.push_back(pAction); });

    pOptions->setBoolOption(config::linkCopyWarningEnabled, true);
    handler.handleGameAction(std::make_shared<TGameActionCopyChatEntryToClipboard>(QStringLiteral("go to a.b now")));
    // Fatal on purpose, because the next line reads the first element.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->type(), 143);
    // Asking replaces copying: the text must not reach the clipboard until it comes back as a
    // confirmed one.
    EXPECT_TRUE(pClipboard->m_Copied.empty());
    // A weight is no link; a creature name and a confirmed text never ask.
    handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(QStringLiteral("it weighs 12.50 oz")));
    // "Mr.Bob" has the same shape as the link "a.b" above, so it is the kind of action and not the
    // text that lets it through, by the trusted method.
    handler.handleGameAction(std::make_shared<TGameActionCopyCreatureNameToClipboard>(QStringLiteral("Mr.Bob")));
    handler.handleGameAction(std::make_shared<TGameActionCopyTrustedTextToClipboard>(QStringLiteral("go to a.b")));
    // The handler shares these options, so the change applies to the next action. With the warning
    // off a link is copied at once, but still by the untrusted method.
    pOptions->setBoolOption(config::linkCopyWarningEnabled, false);
    handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(QStringLiteral("see c.d")));
    // Still the one question from the chat entry; none of the four later actions asked.
    EXPECT_EQ(published.size(), 1u);
    EXPECT_EQ(pClipboard->m_Copied,
              (std::vector<QString>{QStringLiteral("untrusted:it weighs 12.50 oz"), QStringLiteral("trusted:Mr.Bob"),
                                    QStringLiteral("trusted:go to a.b"), QStringLiteral("untrusted:see c.d")}));
}

} // namespace
} // namespace orvan::input

#include "pagehandlers_test.moc"
