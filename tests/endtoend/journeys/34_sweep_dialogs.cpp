// The sweep's dialogs of the hotkeys, the chat, the minimap, the VIP list
// and the reports, each opened as a person reaches it: its texts and room
// checked, Return and Escape pressed against its row, and what it sends or
// stores set by keys and clicks and read back from the stand-in's
// transcript, the markers file or the action bar.
#include "endtoend/pagesweep.h"

#include "dialogs/reportviolationcontroller.h"

#include <QJsonArray>
#include <QQmlContext>

#include <set>

namespace orvan::endtoend::test {
namespace {

// What Return and Escape press on each dialog: the label id of the button,
// which closes the dialog; null for none.
struct TDialogKeyRow
{
    // The table is searched by this text, so a name passed to pressKeyOfRow must match it to the
    // letter. The same text stands in front of the findings about the dialog's keys.
    const char* page;
    // Null is a value of its own here and is handed on to pressDialogKey as it stands. The steps
    // below expect false for such a key, which means that the dialog is still there afterwards.
    const char* returnButton;
    const char* escapeButton;
};

// Each page name stands here once, as the search takes the first row that matches. Names such as
// "assign text, edited" belong to the checks of the page and need no row, as the keys of those
// looks are not pressed by the table.
const TDialogKeyRow dialogKeys[] = {
    {"assign text", "ok", "cancel"},
    {"assign spell", "ok", "cancel"},
    {"assign object", "ok", "cancel"},
    {"assign passive ability", "ok", "cancel"},
    // Every key goes to the recorder while it is up, these two as well.
    {"record hotkey", nullptr, nullptr},
    {"open channel", "openchannel_open_button", "cancel"},
    {"white and black list", "ok", "cancel"},
    {"minimap marker", "ok", "cancel"},
    {"edit VIP", "ok", "cancel"},
    // The comment has the focus: Return there starts a new line.
    {"bug report", nullptr, "cancel"},
    // Return presses "next" while it shows, else "send".
    {"report violation", "next", "cancel"},
    // The text has the focus: Return there starts a new line.
    {"edit text", nullptr, "cancel"},
};

// Presses the key on the dialog in front against its row; whether the
// dialog closed.
bool pressKeyOfRow(const char* page, Qt::Key key)
{
    // The names are compared by their characters with qstrcmp, since comparing two const char*
    // with == would compare addresses, and equal literals need not share one.
    const auto row = std::find_if(std::begin(dialogKeys), std::end(dialogKeys),
                                  [&](const TDialogKeyRow& candidate) { return qstrcmp(candidate.page, page) == 0; });
    // Without a row no key is pressed at all. The false returned here would satisfy a caller that
    // expects the dialog to stay, so the finding is what makes the absent row show.
    if (row == std::end(dialogKeys)) {
        pageSweep().findings().keys << QStringLiteral("%1: no row in the keys table").arg(QLatin1String(page));
        return false;
    }
    // Any key other than Escape is taken for Return, so this function is meant for these two keys.
    // For "open channel", Escape passes on "cancel" and Return "openchannel_open_button".
    return pressDialogKey(QLatin1String(page), key, key == Qt::Key_Escape ? row->escapeButton : row->returnButton);
}

// The dialog in front once its item of that name is shown and its place
// held across two frames; null when it did not come.
QQuickItem* dialogItemInFront(const QString& objectName)
{
    // The predicate below writes to this pointer on each look, so after the wait it holds the item
    // of the last look. It is a plain pointer into the dialog and is of use only while that dialog
    // is up.
    QQuickItem* pItem = nullptr;
    if (!waitFor([&] { return (pItem = inFront(objectName)) != nullptr; }))
        return nullptr;
    // The watch is made once the item is there, so that it measures the opened dialog. It follows
    // the first page in front, not the item, and the result of the wait is dropped: a page that
    // does not come to rest still yields its item.
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*pagesInFront().first())); });
    return pItem;
}

// Nothing in front but the game screen: the step leaves it so for the
// next, whatever it met.
void closeDialogsInFront()
{
    // The count bounds the loop, so a dialog that ignores Escape costs four waits and does not
    // hang the run. With two dialogs stacked, the first round closes the upper, the second the
    // lower, and the third look ends the loop. With the game screen alone no key is pressed.
    for (int escape = 0; escape < 4 && pagesInFront() != QList<QQuickItem*>{root()}; ++escape) {
        // The pages are noted before the key and compared after it. Waiting for any change, and
        // not for the game screen, lets one Escape take one dialog of several, and keeps the next
        // Escape from being pressed before the last one has had its effect.
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
}

// A mismatch in what was sent or stored is collected here and does not end the step, so the later
// checks of the same dialog still run. Conditions the rest of a step cannot do without are
// asserted instead.
void noteSent(const QString& finding)
{
    pageSweep().findings().sent << finding;
}

// ---- The action bar's dialogs -----------------------------------------------

// The bar's buttons the sweep assigns, each emptied first.
constexpr uint sweptBar = 1;
// Each kind has a button of its own, so one step does not overwrite what another has assigned. The
// hotkey step is the exception: it uses the text's button again and reads the key from that
// button's tooltip.
constexpr uint textButton = 3;
constexpr uint spellButton = 4;
constexpr uint objectButton = 5;
constexpr uint abilityButton = 6;

// The object is looked up anew on each call, so the waits that poll it follow a slot that has been
// rebuilt in the meantime. The result is null when the slot is not there or its modelData holds no
// QObject.
QObject* actionButtonOf(uint button)
{
    QQuickItem* pSlot = actionButtonSlot(sweptBar, button);
    return pSlot != nullptr ? pSlot->property("modelData").value<QObject*>() : nullptr;
}

// The button's kind as the bar shows it: 0 empty, 1 spell, 2 object, 3
// text, 4 passive ability.
int actionTypeOf(uint button)
{
    // The -1 for a button that is not found differs from the 0 of an empty one. A wait for 0
    // therefore does not take an absent button for an emptied one, and the findings print -1 as
    // the kind.
    const QObject* pButton = actionButtonOf(button);
    return pButton != nullptr ? pButton->property("type").toInt() : -1;
}

QString actionTooltipOf(uint button)
{
    // An absent button gives an empty text. The callers look for a name or a key in it, so it
    // counts as a mismatch and needs no null check of theirs.
    const QObject* pButton = actionButtonOf(button);
    return pButton != nullptr ? pButton->property("tooltip").toString() : QString();
}

// The button emptied by its menu's "Clear action" when it holds one, then
// "Assign <kind>" chosen.
void assignToEmptiedButton(uint button, const char* kind)
{
    // The button has to be empty before the dialog opens, because the steps check for kind 0 after
    // Escape. A text left from an earlier run, kind 3, would otherwise look as if Escape had
    // assigned it.
    if (actionTypeOf(button) > 0) {
        QQuickItem* pSlot = actionButtonSlot(sweptBar, button);
        ASSERT_NE(pSlot, nullptr) << failure(QStringLiteral("sweep-actionbar"));
        orvan::endtoend::clickItem(*pSlot, Qt::RightButton);
        // The click on the entry is itself the condition waited for: it is tried again until it
        // succeeds, which gives the menu time to appear after the right click.
        ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("actionbar_contextmenu_clear_action")); }))
            << failure(QStringLiteral("sweep-actionbarclear"));
        // The bar is waited for until it shows the button empty. Opening the menu again before
        // that would work on a button whose old action is still shown.
        ASSERT_TRUE(waitFor([&] { return actionTypeOf(button) == 0; }))
            << failure(QStringLiteral("sweep-actionbarclear"));
    }
    // A fatal assertion of GoogleTest leaves just the function it stands in. That is why the
    // helpers that assert return void and their calls are wrapped: the wrapper ends this function
    // as well when the helper has failed.
    ASSERT_NO_FATAL_FAILURE(assignWithTheButtonsMenu(sweptBar, button, kind));
}

