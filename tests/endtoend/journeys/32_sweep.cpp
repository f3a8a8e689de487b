// The sweep: one client visits the pages the client can show, one after the
// other, and on each checks in one pass over its shown items what a person
// meets there: its texts (no translation id, no unfilled "%1", no warning of
// QString::arg in the log), its room (nothing overlaps, nothing reaches past
// its dialog or the window, table columns keep a gap), its keys (Return and
// Escape press the buttons the page gives them) and, where it sends a
// request, that the request carries what was typed and clicked. The pages it
// must visit are read from the tree: every page file a controller creates
// and every tab page of a dialog. Beside it, every English text of the
// catalogue passes the spelling check.
#include "endtoend/pagesweep.h"

#include "gamewindowbase/messagedialogcontroller.h"

#include <QDirIterator>
#include <QProcess>
#include <QQmlContext>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <iostream>
#include <map>
#include <set>

namespace orvan::endtoend::test {

class EndToEndSweep : public EndToEnd
{};

namespace {

bool optionsShown()
{
    return findVisibleItem(root(), QStringLiteral("optionsMenuDialog")) != nullptr;
}

bool optionsPageShown()
{
    QQuickItem* pLoader = findVisibleItem(root(), QStringLiteral("pageLoader"));
    return pLoader != nullptr && pLoader->property("item").value<QQuickItem*>() != nullptr &&
           pLoader->property("status").toInt() == 1;
}

// Each category of the options menu shown.
void sweepOptionCategories(TPageSweep& sweep, const char* menu)
{
    for (int category = 1; category <= 20; ++category) {
        QQuickItem* pEntry = findVisibleItem(root(), QStringLiteral("category%1").arg(category));
        if (pEntry == nullptr)
            continue;
        const QString caption = textsBelow(pEntry).value(0);
        QQuickItem* pLoader = findVisibleItem(root(), QStringLiteral("pageLoader"));
        orvan::endtoend::clickItem(pEntry);
        // The page of the category's file is the one loaded.
        EXPECT_TRUE(waitFor([&] {
            const auto* pItem = pLoader->property("item").value<QQuickItem*>();
            return optionsPageShown() && qmlContext(pItem) != nullptr &&
                   qmlContext(pItem)->baseUrl().fileName() == pLoader->property("source").toUrl().fileName();
        })) << menu
            << " " << caption.toStdString();
        QQuickItem* pPage = pLoader->property("item").value<QQuickItem*>();
        // The page places its rows in the pass before the next frame.
        TPlaceWatch watch(window(), 1);
        waitFor([&] { return watch.held(sceneArea(*pPage)); });
        sweep.check(QStringLiteral("options (%1) \"%2\"").arg(QLatin1String(menu), caption));
    }
}

// Every category of the options dialog's basic and advanced menus; then
// the graphics page's restart notice.
void sweepOptions(TPageSweep& sweep)
{
    // Escape presses "cancel", which closes the dialog.
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitFor(optionsPageShown)) << failure(QStringLiteral("sweep-options"));
    sweep.noteKeysCheckedInFront();
    QTest::keyClick(&window(), Qt::Key_Escape);
    if (!waitFor([] { return !optionsShown(); })) {
        sweep.findings().keys << QStringLiteral("options: Escape does not press \"%1\"").arg(qtTrId("cancel"));
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("cancelButton")));
        ASSERT_TRUE(waitFor([] { return !optionsShown(); })) << failure(QStringLiteral("sweep-optionscancel"));
    }
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitFor(optionsShown)) << failure(QStringLiteral("sweep-options"));
    ASSERT_TRUE(waitFor(optionsPageShown)) << failure(QStringLiteral("sweep-options"));
    // The basic menu's categories, then the advanced menu's.
    for (const bool advanced : {false, true}) {
        QQuickItem* pAdvanced = findVisibleItem(root(), QStringLiteral("advancedOptions"));
        ASSERT_NE(pAdvanced, nullptr) << failure(QStringLiteral("sweep-options"));
        if (pAdvanced->property("checked").toBool() != advanced)
            orvan::endtoend::clickItem(pAdvanced);
        ASSERT_TRUE(waitFor([&] { return pAdvanced->property("checked").toBool() == advanced; }));
        ASSERT_NO_FATAL_FAILURE(sweepOptionCategories(sweep, advanced ? "advanced" : "basic"));
    }

    // The graphics page: vSync changed and applied asks for a restart.
    for (int category = 1; category <= 20; ++category) {
        QQuickItem* pEntry = findVisibleItem(root(), QStringLiteral("category%1").arg(category));
        if (pEntry != nullptr && textsBelow(pEntry).contains(qtTrId("optionsmenu_category_graphics"))) {
            orvan::endtoend::clickItem(pEntry);
            break;
        }
    }
    QQuickItem* pVSync = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pVSync = findVisibleItem(root(), QStringLiteral("option_vSync"))) != nullptr; }))
        << failure(QStringLiteral("sweep-graphics"));
    for (int round = 0; round < 2; ++round) {
        orvan::endtoend::clickItem(pVSync);
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("applyButton")));
        const auto restart = [](const TShownMessageDialog& dialog) {
            return dialog.caption == qtTrId("graphics_setting_requires_restart_caption");
        };
        ASSERT_TRUE(waitFor([&] {
            const std::optional<TShownMessageDialog> shown = messageDialog(restart);
            return shown.has_value() && orvan::endtoend::dialogButtonsPlaced(*shown);
        })) << failure(QStringLiteral("sweep-restart"));
        if (round == 0)
            sweep.checkNotice(*messageDialog(restart));
        ASSERT_TRUE(clickMessageDialogButton(qtTrId("ok")));
        ASSERT_TRUE(waitFor([&] { return !messageDialog(restart).has_value(); }));
    }
    // Return presses "ok", the default button.
    QTest::keyClick(&window(), Qt::Key_Return);
    if (!waitFor([] { return !optionsShown(); })) {
        sweep.findings().keys << QStringLiteral("options: Return does not press \"%1\"").arg(qtTrId("ok"));
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("okButton")));
    }
    ASSERT_TRUE(waitFor([] { return !optionsShown(); })) << failure(QStringLiteral("sweep-optionsclosed"));
}

