// The server's modal dialog: the record keeps the message's order and ids as
// sent, and the answer carries 255 for an index outside a list.
#include "game/servermodaldialogprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/types_common.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// Both signals are stored as copies, so a test can read a record or answer after the handler's
// call has returned. The constructor body runs once every member exists, which is why the lambdas
// may use the vectors declared below the handler.
struct TModalDialogFixture : ::testing::Test
{
    TModalDialogFixture()
    {
        // Connected without a receiver object, the lambda runs directly inside the emit. The
        // vectors are therefore filled when the handler's call returns, and no event loop is
        // needed.
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::openModalDialog,
                         [this](const TServerModalDialogData& dialog) { dialogs.push_back(dialog); });
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                         [this](const pp::GameclientMessageAnswerModalDialog& answer) { answers.push_back(answer); });
    }

    // Appends in call order and never looks for an equal id, so a test can build lists with
    // repeated values.
    static void addPair(google::protobuf::RepeatedPtrField<pp::LabelValuePair>* pPairs, const char* label,
                        std::uint32_t value)
    {
        pp::LabelValuePair* pPair = pPairs->Add();
        pPair->set_label(label);
        pPair->set_value(value);
    }

    // What the dialog sends for the clicked indices.
    void answer(const TServerModalDialogData& dialog, int buttonIndex, int choiceIndex)
    {
        // The handler takes ids, not positions, so the record translates first: with buttons 7, 3,
        // 7 the index 1 becomes id 3. An index outside the list is passed on as well, since the
        // record supplies the id for it.
        handler.answerModalDialog(dialog.m_DialogID, dialog.buttonIDAt(buttonIndex), dialog.choiceIDAt(choiceIndex));
    }

    TServerModalDialogProtocolMessageHandler handler;
    std::vector<TServerModalDialogData> dialogs;
    std::vector<pp::GameclientMessageAnswerModalDialog> answers;
};

TEST_F(TModalDialogFixture, RecordKeepsOrderAndIdsAsSent)
{
    pp::GameserverMessageShowModalDialog message;
    // Above 2147483647, so the id would turn negative if it went through a signed 32-bit value on
    // the way in or out.
    message.set_dialog_id(4000000000u);
    message.set_title("Gate \xc3\x9f"); // UTF-8
    message.set_text("Which way?");
    // The ids 7, 3, 7 are neither sorted nor unique. Sorting them or keying them by id would
    // change the list compared below.
    addPair(message.mutable_buttons(), "Yes", 7);
    addPair(message.mutable_buttons(), "No", 3);
    addPair(message.mutable_buttons(), "Again", 7); // repeated id stays
    addPair(message.mutable_choices(), "North", 10);
    addPair(message.mutable_choices(), "South", 11);
    message.set_default_escape_button(3);
    message.set_default_enter_button(7);
    message.set_dialog_flag(true);
    handler.handleShowModalDialogMessage(message);

    // Stops the test here when nothing was emitted, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(dialogs.size(), 1u);
    const TServerModalDialogData& dialog = dialogs.front();
    EXPECT_EQ(dialog.m_DialogID, 4000000000u);
    EXPECT_EQ(dialog.m_Title, QString::fromUtf8("Gate \xc3\x9f"));
    EXPECT_EQ(dialog.m_Text, QStringLiteral("Which way?"));
    const std::vector<TServerModalDialogData::TEntry> buttons{
        {7, QStringLiteral("Yes")}, {3, QStringLiteral("No")}, {7, QStringLiteral("Again")}};
    EXPECT_EQ(dialog.m_Buttons, buttons);
    const std::vector<TServerModalDialogData::TEntry> choices{{10, QStringLiteral("North")},
                                                              {11, QStringLiteral("South")}};
    EXPECT_EQ(dialog.m_Choices, choices);
    // Escape from field 6, enter from field 7, both ids, not positions.
    EXPECT_EQ(dialog.m_DefaultEscapeButton, 3);
    EXPECT_EQ(dialog.m_DefaultEnterButton, 7);
    EXPECT_TRUE(dialog.m_DialogFlag);

    // Position 1 is "No" with id 3 and "South" with id 11, so an answer carrying positions would
    // fail both checks.
    answer(dialog, 1, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].dialog_id(), 4000000000u);
    EXPECT_EQ(answers[0].button(), 3u);
    EXPECT_EQ(answers[0].choice(), 11u);
}

TEST_F(TModalDialogFixture, IndicesOutsideTheListsAnswer255)
{
    pp::GameserverMessageShowModalDialog message;
    message.set_dialog_id(12);
    addPair(message.mutable_buttons(), "Ok", 1);
    handler.handleShowModalDialogMessage(message);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].m_Choices.empty());

    struct TCase
    {
        // With one button, 0 is the valid index, 1 is just past the end and -1 just before the
        // start. Row {0, 0} shows that a missing choice does not affect a valid button.
        int buttonIndex;
        int choiceIndex;
        std::uint32_t button;
        std::uint32_t choice;
    };
    // No choices at all: every choice index gives 255.
    const TCase cases[] = {{0, 0, 1, 255}, {1, -1, 255, 255}, {-1, 0, 255, 255}, {5, 3, 255, 255}};
    for (const TCase& c : cases) {
        // Without this the answers of earlier rows would pile up and the size check would fail
        // from the second row on.
        answers.clear();
        answer(dialogs[0], c.buttonIndex, c.choiceIndex);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].dialog_id(), 12u);
        EXPECT_EQ(answers[0].button(), c.button) << c.buttonIndex;
        EXPECT_EQ(answers[0].choice(), c.choice) << c.choiceIndex;
        // All three fields are always on the wire.
        EXPECT_TRUE(answers[0].has_dialog_id() && answers[0].has_button() && answers[0].has_choice());
    }
}

TEST_F(TModalDialogFixture, EmptyMessageGivesTheDefaultRecord)
{
    // No field is set, yet the dialog is still announced once.
    handler.handleShowModalDialogMessage(pp::GameserverMessageShowModalDialog());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].m_DialogID, 0u);
    EXPECT_TRUE(dialogs[0].m_Title.isEmpty());
    EXPECT_TRUE(dialogs[0].m_Buttons.empty());
    EXPECT_EQ(dialogs[0].m_DefaultEnterButton, 0);
    EXPECT_FALSE(dialogs[0].m_DialogFlag);
}

} // namespace
} // namespace orvan::game
