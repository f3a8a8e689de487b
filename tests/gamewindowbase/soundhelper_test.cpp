// The interface sounds: playSound publishes the sound trigger with the id and
// no position; showing a dialog plays the dialog sound and making a chat
// message to send plays the send sound.
#include "dialogtestfixture.h"

#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "qmlcomponents/soundhelperservice.h"

#include <gtest/gtest.h>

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