// The VIP list in its sidebar, and its "Add group" question.
void sweepVipList(TPageSweep& sweep)
{
    if (findVisibleItem(root(), QStringLiteral("vipList")) == nullptr)
        ASSERT_TRUE(clickControlButtonInGrid(vipWidgetButton)) << failure(QStringLiteral("sweep-vip"));
    QQuickItem* pList = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pList = findVisibleItem(root(), QStringLiteral("vipList"))) != nullptr; }));
    // The widget: the outermost item of its file.
    const auto ofWidget = [](const QQuickItem* pItem) {
        return pItem != nullptr && qmlContext(pItem) != nullptr &&
               qmlContext(pItem)->baseUrl().fileName() == QLatin1String("vipwidget.qml");
    };
    QQuickItem* pWidget = pList;
    while (ofWidget(pWidget->parentItem()))
        pWidget = pWidget->parentItem();
    sweep.check(QStringLiteral("VIP list"), pWidget);

    // The groups shown; a group's menu adds one.
    if (findVisibleItem(root(), QStringLiteral("vipGroupHeading")) == nullptr) {
        ASSERT_TRUE(clickWhenPlaced([] { return findVisibleItem(root(), QStringLiteral("vipContextMenuButton")); }));
        ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_show_vip_groups")); }))
            << failure(QStringLiteral("sweep-vipmenu"));
    }
    QQuickItem* pHeading = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pHeading = findVisibleItem(root(), QStringLiteral("vipGroupHeading"))); }));
    sweep.check(QStringLiteral("VIP list with its groups"), pWidget);
    const QList<QQuickItem*> before = pagesInFront();
    const auto addGroup = [&] {
        orvan::endtoend::clickItem(pHeading, Qt::RightButton);
        ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_add_vip_group")); }))
            << failure(QStringLiteral("sweep-vipgroupmenu"));
        ASSERT_TRUE(waitFor([&] { return pagesInFront() != before; })) << failure(QStringLiteral("sweep-vipgroup"));
        TPlaceWatch watch(window(), 1);
        waitFor([&] { return watch.held(sceneArea(*pagesInFront().first())); });
    };
    ASSERT_NO_FATAL_FAILURE(addGroup());
    sweep.check(QStringLiteral("VIP \"Add group\""));
    // Escape presses "cancel": no group is asked for.
    const int asked = areaEvents(QStringLiteral("social"), QStringLiteral("BuddyGroup")).size();
    pressDialogKey(QStringLiteral("VIP \"Add group\""), Qt::Key_Escape, "cancel");
    ASSERT_TRUE(waitFor([&] { return pagesInFront() == before; })) << failure(QStringLiteral("sweep-vipgroupclosed"));
    // Return presses "ok": the group typed is asked for.
    ASSERT_NO_FATAL_FAILURE(addGroup());
    QQuickItem* pName = inFront(QStringLiteral("textField"));
    ASSERT_NE(pName, nullptr) << failure(QStringLiteral("sweep-vipgroup"));
    const QString group = QStringLiteral("Sweep Mates");
    orvan::endtoend::typeInto(*pName, group);
    pressDialogKey(QStringLiteral("VIP \"Add group\""), Qt::Key_Return, "ok");
    ASSERT_TRUE(waitFor([&] { return pagesInFront() == before; })) << failure(QStringLiteral("sweep-vipgroupclosed"));
    QList<QJsonObject> requests;
    if (!waitFor([&] {
            return (requests = areaEvents(QStringLiteral("social"), QStringLiteral("BuddyGroup"))).size() > asked;
        }))
        sweep.findings().sent << QStringLiteral("VIP \"Add group\": Escape or Return asked for no group");
    else if (requests.size() != asked + 1 || requests.last().value(QLatin1String("action")).toInt() != 1 ||
             requests.last().value(QLatin1String("name")).toString() != group)
        sweep.findings().sent << QStringLiteral("VIP \"Add group\": \"%1\" typed; asked %2")
                                     .arg(group, QString::fromUtf8(
                                                     QJsonDocument(requests.last()).toJson(QJsonDocument::Compact)));
}

