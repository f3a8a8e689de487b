// The hunting-session analyser on its real page: the session length, the
// base-experience lines, 64-bit figures, both exports, the file name's time
// stamp and the save's notices after a real write.
#include "analyserwidgettest.h"

#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/progressstorage.h"
#include "analysersui/analysersui.h"
#include "analysersui/huntingsessionwidgetcontroller.h"
#include "charactersession.h"
#include "creatures/appearanceinstancefactory.h"
#include "gameactionhandlers/genericgameactionhandler.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/chatgameactions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/generatedappearances.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <iterator>
#include <memory>

namespace orvan::gamewindow::test {

namespace {
constexpr ::shared::TMilliseconds T = 1709320502000; // 2024-03-01 19:15:02 UTC

// Fixes the zone to Berlin, one hour ahead of UTC on that day, so the expected stamps read
// 20:15:02 for T whatever zone the machine runs in.
QDateTime berlin(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone("Europe/Berlin"));
}

// Qt texts can hold several lengths of one string, separated by U+009C, from which the page picks
// the one that fits. This returns the first; a text without the separator comes back whole.
QString firstVariant(const QString& text)
{
    return text.section(QChar(0x9c), 0, 0);
}
} // namespace

// Fixture that ties the widget to a session, a fixed clock and a temporary directory. Tests write
// into the session's storages through manager() and then read the result back from the widget's
// strings, its two exports or the items of its page.
class HuntingSessionWidget : public TAnalyserWidgetTest<THuntingSessionWidgetController>
{
protected:
    // The lambda reads m_pFiles, which is initialised only after the base constructor has
    // finished. The factory may therefore be stored during construction but must not be called
    // before the fixture is complete.
    HuntingSessionWidget()
        : TAnalyserWidgetTest([this](QQuickItem* pItem, QQmlEngine* pEngine) {
            return createHuntingSessionWidget(m_pFiles, pItem, pEngine);
        })
    {
    }
    void SetUp() override
    {
        // The base goes first: m_pWidget is used right after it.
        TAnalyserWidgetTest::SetUp();
        // The clock reads m_Now at each call, so a test that changes m_Now moves the widget's time
        // as well.
        m_pWidget->setNow([this] { return berlin(m_Now); });
        m_pWidget->setGameSession(m_pSession);
    }
    std::shared_ptr<config::TCharacterConfigurationManager> manager() const
    {
        return m_pSession->characterConfigurationManager;
    }
    // Builds the export anew at each call, so the lines show the storages as they are at that
    // moment.
    QStringList textLines() const { return m_pWidget->exportText().split('\n'); }
    // One full export line, label and value. QStringList::contains compares whole elements, so a
    // longer or differently grouped figure does not match.
    QString line(const char* id, const QString& value) const { return qtTrId(id) + ": " + value; }

    // Must stay declared before m_pFiles, whose initialiser takes this directory's path.
    QTemporaryDir m_Files;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles =
        std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Files.path()),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    qint64 m_Now = T;
};

TEST_F(HuntingSessionWidget, TheSessionLengthCountsWholeMinutes)
{
    const auto pHunting = manager()->huntingSessionStorage();
    EXPECT_EQ(m_pWidget->sessionLengthString(), "00:00h");
    // A tick 58 s in: 59 s up to the next tick.
    pHunting->update(T);
    pHunting->update(T + 58000);
    EXPECT_EQ(m_pWidget->sessionLengthString(), "00:00h");
    // The spy starts after the short ticks, so its count covers only the jump from 00:00h to
    // 01:01h: 61 minutes are one hour and one minute.
    QSignalSpy length(m_pWidget.get(), &THuntingSessionWidgetController::sessionLengthChanged);
    pHunting->update(T + 61 * 60000);
    EXPECT_EQ(length.count(), 1);
    EXPECT_EQ(m_pWidget->sessionLengthString(), "01:01h");
    // The page has to follow the signal too: the figure's shown value is read from the item
    // itself, not from the controller.
    QQuickItem* pFigure = itemNamed(m_pWidget->widgetQuickItem(), "figure_sessionLengthString");
    ASSERT_NE(pFigure, nullptr);
    EXPECT_EQ(pFigure->property("shownValue").toString(), "01:01h");
}

