/*
 * Drives the account creation dialog controller, and the QML page it loads, against a service
 * double that replies only when a test says so. Showing the dialog sends a status request; its
 * reply builds the page and leads to a name suggestion, and later edits send checks whose replies
 * must echo the value they were asked about. Once the checks are settled, starting to play sends
 * the creation request, which ends in an error, a challenge or the created account. The tests
 * share the recorded request list, so each answer has to follow the request it belongs to, oldest
 * first. Two tests go without the dialog and look at the request bodies and at the real service's
 * refusal to send a password.
 */
#include "authentication/accountcreationservice.h"
#include "authenticationui/createaccountdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"

#include "dialogtestfixture.h"
#include "support/graphicsresources.h"

#include <gtest/gtest.h>

#include <functional>

#include <QCursor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace orvan::authentication;
using orvan::gamewindow::TCreateAccountDialogController;

// Answers only when told; records what was sent.
class TFakeAccountService : public IAccountCreationService
{
public:
    // Sending emits nothing, so the controller holds the returned number before a reply with that
    // number can reach it. The test decides later when, and whether, the reply comes.
    quint64 send(EAccountRequest kind, const QJsonObject& body) override
    {
        const quint64 number = nextRequestNumber();
        sent.push_back({number, kind, body});
        return number;
    }

    // Answers the oldest open request of the kind.
    void answer(EAccountRequest kind, const TAccountServiceReply& reply)
    {
        // The vector is in sending order, so the first unanswered match is the oldest. The flag is
        // set before the signal and the method returns right after it, because a slot may call
        // send() again: its push_back can move the vector and leave `request` and the loop's
        // iterators dangling.
        for (auto& request : sent) {
            if (request.kind == kind && !request.answered) {
                request.answered = true;
                emit replied(request.number, kind, reply);
                return;
            }
        }
        // Answering a kind that was not asked for fails the test here, instead of passing silently
        // with nothing delivered.
        ADD_FAILURE() << "no open request of the kind";
    }
    // Takes raw bytes and runs them through evaluateAccountServiceReply, so a body that is not
    // JSON or a 503 reaches the controller as an evaluated reply and not as a struct filled in by
    // hand. Any status other than 200 is paired with the service-unavailable network error.
    void answerBody(EAccountRequest kind, const QByteArray& body, int status = 200)
    {
        answer(kind, evaluateAccountServiceReply(
                         kind, status, status == 200 ? QNetworkReply::NoError : QNetworkReply::ServiceUnavailableError,
                         QStringLiteral("Service Unavailable"), body));
    }
    void answerObject(EAccountRequest kind, const QJsonObject& object)
    {
        answerBody(kind, QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    // Counts answered and open requests alike, as entries are never removed. A test that wants to
    // see a new request therefore compares with a count taken earlier or with the known total.
    int count(EAccountRequest kind) const
    {
        return static_cast<int>(
            std::count_if(sent.begin(), sent.end(), [kind](const auto& r) { return r.kind == kind; }));
    }
    // Walks backwards to the newest request of the kind, answered or not. With none sent it gives
    // an empty object, whose values read as empty strings, so tests check the count first where
    // that matters.
    QJsonObject last(EAccountRequest kind) const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->kind == kind)
                return it->body;
        }
        return {};
    }

    struct TSent
    {
        quint64 number;
        EAccountRequest kind;
        QJsonObject body;
        // Has a default, so send() can fill an entry with the first three values only and it
        // starts out open.
        bool answered = false;
    };
    std::vector<TSent> sent;
};

namespace {

// Builds one entry of the status reply's world list. Name, region and PvP type vary; the rest is
// the same for each world, so tests can expect 7 players and the transfer type "regular" whichever
// world is selected. PremiumOnly is the number 1, not a JSON bool, and is expected to read back as
// true.
QJsonObject world(const char* name, const char* region, const char* pvp)
{
    return QJsonObject{{QStringLiteral("Name"), QLatin1String(name)},
                       {QStringLiteral("Region"), QLatin1String(region)},
                       {QStringLiteral("PvPType"), QLatin1String(pvp)},
                       {QStringLiteral("PlayersOnline"), 7},
                       {QStringLiteral("CreationDate"), 1704067200},
                       {QStringLiteral("PremiumOnly"), 1},
                       {QStringLiteral("TransferType"), QStringLiteral("regular")}};
}

// The worlds are deliberately usable in two orders: the list starts with Standin, while sorted by
// name it starts with Alpha, so a test can tell list order from sorted order. Standin is the only
// world that is both in Europe and Open PvP, which leaves one row when the filters follow the
// recommended world.
QJsonObject statusReply()
{
    return QJsonObject{
        {QStringLiteral("Worlds"),
         QJsonArray{world("Standin", "Europe", "Open PvP"), world("Beta", "North America", "Optional PvP"),
                    world("Alpha", "Europe", "Hardcore PvP"), world("Gamma", "North America", "Open PvP")}},
        {QStringLiteral("IsCaptchaDeactivated"), false},
        {QStringLiteral("RecommendedWorld"), QStringLiteral("Standin")}};
}

} // namespace

// The page shows the client's own pictures (the marks and the banners).
class CreateAccountDialogTest : public orvan::testsupport::TWithGraphicsResources<orvan::gamewindow::test::TDialogTest>
{
protected:
    // The base set-up has to run first, since the controller is given the engine and the root
    // item. The service is shared with the controller, so the test can go on answering through its
    // own pointer.
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pService = std::make_shared<TFakeAccountService>();
        m_pDialog = std::make_unique<TCreateAccountDialogController>(
            m_pEngine.get(), root(), m_pService, QUrl(QStringLiteral("http://127.0.0.1:1/v2")),
            QUrl(QStringLiteral("http://127.0.0.1:1/v3")), QUrl::fromLocalFile(QStringLiteral(ORVAN_FAKE_CHALLENGE)));
    }
    // The controller goes before the base tears down, because it was constructed with a raw
    // pointer to the engine and with the root item. Resetting an already empty pointer does
    // nothing, so a test may destroy the dialog itself.
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // Opens the page on the status reply and answers the suggestion.
    void open()
    {
        m_pDialog->showDialog();
        // The status reply has to come first: the suggestion is requested only as a result of it,
        // and answering it earlier would find no open request. After both answers nothing is
        // pending.
        m_pService->answerObject(EAccountRequest::Status, statusReply());
        m_pService->answerObject(EAccountRequest::NameSuggestion,
                                 QJsonObject{{QStringLiteral("GeneratedName"), QStringLiteral("Mira Stonebrook")}});
    }

    // Enters an account whose checks all succeed and leaves no check open. It expects no
    // unanswered e-mail or password check beforehand, because the answers go to the oldest open
    // request. Each reply repeats the value just entered; a reply that names another value would
    // not mark the current one valid.
    void fillValidAccount()
    {
        m_pDialog->updateAccountEmail(QStringLiteral("new@orvan.example"));
        m_pService->answerObject(EAccountRequest::EMailCheck,
                                 QJsonObject{{QStringLiteral("IsValid"), true},
                                             {QStringLiteral("EMail"), QStringLiteral("new@orvan.example")}});
        m_pDialog->updateAccountPasswords(QStringLiteral("Secret12345"), QStringLiteral("Secret12345"));
        m_pService->answerObject(EAccountRequest::PasswordCheck,
                                 QJsonObject{{QStringLiteral("Password1"), QStringLiteral("Secret12345")},
                                             {QStringLiteral("PasswordValid"), true},
                                             {QStringLiteral("PasswordStrength"), 5},
                                             {QStringLiteral("PasswordStrengthColor"), QStringLiteral("#30c030")}});
        m_pDialog->setTermsAndServicesAccepted(true);
    }

    std::shared_ptr<TFakeAccountService> m_pService;
    std::unique_ptr<TCreateAccountDialogController> m_pDialog;
};

