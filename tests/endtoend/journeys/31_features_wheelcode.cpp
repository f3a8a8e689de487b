// The skill wheel of a character of its level: the demo account's second
// character, entered after a logout through the window's close; its wheel's
// code copied to the clipboard ("export") and pasted back as a new preset
// ("import"), which holds the same points.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvan::endtoend::test {
namespace {

// Typed as the new preset's name, then awaited as currentPresetName and looked up as row
// "preset_Pasted". It has to differ from the name of the preset that is current at the start, or
// the wait after the import would pass before the import took effect.
const QString pastedPreset = QStringLiteral("Pasted");

// Looked up afresh on each call, so null also serves the waits below as the sign that the wheel
// has closed.
QQuickItem* wheel()
{
    return findVisibleItem(root(), QStringLiteral("skillWheelDialog"));
}

QQuickItem* presetDialog()
{
    return findVisibleItem(root(), QStringLiteral("skillWheelPresetDialog"));
}

// Gives the page's controller object, not the page item; null while the wheel or its page is not
// visible. Callers that read a property without a null check rely on an earlier wait having seen
// it.
QObject* wheelPage()
{
    QQuickItem* pPage = wheel() != nullptr ? findVisibleItem(wheel(), QStringLiteral("skillWheelPage")) : nullptr;
    return pPage != nullptr ? pPage->property("controller").value<QObject*>() : nullptr;
}

// The points a preset's row of the list shows as still to spend; empty
// while the row is not shown.
std::optional<int> shownPresetPoints(const QString& preset)
{
    // The row's second visible text is read as the number. A missing row or a single text makes
    // value(1) an empty string, toInt fails and the result is empty, so a row showing 0 points
    // stays distinct from no row: "Pasted", "0" gives 0, "Pasted" alone gives nothing.
    QQuickItem* pRow = wheel() != nullptr ? findVisibleItem(wheel(), QStringLiteral("preset_") + preset) : nullptr;
    const QStringList texts = pRow != nullptr ? visibleTexts(pRow) : QStringList();
    bool ok = false;
    const int points = texts.value(1).toInt(&ok);
    return ok ? std::optional<int>(points) : std::nullopt;
}

// The next test starts in the game with the character entered here, so the two must run in this
// order.
TEST_F(EndToEndFeatures, ALogoutAndTheSecondCharacterEntersTheWorld)
{
    // Counted before the logout, as "closed" events of earlier sessions would satisfy the wait
    // below: with two already there, only a third counts.
    const int closedBefore = int(gameEvents(QStringLiteral("closed")).size());
    const std::optional<TShownMessageDialog> dialog = askToCloseTheWindow(QStringLiteral("logoutconfirmation"));
    ASSERT_TRUE(dialog.has_value());
    ASSERT_TRUE(waitFor([&] { return clickMessageDialogButton(qtTrId("quit_game_logout_button")); }))
        << failure(QStringLiteral("logoutbutton"));
    ASSERT_TRUE(waitFor([] { return characterRow(secondCharacter) != nullptr; }))
        << failure(QStringLiteral("listafterlogout"));
    EXPECT_TRUE(waitFor([&] { return gameEvents(QStringLiteral("closed")).size() > closedBefore; }))
        << "the stand-in saw no logout";
    orvan::endtoend::doubleClickItem(characterRow(secondCharacter));
    expectInGameAs(secondCharacter, 2, QStringLiteral("secondcharacterentry"));
}

TEST_F(EndToEndFeatures, TheWheelsCodeIsCopiedAndPastedBackWithItsPoints)
{
    // Her level opens the wheel itself, no preview.
    ASSERT_TRUE(showControlButton(skillWheelButton, qtTrId("optionsmenu_buttonbar_button_skill_wheel_dialog")))
        << failure(QStringLiteral("ownwheelbuttonshown"));
    ASSERT_TRUE(clickControlButton(skillWheelButton)) << failure(QStringLiteral("ownwheelbutton"));
    // A notice about the stored presets may come first; its OK leads on.
    ASSERT_TRUE(waitFor([] {
        // Each poll either finds the wheel with no message in front or tries "ok" once. The
        // click's result is ignored, as there may be no notice yet, and false is returned so that
        // the next poll looks again.
        if (wheel() != nullptr && wheelPage() != nullptr && shownMessageDialogs(window()).empty())
            return true;
        clickMessageDialogButton(qtTrId("ok"));
        return false;
    })) << failure(QStringLiteral("ownwheel"));
    ASSERT_TRUE(clickWhenPlaced(
        [] { return wheel() != nullptr ? findVisibleItem(wheel(), QStringLiteral("pageTab_1")) : nullptr; }));
    // Read before the import, which makes another preset the current one.
    const QString original = wheelPage()->property("currentPresetName").toString();
    ASSERT_FALSE(original.isEmpty());
    std::optional<int> originalPoints;
    // The assignment inside the poll keeps the value that ended the wait, so dereferencing it
    // further down is valid.
    ASSERT_TRUE(waitFor([&] { return (originalPoints = shownPresetPoints(original)).has_value(); }))
        << failure(QStringLiteral("wheelpresets"));
    saveScreenshot(QStringLiteral("wheel-presets.png"));
    expectReadable(QStringLiteral("wheel-presets"));

    // Export: the code goes to the clipboard.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(wheel(), QStringLiteral("exportPresetButton")); }));
    ASSERT_TRUE(waitFor([] { return clickMessageDialogButton(qtTrId("skill_wheel_dialog_copy_code")); }))
        << failure(QStringLiteral("wheelexport"));
    QString code;
    // The clipboard was cleared before the export, so text found here cannot be a leftover.
    ASSERT_TRUE(waitFor([&] { return !(code = QGuiApplication::clipboard()->text()).isEmpty(); }))
        << failure(QStringLiteral("wheelcodecopied"));

    // Import: a new preset from the pasted code.
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(wheel(), QStringLiteral("importPresetButton")); }));
    ASSERT_TRUE(waitFor([] { return presetDialog() != nullptr; })) << failure(QStringLiteral("wheelimport"));
    // Escape presses "cancel"; the dialog opens again.
    if (!pressDialogKey(QStringLiteral("wheel preset"), Qt::Key_Escape, "cancel"))
        orvan::endtoend::clickItem(findVisibleItem(presetDialog(), QStringLiteral("cancelButton")));
    ASSERT_TRUE(waitFor([] { return presetDialog() == nullptr; })) << failure(QStringLiteral("wheelimportcancel"));
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(wheel(), QStringLiteral("importPresetButton")); }));
    ASSERT_TRUE(waitFor([] { return presetDialog() != nullptr; })) << failure(QStringLiteral("wheelimport"));
    QQuickItem* pName = findVisibleItem(presetDialog(), QStringLiteral("presetNameField"));
    ASSERT_NE(pName, nullptr);
    orvan::endtoend::typeInto(*pName, pastedPreset);
    ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(presetDialog(), QStringLiteral("importPresetChoice")); }));
    QQuickItem* pField = findVisibleItem(presetDialog(), QStringLiteral("importField"));
    ASSERT_NE(pField, nullptr);
    // The field takes input only once enabled, after the import choice; the click then gives it
    // the focus that the paste key needs.
    ASSERT_TRUE(waitFor([&] { return pField->isEnabled(); })) << failure(QStringLiteral("wheelimportfield"));
    orvan::endtoend::clickItem(pField);
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    // Compares the whole code, so a shortened or altered paste fails here and not later as a
    // puzzling difference in points.
    ASSERT_TRUE(waitFor([&] { return pField->property("text").toString() == code; }))
        << pField->property("text").toString().toStdString() << " for " << code.toStdString() << ": "
        << failure(QStringLiteral("wheelcodepasted"));
    EXPECT_EQ(findVisibleItem(presetDialog(), QStringLiteral("importError")), nullptr)
        << shownTexts(presetDialog(), QStringLiteral("importError")).join(QString()).toStdString();
    saveScreenshot(QStringLiteral("wheel-import.png"));
    expectReadable(QStringLiteral("wheel-import"));
    QQuickItem* pOk = findVisibleItem(presetDialog(), QStringLiteral("okButton"));
    ASSERT_NE(pOk, nullptr);
    ASSERT_TRUE(waitFor([&] { return pOk->isEnabled(); })) << failure(QStringLiteral("wheelimportok"));
    // Return presses "ok".
    if (!pressDialogKey(QStringLiteral("wheel preset"), Qt::Key_Return, "ok"))
        orvan::endtoend::clickItem(pOk);
    ASSERT_TRUE(waitFor([] { return presetDialog() == nullptr; })) << failure(QStringLiteral("wheelimportclosed"));

    // The pasted preset is the current one and holds the original's points.
    ASSERT_TRUE(waitFor([] {
        // A notice may stand in front after the import; it is dismissed first, and the preset's
        // name is checked on a later poll with no message shown.
        if (!shownMessageDialogs(window()).empty()) {
            clickMessageDialogButton(qtTrId("ok"));
            return false;
        }
        return wheelPage() != nullptr && wheelPage()->property("currentPresetName").toString() == pastedPreset;
    })) << (wheelPage() != nullptr ? wheelPage()->property("currentPresetName").toString().toStdString() : "no wheel")
        << ": " << failure(QStringLiteral("wheelpasted"));
    std::optional<int> pastedPoints;
    ASSERT_TRUE(waitFor([&] { return (pastedPoints = shownPresetPoints(pastedPreset)).has_value(); }))
        << failure(QStringLiteral("wheelpastedpoints"));
    EXPECT_EQ(*pastedPoints, *originalPoints);
    // Compares the optionals themselves: if the original's row had vanished, empty against 12,
    // say, would fail, as would a changed number. The import must add a preset and leave this one
    // alone.
    EXPECT_EQ(shownPresetPoints(original), originalPoints);
    saveScreenshot(QStringLiteral("wheel-pasted.png"));

    QQuickItem* pClose = findVisibleItem(wheel(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    orvan::endtoend::clickItem(pClose);
    ASSERT_TRUE(waitFor([] {
        if (wheel() == nullptr)
            return true;
        // Leaving unsaved presets asks first; leaving them is the answer.
        for (const TShownMessageDialog& dialog : shownMessageDialogs(window())) {
            // Takes the first button whatever its label, so this depends on the order of the
            // dialog's buttons. A dialog not yet placed is left for the next poll.
            if (!dialog.buttonLabels.isEmpty() && orvan::endtoend::dialogButtonsPlaced(dialog))
                orvan::endtoend::clickItem(orvan::endtoend::dialogButton(dialog, dialog.buttonLabels.first()));
        }
        return false;
    })) << failure(QStringLiteral("ownwheelclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
