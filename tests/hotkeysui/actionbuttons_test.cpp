// The action buttons on their own: the tooltip document with its escaping,
// the cooldown overlay's arithmetic, the countdown text and what the
// assignment operations emit.
#include "dialogtestfixture.h"

#include "hotkeysui/actionbuttoncontroller.h"
#include "input/dialoggameactions.h"
#include "spells/spellinfostorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using TButton = TActionButtonController;

// One spell of each shape the tooltip distinguishes.
class TFakeSpells : public game::TSpellInfoStorage
{
public:
    // Answers for spell 1 as a free spell, for spell 3 with nothing, and for other numbers as a
    // costly one. The name and formula carry angle brackets so that a tooltip escaping them, or
    // leaving them raw, gives different text.
    std::optional<game::TSpellInfo> findSpellInfo(game::ESpell spell) const override
    {
        game::TSpellInfo info;
        info.enumId = spell;
        info.name = QStringLiteral("Flame <Wave>");
        info.formulaRaw = QStringLiteral("exori <flam>");
        // Neither value is a round unit: 2500 ms must lose its half second, and 75 s must split
        // into 1 minute and 15 seconds.
        info.cooldown = std::chrono::milliseconds(spell == 1 ? 2500 : 75'000);
        info.manaCost = spell == 1 ? 0 : 40;
        info.soulPointsCost = spell == 1 ? 0 : 3;
        // The empty answer stands for a spell the storage does not know; the tooltip then drops
        // its action row altogether.
        if (spell == 3)
            return std::nullopt;
        return info;
    }
};

// Gives the exact markup of one table row, line breaks and spaces included, since the tests
// compare text and not rendered output. The value goes in unescaped, so a caller passes it as it
// should stand in the document. Both places are filled by a single arg call, so a percent sign in
// the label cannot be taken for the second place.
QString row(const char* labelId, const QString& value)
{
    return QStringLiteral("<tr>\n  <td style=\"text-align:right; padding-right:5px\">%1:</td>\n  <td >%2</td>\n</tr>\n")
        .arg(qtTrId(labelId), value);
}

// Leaves the table open. A test comparing a whole document adds its rows and the closing tag
// itself, while startsWith needs no more than this.
QString header(const char* name)
{
    return QString::fromUtf8(name) + QStringLiteral("<br>\n<table>\n");
}

// With the client's English texts, so the documents read as the player sees
// them.
class ActionButtonTooltip : public TDialogTest
{};

// The header names the button as the player finds it: the bar's place and
// its number there, as the options list the bars, and the button's position.
TEST_F(ActionButtonTooltip, HeaderNamesThePlaceTheBarAndTheButton)
{
    // The bar number is turned into a side and a number on that side: 2 is the second at the
    // bottom, 4 the first on the left, 9 the third on the right. The button number is shown
    // unchanged.
    EXPECT_TRUE(TButton(nullptr, nullptr, 2, 7).tooltip().startsWith(header("Bottom Bar 2, Button 7")));
    EXPECT_TRUE(TButton(nullptr, nullptr, 2, 12).tooltip().startsWith(header("Bottom Bar 2, Button 12")));
    EXPECT_TRUE(TButton(nullptr, nullptr, 4, 50).tooltip().startsWith(header("Left Bar 1, Button 50")));
    EXPECT_TRUE(TButton(nullptr, nullptr, 9, 1).tooltip().startsWith(header("Right Bar 3, Button 1")));
    // Compared as a whole, so an additional row would fail here. An empty button still has its
    // action and hotkey rows, both reading "none".
    EXPECT_EQ(TButton(nullptr, nullptr, 1, 3).tooltip(),
              header("Bottom Bar 1, Button 3") + row("actionbar_tooltip_label_action", qtTrId("none")) +
                  row("actionbar_tooltip_label_hotkeys", qtTrId("none")) + "</table>\n");
}

TEST_F(ActionButtonTooltip, SpellRowsFollowTheStoragesInformation)
{
    TFakeSpells spells;
    // Spell 3 is missing from the storage, so even the "none" of an empty button's action row is
    // absent and the hotkey row stands alone.
    TButton unknown(&spells, nullptr, 1, 1);
    unknown.setSpellAction(3, {});
    EXPECT_EQ(unknown.tooltip(),
              header("Bottom Bar 1, Button 1") + row("actionbar_tooltip_label_hotkeys", qtTrId("none")) + "</table>\n");

    TButton variable(&spells, nullptr, 1, 1);
    variable.setSpellAction(1, QStringLiteral("a<b"));
    const QString text = variable.tooltip();
    // Name and formula as the storage gives them; the parameters escaped.
    EXPECT_TRUE(text.contains(
        row("actionbar_tooltip_label_action", qtTrId("actionbar_tooltip_spell_action").arg("Flame <Wave>"))));
    // Both halves of this cell hold a "<", and just the one typed by the player becomes "&lt;".
    EXPECT_TRUE(text.contains(row("actionbar_tooltip_label_formula", "exori <flam> a&lt;b")));
    // 2500 ms are cut to 2 whole seconds, not rounded to 3.
    EXPECT_TRUE(text.contains(row("cooldown", qtTrId("time_second_short").arg(2))));
    // A mana cost of 0 is shown as variable, whereas soul points of 0 leave out their row. The
    // colon in the next check ties the search to the row's label.
    EXPECT_TRUE(text.contains(row("mana", qtTrId("actionbar_tooltip_mana_variable"))));
    EXPECT_FALSE(text.contains(qtTrId("soul_points") + ':'));

    TButton costly(&spells, nullptr, 1, 1);
    costly.setSpellAction(2, {});
    EXPECT_TRUE(costly.tooltip().contains(row("mana", "40")));
    EXPECT_TRUE(costly.tooltip().contains(row("soul_points", "3")));
    // 75'000 ms are 75 s, shown as 1 minute and 15 seconds.
    EXPECT_TRUE(costly.tooltip().contains(row("cooldown", qtTrId("time_minutes_and_seconds_short").arg(1).arg(15))));
}

TEST_F(ActionButtonTooltip, TextsAndKeysAreEscaped)
{
    TButton button(nullptr, nullptr, 1, 1);
    button.setTextAction(QStringLiteral("<b>hi & bye</b>"), true);
    // The order matters: the tooltip lists the sequences in it, and hotkeyShort() below is made
    // from the first one.
    button.setHotkeys({QKeySequence(QStringLiteral("Ctrl+<")), QKeySequence(QStringLiteral("F1"))});
    const QString text = button.tooltip();
    EXPECT_TRUE(text.contains(row("actionbar_tooltip_label_action",
                                  qtTrId("actionbar_tooltip_text_action").arg("&lt;b&gt;hi &amp; bye&lt;/b&gt;"))));
    EXPECT_TRUE(text.contains(row("actionbar_tooltip_label_sendautomatically", qtTrId("yes"))));
    EXPECT_TRUE(text.contains(row("actionbar_tooltip_label_hotkeys", "Ctrl+&lt;<br>\nF1")));
    EXPECT_FALSE(text.contains("<b>"));
    // text() hands out the escaped form, not the string given to setTextAction().
    EXPECT_EQ(button.text(), "&lt;b&gt;hi &amp; bye&lt;/b&gt;");
    EXPECT_EQ(button.spellParameters(), "");
    // The modifier shrinks to one letter, and unlike in the tooltip the "<" stays as it is.
    EXPECT_EQ(button.hotkeyShort(), "C<");
}

TEST_F(ActionButtonTooltip, ObjectsNameTheirUseAndAPlaceholderUntilTheNameArrives)
{
    TButton button(nullptr, nullptr, 1, 1);
    // With no object there is no name to show yet, so the dummy name fills the action row until
    // setObjectName() is called.
    button.setObjectAction(nullptr, config::EHotkeyUseObjectType::Equip, false);
    // 300 does not fit into eight bits; a count narrowed to a byte would show 44.
    button.setObjectCount(300);
    EXPECT_TRUE(button.isEquipeAction());
    EXPECT_TRUE(button.tooltip().contains(
        row("actionbar_tooltip_label_action",
            qtTrId("actionbar_tooltip_equip_object").arg(qtTrId("actionbar_tooltip_object_name_dummy")))));
    EXPECT_TRUE(button.tooltip().contains(row("actionbar_tooltip_label_amount", "300")));
    // The equipped state turns the same action's text from equipping to unequipping. The name that
    // arrives is escaped like the player's own texts.
    button.setObjectIsEquiped(true);
    button.setObjectName(QStringLiteral("sword <of> doom"));
    EXPECT_TRUE(button.tooltip().contains(row(
        "actionbar_tooltip_label_action", qtTrId("actionbar_tooltip_unequip_object").arg("sword &lt;of&gt; doom"))));

    // Having an object is not enough to count as an equip action: the use type decides, and a
    // button without an object is none either.
    TButton use(nullptr, nullptr, 1, 1);
    use.setObjectAction(nullptr, config::EHotkeyUseObjectType::UseOnTarget, false);
    EXPECT_FALSE(use.isEquipeAction());
    TButton text(nullptr, nullptr, 1, 1);
    text.setTextAction("x", false);
    EXPECT_FALSE(text.isEquipeAction());
}

TEST(ActionButtonCooldown, PercentIsTruncatedToStepsOfFive)
{
    struct TCase
    {
        qint64 duration;
        qint64 remaining;
        uint percent;
        const char* text;
    };
    // Remaining time over duration, cut down to a multiple of five: 7'499 of 10'000 is 74.99 %, so
    // 70, and 65'000 of 600'000 is 10.8 %, so 10. More time left than the duration is capped at
    // 100. A duration of 0 gives 0 percent, with no division, yet the text still counts down.
    const TCase cases[] = {
        {10'000, 7'499, 70, "7.4"},
        {4'000, 10'000, 100, "10.0"},
        {0, 5'000, 0, "5.0"},
        // An idle button stays idle: nothing changed since the last frame.
        {10'000, 0, 0, ""},
        {600'000, 65'000, 10, "1:05"},
    };
    for (const TCase& c : cases) {
        // A new button for each case, so that no percentage or text is carried over from the case
        // before.
        TButton button(nullptr, nullptr, 1, 1);
        button.setSpellAction(1, {});
        const qint64 now = 1'000'000;
        // The second argument is the moment the cooldown ends, on the same clock as
        // updateWithTimestamp(), not the time left.
        button.setCooldown(c.duration, now + c.remaining);
        button.updateWithTimestamp(now);
        EXPECT_EQ(button.cooldownRemainingPercent(), c.percent) << c.duration << " " << c.remaining;
        EXPECT_EQ(button.cooldownText(), c.text) << c.duration << " " << c.remaining;
    }
}

TEST(ActionButtonCooldown, APassiveCooldownCountsFromItsAnchorOnTheFramesClock)
{
    TButton button(nullptr, nullptr, 1, 1);
    button.setPassiveAbilityAction(1);
    // The rest relies on the button taking its progress from an anchored cooldown, so another type
    // ends the test here.
    ASSERT_EQ(button.progressType(), TButton::ANCHORED_COOLDOWN);

    game::TAnchoredCooldown cooldown;
    cooldown.remainingAtAnchor = 30'000;
    cooldown.total = 60'000;
    cooldown.anchorTime = 5'000'000'000; // far from any wall-clock time
    cooldown.running = true;
    button.setAnchoredCooldown(cooldown);
    // 10'000 ms after the anchor 20'000 of the 30'000 are left. That is 33.3 % of the total of
    // 60'000, cut to 30, and "20" as text.
    button.updateWithTimestamp(5'000'000'000 + 10'000);
    EXPECT_EQ(button.cooldownRemainingPercent(), 30u);
    EXPECT_EQ(button.cooldownText(), "20");
}

TEST(ActionButtonCooldown, CountdownTextForms)
{
    // Each change of form is tested on both sides: tenths below 11 s, whole seconds below 1
    // minute, minutes and seconds below 11 minutes, whole minutes below 61, hours and minutes
    // below 10 hours, then whole hours. The value is cut, never rounded up: 10'999 gives "10.9".
    // Minutes after the hour have no leading zero, so 61 minutes read "1h1".
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.0"},         {7'499, "7.4"},     {10'999, "10.9"},     {11'000, "11"},
        {59'999, "59"},     {60'000, "1:00"},   {659'000, "10:59"},   {660'000, "11m"},
        {3'659'000, "60m"}, {3'660'000, "1h1"}, {35'999'000, "9h59"}, {36'000'000, "10h"},
    };
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(formatMillisecondsAsCountdown(milliseconds), text) << milliseconds;
}

TEST(ActionButtonState, SettingTheSameActionTwiceEmitsNothing)
{
    TButton button(nullptr, nullptr, 1, 1);
    button.setSpellAction(5, "x");
    // The spies start after the first assignment, whose own signals would otherwise be counted.
    QSignalSpy changed(&button, &TButton::changed);
    QSignalSpy appearance(&button, &TButton::appearanceChanged);
    button.setSpellAction(5, "x");
    EXPECT_EQ(changed.count(), 0);
    // A real change emits changed twice but appearanceChanged once. The total of one appearance
    // signal also covers the repeated assignment above.
    button.setSpellAction(6, "x");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(appearance.count(), 1);
}

TEST(ActionButtonState, ClearingSignalsTheOverlayOnlyWhenItShowed)
{
    TButton button(nullptr, nullptr, 1, 1);
    button.setSpellAction(5, {});
    QSignalSpy percent(&button, &TButton::cooldownRemainingPercentChanged);
    QSignalSpy text(&button, &TButton::cooldownTextChanged);
    // No cooldown was ever shown, so percentage and text are already at their idle values and
    // clearing has nothing to announce.
    button.clearAction();
    EXPECT_EQ(percent.count(), 0);
    EXPECT_EQ(text.count(), 0);

    button.setSpellAction(5, {});
    // The cooldown lasts 1'000 ms and ends at 2'000, so the frame at 1'500 finds 500 ms left: 50
    // percent, announced once.
    button.setCooldown(1'000, 2'000);
    button.updateWithTimestamp(1'500);
    ASSERT_EQ(percent.count(), 1);
    // Now both values fall back to idle, which adds one signal to each count: one from the frame,
    // one from clearing.
    button.clearAction();
    EXPECT_EQ(percent.count(), 2);
    EXPECT_EQ(text.count(), 2);
}

TEST(ActionButtonState, ATriggerPublishesTheButtonOfItsBar)
{
    // The spy keeps signal arguments as QVariant, so the pointer's type has to be known to the
    // meta-type system before it can be taken out again.
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    TButton button(nullptr, nullptr, 4, 17);
    QSignalSpy published(&button, &TButton::publishGameAction);
    button.onTriggered();
    ASSERT_EQ(published.count(), 1);
    // This copy shares ownership of the action and keeps it alive while the raw pointer below is
    // in use.
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>();
    const auto* pTrigger = dynamic_cast<const input::TGameActionActionButtonTriggered*>(pAction.get());
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(pTrigger->type(), 230);
    EXPECT_EQ(pTrigger->getActionBar(), 4);
    EXPECT_EQ(pTrigger->getButton(), 17u);
}

// A passive ability's button shows the icon of the ability's table entry;
// an ability outside the table, or a button holding something else, none.
TEST(ActionButtonState, APassiveAbilityShowsTheIconOfItsTableEntry)
{
    TButton button(nullptr, nullptr, 1, 1);
    EXPECT_EQ(button.passiveAbilityIconUrl(), QString()) << "empty button";
    button.setPassiveAbilityAction(1);
    // Read by property name, the way QML does, so the property has to be exposed as well. Ability
    // 1 has icon 0: the icon number is not the ability's number.
    EXPECT_EQ(button.property("passiveAbilityIconUrl").toString(),
              QStringLiteral("image://passiveability-icons-32x32/0"));
    button.setPassiveAbilityAction(9);
    EXPECT_EQ(button.passiveAbilityIconUrl(), QString()) << "not in the table";
    button.setSpellAction(1, {});
    EXPECT_EQ(button.passiveAbilityIconUrl(), QString());
}

// A counter ability's count is stored and announced only when the value or
// the maximum changed.
TEST(ActionButtonState, ACounterIsAnnouncedOnlyWhenItChanges)
{
    TButton button(nullptr, nullptr, 1, 1);
    button.setPassiveAbilityAction(1);
    // Started after the assignment, so that the counts below come from the counter alone. Value
    // and maximum are then changed one at a time, since a comparison of just one of them would
    // miss the other.
    QSignalSpy changed(&button, &TButton::changed);
    button.setCounterCooldown(2, 5);
    EXPECT_EQ(changed.count(), 1);
    button.setCounterCooldown(2, 5);
    EXPECT_EQ(changed.count(), 1) << "the same counter";
    button.setCounterCooldown(3, 5);
    EXPECT_EQ(changed.count(), 2) << "another value";
    button.setCounterCooldown(3, 6);
    EXPECT_EQ(changed.count(), 3) << "another maximum";
}

} // namespace
} // namespace orvan::gamewindow::test