// The sidebar widgets of the button bar, each opened by its button, checked
// and closed again so that the sidebar keeps its room for the next.
void sweepSidebarWidgets(TPageSweep& sweep)
{
    const std::pair<int, const char*> widgets[] = {
        {preyWidgetButton, "preywidget.qml"},
        {imbuementTrackerButton, "ImbuementTrackerWidget.qml"},
    };
    for (const auto& [button, file] : widgets) {
        const QString name = QLatin1String(file);
        if (shownItemOfFile(root(), name) == nullptr)
            ASSERT_TRUE(clickControlButtonInGrid(button)) << file << ": " << failure(QStringLiteral("sweep-widget"));
        QQuickItem* pWidget = nullptr;
        ASSERT_TRUE(waitFor([&] { return (pWidget = shownItemOfFile(root(), name)) != nullptr; }))
            << file << ": " << failure(QStringLiteral("sweep-widget"));
        TPlaceWatch watch(window(), 2);
        waitFor([&] { return watch.held(sceneArea(*pWidget)); });
        sweep.check(QStringLiteral("sidebar %1").arg(name), pWidget);
        ASSERT_TRUE(clickControlButtonInGrid(button)) << file << ": " << failure(QStringLiteral("sweep-widgetclosed"));
        ASSERT_TRUE(waitFor([&] { return shownItemOfFile(root(), name) == nullptr; }))
            << file << ": " << failure(QStringLiteral("sweep-widgetclosed"));
    }
}

// The first shown item below the root whose name starts with the prefix.
QQuickItem* shownWithPrefix(QQuickItem* pItem, const QString& prefix)
{
    if (pItem == nullptr || !pItem->isVisible())
        return nullptr;
    if (pItem->objectName().startsWith(prefix))
        return pItem;
    for (QQuickItem* pChild : pItem->childItems()) {
        if (QQuickItem* pFound = shownWithPrefix(pChild, prefix))
            return pFound;
    }
    return nullptr;
}

QQuickItem* socialTab(const char* caption)
{
    QQuickItem* pBar = findVisibleItem(root(), QStringLiteral("socialTabBar"));
    if (pBar == nullptr)
        return nullptr;
    for (QQuickItem* pTab : pBar->childItems()) {
        if (pTab->isVisible() && pTab->objectName().startsWith(QLatin1String("tab_")) &&
            textsBelow(pTab).contains(qtTrId(caption)))
            return pTab;
    }
    return nullptr;
}

