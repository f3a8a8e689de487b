// The sweep's steps for the sidebar widgets of the character's own data and
// the forge's conversion and transfer: each page opened as a person opens
// it, checked with what the stand-in sends, and what its buttons send
// compared with what was chosen.
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {
namespace {

// The widgets of the button bar that show the character's own data (its
// skills, known spells and unjustified points from the world entry) and the
// analytics selector (its buttons), each opened by its button, checked and
// closed again so that the sidebar keeps its room for the next.
void sweepOwnDataWidgets(TPageSweep& sweep)
{
    const std::pair<int, const char*> widgets[] = {
        {0, "skillswidget.qml"},
        {4, "spelllistwidget.qml"},
        {8, "unjustifiedpointswidget.qml"},
        {analyticsSelectorButton, "AnalyticsSelectorWidget.qml"},
    };
    // With every button in the bar's grid, the first right sidebar at 1024 x
    // 768 has no room for the selector, which closes as it opens: the bar
    // holds these four buttons alone meanwhile, as a person chooses on the
    // options' button-bar page.
    const auto pOptions = application().clientOptions();
    orvan::config::TControlButtonsOptions buttons;
    for (const auto& widget : widgets)
        buttons.enabledButtons.push_back(widget.first);
    pOptions->setControlButtonsOptions(buttons);
    for (const auto& [button, file] : widgets) {
        const QString name = QLatin1String(file);
        if (shownItemOfFile(root(), name) == nullptr)
            ASSERT_TRUE(clickControlButtonInGrid(button)) << file << ": " << failure(QStringLiteral("sweep-widget"));
        ASSERT_TRUE(sweepShownSidebarWidget(name)) << file << ": " << failure(QStringLiteral("sweep-widget"));
        saveScreenshot(QStringLiteral("sweep-features-%1.png").arg(QFileInfo(name).baseName()));
        ASSERT_TRUE(clickControlButtonInGrid(button)) << file << ": " << failure(QStringLiteral("sweep-widgetclosed"));
        ASSERT_TRUE(waitFor([&] { return shownItemOfFile(root(), name) == nullptr; }))
            << file << ": " << failure(QStringLiteral("sweep-widgetclosed"));
    }
    showEveryControlButton();
}

QQuickItem* shownForge()
{
    return findVisibleItem(root(), QStringLiteral("exaltationForgeDialog"));
}

QList<QJsonObject> forgeActions()
{
    return areaEvents(QStringLiteral("wheel"), QStringLiteral("ExaltationAction"));
}

// Shows the forge's tab and waits until its page is placed.
bool showForgeTab(const char* caption, const QString& page)
{
    if (!waitFor([&] { return clickTab(qtTrId(caption)); }))
        return false;
    QQuickItem* pPage = nullptr;
    if (!waitFor([&] { return (pPage = inFront(page)) != nullptr; }))
        return false;
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*pagesInFront().first())); });
    return true;
}