// The entry "Edit <kind>" of the button's menu.
void editWithTheButtonsMenu(uint button, const char* kind)
{
    QQuickItem* pSlot = actionButtonSlot(sweptBar, button);
    ASSERT_NE(pSlot, nullptr) << failure(QStringLiteral("sweep-actionbar"));
    orvan::endtoend::clickItem(*pSlot, Qt::RightButton);
    // The kind's label is translated first and then put in the place of %1 in the translated
    // entry. The text sought therefore follows the language of the run and holds no fixed English
    // words.
    const QString edit = qtTrId("actionbar_contextmenu_edit").arg(qtTrId(kind));
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(edit); })) << failure(QStringLiteral("sweep-actionbarmenu"));
}

// The dialog is opened three times, and the order matters: Escape must leave the button empty,
// Return must fill it, and the menu's edit entry must then show what Return stored. The last
// opening has something to show just because the second one assigned it.
TEST_F(EndToEndSweep, TheTextAssignedToAnActionButtonIsTheOneTypedWithItsSendChoice)
{
    // A dialog left open would take the clicks and keys meant for the bar, so the step begins from
    // the game screen alone and otherwise ends at once.
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    ASSERT_NO_FATAL_FAILURE(assignToEmptiedButton(textButton, "actionbar_contextmenu_text"));
    ASSERT_NE(dialogItemInFront(QStringLiteral("textField")), nullptr) << failure(QStringLiteral("sweep-assigntext"));
    pageSweep().check(QStringLiteral("assign text"));
    EXPECT_TRUE(pressKeyOfRow("assign text", Qt::Key_Escape));
    EXPECT_EQ(actionTypeOf(textButton), 0) << "Escape assigned a text";
    closeDialogsInFront();

    // Typed, its sending untied, Return: the button holds both.
    const QString typed = QStringLiteral("sweep hello");
    ASSERT_NO_FATAL_FAILURE(assignToEmptiedButton(textButton, "actionbar_contextmenu_text"));
    QQuickItem* pField = dialogItemInFront(QStringLiteral("textField"));
    ASSERT_NE(pField, nullptr) << failure(QStringLiteral("sweep-assigntext"));
    QQuickItem* pSend = inFront(QStringLiteral("sendAutomatically"));
    ASSERT_NE(pSend, nullptr);
    // The click that follows flips the box, so it unties the sending only if the box starts
    // checked. Were it unchecked at first, the click would check it, and the edited dialog further
    // down would be noted as a mismatch.
    EXPECT_TRUE(pSend->property("checked").toBool()) << "a new text is not sent at once";
    orvan::endtoend::clickItem(pSend);
    orvan::endtoend::typeInto(*pField, typed);
    EXPECT_TRUE(pressKeyOfRow("assign text", Qt::Key_Return));
    if (!waitFor([] { return actionTypeOf(textButton) == 3; }))
        noteSent(QStringLiteral("assign text: Return left the button with kind %1").arg(actionTypeOf(textButton)));
    // The button is fetched again now that it holds its text. A null needs no finding of its own
    // here, as the wait above has then already noted the button with kind -1.
    const QObject* pButton = actionButtonOf(textButton);
    if (pButton != nullptr && pButton->property("text").toString() != typed)
        noteSent(QStringLiteral("assign text: typed \"%1\", the button holds \"%2\"")
                     .arg(typed, pButton->property("text").toString()));
    closeDialogsInFront();

    // Opened again for the button: the dialog shows what it holds.
    ASSERT_NO_FATAL_FAILURE(editWithTheButtonsMenu(textButton, "actionbar_contextmenu_text"));
    // The pointer is taken anew, as the one from before belongs to the dialog that Return closed.
    pField = dialogItemInFront(QStringLiteral("textField"));
    ASSERT_NE(pField, nullptr) << failure(QStringLiteral("sweep-edittext"));
    pageSweep().check(QStringLiteral("assign text, edited"));
    // Three things count as a mismatch: another text, a box that is not shown, and a box that is
    // checked again. For "sweep hello" stored with the box unchecked, the dialog has to show
    // exactly that text and an unchecked box.
    if (pField->property("text").toString() != typed || inFront(QStringLiteral("sendAutomatically")) == nullptr ||
        inFront(QStringLiteral("sendAutomatically"))->property("checked").toBool())
        noteSent(
            QStringLiteral("assign text: edited again it shows \"%1\", sent at once %2; stored \"%3\", not at once")
                .arg(pField->property("text").toString())
                .arg(inFront(QStringLiteral("sendAutomatically")) != nullptr &&
                     inFront(QStringLiteral("sendAutomatically"))->property("checked").toBool())
                .arg(typed));
    closeDialogsInFront();
}

// The first spell of the list that takes parameters (the list shows every
// spell once the filter is off), each row clicked in turn and the list
// scrolled on by a page; null when none does.
QQuickItem* spellWithParameters(QQuickItem& list)
{
    // The item is looked at just for being there: without it in front the search ends before a row
    // is clicked.
    QQuickItem* pName = inFront(QStringLiteral("selectedSpellName"));
    if (pName == nullptr)
        return nullptr;
    // Names already clicked are remembered because the last page can overlap the one before it.
    // With a content of 500 and a view of 200 the pages start at 0, 200 and 300, so the rows
    // between 300 and 400 come up twice.
    std::set<QString> tried;
    // The loop normally ends at a spell found or at the bottom of the list. The hundred pages are
    // a bound for a list whose position does not move on as it is told.
    for (int page = 0; page < 100; ++page) {
        const qreal top = list.property("contentY").toReal();
        for (QQuickItem* pRow : listRows(list)) {
            const QString name = textsBelow(pRow).value(0);
            // A row must lie wholly inside the view to be clicked, as a click on one that is cut
            // off could land outside the list. The insert stands last, so that a row passed over
            // for its place is not marked as tried.
            if (pRow->y() < top || pRow->y() + pRow->height() > top + list.height() || !tried.insert(name).second)
                continue;
            orvan::endtoend::clickItem(pRow);
            // The parameter field's state follows the selection in the same
            // pass.
            if (!QTest::qWaitFor([&] { return list.property("currentItem").value<QQuickItem*>() == pRow; }, 2000)) {
                // A row whose click did not select it is logged and passed over, as the parameter
                // field would still speak for the spell selected before. Its name stays in the
                // set, so it is not clicked again.
                qInfo().noquote() << "The spell" << name << "was not selected by its click";
                continue;
            }
            QQuickItem* pParameters = inFront(QStringLiteral("parameterField"));
            // An enabled field is the sign that the selected spell takes parameters. The function
            // returns with that row still selected, and the caller relies on it: it reads the name
            // shown and types into this field without a further click.
            if (pParameters != nullptr && pParameters->isEnabled())
                return pRow;
        }
        // This is the furthest the list can scroll: a content of 500 in a view of 200 gives 300.
        // When the content is shorter than the view the value is negative, so the first page is
        // also the last.
        const qreal bottom = list.property("contentHeight").toReal() - list.height();
        if (top >= bottom)
            return nullptr;
        list.setProperty("contentY", std::min(bottom, top + list.height()));
        // The list is given two frames at its new position before its rows are asked for again.
        waitTwoFrames();
    }
    return nullptr;
}