// Pins the JSON sent to the service. Keys are case-sensitive and not uniform: two requests use
// "type" and the others "Type", and the e-mail check sends "Email" although its reply says
// "EMail". Comparing whole objects also catches an extra key.
TEST(AccountServiceExchange, RequestsKeepTheirExactKeys)
{
    EXPECT_EQ(accountStatusRequest(),
              (QJsonObject{{QStringLiteral("type"), QStringLiteral("getaccountcreationstatus")}}));
    EXPECT_EQ(accountEMailCheckRequest(QStringLiteral("a@b.c")),
              (QJsonObject{{QStringLiteral("type"), QStringLiteral("CheckEMail")},
                           {QStringLiteral("Email"), QStringLiteral("a@b.c")}}));
    EXPECT_EQ(accountPasswordCheckRequest(QStringLiteral("pw")),
              (QJsonObject{{QStringLiteral("Type"), QStringLiteral("checkpassword")},
                           {QStringLiteral("Password1"), QStringLiteral("pw")}}));
    EXPECT_EQ(accountNameCheckRequest(QStringLiteral("N")),
              (QJsonObject{{QStringLiteral("Type"), QStringLiteral("CheckCharacterName")},
                           {QStringLiteral("CharacterName"), QStringLiteral("N")}}));
    // The first token is left empty and the flag for a male character is false, which should give
    // the text "female" and not a bool.
    const QJsonObject creation =
        accountCreationRequest(QString(), QStringLiteral("t3"), QStringLiteral("e"), QStringLiteral("p"),
                               QStringLiteral("n"), false, QStringLiteral("w"));
    EXPECT_EQ(creation.value(QStringLiteral("Type")).toString(), QStringLiteral("CreateAccountAndCharacter"));
    EXPECT_EQ(creation.value(QStringLiteral("ReCaptcha2Token")).toString(), QString());
    // A missing key also reads as an empty string, so the line above cannot tell it from an empty
    // token. Only this check proves that the key is sent with an empty value.
    EXPECT_TRUE(creation.value(QStringLiteral("ReCaptcha2Token")).isString());
    EXPECT_EQ(creation.value(QStringLiteral("CharacterSex")).toString(), QStringLiteral("female"));
    EXPECT_EQ(creation.value(QStringLiteral("ClientType")).toString(), QStringLiteral("Client"));
    // Seven arguments plus Type and ClientType make nine keys, so a key added or dropped shows
    // here even though not each one is compared.
    EXPECT_EQ(creation.size(), 9);
}

// Uses the real service with a plain http address. The refusal arrives as an ordinary failed
// reply, so a caller needs no second way of handling errors.
TEST(AccountServiceExchange, APasswordIsRefusedForAnUnprotectedAddressBeforeSending)
{
    TAccountCreationService service(QUrl(QStringLiteral("http://accounts.orvan.example/create")));
    QSignalSpy replied(&service, &IAccountCreationService::replied);
    service.send(EAccountRequest::PasswordCheck, accountPasswordCheckRequest(QStringLiteral("Secret12345")));
    // The refusal must not be emitted inside send(), because the caller would then get a reply
    // before it knows the request's number.
    EXPECT_EQ(replied.count(), 0) << "reported from the event loop";
    // Waiting runs the event loop, which is what delivers the queued refusal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return replied.count() == 1; }));
    // The signal carries the number, the kind and the reply, so index 2 is the reply.
    const auto reply = replied.at(0).at(2).value<TAccountServiceReply>();
    EXPECT_TRUE(reply.transferFailed);
    EXPECT_EQ(reply.errorText, qtTrId("web_service_address_unprotected"));
}

TEST_F(CreateAccountDialogTest, AStatusReplyOf503ShowsTheDisabledTextAndNoPage)
{
    m_pDialog->showDialog();
    EXPECT_TRUE(m_pDialog->asyncOperationInProgress());
    // The body is valid JSON, so it is the 503 alone that makes the dialog report creation as
    // disabled. The page is built from a good status reply, hence there is no dialog item to
    // close.
    m_pService->answerBody(EAccountRequest::Status, "{}", 503);
    EXPECT_FALSE(m_pDialog->asyncOperationInProgress());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->lastErrorShown(), qtTrId("create_account_dialog_error_account_creation_disabled"));
}

TEST_F(CreateAccountDialogTest, TheStatusReplyBuildsRegionsAndSelectsTheRecommendedWorld)
{
    open();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // The key "all" comes first and the service's regions follow. These positions are the filter
    // indexes used below: 0 is all, 1 is Europe, 2 is North America.
    EXPECT_EQ(m_pDialog->worldRegions(),
              (QStringList{QStringLiteral("all"), QStringLiteral("Europe"), QStringLiteral("North America")}));
    // The types are kept per region, each list with "all" in front and then the types in the order
    // the worlds bring them. North America has Beta before Gamma, so Optional PvP stands before
    // Open PvP there, the reverse of the list for all regions.
    const QVariantMap types = m_pDialog->worldPvPTypesForRegion();
    EXPECT_EQ(types.value(QStringLiteral("all")).toStringList(),
              (QStringList{QStringLiteral("all"), QStringLiteral("Open PvP"), QStringLiteral("Optional PvP"),
                           QStringLiteral("Hardcore PvP")}));
    EXPECT_EQ(types.value(QStringLiteral("North America")).toStringList(),
              (QStringList{QStringLiteral("all"), QStringLiteral("Optional PvP"), QStringLiteral("Open PvP")}));
    EXPECT_EQ(m_pDialog->selectedWorld(), QStringLiteral("Standin"));
    // The filters are set from the recommended world: Standin is in Europe, entry 1 of the
    // regions, and has Open PvP, entry 1 of the types.
    EXPECT_EQ(m_pDialog->selectedWorldRegionFilterIndex(), 1);
    EXPECT_EQ(m_pDialog->selectedWorldPvPTypeFilterIndex(), 1);
    EXPECT_EQ(m_pDialog->proxyModel().rowCount(), 1) << "filtered to Europe and Open PvP";
    EXPECT_EQ(m_pDialog->characterName(), QStringLiteral("Mira Stonebrook"));
    EXPECT_TRUE(m_pDialog->characterNameValid());
    // A suggested name counts as valid when it arrives, without another request. A check sent here
    // would also stay open and block the start of play.
    EXPECT_EQ(m_pService->count(EAccountRequest::NameCheck), 0) << "no check of the suggested name";

    // Region "all" keeps the selection; another region drops a world outside it.
    m_pDialog->updateWorldRegionFilter(0);
    // The region filter alone does not bring back all four worlds; the PvP filter still stands on
    // Open PvP and has to be cleared as well.
    m_pDialog->updateWorldPvPTypeFilter(0);
    EXPECT_EQ(m_pDialog->selectedWorld(), QStringLiteral("Standin"));
    EXPECT_EQ(m_pDialog->proxyModel().rowCount(), 4);
    // The proxy sorts by name, so Alpha is in its first row although it is third in the service's
    // list. Rows of the proxy and of the source model must not be mixed.
    EXPECT_EQ(m_pDialog->proxyModel().worldName(m_pDialog->proxyModel().index(0, 0)), QStringLiteral("Alpha"));
    QSignalSpy changed(m_pDialog.get(), &TCreateAccountDialogController::accountCreationDataChanged);
    m_pDialog->updateWorldPvPTypeFilter(0);
    EXPECT_EQ(changed.count(), 0) << "the same PvP index emits nothing";
    // Index 2 is North America. Standin is in Europe, so it would no longer be visible in the list
    // and its selection is cleared.
    m_pDialog->updateWorldRegionFilter(2);
    EXPECT_TRUE(m_pDialog->selectedWorld().isEmpty());
}