// The conversion page: each of its three buttons sends its own action
// (dust into slivers, slivers into a core, a higher dust limit), in the
// order of the page and once more the first.
void sweepForgeConversion(TPageSweep& sweep)
{
    ASSERT_TRUE(showForgeTab("exaltation_forge_conversion_tab_caption", QStringLiteral("conversionPage")))
        << failure(QStringLiteral("sweep-forgeconversion"));
    sweep.check(QStringLiteral("forge conversion"));
    // The forge's actions: 2 slivers from dust, 3 a core, 4 the dust limit.
    const std::pair<const char*, int> panels[] = {
        {"dustPanel", 2}, {"sliverPanel", 3}, {"limitPanel", 4}, {"dustPanel", 2}};
    for (const auto& [panel, action] : panels) {
        const int before = int(forgeActions().size());
        QQuickItem* pButton = nullptr;
        ASSERT_TRUE(waitFor([&, panel = panel] {
            QQuickItem* pPanel = inFront(QLatin1String(panel));
            pButton = pPanel != nullptr ? findVisibleItem(pPanel, QStringLiteral("button")) : nullptr;
            return pButton != nullptr && pButton->isEnabled();
        })) << panel
            << ": " << failure(QStringLiteral("sweep-forgeconversion"));
        ASSERT_TRUE(clickWhenPlaced([&] { return pButton; }));
        ASSERT_TRUE(waitFor([&] { return int(forgeActions().size()) > before; }))
            << panel << " sent nothing: " << failure(QStringLiteral("sweep-forgeconversion"));
        const QJsonObject sent = forgeActions().last();
        if (sent.value(QLatin1String("action")).toInt() != action || sent.contains(QLatin1String("refused")))
            sweep.findings().sent << QStringLiteral("forge conversion: %1 pressed, sent %2")
                                         .arg(QLatin1String(panel),
                                              QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact)));
    }
    waitTwoFrames();
    sweep.check(QStringLiteral("forge conversion after the conversions"));
    saveScreenshot(QStringLiteral("sweep-features-forgeconversion.png"));
}

// The objects a grid of the transfer page offers, each with its type and
// tier.
QList<QQuickItem*> forgeGridObjects(const char* grid)
{
    return viewDelegates(inFront(QLatin1String(grid)));
}