TEST_F(EndToEndSweep, TheSpellAssignedToAnActionButtonIsTheOneChosenWithItsParameters)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    ASSERT_NO_FATAL_FAILURE(assignToEmptiedButton(spellButton, "actionbar_contextmenu_spell"));
    QQuickItem* pList = dialogItemInFront(QStringLiteral("spellList"));
    ASSERT_NE(pList, nullptr) << failure(QStringLiteral("sweep-assignspell"));
    EXPECT_TRUE(waitFor([&] { return !listRows(*pList).isEmpty(); })) << "no known spell listed";
    pageSweep().check(QStringLiteral("assign spell"));
    EXPECT_TRUE(pressKeyOfRow("assign spell", Qt::Key_Escape));
    EXPECT_EQ(actionTypeOf(spellButton), 0) << "Escape assigned a spell";
    closeDialogsInFront();

    ASSERT_NO_FATAL_FAILURE(assignToEmptiedButton(spellButton, "actionbar_contextmenu_spell"));
    pList = dialogItemInFront(QStringLiteral("spellList"));
    ASSERT_NE(pList, nullptr) << failure(QStringLiteral("sweep-assignspell"));
    orvan::endtoend::clickItem(inFront(QStringLiteral("showOnlyKnownSpells")));
    ASSERT_TRUE(waitFor([&] { return listRows(*pList).size() > 1; })) << failure(QStringLiteral("sweep-spelllist"));
    pageSweep().check(QStringLiteral("assign spell, every spell"));
    ASSERT_NE(spellWithParameters(*pList), nullptr) << "no spell takes parameters";
    // The name is read before Return, since the dialog and its items are gone afterwards. It is
    // what the tooltip and the edited dialog are compared with.
    const QString name = inFront(QStringLiteral("selectedSpellName"))->property("text").toString();
    const QString parameters = QStringLiteral("Bryn");
    orvan::endtoend::typeInto(*inFront(QStringLiteral("parameterField")), parameters);
    EXPECT_TRUE(pressKeyOfRow("assign spell", Qt::Key_Return));
    if (!waitFor([] { return actionTypeOf(spellButton) == 1; }))
        noteSent(QStringLiteral("assign spell: Return left the button with kind %1").arg(actionTypeOf(spellButton)));
    const QObject* pButton = actionButtonOf(spellButton);
    const QString stored = pButton != nullptr ? pButton->property("spellParameters").toString() : QString();
    // The parameters must match exactly, while the name has to occur somewhere in the tooltip,
    // which may carry further text. An absent button gives two empty texts and is noted as well.
    if (stored != parameters || !actionTooltipOf(spellButton).contains(name))
        noteSent(QStringLiteral("assign spell: chose \"%1\" with \"%2\", the button holds \"%3\" (%4)")
                     .arg(name, parameters, stored, actionTooltipOf(spellButton)));
    closeDialogsInFront();

    ASSERT_NO_FATAL_FAILURE(editWithTheButtonsMenu(spellButton, "actionbar_contextmenu_spell"));
    ASSERT_NE(dialogItemInFront(QStringLiteral("spellList")), nullptr) << failure(QStringLiteral("sweep-editspell"));
    const QString shownName = inFront(QStringLiteral("selectedSpellName"))->property("text").toString();
    QQuickItem* pParameters = inFront(QStringLiteral("parameterField"));
    // An absent field is read as an empty text, which differs from the "Bryn" typed, so it ends in
    // the finding below and not in a null access.
    const QString shownParameters = pParameters != nullptr ? pParameters->property("text").toString() : QString();
    if (shownName != name || shownParameters != parameters)
        noteSent(QStringLiteral("assign spell: edited again it shows \"%1\" with \"%2\"; stored \"%3\" with \"%4\"")
                     .arg(shownName, shownParameters, name, parameters));
    closeDialogsInFront();
}

TEST_F(EndToEndSweep, TheObjectAssignedToAnActionButtonIsTheOnePickedWithItsWayOfUse)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    // The backpack's second slot holds a light rune.
    const QString backpackName = QStringLiteral("backpack");
    // The inventory slot is clicked just when the backpack's slot is not shown yet, so a backpack
    // that is already open is left as it is.
    if (containerSlotObject(backpackName, QStringLiteral("1")) == nullptr)
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("inventorySlot3")));
    ASSERT_TRUE(waitFor([&] { return containerSlotObject(backpackName, QStringLiteral("1")) != nullptr; }))
        << failure(QStringLiteral("sweep-backpack"));
    // The backpack's window in the sidebar, where the rune is picked.
    QQuickItem* pBackpack = containerWindow(backpackName);
    ASSERT_NE(pBackpack, nullptr);
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*pBackpack)); });
    pageSweep().check(QStringLiteral("sidebar backpack"), pBackpack);
    // A new assignment starts with the crosshair; the dialog comes with the
    // object it took.
    const QString slot = QStringLiteral("1");
    // This covers the whole way from the empty button to the dialog and is run twice, once for
    // Escape and once for Return. It returns the item and does not assert on it, because
    // GoogleTest's ASSERT macros need a function that returns void; the callers check for null.
    const auto pickTheRune = [&] {
        assignToEmptiedButton(objectButton, "actionbar_contextmenu_object");
        // The click goes to the parent of the slot's object, looked up at that moment, and it
        // comes after the menu's entry, since it is the crosshair's pick and not a click of its
        // own.
        orvan::endtoend::clickItem(containerSlotObject(backpackName, slot)->parentItem());
        return dialogItemInFront(QStringLiteral("selectObjectButton"));
    };
    ASSERT_NE(pickTheRune(), nullptr) << failure(QStringLiteral("sweep-assignobject"));
    pageSweep().check(QStringLiteral("assign object"));
    EXPECT_TRUE(pressKeyOfRow("assign object", Qt::Key_Escape));
    EXPECT_EQ(actionTypeOf(objectButton), 0) << "Escape assigned an object";
    closeDialogsInFront();

    // The rune of the generated set is used at once: of the ways, only
    // "Use" is offered, and chosen. Return assigns it.
    ASSERT_NE(pickTheRune(), nullptr) << failure(QStringLiteral("sweep-assignobject"));
    QQuickItem* pUse = inFront(QStringLiteral("useType0"));
    ASSERT_TRUE(pUse != nullptr && pUse->isEnabled()) << failure(QStringLiteral("sweep-assignobject"));
    orvan::endtoend::clickItem(pUse);
    ASSERT_TRUE(waitFor([&] { return pUse->property("checked").toBool(); }));
    // The ways exclude each other, so with "useType0" checked none of "useType1" to "useType4" may
    // be. A way the dialog does not show is passed over.
    for (int way = 1; way < 5; ++way) {
        const QQuickItem* pWay = inFront(QStringLiteral("useType%1").arg(way));
        if (pWay != nullptr && pWay->property("checked").toBool())
            noteSent(QStringLiteral("assign object: \"%1\" chosen, \"%2\" shown chosen as well")
                         .arg(textsBelow(pUse).value(0), textsBelow(const_cast<QQuickItem*>(pWay)).value(0)));
    }
    EXPECT_TRUE(pressKeyOfRow("assign object", Qt::Key_Return));
    if (!waitFor([] { return actionTypeOf(objectButton) == 2; }))
        noteSent(QStringLiteral("assign object: Return left the button with kind %1").arg(actionTypeOf(objectButton)));
    const QObject* pButton = actionButtonOf(objectButton);
    // The kind alone would not tell that the rune arrived: a button can be of kind 2 and still
    // carry the object ID 0, which is taken here as no object.
    if (pButton != nullptr && pButton->property("objectID").toUInt() == 0)
        noteSent(QStringLiteral("assign object: the rune picked, the button holds no object"));
    closeDialogsInFront();

    // Opened again for the button: the way chosen is the one shown.
    ASSERT_NO_FATAL_FAILURE(editWithTheButtonsMenu(objectButton, "actionbar_contextmenu_object"));
    ASSERT_NE(dialogItemInFront(QStringLiteral("selectObjectButton")), nullptr)
        << failure(QStringLiteral("sweep-editobject"));
    pageSweep().check(QStringLiteral("assign object, edited"));
    // A choice that is not shown and one that is shown unchecked end in the same finding, since
    // either way the stored "Use" cannot be seen in the dialog.
    if (inFront(QStringLiteral("useType0")) == nullptr ||
        !inFront(QStringLiteral("useType0"))->property("checked").toBool())
        noteSent(QStringLiteral("assign object: edited again it does not show \"%1\" chosen")
                     .arg(qtTrId("hotkeys_use_object")));
    closeDialogsInFront();
}