// The world list holds the service's worlds in its order; the page's rows
// read the name, the proxy the region and PvP type, and an index outside the
// rows reads nothing. Cancelling empties the list and forgets its worlds.
TEST_F(CreateAccountDialogTest, TheWorldListHoldsTheServicesWorldsUntilCancelled)
{
    open();
    // The checks go to the model beneath the proxy, which holds all worlds whatever the filters
    // say. With the filters as the recommended world sets them, the proxy itself would show one
    // row.
    QAbstractItemModel* pWorlds = m_pDialog->proxyModel().sourceModel();
    ASSERT_NE(pWorlds, nullptr);
    EXPECT_EQ(pWorlds->property("count").toInt(), 4);
    const char* const expected[][3] = {{"Standin", "Europe", "Open PvP"},
                                       {"Beta", "North America", "Optional PvP"},
                                       {"Alpha", "Europe", "Hardcore PvP"},
                                       {"Gamma", "North America", "Open PvP"}};
    // The role numbers start at Qt::UserRole + 1, that is 256 + 1 = 257. The page binds to the
    // names, while code that uses the numbers depends on this order.
    const QHash<int, QByteArray> names = pWorlds->roleNames();
    EXPECT_EQ(names.value(257), "WorldName");
    EXPECT_EQ(names.value(258), "Region");
    EXPECT_EQ(names.value(259), "PvPType");
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex index = pWorlds->index(row, 0);
        // Subtracting 257 turns the role into a column of the table: role 258 gives column 1, the
        // region. Role 260, just after the last one, must give an invalid variant.
        for (int role = 257; role <= 259; ++role)
            EXPECT_EQ(pWorlds->data(index, role).toString(), QLatin1String(expected[row][role - 257]));
        EXPECT_FALSE(pWorlds->data(index, 260).isValid());
    }
    // An invalid index must give nothing for the known roles too. Reading a row from it would look
    // up row -1.
    for (int role = 257; role <= 260; ++role)
        EXPECT_FALSE(pWorlds->data(QModelIndex(), role).isValid()) << role;
    EXPECT_TRUE(m_pDialog->proxyModel().worldName(QModelIndex()).isEmpty());

    // The signal is connected by its text because the pointer has the general model type, which
    // does not declare rowCountChanged.
    QSignalSpy counted(pWorlds, SIGNAL(rowCountChanged()));
    m_pDialog->cancel();
    EXPECT_EQ(pWorlds->rowCount(), 0);
    // Emptying the four rows is announced once, not once per row.
    EXPECT_EQ(counted.count(), 1);
    // Beta was selectable before the cancel. That it now clears the selection shows that the
    // lookup has lost its worlds along with the visible rows.
    m_pDialog->updateSelectedWorld(QStringLiteral("Beta"));
    EXPECT_TRUE(m_pDialog->selectedWorld().isEmpty()) << "no world outlives the list";
}

// The filters' entry "all" is a key of the controller: the boxes show it as
// a text, beside the service's region and PvP names, and still filter by it.
TEST_F(CreateAccountDialogTest, TheWorldFiltersShowTheirAllEntryAsText)
{
    using orvan::gamewindow::test::findItem;
    using orvan::gamewindow::test::showsText;
    open();
    QQuickItem* pPage = m_pDialog->dialogItem();
    ASSERT_NE(pPage, nullptr);
    // The window is needed below, since the open lists are searched from its content item and not
    // from the page.
    ASSERT_NE(pPage->window(), nullptr);
    QQuickItem* pRegions = findItem(pPage, QStringLiteral("regionBox"));
    QQuickItem* pTypes = findItem(pPage, QStringLiteral("pvpBox"));
    ASSERT_NE(pRegions, nullptr);
    ASSERT_NE(pTypes, nullptr);
    // Entries that come from the service are displayed unchanged; only the key "all" is replaced
    // by a text.
    EXPECT_EQ(pRegions->property("displayText").toString(), QStringLiteral("Europe"));
    EXPECT_EQ(pTypes->property("displayText").toString(), QStringLiteral("Open PvP"));

    m_pDialog->updateWorldRegionFilter(0);
    m_pDialog->updateWorldPvPTypeFilter(0);
    for (QQuickItem* pBox : {pRegions, pTypes}) {
        SCOPED_TRACE(pBox->objectName().toStdString());
        EXPECT_TRUE(
            showsText(pPage, pBox->objectName(), "displayText", QStringLiteral("create_account_dialog_filter_all")));
        EXPECT_EQ(pBox->property("currentText").toString(), QStringLiteral("all")) << "the key stays the entry";
        // The open list names its entries the same way.
        auto* pPopup = pBox->property("popup").value<QObject*>();
        ASSERT_NE(pPopup, nullptr);
        // The popup is reached as a plain QObject and opened by method name. Opening can take
        // time, for example for a transition, so the test waits until the popup reports that it is
        // fully open.
        QMetaObject::invokeMethod(pPopup, "open");
        ASSERT_TRUE(QTest::qWaitFor([&] { return pPopup->property("opened").toBool(); }));
        // The list stands in the window's overlay, not under the page.
        QStringList entries;
        // The recursion needs a name to call, which is why this is a std::function and not a plain
        // lambda. It follows the visual children, as the list's entries are reparented and are not
        // found below the box.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
            // Both boxes give their entries the same object name. The visibility check keeps
            // entries of a list that is not open out of the result.
            if (pItem->objectName() == QLatin1String("filterEntry") && pItem->isVisible())
                entries << pItem->property("text").toString();
            for (QQuickItem* pChild : pItem->childItems())
                collect(pChild);
        };
        // The entries may be created after the popup opens, so the tree is walked again on each
        // try. Clearing first keeps one try's entries from adding to the next.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            entries.clear();
            collect(pPage->window()->contentItem());
            return !entries.isEmpty();
        }));
        EXPECT_TRUE(
            entries.contains(orvan::gamewindow::test::shownText(QStringLiteral("create_account_dialog_filter_all"))))
            << entries.join(QStringLiteral(", ")).toStdString();
        EXPECT_FALSE(entries.contains(QStringLiteral("all"))) << entries.join(QStringLiteral(", ")).toStdString();
        QMetaObject::invokeMethod(pPopup, "close");
        // Waits for the popup to become invisible and not just to stop being fully open, because a
        // closing list is still on the screen. Otherwise the second box could collect entries of
        // the first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pPopup->property("visible").toBool(); }));
    }
    EXPECT_EQ(m_pDialog->proxyModel().rowCount(), 4) << "the entry still filters nothing out";
}

// The form shows the terms, with their links, and the challenge notice as
// texts, not ids.
TEST_F(CreateAccountDialogTest, TheFormShowsTheTermsWithLinksAndTheChallengeNotice)
{
    using orvan::gamewindow::test::showsText;
    open();
    QQuickItem* pPage = m_pDialog->dialogItem();
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(showsText(pPage, QStringLiteral("termsText"), "text",
                          QStringLiteral("create_account_dialog_terms_and_services_which_is_long_text")));
    // The check above compares the item with the expected text and would still pass if both had
    // lost their markup. This one looks into the text itself for a link.
    EXPECT_TRUE(orvan::gamewindow::test::shownText(
                    QStringLiteral("create_account_dialog_terms_and_services_which_is_long_text"))
                    .contains(QLatin1String("<a href=")));
    EXPECT_TRUE(showsText(pPage, QStringLiteral("recaptchaNotice"), "text",
                          QStringLiteral("create_account_dialog_google_recaptcha_text")));
}