// The social dialog's tabs; on the team finder's "Assemble Team" the
// settings typed and clicked are the ones sent.
void sweepSocial(TPageSweep& sweep)
{
    ASSERT_TRUE(clickControlButtonInGrid(socialDialogButton)) << failure(QStringLiteral("sweep-social"));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("socialDialog")) != nullptr; }));
    for (const char* caption :
         {"social_friendlist_tab_caption", "social_friendsinvites_tab_caption", "social_accountsearch_tab_caption",
          "social_badges_tab_caption", "social_friendsconfiguration_tab_caption", "social_jointeam_tab_caption",
          "social_assembleteam_tab_caption"}) {
        QQuickItem* pTab = nullptr;
        EXPECT_TRUE(waitFor([&] { return (pTab = socialTab(caption)) != nullptr; })) << caption;
        if (pTab == nullptr)
            continue;
        QQuickItem* pLoader = findVisibleItem(root(), QStringLiteral("socialPageLoader"));
        ASSERT_NE(pLoader, nullptr) << failure(QStringLiteral("sweep-social"));
        const int tab = pTab->objectName().mid(4).toInt();
        ASSERT_TRUE(clickWhenPlaced([&] { return socialTab(caption); }));
        EXPECT_TRUE(waitFor([&] {
            return pLoader->property("loadedTab").toInt() == tab && pLoader->property("status").toInt() == 1;
        })) << caption;
        TPlaceWatch watch(window(), 2);
        waitFor([&] { return watch.held(sceneArea(*pagesInFront().first())); });
        sweep.check(QStringLiteral("social \"%1\"").arg(qtTrId(caption)));
    }

    // Assemble Team: levels 20 to 40, a team of 6 with 3 free slots, a
    // vocation ticked after, in that order; then the team is started.
    const std::pair<const char*, const char*> typed[] = {
        {"minLevelField", "20"}, {"maxLevelField", "40"}, {"teamSizeField", "6"}, {"freeSlotsField", "3"}};
    for (const auto& entry : typed) {
        QQuickItem* pField = nullptr;
        ASSERT_TRUE(waitFor([&] { return (pField = inFront(QLatin1String(entry.first))) != nullptr; }))
            << entry.first << ": " << failure(QStringLiteral("sweep-assemble"));
        orvan::endtoend::typeInto(*pField, QLatin1String(entry.second));
    }
    QQuickItem* pVocation = shownWithPrefix(pagesInFront().first(), QStringLiteral("needed_"));
    EXPECT_NE(pVocation, nullptr) << "no vocation to tick";
    if (pVocation != nullptr)
        orvan::endtoend::clickItem(pVocation);
    for (const auto& [field, value] : typed) {
        QQuickItem* pField = inFront(QLatin1String(field));
        const QString shown = pField != nullptr ? pField->property("text").toString() : QString();
        if (shown != QLatin1String(value))
            sweep.findings().sent << QStringLiteral(
                                         "Assemble Team: %1 shows \"%2\" after a vocation's tick, typed \"%3\"")
                                         .arg(QLatin1String(field), shown, QLatin1String(value));
        else
            continue;
        // Typed again: the request is checked against what is shown.
        orvan::endtoend::typeInto(*pField, QLatin1String(value));
    }
    // The team is listed for the first activity. Start Team takes a click
    // once an activity is chosen; a change of the activities' count (the
    // team's data arriving late) clears the choice, so it is made again.
    const auto startState = [] {
        QQuickItem* pStart = inFront(QStringLiteral("startTeamButton"));
        QQuickItem* pActivities = inFront(QStringLiteral("activityTable"));
        return QStringLiteral("Start Team %1, enabled %2; activity %3 of %4")
            .arg(pStart != nullptr ? QStringLiteral("shown") : QStringLiteral("not shown"))
            .arg(pStart != nullptr && pStart->isEnabled())
            .arg(pActivities != nullptr ? pActivities->property("currentIndex").toInt() : -2)
            .arg(pActivities != nullptr ? pActivities->property("count").toInt() : -2)
            .toStdString();
    };
    const auto startEnabled = [] {
        QQuickItem* pStart = inFront(QStringLiteral("startTeamButton"));
        return pStart != nullptr && pStart->isEnabled();
    };
    for (int attempt = 0; attempt < 3 && !startEnabled(); ++attempt) {
        ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("activityRow_0")); }))
            << failure(QStringLiteral("sweep-activity"));
        waitFor(startEnabled);
    }
    ASSERT_TRUE(startEnabled()) << startState() << ": " << failure(QStringLiteral("sweep-activity"));
    // The start's own request, action 3; the page's data requests are
    // action 0.
    const auto startRequests = [] {
        int count = 0;
        for (const QJsonObject& event : areaEvents(QStringLiteral("social"), QStringLiteral("TeamFinderAssembleTeam")))
            count += event.value(QLatin1String("action")).toInt() == 3 ? 1 : 0;
        return count;
    };
    const int startsBefore = startRequests();
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("startTeamButton")); }))
        << failure(QStringLiteral("sweep-startteam"));
    ASSERT_TRUE(waitFor([&] { return startRequests() > startsBefore || !shownMessageDialogs(window()).empty(); }))
        << "Start Team sent nothing; " << startState() << ": " << failure(QStringLiteral("sweep-assembled"));
    for (const TShownMessageDialog& dialog : shownMessageDialogs(window()))
        sweep.findings().sent << QStringLiteral("Assemble Team: \"%1\" answers the settings typed").arg(dialog.message);
    ASSERT_GT(startRequests(), startsBefore)
        << "Start Team sent nothing: " << failure(QStringLiteral("sweep-assembled"));
    // The listing's request; the page asks for the team's data after it.
    QJsonObject request;
    for (const QJsonObject& event : areaEvents(QStringLiteral("social"), QStringLiteral("TeamFinderAssembleTeam"))) {
        if (event.value(QLatin1String("action")).toInt() == 3)
            request = event;
    }
    const QJsonObject settings = request.value(QLatin1String("settings")).toObject();
    const QJsonArray values = settings.value(QLatin1String("values")).toArray();
    const QString sent = QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
    // Minimum and maximum level, the vocations' mask, the team's size and
    // its free slots.
    const int valueIndex[] = {0, 1, 3, 4};
    for (int field = 0; field < 4; ++field) {
        const QJsonValue value = values.at(valueIndex[field]);
        if (value.toInt(-1) != QString::fromLatin1(typed[field].second).toInt())
            sweep.findings().sent << QStringLiteral("Assemble Team: %1 typed \"%2\", sent %3 (%4)")
                                         .arg(QLatin1String(typed[field].first), QLatin1String(typed[field].second))
                                         .arg(value.toInt(-1))
                                         .arg(sent);
    }
    if (pVocation != nullptr && values.at(2).toInt() == 0)
        sweep.findings().sent << QStringLiteral("Assemble Team: a vocation ticked, none sent (%1)").arg(sent);
    // The team's members in its table.
    waitFor([] { return inFront(QStringLiteral("memberTable")) != nullptr; });
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*pagesInFront().first())); });
    sweep.check(QStringLiteral("social \"Assemble Team\" with its team"));

    orvan::endtoend::clickItem(
        findVisibleItem(findVisibleItem(root(), QStringLiteral("socialDialog")), QStringLiteral("closeButton")));
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("socialDialog")) == nullptr; }));
}