TEST_F(EndToEndSweep, ThePassiveAbilityAssignedToAnActionButtonIsTheOneChosen)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    ASSERT_NO_FATAL_FAILURE(assignToEmptiedButton(abilityButton, "actionbar_contextmenu_passiveability"));
    QQuickItem* pList = dialogItemInFront(QStringLiteral("passiveAbilityList"));
    ASSERT_NE(pList, nullptr) << failure(QStringLiteral("sweep-assignability"));
    ASSERT_TRUE(waitFor([&] { return !listRows(*pList).isEmpty(); })) << "no passive ability listed";
    pageSweep().check(QStringLiteral("assign passive ability"));
    EXPECT_TRUE(pressKeyOfRow("assign passive ability", Qt::Key_Escape));
    EXPECT_EQ(actionTypeOf(abilityButton), 0) << "Escape assigned a passive ability";
    closeDialogsInFront();

    // The first ability listed (the set holds one) clicked; Return assigns
    // it.
    ASSERT_NO_FATAL_FAILURE(assignToEmptiedButton(abilityButton, "actionbar_contextmenu_passiveability"));
    pList = dialogItemInFront(QStringLiteral("passiveAbilityList"));
    ASSERT_NE(pList, nullptr) << failure(QStringLiteral("sweep-assignability"));
    QQuickItem* pName = inFront(QStringLiteral("selectedPassiveAbilityName"));
    ASSERT_NE(pName, nullptr);
    QQuickItem* pRow = nullptr;
    // The first row with a text is kept and the later ones are passed over: of the rows "", "A"
    // and "B" it is "A". A row without a text could not be compared with the name shown after the
    // click.
    for (QQuickItem* pCandidate : listRows(*pList)) {
        if (pRow == nullptr && !textsBelow(pCandidate).value(0).isEmpty())
            pRow = pCandidate;
    }
    ASSERT_NE(pRow, nullptr) << failure(QStringLiteral("sweep-abilitychosen"));
    orvan::endtoend::clickItem(pRow);
    if (!waitFor([&] { return pName->property("text").toString() == textsBelow(pRow).value(0); }))
        noteSent(QStringLiteral("assign passive ability: \"%1\" clicked, \"%2\" shown chosen")
                     .arg(textsBelow(pRow).value(0), pName->property("text").toString()));
    // From here on the name the dialog shows counts, not the row that was clicked. If the two
    // differ, that has been noted above, and the button is still judged by what the dialog was
    // about to assign.
    const QString chosen = pName->property("text").toString();
    EXPECT_TRUE(pressKeyOfRow("assign passive ability", Qt::Key_Return));
    if (!waitFor([] { return actionTypeOf(abilityButton) == 4; }))
        noteSent(QStringLiteral("assign passive ability: Return left the button with kind %1")
                     .arg(actionTypeOf(abilityButton)));
    if (!actionTooltipOf(abilityButton).contains(chosen))
        noteSent(QStringLiteral("assign passive ability: chose \"%1\", the button shows %2")
                     .arg(chosen, actionTooltipOf(abilityButton)));
    closeDialogsInFront();
}

// Shift+F9: bound to nothing in the default hotkeys.
TEST_F(EndToEndSweep, TheHotkeyRecordedForAnActionButtonIsTheKeyPressed)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    QQuickItem* pSlot = actionButtonSlot(sweptBar, textButton);
    ASSERT_NE(pSlot, nullptr) << failure(QStringLiteral("sweep-actionbar"));
    orvan::endtoend::clickItem(*pSlot, Qt::RightButton);
    const QString assign = qtTrId("actionbar_contextmenu_assign").arg(qtTrId("actionbar_contextmenu_hotkey"));
    const QString edit = qtTrId("actionbar_contextmenu_edit").arg(qtTrId("actionbar_contextmenu_hotkey"));
    // Which of the two entries the menu has depends on the button: "assign" without a hotkey,
    // "edit" with one. Either will do, so the step works on a button that has kept a hotkey from
    // before.
    ASSERT_TRUE(waitFor([&] { return menuShows(assign) || menuShows(edit); }))
        << failure(QStringLiteral("sweep-hotkeymenu"));
    const QString entry = menuShows(assign) ? assign : edit;
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(entry); })) << failure(QStringLiteral("sweep-hotkeymenu"));
    QQuickItem* pShown = dialogItemInFront(QStringLiteral("keySequenceText"));
    ASSERT_NE(pShown, nullptr) << failure(QStringLiteral("sweep-recordhotkey"));
    pageSweep().check(QStringLiteral("record hotkey"));
    // Both presses are expected to leave the dialog open, as the recorder takes the keys for
    // itself. The order matters too: Shift+F9 comes after them, so the text shown must move on
    // from whatever these two have left in it.
    EXPECT_FALSE(pressKeyOfRow("record hotkey", Qt::Key_Return));
    EXPECT_FALSE(pressKeyOfRow("record hotkey", Qt::Key_Escape));
    QTest::keyClick(&window(), Qt::Key_F9, Qt::ShiftModifier);
    const QString recorded = QKeySequence(Qt::SHIFT | Qt::Key_F9).toString(QKeySequence::NativeText);
    // Just "F9" is looked for, because the native text of the Shift key depends on the platform,
    // being a symbol on macOS and a word elsewhere.
    EXPECT_TRUE(waitFor([&] { return pShown->property("text").toString().contains(QStringLiteral("F9")); }))
        << pShown->property("text").toString().toStdString();
    pageSweep().check(QStringLiteral("record hotkey, recorded"));
    // The button is clicked with the mouse, because Return would be recorded as the hotkey and not
    // press it.
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("okButton")); }));
    ASSERT_TRUE(waitFor([] { return pagesInFront() == QList<QQuickItem*>{root()}; }));
    // The tooltip is compared with the portable form, "Shift+F9", which Qt writes the same on
    // every platform. The native form above serves the wording of the finding.
    const QString portable = QKeySequence(Qt::SHIFT | Qt::Key_F9).toString(QKeySequence::PortableText);
    if (!waitFor([&] { return actionTooltipOf(textButton).contains(portable); }))
        noteSent(QStringLiteral("record hotkey: pressed %1, the button shows %2")
                     .arg(recorded, actionTooltipOf(textButton)));
    closeDialogsInFront();
}

// ---- The chat's dialogs -------------------------------------------------------

bool openChannelList()
{
    return clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatOpenChannelButton")); });
}