// The marks behind the lines and the three stage banners follow what the
// service has accepted, each with a picture the client has.
TEST_F(CreateAccountDialogTest, MarksAndBannersFollowWhatIsValid)
{
    using orvan::gamewindow::test::findItem;
    open();
    QQuickItem* pPage = m_pDialog->dialogItem();
    ASSERT_NE(pPage, nullptr);
    // Gives a word for each way a picture can fail, so a failed comparison says whether the item
    // is missing, hidden or without a loaded image. Status 1 is Image.Ready. For a shown picture
    // the result is the last part of its source, such as "icon-yes.png".
    const auto shows = [pPage](const char* name) -> std::string {
        QQuickItem* pImage = findItem(pPage, QString::fromLatin1(name));
        if (!pImage)
            return "missing";
        if (!pImage->isVisible())
            return "hidden";
        if (pImage->property("status").toInt() != 1)
            return "no picture: " + pImage->property("source").toString().toStdString();
        return pImage->property("source").toString().section(QLatin1Char('/'), -1).toStdString();
    };
    // The flags handed to expectMarks follow this order.
    const char* const marks[] = {"emailMark", "passwordMark", "repeatMark", "termsMark", "nameMark", "worldMark"};
    // Takes one flag per mark, six in all; the iterator steps once for each mark and does not look
    // for the end of the list.
    const auto expectMarks = [&](std::initializer_list<bool> valid) {
        auto expected = valid.begin();
        for (const char* mark : marks)
            EXPECT_EQ(shows(mark), *expected++ ? "icon-yes.png" : "icon-no.png") << mark;
    };
    // The suggested name and the recommended world make the character.
    expectMarks({false, false, false, false, true, true});
    // The suggestion and the recommended world complete the character part, but the account part
    // has no entries yet. The third banner needs both, so it stays open.
    EXPECT_EQ(shows("accountBanner"), "banner-account-open.png");
    EXPECT_EQ(shows("characterBanner"), "banner-character-done.png");
    EXPECT_EQ(shows("allBanner"), "banner-ready-open.png");

    fillValidAccount();
    expectMarks({true, true, true, true, true, true});
    EXPECT_EQ(shows("accountBanner"), "banner-account-done.png");
    EXPECT_EQ(shows("allBanner"), "banner-ready-done.png");

    // A repetition that differs crosses its line only; no world, no character.
    m_pDialog->updateAccountPasswords(QStringLiteral("Secret12345"), QStringLiteral("Secret1234"));
    // The service judges the first password only, so it still says valid. The difference between
    // the two entries is found on the client's side and must turn off the repetition's mark alone.
    m_pService->answerObject(EAccountRequest::PasswordCheck,
                             QJsonObject{{QStringLiteral("Password1"), QStringLiteral("Secret12345")},
                                         {QStringLiteral("PasswordValid"), true},
                                         {QStringLiteral("PasswordStrength"), 5},
                                         {QStringLiteral("PasswordStrengthColor"), QStringLiteral("#30c030")}});
    m_pDialog->updateSelectedWorld(QStringLiteral("Nowhere"));
    // In the order of the marks: e-mail and password stay good, the repetition fails, terms and
    // name stay good, the world is gone. One failed mark in each part is enough to reopen all
    // three banners.
    expectMarks({true, true, false, true, true, false});
    EXPECT_EQ(shows("accountBanner"), "banner-account-open.png");
    EXPECT_EQ(shows("characterBanner"), "banner-character-open.png");
    EXPECT_EQ(shows("allBanner"), "banner-ready-open.png");
}

TEST_F(CreateAccountDialogTest, TheWorldPanelNamesAPremiumOnlyWorld)
{
    using orvan::gamewindow::test::shownText;
    open();
    // The panel shows the recommended world right after opening, so no world has to be selected
    // first.
    QQuickItem* pDetails = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("worldDetails"));
    ASSERT_NE(pDetails, nullptr);
    // Every world of the fixture is premium only.
    EXPECT_TRUE(
        pDetails->property("text").toString().contains(shownText(QStringLiteral("create_account_dialog_premium_only"))))
        << pDetails->property("text").toString().toStdString();
}

TEST_F(CreateAccountDialogTest, StaleRepliesAreIgnoredAndAnEmptyEMailSendsNothing)
{
    open();
    // Both entries send a check, so two requests are open. The first answer below goes to the one
    // for the older password.
    m_pDialog->updateAccountPasswords(QStringLiteral("old"), QString());
    m_pDialog->updateAccountPasswords(QStringLiteral("Secret12345"), QString());
    // The reply says valid, but for a password that is no longer in the field. Neither the
    // validity nor the criteria may be taken from it.
    m_pService->answerObject(EAccountRequest::PasswordCheck,
                             QJsonObject{{QStringLiteral("Password1"), QStringLiteral("old")},
                                         {QStringLiteral("PasswordValid"), true},
                                         {QStringLiteral("PasswordStrength"), 1}});
    EXPECT_FALSE(m_pDialog->passwordValid());
    EXPECT_TRUE(m_pDialog->passwordCriteria().isEmpty());
    m_pService->answerObject(
        EAccountRequest::PasswordCheck,
        QJsonObject{{QStringLiteral("Password1"), QStringLiteral("Secret12345")},
                    {QStringLiteral("PasswordValid"), true},
                    {QStringLiteral("PasswordStrength"), 5},
                    {QStringLiteral("PasswordRequirements"), QJsonObject{{QStringLiteral("HasNumber"), true}}}});
    // The repetition is still empty here: this flag speaks only of the password itself, not of
    // whether the two entries match.
    EXPECT_TRUE(m_pDialog->passwordValid());
    // The reply names a single requirement, yet five criteria are listed. Those it leaves out
    // count as not met, which is why entry 0 is false while entry 4, the number rule, is true.
    ASSERT_EQ(m_pDialog->passwordCriteria().size(), 5);
    EXPECT_EQ(m_pDialog->passwordCriteria().at(4).toObject().value(QStringLiteral("criterionMet")).toBool(), true);
    EXPECT_EQ(m_pDialog->passwordCriteria().at(0).toObject().value(QStringLiteral("criterionMet")).toBool(), false);

    const int emails = m_pService->count(EAccountRequest::EMailCheck);
    // An empty address is settled without the service: it is simply not valid, and no request goes
    // out.
    m_pDialog->updateAccountEmail(QString());
    EXPECT_EQ(m_pService->count(EAccountRequest::EMailCheck), emails);
    EXPECT_FALSE(m_pDialog->eMailDataValid());

    // A reply to an older address marks the current one invalid.
    m_pDialog->updateAccountEmail(QStringLiteral("one@orvan.example"));
    m_pDialog->updateAccountEmail(QStringLiteral("two@orvan.example"));
    // The answer reaches the request for the first address while the second is entered. It says
    // valid, but must not make the second address valid.
    m_pService->answerObject(
        EAccountRequest::EMailCheck,
        QJsonObject{{QStringLiteral("IsValid"), true}, {QStringLiteral("EMail"), QStringLiteral("one@orvan.example")}});
    EXPECT_FALSE(m_pDialog->eMailDataValid());
}

TEST_F(CreateAccountDialogTest, GarbageFailsThroughTheErrorPathAndMarksNothingValid)
{
    open();
    m_pDialog->updateAccountEmail(QStringLiteral("new@orvan.example"));
    // The status is 200, so only the unreadable body makes this reply fail.
    m_pService->answerBody(EAccountRequest::EMailCheck, "<html>");
    EXPECT_FALSE(m_pDialog->eMailDataValid());
    EXPECT_EQ(m_pDialog->lastErrorShown(), qtTrId("create_account_dialog_error_invalid_reply"));
    m_pDialog->suggestCharacterName();
    // A body cut off in the middle must not empty or replace the name that is already there.
    m_pService->answerBody(EAccountRequest::NameSuggestion, "{\"GeneratedName\": ");
    EXPECT_EQ(m_pDialog->characterName(), QStringLiteral("Mira Stonebrook")) << "the name stays";
    m_pDialog->updateCharacterName(QStringLiteral("Someone"));
    // The service may send several messages as an array. They are joined with a comma and a blank
    // into one error, still as text ids; another test sends a single string in the same key.
    m_pService->answerObject(EAccountRequest::NameCheck,
                             QJsonObject{{QStringLiteral("errorCode"), 3},
                                         {QStringLiteral("CharacterName"), QStringLiteral("Someone")},
                                         {QStringLiteral("IsAvailable"), false},
                                         {QStringLiteral("errorMessage"),
                                          QJsonArray{QStringLiteral("create_account_dialog_name_taken"),
                                                     QStringLiteral("create_account_dialog_name_invalid")}}});
    EXPECT_FALSE(m_pDialog->characterNameValid());
    EXPECT_EQ(m_pDialog->characterNameError(),
              QStringLiteral("create_account_dialog_name_taken, create_account_dialog_name_invalid"));
}

