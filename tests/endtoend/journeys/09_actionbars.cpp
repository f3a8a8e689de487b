// The action bars: a spell and a rune assigned to buttons.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// ---- The action bars -------------------------------------------------------

// The slot of the action bar's button (both counted from 1), or null.
QQuickItem* actionButtonSlot(uint bar, uint button)
{
    for (QQuickItem* pArea : findItems(root(), QStringLiteral("actionButtonArea"))) {
        QQuickItem* pSlot = pArea->parentItem();
        const auto* pButton = pSlot != nullptr ? pSlot->property("modelData").value<QObject*>() : nullptr;
        if (pButton != nullptr && pButton->property("actionBarID").toUInt() == bar &&
            pButton->property("actionButtonID").toUInt() == button)
            return pSlot;
    }
    return nullptr;
}

// The visible part of the action bar's button with the name, or null.
QQuickItem* actionButtonPart(uint bar, uint button, const QString& objectName)
{
    QQuickItem* pSlot = actionButtonSlot(bar, button);
    return pSlot != nullptr ? findVisibleItem(pSlot, objectName) : nullptr;
}

// Whether an open menu shows an entry of that text.
bool menuShows(const QString& text)
{
    for (QQuickItem* pLabel : findItems(root(), QStringLiteral("label"))) {
        QQuickItem* pRow = pLabel->parentItem();
        if (pLabel->property("text").toString() == text && pLabel->isVisible() && pRow != nullptr &&
            pRow->objectName().startsWith(QLatin1String("entry_")))
            return true;
    }
    return false;
}

// Opens the button's menu with a right click and chooses "Assign <kind>".
// A button that holds that kind already (the default bar's second button
// names an object of the generated set) offers "Edit <kind>" instead: it is
// cleared first, so that the assignment starts as on an empty button.
void assignWithTheButtonsMenu(uint bar, uint button, const char* kind)
{
    QQuickItem* pSlot = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pSlot = actionButtonSlot(bar, button)) != nullptr; }))
        << failure(QStringLiteral("actionbar"));
    const auto openMenu = [&] { orvan::endtoend::clickItem(*pSlot, Qt::RightButton); };
    const QString assign = qtTrId("actionbar_contextmenu_assign").arg(qtTrId(kind));
    const QString edit = qtTrId("actionbar_contextmenu_edit").arg(qtTrId(kind));
    const QString clear = qtTrId("actionbar_contextmenu_clear_action");
    openMenu();
    ASSERT_TRUE(waitFor([&] { return menuShows(assign) || menuShows(edit); }))
        << failure(QStringLiteral("actionbarmenu"));
    if (menuShows(edit)) {
        ASSERT_TRUE(waitFor([&] { return clickMenuEntry(clear); })) << failure(QStringLiteral("actionbarclear"));
        ASSERT_TRUE(waitFor([&] { return !menuShows(clear); })) << failure(QStringLiteral("actionbarclear"));
        openMenu();
    }
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(assign); })) << failure(QStringLiteral("actionbarmenu"));
}