// The own creature on the spawn, as the stand-in records it: its stations
// stand beside the spawn, and they are used from there. A step east and
// back gives the transcript its first movement.
void standOnTheSpawn()
{
    ASSERT_TRUE(activateForKeys()) << failure(QStringLiteral("sweep-activation"));
    const auto onSpawn = [] {
        const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
        return own.has_value() && own->m_Position.getX() == spawnX && own->m_Position.getY() == spawnY;
    };
    if (!onSpawn()) {
        const int before = gameEvents(QStringLiteral("movement")).size();
        tapKey(Qt::Key_Right);
        ASSERT_TRUE(waitFor([&] { return !movementsFrom(before).isEmpty(); })) << failure(QStringLiteral("sweep-step"));
        ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState();
        if (!onSpawn())
            tapKey(Qt::Key_Left);
    }
    ASSERT_TRUE(waitFor([&] { return onSpawn() && ownCreatureSettled(); })) << failure(QStringLiteral("sweep-spawn"));
}

// What Return and Escape press on a dialog the sweep opens: the label id
// of the button, each of which closes the dialog; null for none. The
// cyclopedia, the forge, the prey, the social, the memorial and the
// character trade dialogs give Return no button.
struct TPageKeyRow
{
    const char* page;
    const char* returnButton;
    const char* escapeButton;
};