TEST_F(CreateAccountDialogTest, StartPlayingWaitsForPendingChecksAndErrorCode2KeepsTheEntries)
{
    open();
    fillValidAccount();
    // The account is complete, but the new name opens a check that has not been answered, so the
    // next call has to be refused.
    m_pDialog->updateCharacterName(QStringLiteral("Tovan Reed"));
    m_pDialog->startPlaying(QString(), QStringLiteral("fixed-v3-token"));
    EXPECT_EQ(m_pService->count(EAccountRequest::Creation), 0) << "refused during the name check";
    m_pService->answerObject(EAccountRequest::NameCheck,
                             QJsonObject{{QStringLiteral("CharacterName"), QStringLiteral("Tovan Reed")},
                                         {QStringLiteral("IsAvailable"), true}});
    ASSERT_TRUE(m_pDialog->allDataValid());
    // The same call goes through once the name is confirmed. The refused one was dropped and not
    // kept for later, or two creations would be counted here.
    m_pDialog->startPlaying(QString(), QStringLiteral("fixed-v3-token"));
    ASSERT_EQ(m_pService->count(EAccountRequest::Creation), 1);
    EXPECT_TRUE(m_pDialog->asyncStartPlayingInProgress());
    // Nothing can be changed while the account is being created.
    for (const char* field : {"emailField", "passwordField", "repeatField", "nameField"}) {
        QQuickItem* pField = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QString::fromLatin1(field));
        ASSERT_NE(pField, nullptr) << field;
        EXPECT_TRUE(pField->property("readOnly").toBool()) << field;
    }
    for (const char* choice :
         {"termsCheckBox", "maleCheckBox", "femaleCheckBox", "suggestButton", "chooseWorldButton"}) {
        QQuickItem* pChoice = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QString::fromLatin1(choice));
        ASSERT_NE(pChoice, nullptr) << choice;
        EXPECT_FALSE(pChoice->isEnabled()) << choice;
    }
    const QJsonObject sent = m_pService->last(EAccountRequest::Creation);
    EXPECT_EQ(sent.value(QStringLiteral("Password")).toString(), QStringLiteral("Secret12345"));
    EXPECT_EQ(sent.value(QStringLiteral("ReCaptcha3Token")).toString(), QStringLiteral("fixed-v3-token"));
    EXPECT_EQ(sent.value(QStringLiteral("SelectedWorld")).toString(), QStringLiteral("Standin"));

    // Error code 2 is one the player can correct, so the page stays open with its entries and the
    // service's message is shown as it came.
    m_pService->answerObject(EAccountRequest::Creation, QJsonObject{{QStringLiteral("errorCode"), 2},
                                                                    {QStringLiteral("Success"), false},
                                                                    {QStringLiteral("errorMessage"),
                                                                     QStringLiteral("The password is too weak.")}});
    EXPECT_FALSE(m_pDialog->asyncStartPlayingInProgress());
    EXPECT_EQ(m_pDialog->lastErrorShown(), QStringLiteral("The password is too weak."));
    EXPECT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->accountEmail(), QStringLiteral("new@orvan.example"));

    // No entry was changed, so the earlier check results still hold and the second try is sent
    // without new checks.
    m_pDialog->startPlaying(QString(), QStringLiteral("fixed-v3-token"));
    m_pService->answerObject(EAccountRequest::Creation,
                             QJsonObject{{QStringLiteral("errorCode"), 4},
                                         {QStringLiteral("Success"), false},
                                         {QStringLiteral("errorMessage"), QStringLiteral("<b>No</b> world")}});
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "any other code resets and closes";
    EXPECT_TRUE(m_pDialog->accountEmail().isEmpty());
    // The message outlives the reset of the form, and its markup is kept as plain characters in
    // the stored text.
    EXPECT_EQ(m_pDialog->lastErrorShown(), QStringLiteral("<b>No</b> world"));
}

TEST_F(CreateAccountDialogTest, TheChallengeIsAskedForThenTheCreatedAccountIsHandedOn)
{
    open();
    fillValidAccount();
    QSignalSpy created(m_pDialog.get(), &TCreateAccountDialogController::accountCreated);
    m_pDialog->startPlaying(QString(), QStringLiteral("fixed-v3-token"));
    // The reply has an error code and no success, and by the code alone the page would close. The
    // request for a challenge takes precedence: the page stays and the entries are needed again
    // for the second creation.
    m_pService->answerObject(EAccountRequest::Creation, QJsonObject{{QStringLiteral("errorCode"), 5},
                                                                    {QStringLiteral("Success"), false},
                                                                    {QStringLiteral("IsRecaptcha2Requested"), true},
                                                                    {QStringLiteral("errorMessage"),
                                                                     QStringLiteral("Please solve the challenge.")}});
    EXPECT_TRUE(m_pDialog->showRecaptchaV2());
    EXPECT_TRUE(m_pDialog->lastErrorShown().isEmpty()) << "no error for the challenge";
    // The page's challenge component hands over its fixed token.
    QQuickItem* pChallenge = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("challenge"));
    ASSERT_NE(pChallenge, nullptr);
    // It loads once the form has been drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pChallenge->property("item").value<QObject*>() != nullptr; }));
    QObject* pComponent = pChallenge->property("item").value<QObject*>();
    // The component's solved challenge leads straight to a second creation request, without
    // another press on the start button. The first request had an empty token in this place.
    QMetaObject::invokeMethod(pComponent, "solveV2");
    ASSERT_EQ(m_pService->count(EAccountRequest::Creation), 2);
    EXPECT_EQ(m_pService->last(EAccountRequest::Creation).value(QStringLiteral("ReCaptcha2Token")).toString(),
              QStringLiteral("fixed-v2-token"));
    m_pService->answerObject(EAccountRequest::Creation, QJsonObject{{QStringLiteral("Success"), true}});
    ASSERT_EQ(created.count(), 1);
    // Address and password travel in the signal's arguments. The controller clears its own copy
    // when it closes, so a receiver has to take them from the signal and not ask the dialog
    // afterwards.
    EXPECT_EQ(created.at(0).at(0).toString(), QStringLiteral("new@orvan.example"));
    EXPECT_EQ(created.at(0).at(1).toString(), QStringLiteral("Secret12345"));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(m_pDialog->accountPassword().isEmpty());
}

TEST_F(CreateAccountDialogTest, TheFirstStartCheckAnswersByStatusAndOpeningTwiceClosesFirst)
{
    std::vector<bool> answers;
    // These calls ask for the status without opening a page. Two are open at once, and each
    // callback must get the result of its own request.
    m_pDialog->checkIfAccountCreationEnabled([&answers](bool enabled) { answers.push_back(enabled); });
    m_pDialog->checkIfAccountCreationEnabled([&answers](bool enabled) { answers.push_back(enabled); });
    // An unreadable reply with status 200 counts as enabled; only the 503 counts as disabled. The
    // answers go out oldest first, which gives true and then false.
    m_pService->answerBody(EAccountRequest::Status, "not json");
    m_pService->answerBody(EAccountRequest::Status, "{}", 503);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m_pDialog->asyncOperationInProgress());

    open();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // The second opening closes the page at once and waits for a new status reply, so no page is
    // there in between. That request stays open when the test ends.
    m_pDialog->showDialog();
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "closed before the second status request";
}