TEST_F(EndToEndSweep, TheChannelOpenedIsTheOneNamedOrPicked)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    ASSERT_TRUE(openChannelList());
    ASSERT_NE(dialogItemInFront(QStringLiteral("channelList")), nullptr) << failure(QStringLiteral("sweep-channels"));
    EXPECT_TRUE(waitFor([] { return itemShowing(QStringLiteral("channelName"), QStringLiteral("Trade")) != nullptr; }));
    pageSweep().check(QStringLiteral("open channel"));
    // Both counts are taken before anything is chosen, and this one serves the whole step: the
    // last check expects exactly one more, so neither Escape nor the two rounds with a typed name
    // may have joined a channel.
    const int joins = chatRequests(QStringLiteral("JoinChannel")).size();
    const int privates = chatRequests(QStringLiteral("PrivateChannel")).size();
    EXPECT_TRUE(pressKeyOfRow("open channel", Qt::Key_Escape));
    closeDialogsInFront();
    waitTwoFrames();
    EXPECT_EQ(chatRequests(QStringLiteral("JoinChannel")).size(), joins) << "Escape joined a channel";
    EXPECT_EQ(chatRequests(QStringLiteral("PrivateChannel")).size(), privates) << "Escape opened a channel";

    // A name wins over a picked row, in either order.
    const QString name = QStringLiteral("Rider Quen");
    // The first round picks "Trade" and then types the name, the second types first and picks
    // afterwards. Both must end in a request for the private channel of "Rider Quen", so a pick
    // may not clear the name, nor the name be ignored for the pick.
    for (const bool nameFirst : {false, true}) {
        ASSERT_TRUE(openChannelList());
        QQuickItem* pField = dialogItemInFront(QStringLiteral("privateChannelName"));
        ASSERT_NE(pField, nullptr) << failure(QStringLiteral("sweep-channels"));
        const auto pickTrade = [] {
            ASSERT_TRUE(
                clickWhenPlaced([] { return itemShowing(QStringLiteral("channelName"), QStringLiteral("Trade")); }));
        };
        if (!nameFirst)
            pickTrade();
        orvan::endtoend::typeInto(*pField, name);
        if (nameFirst)
            pickTrade();
        // The transcript keeps the requests of earlier rounds, so a new one is known by the count
        // rising above this value. Just then does the last entry belong to this Return.
        const int before = chatRequests(QStringLiteral("PrivateChannel")).size();
        EXPECT_TRUE(pressKeyOfRow("open channel", Qt::Key_Return));
        if (!waitFor([&] { return chatRequests(QStringLiteral("PrivateChannel")).size() > before; })) {
            noteSent(QStringLiteral("open channel: \"%1\" typed %2 the row, Return asked for no private channel")
                         .arg(name, nameFirst ? QStringLiteral("before") : QStringLiteral("after")));
        } else {
            const QString sent =
                chatRequests(QStringLiteral("PrivateChannel")).last().value(QLatin1String("name")).toString();
            if (sent != name)
                noteSent(QStringLiteral("open channel: \"%1\" typed, \"%2\" asked for").arg(name, sent));
        }
        closeDialogsInFront();
    }
    // A row alone: its channel.
    ASSERT_TRUE(openChannelList());
    ASSERT_NE(dialogItemInFront(QStringLiteral("channelList")), nullptr);
    ASSERT_TRUE(
        clickWhenPlaced([] { return itemShowing(QStringLiteral("channelName"), QStringLiteral("World Chat")); }));
    const int before = chatRequests(QStringLiteral("JoinChannel")).size();
    EXPECT_TRUE(pressKeyOfRow("open channel", Qt::Key_Return));
    // The join is checked in two steps, that a new request came at all and that it names channel
    // 6, so the finding tells a Return without effect from one that joined another channel.
    if (!waitFor([&] { return chatRequests(QStringLiteral("JoinChannel")).size() > before; }))
        noteSent(QStringLiteral("open channel: \"World Chat\" picked, Return joined no channel"));
    else if (chatRequests(QStringLiteral("JoinChannel")).last().value(QLatin1String("channel")).toInt() != 6)
        noteSent(QStringLiteral("open channel: \"World Chat\" (6) picked, channel %1 joined")
                     .arg(chatRequests(QStringLiteral("JoinChannel")).last().value(QLatin1String("channel")).toInt()));
    // One join more than at the start is the "World Chat" just picked. A second one would have
    // come from one of the rounds in which "Trade" was picked as well as a name typed.
    EXPECT_EQ(chatRequests(QStringLiteral("JoinChannel")).size(), joins + 1) << "a typed name joined a channel";
    closeDialogsInFront();
}

bool openWhiteBlacklist()
{
    return clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("chatIgnoreListButton")); });
}

// The names a table of the dialog shows.
QStringList namesInTable(const char* table)
{
    // A table that is not in front gives an empty list, so the names expected in it are then
    // reported as not kept.
    QQuickItem* pTable = inFront(QLatin1String(table));
    return pTable != nullptr ? textsBelow(pTable) : QStringList();
}

TEST_F(EndToEndSweep, TheWhiteAndBlackListsKeepTheNamesAndSwitchesGiven)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    ASSERT_TRUE(openWhiteBlacklist());
    ASSERT_NE(dialogItemInFront(QStringLiteral("blacklistTable")), nullptr) << failure(QStringLiteral("sweep-lists"));
    pageSweep().check(QStringLiteral("white and black list"));
    // Escape leaves the lists as they were.
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("blacklistAdd")); }));
    QQuickItem* pEditor = nullptr;
    // The editor appears after the click on the add button, so it is waited for. The pointer is
    // set by the look itself, and the later rounds overwrite it in the same way, as the editor of
    // a closed dialog must not be used again.
    ASSERT_TRUE(waitFor([&] { return (pEditor = inFront(QStringLiteral("whiteBlacklistEditor"))) != nullptr; }));
    orvan::endtoend::typeInto(*pEditor, QStringLiteral("Never Kept"));
    orvan::endtoend::clickItem(inFront(QStringLiteral("blacklistActive")));
    EXPECT_TRUE(pressKeyOfRow("white and black list", Qt::Key_Escape));
    closeDialogsInFront();

    // A black-listed name with yelling ignored, then Return; a white-listed
    // name typed after its switch, then Return in its row.
    const QString black = QStringLiteral("Grim Scribe");
    const QString white = QStringLiteral("Rider Quen");
    ASSERT_TRUE(openWhiteBlacklist());
    ASSERT_NE(dialogItemInFront(QStringLiteral("blacklistTable")), nullptr);
    // The switch's state is remembered and not assumed, since the lists may have been changed
    // before. What is checked at the end is that the value differs from this one: unchecked before
    // the click means checked after reopening.
    const bool yelling = inFront(QStringLiteral("ignoreYelling"))->property("checked").toBool();
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("blacklistAdd")); }));
    ASSERT_TRUE(waitFor([&] { return (pEditor = inFront(QStringLiteral("whiteBlacklistEditor"))) != nullptr; }));
    orvan::endtoend::typeInto(*pEditor, black);
    orvan::endtoend::clickItem(inFront(QStringLiteral("ignoreYelling")));
    pageSweep().check(QStringLiteral("white and black list, a name added"));
    EXPECT_TRUE(pressKeyOfRow("white and black list", Qt::Key_Return));
    closeDialogsInFront();
    ASSERT_TRUE(openWhiteBlacklist());
    ASSERT_NE(dialogItemInFront(QStringLiteral("whitelistTable")), nullptr);
    const bool vips = inFront(QStringLiteral("allowVips"))->property("checked").toBool();
    // Here the switch comes before the name, so the row's editor is the last thing used when
    // Return is pressed. In the round before, the switch was clicked after typing. Between them
    // the two rounds cover a name still being edited and one already left.
    orvan::endtoend::clickItem(inFront(QStringLiteral("allowVips")));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("whitelistAdd")); }));
    ASSERT_TRUE(waitFor([&] { return (pEditor = inFront(QStringLiteral("whiteBlacklistEditor"))) != nullptr; }));
    orvan::endtoend::typeInto(*pEditor, white);
    EXPECT_TRUE(pressKeyOfRow("white and black list", Qt::Key_Return));
    closeDialogsInFront();

    // The dialog is opened once more and read, so the names and switches seen are those it was
    // given back and not what its fields held before Return.
    ASSERT_TRUE(openWhiteBlacklist());
    ASSERT_NE(dialogItemInFront(QStringLiteral("blacklistTable")), nullptr);
    pageSweep().check(QStringLiteral("white and black list, kept"));
    const QStringList blacklist = namesInTable("blacklistTable");
    const QStringList whitelist = namesInTable("whitelistTable");
    // The list must hold the name confirmed by Return and must not hold "Never Kept", which was
    // typed before Escape. One finding covers both, as it prints the names the list keeps.
    if (!blacklist.contains(black) || blacklist.contains(QStringLiteral("Never Kept")))
        noteSent(QStringLiteral("white and black list: the black list keeps %1 after \"%2\" was added")
                     .arg(blacklist.join(QStringLiteral(", ")), black));
    if (!whitelist.contains(white))
        noteSent(QStringLiteral("white and black list: the white list keeps %1 after \"%2\" was added")
                     .arg(whitelist.join(QStringLiteral(", ")), white));
    if (inFront(QStringLiteral("ignoreYelling"))->property("checked").toBool() == yelling)
        noteSent(QStringLiteral("white and black list: \"%1\" switched, not kept").arg(qtTrId("ignore_yelling")));
    if (inFront(QStringLiteral("allowVips"))->property("checked").toBool() == vips)
        noteSent(QStringLiteral("white and black list: \"%1\" switched, not kept").arg(qtTrId("allow_vip_messages")));
    closeDialogsInFront();
}