const TPageKeyRow pageKeys[] = {
    {"charms", nullptr, "close"},           {"achievements", nullptr, "close"},  {"blessings", "close", "close"},
    {"gem atelier", "ok", "close"},         {"forge history", nullptr, "close"}, {"badges", nullptr, "close"},
    {"team join", nullptr, "close"},        {"hunting tasks", nullptr, "close"}, {"outfit memorial", nullptr, "close"},
    {"character trade", nullptr, "cancel"}, {"quest log", nullptr, "close"},     {"news", nullptr, "close"},
    {"reward wall", "close", "close"},
};

// The dialogs of the button bar that open by their button alone, each
// known by its caption.
std::vector<TSweepPage> buttonBarDialogs()
{
    const auto byButton = [](int button) { return [button] { return clickControlButtonInGrid(button); }; };
    return {
        {"quest log", byButton(questLogButton), qtTrId("quest_log_caption")},
        {"news", byButton(newsButton), qtTrId("news_dialog_caption")},
        {"reward wall", byButton(rewardWallButton), qtTrId("rewardwall_caption")},
    };
}

// The page's keys by its row; a key that closes the page reopens it for
// the next.
void checkPageKeys(const TSweepPage& page, const QList<QQuickItem*>& before, TPageFindings& findings)
{
    const auto row = std::find_if(std::begin(pageKeys), std::end(pageKeys), [&](const TPageKeyRow& candidate) {
        return qstrcmp(candidate.page, page.page) == 0;
    });
    if (row == std::end(pageKeys)) {
        findings.keys << QStringLiteral("%1: no row in the keys table").arg(QLatin1String(page.page));
        return;
    }
    if (pressDialogKey(QLatin1String(page.page), Qt::Key_Return, row->returnButton)) {
        for (int escape = 0; escape < 3 && pagesInFront() != before; ++escape) {
            const QList<QQuickItem*> shown = pagesInFront();
            QTest::keyClick(&window(), Qt::Key_Escape);
            waitFor([&] { return pagesInFront() != shown; });
        }
        // Each stage on its own, so that a failure says which it was.
        const char* stage = !waitFor([&] { return pagesInFront() == before; }) ? "did not close after Return"
                            : !page.open()                                     ? "did not open again for Escape"
                            : !waitFor([&] { return pagesInFront() != before && pagesShow(page.row); })
                                ? "opened again without its row"
                                : nullptr;
        if (stage != nullptr) {
            findings.keys << QStringLiteral("%1: %2: %3")
                                 .arg(QLatin1String(page.page), QLatin1String(stage),
                                      QString::fromStdString(failure(QStringLiteral("sweep-reopen"))));
            return;
        }
    }
    pressDialogKey(QLatin1String(page.page), Qt::Key_Escape, row->escapeButton);
}

// The other pages of the last areas, by their ways there.
void sweepFeaturePages(TPageSweep& sweep)
{
    ASSERT_NO_FATAL_FAILURE(standOnTheSpawn());
    std::vector<TSweepPage> pages = buttonBarDialogs();
    for (TSweepPage& page : otherFeaturePages())
        pages.push_back(std::move(page));
    for (const TSweepPage& page : pages) {
        const QList<QQuickItem*> before = pagesInFront();
        if (!page.open() || !waitFor([&] { return pagesInFront() != before && pagesShow(page.row); })) {
            ADD_FAILURE() << page.page << " did not open: " << failure(QStringLiteral("sweep-page"));
        } else {
            TPlaceWatch watch(window(), 2);
            waitFor([&] { return watch.held(sceneArea(*pagesInFront().first())); });
            sweep.check(QLatin1String(page.page));
            checkPageKeys(page, before, sweep.findings());
        }
        for (int escape = 0; escape < 3 && pagesInFront() != before; ++escape) {
            const QList<QQuickItem*> shown = pagesInFront();
            QTest::keyClick(&window(), Qt::Key_Escape);
            waitFor([&] { return pagesInFront() != shown; });
        }
        ASSERT_TRUE(waitFor([&] { return pagesInFront() == before; })) << page.page;
    }
}