TEST_F(CreateAccountDialogTest, CapsLockIsReadAgainOnEveryKeyRelease)
{
    bool capsLock = false;
    // The reader stands in for the keyboard's real state, which a test cannot set. It looks at the
    // variable, so changing the variable is like pressing the key.
    m_pDialog->setCapsLockReader([&capsLock] { return capsLock; });
    QSignalSpy changed(m_pDialog.get(), &TCreateAccountDialogController::accountCreationDataChanged);
    capsLock = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    // The events go to the window, not to a field, and are handled before sendEvent returns; the
    // counts can be read without running the event loop. No page is open, so the controller
    // watches the window itself.
    QCoreApplication::sendEvent(m_pWindow.get(), &press);
    EXPECT_EQ(changed.count(), 0) << "a press is not read";
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pWindow.get(), &release);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_pDialog->property("capsLock").toBool());
    // The state is read again but has not changed, so nothing is announced.
    QCoreApplication::sendEvent(m_pWindow.get(), &release);
    EXPECT_EQ(changed.count(), 1) << "unchanged";
}

namespace {

// Types the text into the window's focused item, key by key.
void typeText(QWindow* pWindow, const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(pWindow, character.toLatin1());
}

} // namespace

// The opening's name suggestion arrives seconds later: it never runs into a
// name the player is typing, and a suggestion that lands stands selected, so
// that typing replaces it.
TEST_F(CreateAccountDialogTest, ANameSuggestionNeverMergesWithWhatThePlayerTypes)
{
    // open() is not used because it answers the suggestion at once, and here that request has to
    // stay open while the player types.
    m_pDialog->showDialog();
    m_pService->answerObject(EAccountRequest::Status, statusReply());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    QQuickItem* pName = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("nameField"));
    ASSERT_NE(pName, nullptr);
    m_pWindow->requestActivate();
    pName->forceActiveFocus();
    QCoreApplication::processEvents();
    typeText(m_pWindow.get(), QStringLiteral("Newt"));
    ASSERT_EQ(pName->property("text").toString(), QStringLiteral("Newt"));
    // The suggestion comes while the player types, before the name is checked.
    m_pService->answerObject(EAccountRequest::NameSuggestion,
                             QJsonObject{{QStringLiteral("GeneratedName"), QStringLiteral("Mira Stonebrook")}});
    // Typing goes on after the suggestion has landed. Had it been put into the field, the result
    // would mix both names or lose "Newt".
    typeText(m_pWindow.get(), QStringLiteral(" Walker"));
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Newt Walker"));
    // The check comes some time after the last key, so it has to be waited for. One request in
    // total means that the half-typed name was not sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pService->count(EAccountRequest::NameCheck) == 1; }));
    EXPECT_EQ(m_pService->last(EAccountRequest::NameCheck).value(QStringLiteral("CharacterName")).toString(),
              QStringLiteral("Newt Walker"));
    EXPECT_EQ(m_pDialog->characterName(), QStringLiteral("Newt Walker"));
    m_pService->answerObject(EAccountRequest::NameCheck,
                             QJsonObject{{QStringLiteral("CharacterName"), QStringLiteral("Newt Walker")},
                                         {QStringLiteral("IsAvailable"), true}});

    // The checked name in place, a late suggestion still leaves it alone.
    m_pDialog->suggestCharacterName();
    // The player's name is entered again while the suggestion is on its way, and that makes the
    // suggestion outdated although the text is the same. It also sends a new name check, which is
    // answered below.
    m_pDialog->updateCharacterName(QStringLiteral("Newt Walker"));
    m_pService->answerObject(EAccountRequest::NameSuggestion,
                             QJsonObject{{QStringLiteral("GeneratedName"), QStringLiteral("Cole Ashdown")}});
    EXPECT_EQ(m_pDialog->characterName(), QStringLiteral("Newt Walker"));
    m_pService->answerObject(EAccountRequest::NameCheck,
                             QJsonObject{{QStringLiteral("CharacterName"), QStringLiteral("Newt Walker")},
                                         {QStringLiteral("IsAvailable"), true}});
    // Nothing may be pending before the button is clicked, as the answers that follow rely on a
    // single open request.
    ASSERT_FALSE(m_pDialog->property("asyncOperationInProgress").toBool());

    // Asked for by its button, a suggestion replaces the name and stands
    // selected: what the player types next takes its place.
    orvan::gamewindow::test::clickItem(
        orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("suggestButton")));
    // Three suggestions were requested: at the opening, by the direct call and by this click.
    ASSERT_EQ(m_pService->count(EAccountRequest::NameSuggestion), 3);
    m_pService->answerObject(EAccountRequest::NameSuggestion,
                             QJsonObject{{QStringLiteral("GeneratedName"), QStringLiteral("Dara Fenwick")}});
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Dara Fenwick"));
    pName->forceActiveFocus();
    // The selection may be made only after the focus has arrived, so it is waited for. Typing too
    // early would add to the name instead of replacing it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pName->property("selectedText").toString() == QStringLiteral("Dara Fenwick"); }));
    typeText(m_pWindow.get(), QStringLiteral("Ivo"));
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Ivo"));
    EXPECT_TRUE(orvan::gamewindow::test::noQmlWarnings());
}

// Entering the name field by a click with the suggestion in it selects the
// whole suggestion, so the click does not leave the cursor behind it.
TEST_F(CreateAccountDialogTest, AClickIntoTheSuggestedNameSelectsIt)
{
    open();
    QQuickItem* pName = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("nameField"));
    ASSERT_NE(pName, nullptr);
    ASSERT_EQ(pName->property("text").toString(), QStringLiteral("Mira Stonebrook"));
    m_pWindow->requestActivate();
    orvan::gamewindow::test::clickItem(pName);
    // A click normally places the cursor and drops a selection, so the page has to select after
    // the click has been handled. The wait allows for that.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pName->property("selectedText").toString() == QStringLiteral("Mira Stonebrook"); }));
    // Typing takes the place of the selected text. Without the selection the new name would be
    // inserted into the suggested one.
    typeText(m_pWindow.get(), QStringLiteral("Newt Walker"));
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Newt Walker"));
}

namespace {

// Replaces the text of a field of the page by typing into it.
void retype(QWindow* pWindow, QQuickItem* pField, const QString& text)
{
    pField->forceActiveFocus();
    QTest::keyClick(pWindow, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pWindow, Qt::Key_Backspace);
    typeText(pWindow, text);
}

} // namespace

// The service answers a misshapen address and one in use alike ("not
// valid"); the page tells the player which of the two it is.
TEST_F(CreateAccountDialogTest, AMisshapenAddressIsToldApartFromOneInUse)
{
    open();
    QQuickItem* pEmail = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("emailField"));
    QQuickItem* pHint = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("emailHint"));
    ASSERT_NE(pEmail, nullptr);
    ASSERT_NE(pHint, nullptr);
    m_pWindow->requestActivate();

    struct TCase
    {
        QString typed;
        bool serviceSaysValid;
        // A null id means that no hint may be shown.
        const char* hintId;
    };
    const TCase cases[] = {
        {QStringLiteral("not-an-email"), false, "create_account_dialog_email_malformed"},
        // The field keeps 49 characters: the domain never arrives.
        {QString(60, QLatin1Char('a')) + QStringLiteral("@example.org"), false,
         "create_account_dialog_email_malformed"},
        {QStringLiteral("two@@orvan.example"), false, "create_account_dialog_email_malformed"},
        {QStringLiteral("demo@standin.invalid"), false, "email_address_gui_help_text"},
        {QStringLiteral("new@orvan.example"), true, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The count is taken before typing because each row adds requests. Waiting for a higher
        // number keeps the test from reading the previous row's check.
        const int checks = m_pService->count(EAccountRequest::EMailCheck);
        retype(m_pWindow.get(), pEmail, c.typed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pService->count(EAccountRequest::EMailCheck) > checks; }));
        // The address is read from the request and not from the table, since the field may have
        // cut it. For the 60 letters plus domain, 49 letters are left without an @ sign, and the
        // reply has to name exactly that text to be accepted.
        const QString sent = m_pService->last(EAccountRequest::EMailCheck).value(QStringLiteral("Email")).toString();
        EXPECT_EQ(sent, pEmail->property("text").toString());
        m_pService->answerObject(
            EAccountRequest::EMailCheck,
            QJsonObject{{QStringLiteral("IsValid"), c.serviceSaysValid}, {QStringLiteral("EMail"), sent}});
        EXPECT_EQ(pHint->property("text").toString(),
                  c.hintId ? orvan::gamewindow::test::shownText(QString::fromLatin1(c.hintId)) : QString());
    }

    // An address longer than any mail system takes, as the page may hand it.
    const QString tooLong = QString(280, QLatin1Char('b')) + QStringLiteral("@orvan.example");
    m_pDialog->updateAccountEmail(tooLong);
    m_pService->answerObject(EAccountRequest::EMailCheck,
                             QJsonObject{{QStringLiteral("IsValid"), false}, {QStringLiteral("EMail"), tooLong}});
    EXPECT_EQ(m_pDialog->eMailError(), QStringLiteral("create_account_dialog_email_malformed"));
    // Dots and a plus sign before the @ and a subdomain after it are accepted. The next two lines
    // refuse a domain that ends in a dot and an address with nothing before the @.
    EXPECT_TRUE(TCreateAccountDialogController::isWellFormedEMailAddress(QStringLiteral("a.b+c@mail.orvan.example")));
    EXPECT_FALSE(TCreateAccountDialogController::isWellFormedEMailAddress(QStringLiteral("a@example.")));
    EXPECT_FALSE(TCreateAccountDialogController::isWellFormedEMailAddress(QStringLiteral("@example.org")));
}