TEST_F(EndToEnd, ASpellAssignedToTheFirstButtonIsCastByItsHotkey)
{
    ASSERT_NO_FATAL_FAILURE(assignWithTheButtonsMenu(1, 1, "actionbar_contextmenu_spell"));

    // The list shows every spell, known or not, once the filter is off. The
    // first that takes no parameters is chosen.
    QQuickItem* pList = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pList = findVisibleItem(root(), QStringLiteral("spellList"))) != nullptr; }))
        << failure(QStringLiteral("spelldialog"));
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("showOnlyKnownSpells")));
    ASSERT_TRUE(waitFor([&] { return !listRows(*pList).isEmpty(); })) << failure(QStringLiteral("spelllist"));
    QString words;
    for (QQuickItem* pRow : listRows(*pList)) {
        if (pRow->y() + pRow->height() > pList->property("contentY").toReal() + pList->height())
            break;
        orvan::endtoend::clickItem(pRow);
        QQuickItem* pFormula = findVisibleItem(root(), QStringLiteral("selectedSpellFormula"));
        // The parameter field is there for every spell, enabled for those that take some.
        const auto takesNoParameters = [] {
            QQuickItem* pParameters = findVisibleItem(root(), QStringLiteral("parameterField"));
            return pParameters == nullptr || !pParameters->isEnabled();
        };
        if (waitFor([&] { return pFormula != nullptr && !pFormula->property("text").toString().isEmpty(); }) &&
            takesNoParameters()) {
            words = pFormula->property("text").toString();
            break;
        }
    }
    ASSERT_FALSE(words.isEmpty()) << failure(QStringLiteral("spellchosen"));
    // The dialog's OK: the nearest one above the list.
    QQuickItem* pOk = nullptr;
    for (QQuickItem* pAbove = pList->parentItem(); pAbove != nullptr && pOk == nullptr; pAbove = pAbove->parentItem())
        pOk = findVisibleItem(pAbove, QStringLiteral("okButton"));
    ASSERT_NE(pOk, nullptr) << failure(QStringLiteral("spelldialogok"));
    orvan::endtoend::clickItem(pOk);
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("spellList")) == nullptr; }))
        << failure(QStringLiteral("spelldialogclosed"));

    // The button shows its spell and its hotkey; the key casts it.
    QQuickItem* pHotkey = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pHotkey = actionButtonPart(1, 1, QStringLiteral("hotkeyLabel"));
        return pHotkey != nullptr && actionButtonPart(1, 1, QStringLiteral("spellIcon")) != nullptr;
    })) << failure(QStringLiteral("spellbutton"));
    const QKeySequence hotkey(pHotkey->property("text").toString());
    ASSERT_EQ(hotkey.count(), 1) << pHotkey->property("text").toString().toStdString();
    QTest::keyClick(&window(), static_cast<Qt::Key>(hotkey[0] & ~Qt::KeyboardModifierMask),
                    static_cast<Qt::KeyboardModifiers>(hotkey[0] & Qt::KeyboardModifierMask));
    EXPECT_TRUE(waitFor([&] { return talked(words); }))
        << "no Talk \"" << words.toStdString() << "\" after " << hotkey.toString().toStdString() << ": "
        << failure(QStringLiteral("spellcast"));
}

// The light runes the stand-in reports the character owns (its PlayerInventory
// at world entry: those in the backpack and in the bag inside it).
const QString runesOwned = QStringLiteral("273");

TEST_F(EndToEnd, ARuneOnTheSecondButtonShowsTheCountTheStandInReports)
{
    // The backpack's second slot holds a light rune.
    const QString backpackName = QStringLiteral("backpack");
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("inventorySlot3")));
    ASSERT_TRUE(waitFor([&] { return containerSlotObject(backpackName, QStringLiteral("1")) != nullptr; }))
        << failure(QStringLiteral("runebackpack"));
    ASSERT_NO_FATAL_FAILURE(assignWithTheButtonsMenu(1, 2, "actionbar_contextmenu_object"));

    // The crosshair takes the rune; the dialog comes back with it.
    orvan::endtoend::clickItem(containerSlotObject(backpackName, QStringLiteral("1"))->parentItem());
    QQuickItem* pDialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pDialog = findVisibleItem(root(), QStringLiteral("selectObjectButton"));
        while (pDialog != nullptr && findVisibleItem(pDialog, QStringLiteral("okButton")) == nullptr)
            pDialog = pDialog->parentItem();
        return pDialog != nullptr;
    })) << failure(QStringLiteral("runedialog"));
    orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("okButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("selectObjectButton")) == nullptr; }))
        << failure(QStringLiteral("runedialogclosed"));

    QQuickItem* pCount = nullptr;
    EXPECT_TRUE(waitFor([&] {
        pCount = actionButtonPart(1, 2, QStringLiteral("objectCount"));
        return pCount != nullptr && pCount->property("text").toString() == runesOwned;
    })) << "the rune button shows \""
        << (pCount != nullptr ? pCount->property("text").toString().toStdString() : std::string("no count"))
        << "\": " << failure(QStringLiteral("runecount"));
    saveScreenshot(QStringLiteral("actionbars.png"));

    QQuickItem* pBackpack = containerWindow(backpackName);
    ASSERT_NE(pBackpack, nullptr);
    orvan::endtoend::clickItem(findVisibleItem(pBackpack, QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([&] { return containerWindow(backpackName) == nullptr; }))
        << failure(QStringLiteral("runebackpackclosed"));
}

// The wall-clock milliseconds of the transcript's event. The transcript's
// clock started a moment before the stand-in announced itself, when it
// recorded its start.

} // namespace
} // namespace orvan::endtoend::test