// The quest tracker in the sidebar, opened by the quest log's own button.
void sweepQuestTracker(TPageSweep& sweep)
{
    const QString file = QStringLiteral("questtrackerwidget.qml");
    const QList<QQuickItem*> before = pagesInFront();
    ASSERT_TRUE(clickControlButtonInGrid(questLogButton)) << failure(QStringLiteral("sweep-questlog"));
    ASSERT_TRUE(clickWhenPlaced([] { return inFront(QStringLiteral("openQuestTrackerButton")); }))
        << failure(QStringLiteral("sweep-questlog"));
    QQuickItem* pWidget = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pWidget = shownItemOfFile(root(), file)) != nullptr; }))
        << failure(QStringLiteral("sweep-questtracker"));
    for (int escape = 0; escape < 3 && pagesInFront() != before; ++escape) {
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
    ASSERT_TRUE(waitFor([&] { return pagesInFront() == before; })) << failure(QStringLiteral("sweep-questlogclosed"));
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*pWidget)); });
    sweep.check(QStringLiteral("sidebar %1").arg(file), pWidget);
}

TEST_F(EndToEndSweep, EveryPageShowsItsTextsInItsRoomAndSendsWhatItShows)
{
    showEveryControlButton();
    TPageSweep& sweep = pageSweep();
    // The button bar places the buttons it was given in the pass before a
    // frame.
    QQuickItem* pLastButton = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pLastButton = findVisibleItem(root(), QStringLiteral("controlButton23"))); }));
    TPlaceWatch watch(window(), 2);
    ASSERT_TRUE(waitFor([&] { return watch.held(sceneArea(*pLastButton)); }));
    sweep.check(QStringLiteral("game screen"), root());
    ASSERT_NO_FATAL_FAILURE(sweepOptions(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepVipList(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepSidebarWidgets(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepSocial(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepFeaturePages(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepQuestTracker(sweep));
}

// ---- The catalogue's spelling ---------------------------------------------

// Every English text of the catalogue, by its id (plural forms each).
std::vector<std::pair<QString, QString>> catalogueTexts()
{
    std::vector<std::pair<QString, QString>> texts;
    QDirIterator files(QStringLiteral(ORVAN_SOURCE_DIR "/translations"), {QStringLiteral("*.ts")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString id;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("message"))
                id = xml.attributes().value(QLatin1String("id")).toString();
            else if (xml.name() == QLatin1String("translation") &&
                     xml.attributes().value(QLatin1String("type")) != QLatin1String("obsolete")) {
                // Plural forms are elements of their own.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                texts.emplace_back(id, text);
            }
        }
    }
    return texts;
}

// The words of a text a person reads: without markup, place-holders,
// addresses and key names.
QString readableWords(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(QRegularExpression(QStringLiteral("%L?[0-9n]")));
    text.remove(QRegularExpression(QStringLiteral("https?://\\S+")));
    text.replace(QRegularExpression(QStringLiteral("&[a-z]+;")), QStringLiteral(" "));
    return text;
}

TEST(EndToEndSweepCatalogue, EveryEnglishTextIsSpelledRight)
{
    const auto texts = catalogueTexts();
    ASSERT_GT(texts.size(), 1000u) << "the catalogue was not read";
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-p"),
                    QStringLiteral(ORVAN_SOURCE_DIR "/translations/spelling-words.txt"), QStringLiteral("-a")});
    ASSERT_TRUE(hunspell.waitForStarted()) << "hunspell (Debian packages hunspell, hunspell-en-us) is missing";
    // One line a text, each starting with "^" so that no text is taken for
    // a command; hunspell answers each line with its words' lines and an
    // empty one.
    QByteArray input;
    for (const auto& [id, text] : texts)
        input += "^" + readableWords(text).simplified().toUtf8() + "\n";
    hunspell.write(input);
    hunspell.closeWriteChannel();
    ASSERT_TRUE(hunspell.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'));
    QStringList misspelled;
    std::size_t text = 0;
    // The first line is hunspell's own.
    for (int index = 1; index < lines.size() && text < texts.size(); ++index) {
        const QString& line = lines.at(index);
        if (line.isEmpty()) {
            ++text;
            continue;
        }
        if (line.startsWith(QLatin1Char('&')) || line.startsWith(QLatin1Char('#')))
            misspelled << QStringLiteral("%1: \"%2\" in \"%3\"")
                              .arg(texts[text].first, line.section(QLatin1Char(' '), 1, 1), texts[text].second);
    }
    EXPECT_EQ(text, texts.size()) << "hunspell answered " << text << " of " << texts.size() << " texts";
    EXPECT_TRUE(misspelled.isEmpty()) << misspelled.size() << " words misspelled\n  "
                                      << misspelled.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace
} // namespace orvan::endtoend::test