// Hints come and go under the fields while the player types; the fields
// never move under the pointer, and the password rules stand in the
// window's tooltip layer, over no field.
TEST_F(CreateAccountDialogTest, TheFieldsStayWhereTheyAreAsHintsComeAndGo)
{
    bool capsLock = false;
    m_pDialog->setCapsLockReader([&capsLock] { return capsLock; });
    open();
    QQuickItem* pPage = m_pDialog->dialogItem();
    const QStringList names{QStringLiteral("emailField"),        QStringLiteral("passwordField"),
                            QStringLiteral("repeatField"),       QStringLiteral("termsCheckBox"),
                            QStringLiteral("nameField"),         QStringLiteral("suggestButton"),
                            QStringLiteral("startPlayingButton")};
    // Returns where the listed items stand in the window, not in their parents, so a move of a
    // surrounding row or column shows too. An item that cannot be found gives (-1, -1), which
    // differs from the place it had before.
    const auto positions = [&] {
        (void)m_pWindow->grabWindow(); // lays out what changed
        QList<QPointF> points;
        for (const QString& name : names) {
            QQuickItem* pItem = orvan::gamewindow::test::findItem(pPage, name);
            points << (pItem ? pItem->mapToScene({0, 0}) : QPointF(-1, -1));
        }
        return points;
    };
    // Taken with no hint showing; each later step is compared with these positions and not with
    // the step before, so small shifts cannot add up unnoticed.
    const QList<QPointF> before = positions();
    m_pWindow->requestActivate();
    QQuickItem* pEmail = orvan::gamewindow::test::findItem(pPage, QStringLiteral("emailField"));
    QQuickItem* pPassword = orvan::gamewindow::test::findItem(pPage, QStringLiteral("passwordField"));
    QQuickItem* pRepeat = orvan::gamewindow::test::findItem(pPage, QStringLiteral("repeatField"));

    retype(m_pWindow.get(), pEmail, QStringLiteral("not-an-email"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pService->count(EAccountRequest::EMailCheck) == 1; }));
    m_pService->answerObject(
        EAccountRequest::EMailCheck,
        QJsonObject{{QStringLiteral("IsValid"), false}, {QStringLiteral("EMail"), QStringLiteral("not-an-email")}});
    EXPECT_EQ(positions(), before) << "the e-mail hint";

    // Set before typing because the state is read on key releases, and the typed letters provide
    // them.
    capsLock = true;
    retype(m_pWindow.get(), pPassword, QStringLiteral("abc"));
    EXPECT_TRUE(m_pDialog->property("capsLock").toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pService->count(EAccountRequest::PasswordCheck) == 1; }));
    m_pService->answerObject(EAccountRequest::PasswordCheck,
                             QJsonObject{{QStringLiteral("Password1"), QStringLiteral("abc")},
                                         {QStringLiteral("PasswordValid"), false},
                                         {QStringLiteral("PasswordStrength"), 1},
                                         {QStringLiteral("PasswordStrengthColor"), QStringLiteral("#e04040")}});
    // Searched from the window's content item, as the rules are not a child of the page. That is
    // why they can appear without pushing the fields aside.
    QQuickItem* pRules = orvan::gamewindow::test::findItem(m_pWindow->contentItem(), QStringLiteral("passwordRules"));
    ASSERT_NE(pRules, nullptr);
    EXPECT_TRUE(pRules->isVisible());
    EXPECT_EQ(pRules->parentItem(), m_pWindow->contentItem()) << "in the tooltip layer";
    // Both rectangles are brought into window coordinates before they are compared, since the
    // rules and the fields have different parents.
    const QRectF rules = pRules->mapRectToScene(QRectF(0, 0, pRules->width(), pRules->height()));
    for (QQuickItem* pField : {pEmail, pPassword, pRepeat})
        EXPECT_FALSE(rules.intersects(pField->mapRectToScene(QRectF(0, 0, pField->width(), pField->height()))));
    EXPECT_EQ(positions(), before) << "caps lock, strength and the rules";

    // Typing here moves the focus away from the password, which must hide the rules. "abd" differs
    // from "abc" and brings up the hint about the repetition.
    retype(m_pWindow.get(), pRepeat, QStringLiteral("abd"));
    EXPECT_FALSE(pRules->isVisible()) << "only while the password is typed";
    EXPECT_EQ(positions(), before) << "the passwords differ";

    m_pDialog->updateCharacterName(QStringLiteral("X"));
    m_pService->answerObject(
        EAccountRequest::NameCheck,
        QJsonObject{{QStringLiteral("CharacterName"), QStringLiteral("X")},
                    {QStringLiteral("IsAvailable"), false},
                    {QStringLiteral("errorMessage"), QStringLiteral("create_account_dialog_name_invalid")}});
    EXPECT_EQ(positions(), before) << "the name's error";

    capsLock = false;
    // Undoes the causes one by one: caps lock is off by the next release, the passwords match
    // again, and the emptied address takes its hint away without a request. The fields must not
    // move back up either.
    retype(m_pWindow.get(), pRepeat, QStringLiteral("abc"));
    retype(m_pWindow.get(), pEmail, QString());
    EXPECT_EQ(positions(), before) << "the hints gone again";
    EXPECT_TRUE(orvan::gamewindow::test::noQmlWarnings());
}

// The click on "Create account" is answered at once: the pointer shows the
// wait for the service, and the form is drawn before the challenge's web
// engine starts (which takes seconds).
TEST_F(CreateAccountDialogTest, TheClickIsAnsweredAtOnceAndTheFormComesBeforeTheChallenge)
{
    // The application may have no override cursor at all, in which case the pointer is null; the
    // shape is looked at only if there is one.
    const auto busy = [] {
        return QGuiApplication::overrideCursor() != nullptr &&
               QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
    };
    m_pDialog->showDialog();
    EXPECT_TRUE(busy());
    m_pService->answerObject(EAccountRequest::Status, statusReply());
    EXPECT_FALSE(busy());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    QQuickItem* pChallenge = orvan::gamewindow::test::findItem(m_pDialog->dialogItem(), QStringLiteral("challenge"));
    ASSERT_NE(pChallenge, nullptr);
    // Checked before the event loop has run again. The form exists at this point, but its
    // challenge part must still be empty.
    EXPECT_EQ(pChallenge->property("item").value<QObject*>(), nullptr) << "not before the form is on the screen";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pChallenge->property("item").value<QObject*>() != nullptr; }));

    // A refusal ends the wait too, and so does the dialog's end.
    m_pDialog->showDialog();
    EXPECT_TRUE(busy());
    m_pService->answerBody(EAccountRequest::Status, "{}", 503);
    EXPECT_FALSE(busy());
    // Opened twice without an answer between. Override cursors are stacked in Qt, so a second one
    // set without removing the first would remain after the dialog is gone; the last check finds
    // none left.
    m_pDialog->showDialog();
    m_pDialog->showDialog();
    EXPECT_TRUE(busy());
    m_pDialog.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The page writes the form's properties (the sex buttons, a restored world);