// ---- The minimap's marker -------------------------------------------------------

TEST_F(EndToEndSweep, TheMinimapMarkerSavedHasTheIconAndDescriptionGiven)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    QQuickItem* pMinimap = findVisibleItem(root(), QStringLiteral("minimap"));
    ASSERT_NE(pMinimap, nullptr) << failure(QStringLiteral("sweep-minimap"));
    // The point is given as an offset on the map and turned into a place in the window by
    // minimapPoint. The dialog is waited for just when the menu's entry was clicked, so a menu
    // that does not come costs one wait and not two.
    const auto createMark = [&](int dx, int dy) {
        QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, minimapPoint(*pMinimap, dx, dy).toPoint());
        return waitFor([] { return clickMenuEntry(qtTrId("context_create_mark")); }) &&
               dialogItemInFront(QStringLiteral("descriptionInput")) != nullptr;
    };
    ASSERT_TRUE(createMark(-4, 2)) << failure(QStringLiteral("sweep-marker"));
    pageSweep().check(QStringLiteral("minimap marker"));
    // Counted while the first dialog is open and nothing is saved yet. With 3 markers in the file
    // now, the end must find 5: none from the Escape and one from each of the two Returns.
    const std::size_t before = markersInFile().size();
    orvan::endtoend::typeInto(*inFront(QStringLiteral("descriptionInput")), QStringLiteral("Never kept"));
    EXPECT_TRUE(pressKeyOfRow("minimap marker", Qt::Key_Escape));
    closeDialogsInFront();

    // The description typed before the icon is picked, and after.
    const std::pair<const char*, int> marks[] = {{"Sweep well", 7}, {"Sweep gate", 12}};
    for (int mark = 0; mark < 2; ++mark) {
        // The two markers get places of their own, (-4, -3) and (-2, -3), so the second is not
        // made on top of the first.
        ASSERT_TRUE(createMark(-4 + 2 * mark, -3)) << failure(QStringLiteral("sweep-marker"));
        const QString description = QLatin1String(marks[mark].first);
        QQuickItem* pSymbol = inFront(QStringLiteral("symbol%1").arg(marks[mark].second));
        ASSERT_NE(pSymbol, nullptr);
        if (mark == 0) {
            orvan::endtoend::typeInto(*inFront(QStringLiteral("descriptionInput")), description);
            orvan::endtoend::clickItem(pSymbol);
        } else {
            orvan::endtoend::clickItem(pSymbol);
            orvan::endtoend::typeInto(*inFront(QStringLiteral("descriptionInput")), description);
        }
        EXPECT_TRUE(pressKeyOfRow("minimap marker", Qt::Key_Return));
        // The list lives outside the predicate so that the finding below can name what the file
        // held at the last look.
        std::vector<orvan::protobuf::minimap::MinimapMarker> markers;
        // The file is read again on each look, as it is written at some time after Return.
        // Description and symbol have to match in one and the same marker: "Sweep well" with
        // symbol 12 would not do, even if another marker had symbol 7.
        const bool saved = waitFor([&] {
            markers = markersInFile();
            return std::any_of(markers.begin(), markers.end(), [&](const auto& marker) {
                return QString::fromStdString(marker.description()) == description &&
                       static_cast<int>(marker.symbol_id()) == marks[mark].second;
            });
        });
        if (!saved) {
            QStringList found;
            for (const auto& marker : markers)
                found << QStringLiteral("\"%1\" symbol %2")
                             .arg(QString::fromStdString(marker.description()))
                             .arg(marker.symbol_id());
            noteSent(QStringLiteral("minimap marker: \"%1\" with symbol %2 given, the file holds %3")
                         .arg(description)
                         .arg(marks[mark].second)
                         .arg(found.join(QStringLiteral(", "))));
        }
        closeDialogsInFront();
    }
    const std::vector<orvan::protobuf::minimap::MinimapMarker> markers = markersInFile();
    EXPECT_EQ(markers.size(), before + 2) << "Escape saved a marker, or a Return none";
}

// ---- The VIP list's dialogs ----------------------------------------------------

// The VIP row's menu entry, the list shown first.
bool vipMenuEntry(const QString& name, const QString& entry)
{
    // The control button is pressed just when the list is not shown, and the function gives up if
    // that press fails.
    if (findVisibleItem(root(), QStringLiteral("vipList")) == nullptr && !clickControlButtonInGrid(vipWidgetButton))
        return false;
    // The list's rows come and go with its model and its scrolling: each
    // look finds the row afresh.
    const auto row = [&] { return findVisibleItem(root(), QStringLiteral("vipRow_") + name); };
    if (!waitFor([&] { return row() != nullptr; }))
        return false;
    // The sidebar may give the list the room of a few rows only: it is
    // scrolled until the row shows whole.
    for (int scroll = 0; scroll < 3; ++scroll) {
        QQuickItem* pList = findVisibleItem(root(), QStringLiteral("vipList"));
        QQuickItem* pRow = row();
        if (pList == nullptr || pRow == nullptr || sceneArea(*pList).contains(sceneArea(*pRow)))
            break;
        // The position moves by the distance from the list's top to the row's top. With the list
        // at 400, the row at 460 and contentY at 0, it becomes 60, which brings the row to the
        // list's upper edge. A row above the view gives a negative distance and scrolls back.
        pList->setProperty("contentY",
                           pList->property("contentY").toReal() + sceneArea(*pRow).top() - sceneArea(*pList).top());
        waitTwoFrames();
    }
    // The row is asked for again, as the scrolling may have replaced the item that was measured.
    QQuickItem* pRow = row();
    if (pRow == nullptr)
        return false;
    orvan::endtoend::clickItem(pRow, Qt::RightButton);
    return waitFor([&] { return clickMenuEntry(entry); });
}

// The stand-in's VIP groups by name, with the one the VIP list's sweep
// added (the next free number).
int vipGroupId(const QString& name)
{
    const std::map<QString, int> groups = {{QStringLiteral("Friends"), 1},
                                           {QStringLiteral("Enemies"), 2},
                                           {QStringLiteral("Hunting Mates"), 255},
                                           {QStringLiteral("Sweep Mates"), 3}};
    const auto found = groups.find(name);
    // An unknown name gives -1. It is put into the set of expected groups like any other number,
    // so it shows up as a mismatch with the groups sent and does not vanish.
    return found != groups.end() ? found->second : -1;
}