TEST_F(HuntingSessionWidget, BaseExperienceLinesFollowTheChoice)
{
    // 1000 is the base amount and 1500 the amount gained. They differ so that a line showing the
    // wrong one of the two is noticed.
    manager()->progressStorage()->onExperienceGained(1000, 1500, T);
    QQuickItem* pBase = itemNamed(m_pWidget->widgetQuickItem(), "figure_baseAccumulatedXpString");
    ASSERT_NE(pBase, nullptr);
    EXPECT_FALSE(pBase->isVisible());
    // This contains searches the whole text for the label, and the JSON one asks for the key:
    // without the choice the label must be absent, not merely empty.
    EXPECT_FALSE(m_pWidget->exportText().contains(qtTrId("huntinganalyser_base_xpgain")));
    EXPECT_FALSE(m_pWidget->exportJson().contains(qtTrId("huntinganalyser_base_xpgain")));
    EXPECT_TRUE(textLines().contains(line("huntinganalyser_xpgain", "1,500")));

    // Through the menu's checkable entry.
    m_pWidget->requestConfigurationContextMenu();
    const QList<QObject*> entries = globalContextMenu()->entries();
    // The size check guards the fixed index below. The cast is unchecked, so index 2 has to be the
    // base-experience entry; a change to the menu's order or length needs both numbers adjusted.
    ASSERT_EQ(entries.size(), 7);
    emit static_cast<TContextMenuEntryItem*>(entries[2])->triggered();
    EXPECT_TRUE(m_pWidget->showBaseXp());
    // The option is set at once, but the item's visibility is polled, as the page may need the
    // event loop to catch up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pBase->isVisible(); }));
    EXPECT_TRUE(textLines().contains(line("huntinganalyser_base_xpgain", "1,000")));
    EXPECT_EQ(m_pWidget->exportJson().value(qtTrId("huntinganalyser_base_xpgain")).toString(), "1,000");
}

// Gain, waste and balance are gold values: each stands beside the coin, and
// no other figure does.
TEST_F(HuntingSessionWidget, TheGoldFiguresShowTheCoin)
{
    const struct
    {
        const char* figure;
        bool coin;
    } cases[] = {
        {"figure_gainString", true},       {"figure_wasteString", true},   {"figure_gainWasteSumString", true},
        {"figure_xpPerHourString", false}, {"figure_damageString", false},
    };
    // A missing figure ends the whole test, not just its own round; the trace names the figure
    // concerned.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.figure);
        QQuickItem* pFigure = itemNamed(m_pWidget->widgetQuickItem(), QString::fromLatin1(testCase.figure));
        ASSERT_NE(pFigure, nullptr);
        EXPECT_EQ(bool(showsGoldCoin(pFigure)), testCase.coin);
    }
}

// The balance is green unless it is below zero: an even session is no loss.
TEST_F(HuntingSessionWidget, TheBalanceIsRedOnlyBelowZero)
{
    QQuickItem* pFigure = itemNamed(m_pWidget->widgetQuickItem(), QStringLiteral("figure_gainWasteSumString"));
    ASSERT_NE(pFigure, nullptr);
    // Finds the value's text item by its content: the direct child whose text equals the shown
    // value, leaving out the coin. Without a match it returns an invalid colour, which equals
    // neither green nor red, so the wait fails. Items and colour are read afresh at each call,
    // which lets qWaitFor poll it.
    const auto valueColour = [pFigure]() -> QColor {
        const QString shown = pFigure->property("shownValue").toString();
        for (QQuickItem* pChild : pFigure->childItems()) {
            if (pChild->objectName() != QStringLiteral("goldCoin") && pChild->property("text").toString() == shown)
                return pChild->property("color").value<QColor>();
        }
        return {};
    };
    const QColor green(0x44, 0xad, 0x25);
    const QColor red(0xd3, 0x3c, 0x3c);
    const auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
        orvan::test::TGeneratedAppearances::instance().manager());
    // With these prices one wasted 40020 costs 120 and one looted 40021 brings 45.
    manager()->itemPriceStorage()->setMarketPrices({{40021, 45}, {40020, 120}});
    const auto pGainWaste = manager()->gainWasteStorage();

    // The sum is asserted before each colour, so a failed colour check cannot stem from a wrong
    // balance.
    ASSERT_EQ(m_pWidget->gainWasteSum(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return valueColour() == green; })) << "a balance of 0";

    pGainWaste->addWastedItem(cyclopedia::TGainWasteItem(pFactory->createObject(40020, {}, {}), {}));
    ASSERT_EQ(m_pWidget->gainWasteSum(), -120);
    EXPECT_TRUE(QTest::qWaitFor([&] { return valueColour() == red; })) << "a balance of -120";

    // Three pieces at 45 give 135, and less the 120 wasted the balance is 15, back above zero.
    for (int piece = 0; piece < 3; ++piece)
        pGainWaste->addLootedItem(cyclopedia::TGainWasteItem(pFactory->createObject(40021, {}, {}), "sword"));
    ASSERT_EQ(m_pWidget->gainWasteSum(), 15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return valueColour() == green; })) << "a balance of 15";
}

