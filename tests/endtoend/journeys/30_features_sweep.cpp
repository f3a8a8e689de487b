// The sweep: every other page of the last areas opened as a person opens
// it, by its button, menu or the object on the map, each showing a row the
// stand-in sends; and neither password anywhere in the transcript or log.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {
namespace {

// The pages in front show the text, within any of their texts.
bool pagesShow(const QString& text)
{
    for (QQuickItem* pPage : pagesInFront()) {
        if (textsBelow(pPage).join(QLatin1Char('\n')).contains(text))
            return true;
    }
    return false;
}

// Clicks the tab of the page in front whose caption is the text.
bool clickTab(const QString& caption)
{
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* pItem) -> QQuickItem* {
        if (pItem == nullptr || !pItem->isVisible())
            return nullptr;
        const QString name = pItem->objectName();
        if ((name.startsWith(QLatin1String("tab_")) || name.startsWith(QLatin1String("dialogTab_"))) &&
            textsBelow(pItem).contains(caption))
            return pItem;
        for (QQuickItem* pChild : pItem->childItems()) {
            if (QQuickItem* pFound = find(pChild))
                return pFound;
        }
        return nullptr;
    };
    for (QQuickItem* pPage : pagesInFront()) {
        if (QQuickItem* pTab = find(pPage)) {
            orvan::endtoend::clickItem(pTab);
            return true;
        }
    }
    return false;
}

bool clickVisible(const QString& objectName)
{
    QQuickItem* pItem = findVisibleItem(root(), objectName);
    if (pItem == nullptr)
        return false;
    orvan::endtoend::clickItem(pItem);
    return true;
}

// Opens a dialog by its control button, then shows its tab.
std::function<bool()> buttonAndTab(int button, const char* tab)
{
    return
        [button, tab] { return clickControlButtonInGrid(button) && waitFor([tab] { return clickTab(qtTrId(tab)); }); };
}

// Uses the object beside the spawn, then shows the tab (if any).
std::function<bool()> objectAndTab(int dx, int dy, const char* tab = nullptr)
{
    return [dx, dy, tab] {
        return useField(spawnX + dx, spawnY + dy) &&
               (tab == nullptr || waitFor([tab] { return clickTab(qtTrId(tab)); }));
    };
}

// The store's category button that shows the name, or null.
QQuickItem* storeCategory(const QString& name)
{
    for (QQuickItem* pButton : findItems(root(), QStringLiteral("categoryButton"))) {
        if (pButton->isVisible() && textsBelow(pButton).contains(name))
            return pButton;
    }
    return nullptr;
}

// Opens the store by its button on the game screen.
bool openStore()
{
    return clickVisible(QStringLiteral("storeButton")) &&
           waitFor([] { return storeCategory(QStringLiteral("Home")) != nullptr; });
}

struct TSweepPage
{
    const char* page;
    std::function<bool()> open;
    // A row of the stand-in's that the page shows.
    QString row;
};

// The pages of the last areas that no journey of their own opens, each
// with its way there and a row the stand-in sends; the page sweep opens
// them too.
std::vector<TSweepPage> otherFeaturePages()
{
    return {
        {"charms", buttonAndTab(cyclopediaButton, "cyclopedia_tab_charms"), QStringLiteral("Wound")},
        {"achievements",
         [] {
             return buttonAndTab(cyclopediaButton, "cyclopedia_tab_character")() &&
                    clickWhenPlaced([] { return inFront(QStringLiteral("menuEntry6")); });
         },
         QStringLiteral("Lake Diver")},
        {"blessings",
         [] {
             return clickVisible(QStringLiteral("blessingButton")) &&
                    waitFor([] { return clickVisible(QStringLiteral("historyButton")); });
         },
         QStringLiteral("Used on death.")},
        // The demo character is below the wheel's level: the wheel opens as
        // a preview after a note, which the page sweep checks while shown.
        {"gem atelier",
         [] {
             const auto offer = [](const TShownMessageDialog& dialog) {
                 return dialog.buttonLabels.contains(qtTrId("ok"));
             };
             return clickControlButtonInGrid(skillWheelButton) && waitFor([&] {
                        const std::optional<TShownMessageDialog> shown = messageDialog(offer);
                        return shown && orvan::endtoend::dialogButtonsPlaced(*shown);
                    }) &&
                    (pageSweep().check(QStringLiteral("skill wheel preview notice")), true) &&
                    waitFor([] { return clickMessageDialogButton(qtTrId("ok")); }) &&
                    waitFor([] { return clickTab(qtTrId("skill_wheel_dialog_gem_atelier_tab_caption")); });
         },
         qtTrId("skill_wheel_atelier_sockets_caption")},
        {"forge history", objectAndTab(5, -1, "history"), QStringLiteral("Entry 0")},
        {"badges", buttonAndTab(socialDialogButton, "social_badges_tab_caption"), QStringLiteral("Loyal")},
        {"team join",
         [] {
             // The filter starts at the character's level, below every team's.
             QQuickItem* pLevel = nullptr;
             return buttonAndTab(socialDialogButton, "social_jointeam_tab_caption")() &&
                    waitFor([&] { return (pLevel = inFront(QStringLiteral("filterLevelField"))) != nullptr; }) &&
                    (orvan::endtoend::typeInto(*pLevel, QStringLiteral("100")), true);
         },
         QStringLiteral("Team 2")},
        {"hunting tasks", buttonAndTab(preyDialogButton, "prey_huntingtask_function"), QStringLiteral("Creature 6")},
        // The plaque beside the spawn; its golden outfit's owners.
        {"outfit memorial", objectAndTab(3, -1), QStringLiteral("Rider Quen")},
        // The store's button for selling the character: its sell conditions.
        {"character trade",
         [] { return openStore() && clickWhenPlaced([] { return inFront(QStringLiteral("tradeCharacterButton")); }); },
         QStringLiteral("Level 8 or more")},
    };
}

TEST_F(EndToEndFeatures, TheSweepOpensEveryOtherPageWithItsStandInRow)
{
    ASSERT_TRUE(ownCharacterInTranscript().has_value()) << "no movement of the own creature yet";
    int number = 0;
    for (const TSweepPage& page : otherFeaturePages()) {
        const QString grab = QStringLiteral("sweep-%1").arg(++number, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(page.page);
        const QList<QQuickItem*> before = pagesInFront();
        ASSERT_EQ(before, QList<QQuickItem*>{root()}) << "a page is in front before " << page.page;
        ASSERT_TRUE(page.open()) << page.page << ": " << failure(grab);
        EXPECT_TRUE(waitFor([&] { return pagesInFront() != before && pagesShow(page.row); }))
            << page.page << " shows no \"" << page.row.toStdString() << "\": " << failure(grab);
        grabNewDialog(grab);
        // Escape closes the page, and each page it was opened from; the
        // screen in front is the one before.
        for (int escape = 0; escape < 3 && pagesInFront() != before; ++escape) {
            const QList<QQuickItem*> shown = pagesInFront();
            QTest::keyClick(&window(), Qt::Key_Escape);
            waitFor([&] { return pagesInFront() != shown; });
        }
        ASSERT_TRUE(waitFor([&] { return pagesInFront() == before; }))
            << page.page << ": " << failure(grab + "-closed");
    }
}

TEST_F(EndToEndFeatures, NeitherTranscriptNorLogHoldsThePassword)
{
    expectPasswordNowhere(TStandinProcess::demoPassword());
}

} // namespace
} // namespace orvan::endtoend::test
