// Inspecting an object of a trade: an inspect action on a row of the NPC
// trade or on an object of a player trade asks the server through that
// trade's handler, and the server's answer opens the object dialog.
#include "dialogsession.h"
#include "graphicsdialogtest.h"

#include "cyclopediaui/inspectdialogcontrollers.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "support/appearancetypebuilder.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// Runs the inspect dialog against two real trade handlers and records the inspect requests that
// leave the session. SetUp places the handlers in the session, connects three sendInspectObject
// signals to one list and then gives the session to the dialog. A test publishes an action through
// inspect(), checks the request in m_Sent, plays the server's answer with reply() and reads the
// result through shownName().
class InspectTradeObjects : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        const auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
            std::make_shared<appearances::TAppearancesManager>());
        m_pSession->npcTradeProtocolMessageHandler =
            std::make_shared<trade::TNPCTradeProtocolMessageHandler>(nullptr, pFactory, m_pSession->m_pClock);
        m_pSession->playerTradeProtocolMessageHandler =
            std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(nullptr, pFactory, m_pSession->m_pClock);
        // The trade handlers and the general game handler feed the same list. A size of one
        // therefore also rules out that an action is sent a second time through another of the
        // three.
        const auto record = [this](const pp::GameclientMessageInspectObject& request) { m_Sent.push_back(request); };
        QObject::connect(m_pSession->npcTradeProtocolMessageHandler.get(),
                         &trade::TNPCTradeProtocolMessageHandler::sendInspectObject, record);
        QObject::connect(m_pSession->playerTradeProtocolMessageHandler.get(),
                         &trade::TPlayerTradeProtocolMessageHandler::sendInspectObject, record);
        QObject::connect(m_pSession->gameProtocolMessageHandler.get(),
                         &game::TGameProtocolMessageHandler::sendInspectObject, record);
        m_pDialog = std::make_unique<TInspectObjectDialogController>(nullptr, m_pEngine.get(), root());
        // The session comes last, when both trade handlers are in it and the recorder is
        // connected, so the dialog finds them whenever it reads them from the session.
        m_pDialog->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The dialog was built on the base fixture's engine and root item, so it has to go before
        // the base class tears those down.
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    // What the trade controllers publish for their rows.
    void inspect(input::TGameActionContextPtr pContext)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionInspectObject>(std::move(pContext)));
    }
    void reply(const char* name)
    {
        game::TInspectObjectData data;
        data.m_Name = QString::fromLatin1(name);
        // The answer arrives through the general game handler for both kinds of trade, as a list
        // with one record.
        emit m_pSession->gameProtocolMessageHandler->inspectObjectDataReceived(
            {data}, game::EInspectionListWindow::InspectionWindow);
    }
    QString shownName() const
    {
        // An empty string stands for a hidden dialog as well as for a list without exactly one
        // object. Comparing the result with a name thus checks visibility, count and name at once.
        const QList<QObject*> objects = m_pDialog->inspectObjectList();
        return m_pDialog->isShown() && objects.size() == 1
                   ? static_cast<TInspectObjectQMLData*>(objects.front())->objectName()
                   : QString();
    }

    std::shared_ptr<TDialogSession> m_pSession = std::make_shared<TDialogSession>();
    std::unique_ptr<TInspectObjectDialogController> m_pDialog;
    std::vector<pp::GameclientMessageInspectObject> m_Sent;
};

TEST_F(InspectTradeObjects, AnNpcTradeRowIsAskedAboutByItsObjectTypeAndTheAnswerIsShown)
{
    const appearances::TAppearanceType vial =
        orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, 2874).build();
    inspect(std::make_shared<input::TLocationNpcTradeGameActionContext>(
        std::make_shared<appearances::TObjectAppearanceInstance>(vial, appearances::TAnimationInfo())));
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].location(), pp::LOCATION_IDENTIFIER_NPCTRADE);
    EXPECT_EQ(m_Sent[0].object().type_id(), 2874u);
    // This tests the presence of the field, so a position that is sent with zeros would fail too.
    EXPECT_FALSE(m_Sent[0].has_position());
    reply("vial");
    EXPECT_EQ(shownName(), QStringLiteral("vial"));
}

TEST_F(InspectTradeObjects, APlayerTradeObjectIsAskedAboutByItsSideAndSlot)
{
    struct
    {
        const char* what;
        qint32 index;
        qint32 side;
    } cases[] = {{"the own offer's first object", 0, 0}, {"the counter offer's third object", 2, 1}};
    for (const auto& c : cases) {
        // Both resets keep the cases apart: the size check counts this case's request alone, and a
        // visible dialog can't be left over from the previous case.
        m_Sent.clear();
        m_pDialog->close();
        // The context takes the slot first and the side second. The second case passes 2 and 1 and
        // expects index 2 and trade side 1, so swapped values would show.
        inspect(std::make_shared<input::TLocationPlayerTradeGameActionContext>(c.index, c.side));
        ASSERT_EQ(m_Sent.size(), 1u) << c.what;
        EXPECT_EQ(m_Sent[0].location(), pp::LOCATION_IDENTIFIER_SAFE_TRADE) << c.what;
        EXPECT_EQ(int(m_Sent[0].trade_side()), c.side) << c.what;
        EXPECT_EQ(int(m_Sent[0].index()), c.index) << c.what;
        EXPECT_FALSE(m_Sent[0].has_object()) << c.what;
        reply(c.what);
        EXPECT_EQ(shownName(), QString::fromLatin1(c.what));
    }
}

TEST_F(InspectTradeObjects, ATradeObjectThatCannotBeNamedSendsNothingAndAwaitsNoAnswer)
{
    // A side the protocol does not know, a slot before the first and an NPC
    // row without an object.
    inspect(std::make_shared<input::TLocationPlayerTradeGameActionContext>(0, 2));
    inspect(std::make_shared<input::TLocationPlayerTradeGameActionContext>(-1, 0));
    inspect(std::make_shared<input::TLocationNpcTradeGameActionContext>(nullptr));
    EXPECT_TRUE(m_Sent.empty());
    // An answer with no request behind it must not open the dialog. If one of the three refused
    // actions had left the dialog waiting, this reply would show it.
    reply("unasked");
    EXPECT_FALSE(m_pDialog->isShown());
}

} // namespace
} // namespace orvan::gamewindow::test