// The transfer page: a source chosen, then another, then the target; the
// transfer sends the second source and the target. Its result dialog gives
// Return and Escape no button: it closes by its own button only.
void sweepForgeTransfer(TPageSweep& sweep)
{
    ASSERT_TRUE(showForgeTab("exaltation_forge_transfer_tab_caption", QStringLiteral("transferPage")))
        << failure(QStringLiteral("sweep-forgetransfer"));
    ASSERT_TRUE(waitFor([] { return !forgeGridObjects("sourceGrid").isEmpty(); }))
        << failure(QStringLiteral("sweep-forgetransfersources"));
    sweep.check(QStringLiteral("forge transfer"));
    // The source of the highest tier is the one sent: a tier-1 source
    // leaves its target at tier 0, which no core cost is given for.
    const QList<QQuickItem*> sources = forgeGridObjects("sourceGrid");
    QQuickItem* pSource = *std::max_element(sources.begin(), sources.end(), [](QQuickItem* pOne, QQuickItem* pOther) {
        return pOne->property("tier").toInt() < pOther->property("tier").toInt();
    });
    if (sources.size() > 1) {
        QQuickItem* pFirst = sources.first() != pSource ? sources.first() : sources.last();
        ASSERT_TRUE(clickWhenPlaced([&] { return pFirst; }));
        ASSERT_TRUE(waitFor([&] { return pFirst->property("selected").toBool(); }));
    }
    ASSERT_TRUE(clickWhenPlaced([&] { return pSource; }));
    ASSERT_TRUE(waitFor([&] { return pSource->property("selected").toBool(); }))
        << failure(QStringLiteral("sweep-forgetransfersource"));
    QQuickItem* pTarget = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pTarget = forgeGridObjects("targetGrid").value(0)) != nullptr; }))
        << failure(QStringLiteral("sweep-forgetransfertargets"));
    ASSERT_TRUE(clickWhenPlaced([&] { return pTarget; }));
    QQuickItem* pTransfer = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pTransfer = inFront(QStringLiteral("transferButton"));
        return pTransfer != nullptr && pTransfer->isEnabled();
    })) << failure(QStringLiteral("sweep-forgetransferbutton"));
    sweep.check(QStringLiteral("forge transfer with its choice"));
    saveScreenshot(QStringLiteral("sweep-features-forgetransfer.png"));
    const int sourceType = pSource->property("typeID").toInt();
    const int sourceTier = pSource->property("tier").toInt();
    const int targetType = pTarget->property("typeID").toInt();
    const int before = int(forgeActions().size());
    ASSERT_TRUE(clickWhenPlaced([&] { return pTransfer; }));
    ASSERT_TRUE(waitFor([&] { return int(forgeActions().size()) > before; }))
        << "the transfer sent nothing: " << failure(QStringLiteral("sweep-forgetransfersent"));
    const QJsonObject sent = forgeActions().last();
    const QList<int> chosen{1, 0, sourceType, sourceTier, targetType};
    const QList<int> got{sent.value(QLatin1String("action")).toInt(),
                         sent.value(QLatin1String("convergence")).toBool() ? 1 : 0,
                         sent.value(QLatin1String("type_id")).toInt(), sent.value(QLatin1String("tier")).toInt(),
                         sent.value(QLatin1String("second_type_id")).toInt()};
    if (got != chosen || sent.contains(QLatin1String("refused")))
        sweep.findings().sent << QStringLiteral("forge transfer: type %1 of tier %2 onto type %3 chosen, sent %4")
                                     .arg(sourceType)
                                     .arg(sourceTier)
                                     .arg(targetType)
                                     .arg(QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact)));

    // The result, once its button takes a click.
    const auto resultDialog = [] { return findVisibleItem(root(), QStringLiteral("exaltationResultDialog")); };
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pButton =
            resultDialog() != nullptr ? findVisibleItem(resultDialog(), QStringLiteral("resultButton")) : nullptr;
        return pButton != nullptr && pButton->isEnabled();
    })) << failure(QStringLiteral("sweep-forgeresult"));
    TPlaceWatch watch(window(), 2);
    waitFor([&] { return watch.held(sceneArea(*resultDialog())); });
    sweep.check(QStringLiteral("forge transfer result"));
    saveScreenshot(QStringLiteral("sweep-features-forgeresult.png"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        pressDialogKey(QStringLiteral("forge result"), key, nullptr);
    ASSERT_TRUE(waitFor([&] {
        if (resultDialog() == nullptr)
            return true;
        QQuickItem* pButton = findVisibleItem(resultDialog(), QStringLiteral("resultButton"));
        if (pButton != nullptr && pButton->isEnabled())
            orvan::endtoend::clickItem(pButton);
        return false;
    })) << failure(QStringLiteral("sweep-forgeresultclosed"));
}

// The forge beside the spawn, its conversion and transfer pages.
void sweepForgePages(TPageSweep& sweep)
{
    ASSERT_NO_FATAL_FAILURE(standOnTheSpawn());
    ASSERT_TRUE(useField(spawnX + 5, spawnY - 1)) << failure(QStringLiteral("sweep-forge"));
    ASSERT_TRUE(waitFor([] { return shownForge() != nullptr; })) << failure(QStringLiteral("sweep-forge"));
    ASSERT_NO_FATAL_FAILURE(sweepForgeConversion(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepForgeTransfer(sweep));
    for (int escape = 0; escape < 3 && pagesInFront() != QList<QQuickItem*>{root()}; ++escape) {
        const QList<QQuickItem*> shown = pagesInFront();
        QTest::keyClick(&window(), Qt::Key_Escape);
        waitFor([&] { return pagesInFront() != shown; });
    }
    ASSERT_TRUE(waitFor([] { return shownForge() == nullptr; })) << failure(QStringLiteral("sweep-forgeclosed"));
}

TEST_F(EndToEndSweep, TheOwnDataWidgetsAndTheForgesPagesShowTheirRowsAndSendWhatIsChosen)
{
    ASSERT_EQ(pagesInFront(), QList<QQuickItem*>{root()}) << failure(QStringLiteral("sweep-features"));
    TPageSweep& sweep = pageSweep();
    ASSERT_NO_FATAL_FAILURE(sweepOwnDataWidgets(sweep));
    ASSERT_NO_FATAL_FAILURE(sweepForgePages(sweep));
    EXPECT_EQ(pagesInFront(), QList<QQuickItem*>{root()});
}

} // namespace
} // namespace orvan::endtoend::test