TEST_F(HuntingSessionWidget, DamagePerHourIsShownInFull)
{
    const auto pImpact = manager()->impactStorage();
    // Five billion exceeds the 32-bit range; cut to 32 bits it would read 705,032,704.
    pImpact->addDamageImpact(5000000000ULL, 0, T);
    pImpact->update(T + 1000);
    // Checks the storage's own figure first, so that a failure below lies in the formatting or the
    // exports.
    ASSERT_EQ(pImpact->lastHourDamage(), 5000000000ULL);
    // The shown string may carry shorter variants after the full one; the exports are compared
    // whole and must hold the full figure alone.
    EXPECT_EQ(firstVariant(m_pWidget->damagePerHourString()), "5,000,000,000");
    EXPECT_TRUE(textLines().contains(line("huntinganalyser_dph", "5,000,000,000")));
    EXPECT_EQ(m_pWidget->exportJson().value(qtTrId("huntinganalyser_dph")).toString(), "5,000,000,000");
}

TEST_F(HuntingSessionWidget, ExportsWithoutKillsOrLootAndWithKills)
{
    // Two updates an hour apart make a session from 19:15:02 to 20:15:02 Berlin time.
    manager()->huntingSessionStorage()->update(T - 3600000);
    manager()->huntingSessionStorage()->update(T);
    QStringList lines = textLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], qtTrId("huntinganalyser_session_time").arg("2024-03-01, 19:15:02", "2024-03-01, 20:15:02"));
    // The text fills an empty list with a placeholder line under its heading, whereas the JSON
    // lists checked below have no entries.
    EXPECT_EQ(lines.mid(lines.size() - 4),
              QStringList({qtTrId("huntinganalyser_killed_monsters") + ":",
                           qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_no_kills")),
                           qtTrId("huntinganalyser_looted_items") + ":",
                           qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_no_loot"))}));
    QJsonObject json = m_pWidget->exportJson();
    EXPECT_EQ(json.value(qtTrId("huntinganalyser_killed_monsters")).toArray().size(), 0);
    EXPECT_EQ(json.value(qtTrId("huntinganalyser_looted_items")).toArray().size(), 0);
    EXPECT_EQ(json.value(qtTrId("huntinganalyser_session_length")).toString(), "01:00h");

    // Names are counted case-sensitively: these three kills give one "Dragon" and two "dragon",
    // with the capital first in both the list and the JSON array.
    for (const char* name : {"dragon", "Dragon", "dragon"})
        manager()->huntingSessionStorage()->addKill(QString::fromLatin1(name));
    const QStringList kills = m_pWidget->killedMonsters();
    EXPECT_EQ(kills,
              QStringList({qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_monster").arg(1).arg("Dragon")),
                           qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_monster").arg(2).arg("dragon"))}));
    json = m_pWidget->exportJson();
    const QJsonArray array = json.value(qtTrId("huntinganalyser_killed_monsters")).toArray();
    ASSERT_EQ(array.size(), 2);
    EXPECT_EQ(array[1].toObject().value(qtTrId("Count")).toInt(), 2);
    EXPECT_EQ(array[1].toObject().value(qtTrId("name")).toString(), "dragon");
}

// Every figure under its own label, in the text's order and in the JSON
// document: distinct values, so that a label given another figure shows.
TEST_F(HuntingSessionWidget, TheExportsListEveryFigureUnderItsLabel)
{
    const auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
        orvan::test::TGeneratedAppearances::instance().manager());
    // The session's prices know no NPC offers: the market prices value them.
    manager()->itemPriceStorage()->setMarketPrices({{40021, 45}, {40020, 120}});
    const auto pGainWaste = manager()->gainWasteStorage();
    for (int piece = 0; piece < 3; ++piece)
        pGainWaste->addLootedItem(cyclopedia::TGainWasteItem(pFactory->createObject(40021, {}, {}), "sword"));
    pGainWaste->addWastedItem(cyclopedia::TGainWasteItem(pFactory->createObject(40020, {}, {}), {}));
    const auto pImpact = manager()->impactStorage();
    // All damage and healing falls within the last hour, so the per-hour figures equal the totals,
    // 700 and 300.
    pImpact->addDamageImpact(700, 0, T);
    pImpact->addHealingImpact(300, T);
    pImpact->update(T + 1000);
    // 65 minutes before T is 19:10:02 in Berlin, which gives the length 01:05h.
    manager()->huntingSessionStorage()->update(T - 65 * 60000);
    manager()->huntingSessionStorage()->update(T);
    manager()->huntingSessionStorage()->addKill("Rat");
    manager()->huntingSessionStorage()->addKill("Rat");
    const auto subentry = [](const QString& text) { return qtTrId("subentry_prefix").arg(text); };

    const QStringList lines = textLines();
    // Skips the session-time line and compares the rest as one list, so a swapped, missing or
    // extra line fails, a base-experience line included.
    EXPECT_EQ(lines.mid(1),
              QStringList({line("huntinganalyser_sessionlength", "01:05h"), line("huntinganalyser_xpgain", "0"),
                           line("huntinganalyser_xp_per_hour", "0"), line("huntinganalyser_gain", "135"),
                           line("huntinganalyser_waste", "120"), line("huntinganalyser_gain_waste_sum", "15"),
                           line("damage", "700"), line("huntinganalyser_dph", "700"), line("healing", "300"),
                           line("huntinganalyser_hph", "300"), qtTrId("huntinganalyser_killed_monsters") + ":",
                           subentry(qtTrId("huntinganalyser_monster").arg(2).arg("Rat")),
                           qtTrId("huntinganalyser_looted_items") + ":",
                           subentry(qtTrId("huntinganalyser_item").arg(3).arg("sword"))}));

    const QJsonObject json = m_pWidget->exportJson();
    const std::pair<const char*, const char*> figures[] = {
        {"huntinganalyser_session_start", "2024-03-01, 19:10:02"},
        {"huntinganalyser_session_end", "2024-03-01, 20:15:02"},
        {"huntinganalyser_session_length", "01:05h"},
        {"huntinganalyser_xpgain", "0"},
        {"huntinganalyser_xp_per_hour", "0"},
        {"huntinganalyser_gain", "135"},
        {"huntinganalyser_waste", "120"},
        {"huntinganalyser_gain_waste_sum", "15"},
        {"damage", "700"},
        {"huntinganalyser_dph", "700"},
        {"healing", "300"},
        {"huntinganalyser_hph", "300"},
    };
    // toString() yields an empty string for a JSON number, so the figures must be exported as
    // formatted strings; the counts in the lists are numbers.
    for (const auto& [id, value] : figures)
        EXPECT_EQ(json.value(qtTrId(id)).toString(), QLatin1String(value)) << id;
    // The twelve figures plus the kill and loot arrays make 14 keys. An additional key fails here,
    // and so do two labels with the same text, since they would share one key.
    EXPECT_EQ(json.size(), int(std::size(figures)) + 2);
    const QJsonArray loot = json.value(qtTrId("huntinganalyser_looted_items")).toArray();
    // The three swords are merged into one entry with a count of 3.
    ASSERT_EQ(loot.size(), 1);
    EXPECT_EQ(loot[0].toObject().value(qtTrId("name")).toString(), "sword");
    EXPECT_EQ(loot[0].toObject().value(qtTrId("Count")).toInt(), 3);
}

TEST_F(HuntingSessionWidget, TheFileNameCarriesTheLocalTimeStamp)
{
    // The stamp comes from the widget's clock in its own zone: UTC would give 191502.
    EXPECT_EQ(m_pWidget->exportFileName("txt"),
              qtTrId("huntinganalyser_session_export_file_name").arg("2024-03-01_201502", "txt"));
    EXPECT_TRUE(m_pWidget->exportFileName("json").contains("2024-03-01_201502"));
}

TEST_F(HuntingSessionWidget, ASaveIsAnnouncedAfterTheWriteAndAFailedOneSaysWhy)
{
    // The handler shares the widget's file helper, so the save lands in the temporary directory.
    // Connected to publishGameAction, it carries out what the widget publishes.
    input::TGenericGameActionHandler handler(nullptr, nullptr, nullptr, m_pFiles);
    QObject::connect(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction, &handler,
                     &input::TGenericGameActionHandler::handleGameAction);
    std::vector<QString> notices;
    // The second connection sees the same actions and keeps only the text messages; a save action
    // fails the cast and is ignored.
    QObject::connect(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction,
                     [&notices](std::shared_ptr<input::IGameAction> pAction) {
                         if (const auto pText = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(pAction))
                             notices.push_back(pText->getText());
                     });
    m_pWidget->saveAsText();
    // The clock stands still, so asking for the name after the save gives the name the save used.
    const QString textPath = QDir(m_Files.path() + "/log").absoluteFilePath(m_pWidget->exportFileName("txt"));
    // The notice is there when saveAsText returns; nothing waits for the event loop.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], qtTrId("huntinganalyser_session_saved").arg(textPath));
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(text.readAll()), m_pWidget->exportText());

    m_pWidget->saveAsJson();
    ASSERT_EQ(notices.size(), 2u);
    const QString jsonPath = QDir(m_Files.path() + "/log").absoluteFilePath(m_pWidget->exportFileName("json"));
    EXPECT_EQ(notices[1], qtTrId("huntinganalyser_session_saved").arg(jsonPath));
    QFile json(jsonPath);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    // Compares parsed objects, so the file's indentation and key order do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(json.readAll()).object(), m_pWidget->exportJson());

    // A "log" that is a file cannot take the export (permissions do not stop
    // root): only the failure notice.
    ASSERT_TRUE(QDir(m_Files.path() + "/log").removeRecursively());
    QFile blocker(m_Files.path() + "/log");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_pWidget->saveAsText();
    ASSERT_EQ(notices.size(), 3u);
    // Only the wording before the first placeholder is compared, because what replaces it is not
    // fixed here.
    EXPECT_TRUE(notices[2].startsWith(qtTrId("huntinganalyser_session_save_failed").section("%1", 0, 0)));
    EXPECT_NE(notices[2], qtTrId("huntinganalyser_session_saved").arg(textPath));
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The menu's copy entry hands the export text, as it stands then, to the
// clipboard action.
TEST_F(HuntingSessionWidget, TheCopyEntryCopiesTheExportText)
{
    manager()->huntingSessionStorage()->update(T - 3600000);
    manager()->huntingSessionStorage()->update(T);
    manager()->huntingSessionStorage()->addKill(QStringLiteral("wolf"));
    m_pWidget->requestConfigurationContextMenu();
    TContextMenuEntryItem* pCopy = nullptr;
    // Finds the entry by its text rather than its position, so reordering the menu does not
    // matter.
    for (QObject* pEntry : globalContextMenu()->entries())
        if (static_cast<TContextMenuEntryItem*>(pEntry)->text() == qtTrId("copy_to_clipboard"))
            pCopy = static_cast<TContextMenuEntryItem*>(pEntry);
    ASSERT_NE(pCopy, nullptr);
    // Attached after the menu is requested, so only the action caused by the entry is counted.
    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    emit pCopy->triggered();
    ASSERT_EQ(actions.count(), 1);
    // The variant holds a pointer to the action's base type and must be read as exactly that
    // before the cast to the copy action.
    const auto pAction = std::dynamic_pointer_cast<input::TGameActionCopyTrustedTextToClipboard>(
        actions[0][0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->getText(), m_pWidget->exportText());
    // Makes sure the copied text contains the kill, so the equality above is not met by two texts
    // lacking it.
    EXPECT_TRUE(pAction->getText().contains(qtTrId("huntinganalyser_monster").arg(1).arg("wolf")));
}

} // namespace orvan::gamewindow::test