// each write stores a changed value and announces it once, an equal value
// not at all.
TEST_F(CreateAccountDialogTest, APropertyWriteStoresAndAnnouncesOnlyAChange)
{
    using TSignal = void (TCreateAccountDialogController::*)();
    const TSignal data = &TCreateAccountDialogController::accountCreationDataChanged;
    const TSignal name = &TCreateAccountDialogController::characterNameChanged;
    const QJsonArray criteria{QJsonObject{{QStringLiteral("criterionKey"), QStringLiteral("PasswordLength")},
                                          {QStringLiteral("criterionMet"), true}}};
    struct TRow
    {
        const char* property;
        QVariant value;
        TSignal notify;
    };
    // Each value has to differ from the one a new controller starts with, or the first write would
    // be no change. That is why characterSexMale is written as false while the other flags are
    // written as true. No page is open, so nothing else writes these properties.
    const TRow rows[] = {
        {"eMailDataValid", true, data},
        {"passwordStrength", QStringLiteral("strong"), data},
        {"passwordStrengthColor", QColor(Qt::green), data},
        {"capsLock", true, data},
        {"termsAndServicesAccepted", true, data},
        {"characterName", QStringLiteral("Ilse Marrow"), name},
        {"characterNameError", QStringLiteral("create_account_dialog_name_taken"), data},
        {"characterSexMale", false, data},
        {"passwordCriteria", criteria, data},
        {"selectedWorld", QStringLiteral("Alpha"), data},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.property);
        QSignalSpy own(m_pDialog.get(), row.notify);
        // Watches whichever of the two signals the row does not name, so a write that announces
        // the wrong one is caught.
        QSignalSpy other(m_pDialog.get(), row.notify == data ? name : data);
        // setProperty returns false when the class declares no such property, so a misspelled name
        // stops the test here instead of creating a dynamic property that would read back
        // correctly.
        ASSERT_TRUE(m_pDialog->setProperty(row.property, row.value));
        EXPECT_EQ(m_pDialog->property(row.property), row.value);
        EXPECT_EQ(own.count(), 1);
        ASSERT_TRUE(m_pDialog->setProperty(row.property, row.value));
        EXPECT_EQ(own.count(), 1) << "the same value again";
        EXPECT_EQ(other.count(), 0);
    }
    EXPECT_FALSE(m_pDialog->property("characterSexMale").toBool());
}

// A click into the world list selects the world with its details; a name
// outside the list empties only the selection, and writing the property
// restores a name without touching the details.
TEST_F(CreateAccountDialogTest, SelectingAWorldTakesItsDetailsAndAnUnknownNameOnlyClearsIt)
{
    open();
    ASSERT_EQ(m_pDialog->selectedWorld(), QStringLiteral("Standin"));
    // Connected after opening, so the changes made by the status reply are not counted.
    QSignalSpy changed(m_pDialog.get(), &TCreateAccountDialogController::accountCreationDataChanged);

    // Beta is outside the current filters, Europe and Open PvP, and can be selected all the same:
    // the name is looked up among all worlds, not among the visible rows. Name and details change
    // together but are announced once.
    m_pDialog->updateSelectedWorld(QStringLiteral("Beta"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pDialog->selectedWorld(), QStringLiteral("Beta"));
    EXPECT_EQ(m_pDialog->selectedWorldRegion(), QStringLiteral("North America"));
    EXPECT_EQ(m_pDialog->selectedWorldPvPType(), QStringLiteral("Optional PvP"));
    EXPECT_EQ(m_pDialog->selectedWorldPvPTypeHelp(), qtTrId("create_account_dialog_optional_pvp_help"));
    EXPECT_EQ(m_pDialog->property("selectedWorldPlayersOnline").toInt(), 7);
    EXPECT_TRUE(m_pDialog->property("selectedWorldPremiumOnly").toBool());
    EXPECT_EQ(m_pDialog->property("selectedWorldTransferType").toString(), QStringLiteral("regular"));

    m_pDialog->updateSelectedWorld(QStringLiteral("Beta"));
    EXPECT_EQ(changed.count(), 1) << "the selected world again";

    // Losing the selection is itself a change and is announced. The details of Beta remain, so
    // they must not be read as those of a selected world while the name is empty.
    m_pDialog->updateSelectedWorld(QStringLiteral("Nowhere"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m_pDialog->selectedWorld().isEmpty());
    EXPECT_EQ(m_pDialog->selectedWorldRegion(), QStringLiteral("North America")) << "details stay";

    // Writing the property stores the name without looking the world up. Alpha has Hardcore PvP,
    // yet the type remains Beta's Optional PvP; updateSelectedWorld is the call that takes over
    // the details.
    m_pDialog->setProperty("selectedWorld", QStringLiteral("Alpha"));
    EXPECT_EQ(m_pDialog->selectedWorld(), QStringLiteral("Alpha"));
    EXPECT_EQ(m_pDialog->selectedWorldPvPType(), QStringLiteral("Optional PvP")) << "only the name is stored";
}

// Each PvP type of a world has its own help text; any other type, even one
// that differs only in case, has none.
TEST_F(CreateAccountDialogTest, EachPvPTypeShowsItsOwnHelpText)
{
    const struct
    {
        const char* world;
        const char* pvpType;
        const char* helpId; // nullptr: no help text
    } rows[] = {
        {"Wopt", "Optional PvP", "create_account_dialog_optional_pvp_help"},
        {"Wopen", "Open PvP", "create_account_dialog_open_pvp_help"},
        {"Whard", "Hardcore PvP", "create_account_dialog_hardcore_pvp_help"},
        {"Wretro", "Retro Open PvP", "create_account_dialog_retro_open_pvp_help"},
        {"Wretrohard", "Retro Hardcore PvP", "create_account_dialog_retro_hardcore_pvp_help"},
        {"Wclosed", "Closed PvP", nullptr},
        {"Wcase", "open pvp", nullptr},
    };
    // The reply is made from the same table that is checked below, so a new row brings its own
    // world along. Each world has its own name, because the selection goes by name.
    QJsonArray worlds;
    for (const auto& row : rows)
        worlds.append(world(row.world, "Europe", row.pvpType));
    // The suggestion that follows the status reply is left unanswered; selecting worlds does not
    // wait for it.
    m_pDialog->showDialog();
    m_pService->answerObject(EAccountRequest::Status,
                             QJsonObject{{QStringLiteral("Worlds"), worlds},
                                         {QStringLiteral("IsCaptchaDeactivated"), false},
                                         {QStringLiteral("RecommendedWorld"), QStringLiteral("Wclosed")}});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pvpType);
        m_pDialog->updateSelectedWorld(QLatin1String(row.world));
        // Stops if the world was not found. The details would then still be the previous row's,
        // and the help text would be compared with the wrong type.
        ASSERT_EQ(m_pDialog->selectedWorld(), QLatin1String(row.world));
        EXPECT_EQ(m_pDialog->selectedWorldPvPType(), QLatin1String(row.pvpType));
        // Compared as std::string so that a failure prints readable text. A row without an id
        // expects an empty text, not the help left over from the world before.
        EXPECT_EQ(m_pDialog->selectedWorldPvPTypeHelp().toStdString(),
                  row.helpId ? qtTrId(row.helpId).toStdString() : std::string());
    }
}