TEST_F(EndToEndSweep, TheVipEditSendsTheIconDescriptionNoticeAndGroupsGiven)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    const QString name = QStringLiteral("Party Lumen");
    const QString edit = qtTrId("context_edit_vip").arg(name);
    ASSERT_TRUE(vipMenuEntry(name, edit)) << failure(QStringLiteral("sweep-vipmenu"));
    ASSERT_NE(dialogItemInFront(QStringLiteral("vipName")), nullptr) << failure(QStringLiteral("sweep-editvip"));
    pageSweep().check(QStringLiteral("edit VIP"));
    // The count from before the Escape is compared at the end, where exactly two more are
    // expected: one edit for each Return and none for the Escape.
    const int before = areaEvents(QStringLiteral("social"), QStringLiteral("EditBuddy")).size();
    EXPECT_TRUE(pressKeyOfRow("edit VIP", Qt::Key_Escape));
    closeDialogsInFront();

    // The icon, the description, the notice and a group, in two orders.
    const QString descriptions[] = {QStringLiteral("Sweep friend"), QStringLiteral("Sweep friend, met again")};
    const int icons[] = {4, 9};
    for (int order = 0; order < 2; ++order) {
        ASSERT_TRUE(vipMenuEntry(name, edit)) << failure(QStringLiteral("sweep-vipmenu"));
        ASSERT_NE(dialogItemInFront(QStringLiteral("vipName")), nullptr) << failure(QStringLiteral("sweep-editvip"));
        QQuickItem* pIcon = inFront(QStringLiteral("vipIcon%1").arg(icons[order]));
        QQuickItem* pNotify = inFront(QStringLiteral("notify"));
        QQuickItem* pDescription = inFront(QStringLiteral("description"));
        ASSERT_TRUE(pIcon != nullptr && pNotify != nullptr && pDescription != nullptr);
        if (order == 0) {
            orvan::endtoend::clickItem(pIcon);
            orvan::endtoend::clickItem(pNotify);
            if (QQuickItem* pGroup = inFront(QStringLiteral("group0")))
                orvan::endtoend::clickItem(pGroup);
            orvan::endtoend::typeInto(*pDescription, descriptions[order]);
        } else {
            orvan::endtoend::typeInto(*pDescription, descriptions[order]);
            orvan::endtoend::clickItem(pNotify);
            orvan::endtoend::clickItem(pIcon);
        }
        // The notice is read back from the box, because the click flips whatever the buddy had:
        // where the first round switches it on and the server keeps it, the second switches it
        // off. The request is compared with what the dialog showed before Return.
        const bool notify = pNotify->property("checked").toBool();
        std::set<int> groups;
        // The loop ends at the first number without an item, so it relies on the groups being
        // numbered from 0 without a gap. The labels are turned into the server's numbers, which
        // are not the row numbers: "Hunting Mates" is 255.
        for (int group = 0; QQuickItem* pGroup = inFront(QStringLiteral("group%1").arg(group)); ++group) {
            if (pGroup->property("checked").toBool())
                groups.insert(vipGroupId(pGroup->property("label").toString()));
        }
        pageSweep().check(QStringLiteral("edit VIP, filled"));
        const int sent = areaEvents(QStringLiteral("social"), QStringLiteral("EditBuddy")).size();
        EXPECT_TRUE(pressKeyOfRow("edit VIP", Qt::Key_Return));
        if (!waitFor([&] { return areaEvents(QStringLiteral("social"), QStringLiteral("EditBuddy")).size() > sent; })) {
            noteSent(QStringLiteral("edit VIP: Return sent no edit"));
            continue;
        }
        const QJsonObject request = areaEvents(QStringLiteral("social"), QStringLiteral("EditBuddy")).last();
        // Both sides are sets, so the order in which the groups are sent does not matter, just
        // which ones.
        std::set<int> sentGroups;
        for (const QJsonValue& group : request.value(QLatin1String("groups")).toArray())
            sentGroups.insert(group.toInt());
        if (request.value(QLatin1String("description")).toString() != descriptions[order] ||
            request.value(QLatin1String("icon")).toInt() != icons[order] ||
            request.value(QLatin1String("notify")).toBool() != notify || sentGroups != groups)
            noteSent(QStringLiteral("edit VIP: given \"%1\", icon %2, notify %3, %4 groups; sent %5")
                         .arg(descriptions[order])
                         .arg(icons[order])
                         .arg(notify)
                         .arg(groups.size())
                         .arg(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))));
        closeDialogsInFront();
    }
    EXPECT_EQ(areaEvents(QStringLiteral("social"), QStringLiteral("EditBuddy")).size(), before + 2)
        << "Escape sent an edit";
}

TEST_F(EndToEndSweep, TheNameReportSendsTheReasonTranslationAndCommentGiven)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    const QString name = QStringLiteral("Party Lumen");
    ASSERT_TRUE(vipMenuEntry(name, qtTrId("context_report_name"))) << failure(QStringLiteral("sweep-vipmenu"));
    ASSERT_NE(dialogItemInFront(QStringLiteral("reasonList")), nullptr) << failure(QStringLiteral("sweep-report"));
    pageSweep().check(QStringLiteral("report violation"));
    const int before = areaEvents(QStringLiteral("dialog"), QStringLiteral("RuleViolationReport")).size();
    EXPECT_TRUE(pressKeyOfRow("report violation", Qt::Key_Escape));
    closeDialogsInFront();

    ASSERT_TRUE(vipMenuEntry(name, qtTrId("context_report_name"))) << failure(QStringLiteral("sweep-vipmenu"));
    QQuickItem* pReasons = dialogItemInFront(QStringLiteral("reasonList"));
    ASSERT_NE(pReasons, nullptr) << failure(QStringLiteral("sweep-report"));
    // The step's text serves as the mark of where the dialog stands. Its text is kept as it is on
    // the first page, so a Return that goes on can be told from one that does nothing.
    QQuickItem* pStep = inFront(QStringLiteral("stepText"));
    const QString firstStep = pStep->property("text").toString();
    // "next" waits for a reason; Return presses it once one is chosen.
    pageSweep().noteKeysCheckedInFront();
    // The key is pressed directly and not by the table, since pressKeyOfRow reports whether the
    // dialog closed, and Return moves on here within the open dialog. The same holds for the two
    // presses further down.
    QTest::keyClick(&window(), Qt::Key_Return);
    waitTwoFrames();
    if (pStep->property("text").toString() != firstStep)
        pageSweep().findings().keys << QStringLiteral("report violation: Return went on without a reason");
    // Row 2 is the third reason, as the rows count from 0. A reason other than the first shows
    // that the choice itself is sent and not a default.
    QQuickItem* pReason = findVisibleItem(pReasons, QStringLiteral("row2"));
    ASSERT_NE(pReason, nullptr) << "fewer than three reasons";
    const QString reason = textsBelow(pReason).value(0);
    orvan::endtoend::clickItem(pReason);
    QTest::keyClick(&window(), Qt::Key_Return);
    if (!waitFor([&] { return inFront(QStringLiteral("commentArea")) != nullptr; }))
        pageSweep().findings().keys
            << QStringLiteral("report violation: Return does not press \"%1\"").arg(qtTrId("next"));
    // Where Return has gone on, this clicks the comment. Where it has not, which is noted above,
    // the second half presses the button by mouse, so the details and the summary are still
    // checked.
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("commentArea")); }) ||
                clickWhenPlaced([] { return inFront(QStringLiteral("nextButton")); }));
    ASSERT_TRUE(waitFor([] { return inFront(QStringLiteral("commentArea")) != nullptr; }));
    const QString translation = QStringLiteral("a rude name");
    const QString comment = QStringLiteral("Sweep comment");
    orvan::endtoend::typeInto(*inFront(QStringLiteral("translationArea")), translation);
    orvan::endtoend::typeInto(*inFront(QStringLiteral("commentArea")), comment);
    pageSweep().check(QStringLiteral("report violation, details"));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("nextButton")); }));
    ASSERT_TRUE(waitFor([] { return inFront(QStringLiteral("sendButton")) != nullptr; }));
    pageSweep().check(QStringLiteral("report violation, summary"));
    // On the summary Return stands for "send". If no report is noted within ten seconds that is a
    // finding, and the button is clicked instead, so that the contents of the report can still be
    // compared.
    QTest::keyClick(&window(), Qt::Key_Return);
    // The stand-in notes the request once it has answered it.
    if (!QTest::qWaitFor(
            [&] { return areaEvents(QStringLiteral("dialog"), QStringLiteral("RuleViolationReport")).size() > before; },
            10000)) {
        pageSweep().findings().keys
            << QStringLiteral("report violation: Return does not press \"%1\" on the summary").arg(qtTrId("send"));
        ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("sendButton")); }));
    }
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("dialog"), QStringLiteral("RuleViolationReport")).size() > before;
    })) << failure(QStringLiteral("sweep-reportsent"));
    // The name report's reasons as the dialog lists them.
    int reasonValue = -1;
    // The dialog shows captions, the request carries numbers, so the caption clicked is looked up
    // in the reasons of report type 0, the type also expected in the request. If no caption
    // matches, -1 stays and the comparison below reports it.
    for (const auto& entry : orvan::gamewindow::TReportViolationController::getRuleViolationReasons(0)) {
        if (entry.m_Caption == reason)
            reasonValue = entry.m_Reason;
    }
    const QJsonObject request = areaEvents(QStringLiteral("dialog"), QStringLiteral("RuleViolationReport")).last();
    if (request.value(QLatin1String("report_type")).toInt() != 0 ||
        request.value(QLatin1String("reason")).toInt() != reasonValue ||
        request.value(QLatin1String("name")).toString() != name ||
        request.value(QLatin1String("comment")).toString() != comment ||
        request.value(QLatin1String("translation")).toString() != translation)
        noteSent(
            QStringLiteral("report violation: name \"%1\", reason \"%2\" (%3), translation \"%4\", comment "
                           "\"%5\" given; sent %6")
                .arg(name, reason)
                .arg(reasonValue)
                .arg(translation, comment, QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))));
    // Exactly one report more than before the first Escape: neither the Escape nor the Return
    // without a reason may have sent one, and the confirmed one must not have gone out twice.
    EXPECT_EQ(areaEvents(QStringLiteral("dialog"), QStringLiteral("RuleViolationReport")).size(), before + 1);
    closeDialogsInFront();
}

