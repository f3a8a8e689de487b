// The interface sounds: playSound publishes the sound trigger with the id and
// no position; showing a dialog plays the dialog sound and making a chat
// message to send plays the send sound.
#include "dialogtestfixture.h"

#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "qmlcomponents/soundhelperservice.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <iterator>
#include <utility>
#include <variant>

namespace orvan::gamewindow::test {
namespace {

using qmlcomponents::TSoundHelperService;

// The numeric sounds published while it lives.
class TSoundRecorder
{
public:
    TSoundRecorder()
    {
        m_Connection = QObject::connect(TSoundHelperService::instance(), &TSoundHelperService::publishGameAction,
                                        [this](std::shared_ptr<input::IGameAction> pAction) {
                                            ASSERT_EQ(pAction->type(), 298);
                                            const auto data =
                                                static_cast<input::TGameActionSoundTrigger&>(*pAction).getData();
                                            const auto* pSound = std::get_if<sound::TNumericSound>(&data);
                                            ASSERT_NE(pSound, nullptr);
                                            EXPECT_EQ(pSound->sourceKind, 0) << "an interface sound has no source";
                                            EXPECT_EQ(pSound->chatChannel, nullptr);
                                            m_Ids.push_back(pSound->numericSoundEffectId);
                                        });
    }
    ~TSoundRecorder() { QObject::disconnect(m_Connection); }
    std::vector<int> m_Ids;

private:
    QMetaObject::Connection m_Connection;
};

TEST(SoundHelper, PlaySoundPublishesTheIdWithoutPosition)
{
    TSoundRecorder recorder;
    TSoundHelperService::instance()->playSound(TSoundHelperService::BUTTON_PRESS);
    EXPECT_EQ(recorder.m_Ids, (std::vector<int>{2774}));
}

// QML plays a sound by its name on the singleton: each name stands for its
// own sound id.
TEST(SoundHelper, EachInterfaceSoundNamePlaysItsOwnId)
{
    const std::pair<const char*, int> table[] = {
        {"SCREENSHOT", 2773},
        {"BUTTON_PRESS", 2774},
        {"BUTTON_RELEASE", 2775},
        {"STORE_ANIMATION_RATTLING", 2780},
        {"STORE_ANIMATION_BUY", 2781},
        {"CHAT_MESSAGE_ARRIVED", 2782},
        {"PRIVATE_MESSAGE_IN_LOCAL_CHAT", 2783},
        {"SEND_CHAT_MESSAGE", 2784},
        {"OPEN_DIALOG_OR_WIDGET", 2785},
        {"VIP_LIST_LOGOUT", 2806},
        {"VIP_LIST_LOGIN", 2807},
    };
    const QMetaEnum sounds = QMetaEnum::fromType<TSoundHelperService::ESound>();
    EXPECT_EQ(sounds.keyCount(), static_cast<int>(std::size(table)));
    for (const auto& [name, id] : table) {
        bool known = false;
        const int value = sounds.keyToValue(name, &known);
        ASSERT_TRUE(known) << name;
        TSoundRecorder recorder;
        TSoundHelperService::instance()->playSound(value);
        EXPECT_EQ(recorder.m_Ids, (std::vector<int>{id})) << name;
    }
}

TEST(SoundHelper, MakingAChatMessageToSendPlaysTheSendSound)
{
    // The client installs the service as the player of the send sound.
    input::TGameActionSendChatMessage::setSendSound(
        [] { TSoundHelperService::instance()->playSound(TSoundHelperService::SEND_CHAT_MESSAGE); });
    TSoundRecorder recorder;
    input::TGameActionSendChatMessage message(QStringLiteral("hello"));
    input::TGameActionSendChatMessage::setSendSound(nullptr);
    EXPECT_EQ(recorder.m_Ids, (std::vector<int>{2784}));
}

class DialogSound : public TDialogTest
{};

TEST_F(DialogSound, EachShowOfADialogPlaysTheDialogSound)
{
    TSoundRecorder recorder;
    TStubDialog dialog(m_pEngine.get(), root());
    dialog.createQmlObject();
    dialog.show();
    dialog.show();
    EXPECT_EQ(recorder.m_Ids, (std::vector<int>{2785, 2785}));
    dialog.close();
}

} // namespace
} // namespace orvan::gamewindow::test