// ---- The bug report and the writable object -------------------------------------

TEST_F(EndToEndSweep, TheBugReportOfAFieldSendsTheCommentAndTheField)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    setPlainMapAtScaleOne();
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value());
    // The field lies beside the character, two to the left and one down: from (100, 100) it is
    // (98, 101). The report must name this field, so one that carried the character's own position
    // would be noticed.
    const int x = own->m_Position.getX() - 2;
    const int y = own->m_Position.getY() + 1;
    const auto reportField = [&] {
        clickField(x, y, Qt::RightButton, Qt::NoModifier);
        return waitFor([] { return clickMenuEntry(qtTrId("context_report_coordinate")); }) &&
               dialogItemInFront(QStringLiteral("commentArea")) != nullptr;
    };
    ASSERT_TRUE(reportField()) << failure(QStringLiteral("sweep-bugreport"));
    pageSweep().check(QStringLiteral("bug report, not yet allowed"));
    const int before = areaEvents(QStringLiteral("dialog"), QStringLiteral("BugReport")).size();
    // Return comes first, because it must leave the dialog open for the Escape that follows;
    // pressed the other way round there would be no dialog left for it.
    EXPECT_FALSE(pressKeyOfRow("bug report", Qt::Key_Return));
    EXPECT_TRUE(pressKeyOfRow("bug report", Qt::Key_Escape));
    closeDialogsInFront();

    // Allowed by the server, the comment typed and sent.
    ASSERT_NO_FATAL_FAILURE(sayInChat(QStringLiteral("!bug-reports-allowed")));
    // The server's event is waited for before the dialog is opened again, so that the second
    // report is made after the permission was given.
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("bug_reports_allowed")).isEmpty(); }));
    ASSERT_TRUE(reportField()) << failure(QStringLiteral("sweep-bugreport"));
    const QString comment = QStringLiteral("Sweep bug here");
    orvan::endtoend::typeInto(*inFront(QStringLiteral("commentArea")), comment);
    pageSweep().check(QStringLiteral("bug report"));
    // The report is sent by a click, since Return in the comment adds a line and would alter the
    // text that is compared.
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("sendButton")); }));
    if (!waitFor([&] { return areaEvents(QStringLiteral("dialog"), QStringLiteral("BugReport")).size() > before; })) {
        noteSent(QStringLiteral("bug report: \"send\" sent nothing"));
    } else {
        const QJsonObject request = areaEvents(QStringLiteral("dialog"), QStringLiteral("BugReport")).last();
        const QJsonArray position = request.value(QLatin1String("position")).toArray();
        // The position arrives as an array of x, y and z. The first two must be those of the field
        // clicked, the third is the floor the character stands on.
        if (request.value(QLatin1String("classification")).toInt() != 0 ||
            request.value(QLatin1String("comment")).toString() != comment || position.at(0).toInt() != x ||
            position.at(1).toInt() != y || position.at(2).toInt() != own->m_Position.getZ())
            noteSent(QStringLiteral("bug report: \"%1\" on (%2, %3) given; sent %4")
                         .arg(comment)
                         .arg(x)
                         .arg(y)
                         .arg(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))));
    }
    closeDialogsInFront();
}

TEST_F(EndToEndSweep, TheWritableObjectsTextIsSentAsTyped)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
    const auto editText = [] {
        const int sent = gameEvents(QStringLiteral("edit_text_sent")).size();
        sayInChat(QStringLiteral("!edit-text"));
        return waitFor([&] { return gameEvents(QStringLiteral("edit_text_sent")).size() > sent; }) &&
               dialogItemInFront(QStringLiteral("textArea")) != nullptr;
    };
    ASSERT_TRUE(editText()) << failure(QStringLiteral("sweep-edittext"));
    pageSweep().check(QStringLiteral("edit text"));
    const int before = areaEvents(QStringLiteral("dialog"), QStringLiteral("EditText")).size();
    // Return is tried before Escape, as it has to leave the dialog open. The line it may add is
    // dropped with this dialog, and the text sent later is typed into a new one.
    EXPECT_FALSE(pressKeyOfRow("edit text", Qt::Key_Return));
    EXPECT_TRUE(pressKeyOfRow("edit text", Qt::Key_Escape));
    closeDialogsInFront();
    waitTwoFrames();
    // Nothing can be waited for when nothing is to happen, so the two frames above give a request
    // the time to appear before the counts are compared.
    EXPECT_EQ(areaEvents(QStringLiteral("dialog"), QStringLiteral("EditText")).size(), before)
        << "Escape sent the text";

    ASSERT_TRUE(editText()) << failure(QStringLiteral("sweep-edittext"));
    const QString typed = QStringLiteral("Sweep note");
    orvan::endtoend::typeInto(*inFront(QStringLiteral("textArea")), typed);
    pageSweep().check(QStringLiteral("edit text, written"));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("confirmButton")); }));
    if (!waitFor([&] { return areaEvents(QStringLiteral("dialog"), QStringLiteral("EditText")).size() > before; })) {
        noteSent(QStringLiteral("edit text: \"ok\" sent nothing"));
    } else {
        const QJsonObject request = areaEvents(QStringLiteral("dialog"), QStringLiteral("EditText")).last();
        // The request has to carry the edit's number, 501, along with the text, as the text alone
        // would not show which object it is meant for. The text must be equal in full, so an added
        // line break would be noted too.
        if (request.value(QLatin1String("edit_id")).toInt() != 501 ||
            request.value(QLatin1String("text")).toString() != typed)
            noteSent(QStringLiteral("edit text: \"%1\" typed; sent %2")
                         .arg(typed, QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))));
    }
    closeDialogsInFront();
}

} // namespace
} // namespace orvan::endtoend::test
