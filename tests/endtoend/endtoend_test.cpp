// The path a person takes through the client, against the stand-in, on the
// real pages and only through keys and clicks: the start screen, a wrong
// and then the right password, the character list, entering the world, a
// lost connection and entering again, and quitting with "E". The steps
// share the one client and run in the order written; each starts where the
// one before left the screen.
#include "endtoend_environment.h"
#include "quickdriver.h"
#include "readability.h"

#include "client/gameapplication.h"
#include "client/gameclient.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/configbackup.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamesession.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "mapview/expectedprobes.h"
#include "minimap/minimapdiskio.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "renderer/worldmapcamera.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sound/soundconfiguration.h"
#include "support/standinprocess.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLineEdit>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <signal.h>
#include <sys/types.h>

namespace orvan::client {

// The client's live session, for what the player sees of it.
struct TGameClientTestPeer
{
    static std::shared_ptr<orvan::game::IGameSession> session(const TGameClient& client)
    {
        return client.currentGameSession();
    }
};

} // namespace orvan::client

namespace {

using orvan::endtoend::application;
using orvan::endtoend::describeScreen;
using orvan::endtoend::findItems;
using orvan::endtoend::findVisibleItem;
using orvan::endtoend::shownMessageDialogs;
using orvan::endtoend::TShownMessageDialog;
using orvan::testsupport::TStandinProcess;

// Generous: asset loading, logins and the software renderer on two loaded
// cores.
constexpr int stepTimeoutMilliseconds = 120000;

// The stand-in web service's answer to a wrong password (tools/standin).
const QString wrongCredentialsText = QStringLiteral("Email address or password is not correct.");
const QString secondCharacter = QStringLiteral("Bryn Halloway");

QQuickWindow& window()
{
    QQuickWindow* pWindow = application().mainWindow();
    if (pWindow == nullptr)
        throw std::logic_error("the client window was not created");
    return *pWindow;
}

QQuickItem* root()
{
    return window().contentItem();
}

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, stepTimeoutMilliseconds);
}

void saveScreenshot(const QString& fileName)
{
    const QImage image = window().grabWindow();
    EXPECT_FALSE(image.isNull()) << "no picture of the window for " << fileName.toStdString();
    EXPECT_TRUE(image.save(orvan::endtoend::artefactFolder().filePath(fileName))) << fileName.toStdString();
}

// The least contrast of a readable text (the accessibility guidelines' level
// for body text).
constexpr double minimumTextContrast = 4.5;

// The pages a person reads now: the shown dialogs, or the screen without one.
QList<QQuickItem*> pagesInFront()
{
    QList<QQuickItem*> pages;
    for (QQuickItem* pPlaceholder : findItems(root(), QStringLiteral("placeholder"))) {
        if (pPlaceholder->parentItem() != nullptr &&
            pPlaceholder->parentItem()->property("mouseShieldVisible").isValid())
            pages << pPlaceholder;
    }
    if (pages.isEmpty())
        pages << root();
    return pages;
}

// Every text in front can be read on a picture of the window.
void expectReadable(const QString& step)
{
    const QImage picture = window().grabWindow();
    ASSERT_FALSE(picture.isNull()) << step.toStdString();
    QStringList unreadable;
    for (QQuickItem* pPage : pagesInFront())
        unreadable << orvan::endtoend::unreadableTexts(pPage, picture, minimumTextContrast);
    EXPECT_TRUE(unreadable.isEmpty()) << step.toStdString() << ": hard to read:\n"
                                      << unreadable.join(QLatin1Char('\n')).toStdString();
}

// The list leaves the start screen's buttons beside it in view.
void expectListBesideTheStartScreenButtons()
{
    QQuickItem* pPage = findVisibleItem(root(), QStringLiteral("characterTable"));
    while (pPage != nullptr && pPage->parentItem() != nullptr &&
           pPage->parentItem()->objectName() != QLatin1String("placeholder"))
        pPage = pPage->parentItem();
    QQuickItem* pButtons = findVisibleItem(root(), QStringLiteral("startScreenButtons"));
    ASSERT_TRUE(pPage && pButtons) << describeScreen(window()).toStdString();
    const QRectF pageArea = pPage->mapRectToScene(QRectF(0, 0, pPage->width(), pPage->height()));
    for (QQuickItem* pButton : pButtons->childItems()) {
        if (!pButton->isVisible())
            continue;
        const QRectF buttonArea = pButton->mapRectToScene(QRectF(0, 0, pButton->width(), pButton->height()));
        EXPECT_FALSE(pageArea.intersects(buttonArea))
            << pButton->objectName().toStdString() << " lies under the character list in a window of "
            << window().width() << " x " << window().height();
    }
}

// Runs the checks at the window's default size and at a large one, with a
// picture of each, and gives the window its size back.
void checkAtEachWindowSize(const QString& step, const std::function<void(const QString&)>& check)
{
    const QSize defaultSize = window().size();
    for (const QSize size : {defaultSize, QSize(1280, 1024)}) {
        window().resize(size);
        ASSERT_TRUE(waitFor([&] { return root()->width() == size.width() && root()->height() == size.height(); }))
            << "the window kept " << window().width() << " x " << window().height();
        // The layout follows the size before the next frame.
        QCoreApplication::processEvents();
        const QString sizedStep = QStringLiteral("%1-%2x%3").arg(step).arg(size.width()).arg(size.height());
        saveScreenshot(sizedStep + QStringLiteral(".png"));
        check(sizedStep);
    }
    window().resize(defaultSize);
    ASSERT_TRUE(waitFor([&] { return root()->width() == defaultSize.width(); }));
}

// What the screen shows, and a picture of it, for a failed step.
std::string failure(const QString& step)
{
    saveScreenshot(QStringLiteral("failed-%1.png").arg(step));
    return describeScreen(window()).toStdString();
}

QString gameWindowState()
{
    QQuickItem* pStartScreen = findItems(root(), QStringLiteral("startScreen"), false).value(0);
    if (pStartScreen == nullptr || pStartScreen->parentItem() == nullptr)
        return {};
    const auto* pController = pStartScreen->parentItem()->property("controller").value<QObject*>();
    return pController != nullptr ? pController->property("gameWindowState").toString() : QString();
}

bool startScreenShown()
{
    return gameWindowState() != QLatin1String("INGAME") &&
           findVisibleItem(root(), QStringLiteral("startScreen")) != nullptr &&
           findVisibleItem(root(), QStringLiteral("emailField")) != nullptr;
}

std::optional<TShownMessageDialog> messageDialog(const std::function<bool(const TShownMessageDialog&)>& matches)
{
    for (const TShownMessageDialog& dialog : shownMessageDialogs(window())) {
        if (matches(dialog))
            return dialog;
    }
    return std::nullopt;
}

// The row of the visible character list that shows the character.
QQuickItem* characterRow(const QString& name)
{
    for (QQuickItem* pName : findItems(root(), QStringLiteral("characterName"))) {
        if (!pName->property("text").toString().startsWith(name))
            continue;
        for (QQuickItem* pRow = pName; pRow != nullptr; pRow = pRow->parentItem()) {
            if (pRow->objectName().startsWith(QLatin1String("row")))
                return pRow;
        }
    }
    return nullptr;
}

QStringList shownCharacters()
{
    QStringList names;
    for (QQuickItem* pName : findItems(root(), QStringLiteral("characterName")))
        names << pName->property("text").toString();
    return names;
}

bool characterListShown(int count)
{
    QQuickItem* pTable = findVisibleItem(root(), QStringLiteral("characterTable"));
    return pTable != nullptr && pTable->property("count").toInt() == count;
}

// The stand-in's transcript as it stands: it rewrites the file after each
// event.
QJsonArray transcript()
{
    QFile file(orvan::endtoend::transcriptPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QList<QJsonObject> gameEvents(const QString& kind)
{
    QList<QJsonObject> events;
    for (const QJsonValue& value : transcript()) {
        const QJsonObject event = value.toObject();
        if (event.value(QLatin1String("service")).toString() == QLatin1String("game") &&
            event.value(QLatin1String("kind")).toString() == kind)
            events << event;
    }
    return events;
}

int enterWorldRequests()
{
    int count = 0;
    for (const QJsonObject& request : gameEvents(QStringLiteral("request"))) {
        if (request.value(QLatin1String("name")).toString() == QLatin1String("EnterWorld") &&
            !request.value(QLatin1String("duplicate")).toBool())
            ++count;
    }
    return count;
}

QStringList charactersThatEnteredTheWorld()
{
    QStringList characters;
    for (const QJsonObject& event : gameEvents(QStringLiteral("world_entered")))
        characters << event.value(QLatin1String("character")).toString();
    return characters;
}

// Waits for the game screen of the character and the server's side of it.
void expectInGameAs(const QString& character, int entries, const QString& step)
{
    ASSERT_TRUE(waitFor([] { return gameWindowState() == QLatin1String("INGAME"); })) << failure(step);
    ASSERT_TRUE(waitFor([&] { return charactersThatEnteredTheWorld().size() == entries; }))
        << "world entered for " << charactersThatEnteredTheWorld().join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(charactersThatEnteredTheWorld().last(), character);
    EXPECT_EQ(enterWorldRequests(), entries);
    EXPECT_TRUE(waitFor([&] { return window().title().endsWith(character); }))
        << "title \"" << window().title().toStdString() << "\"";
    EXPECT_FALSE(findVisibleItem(root(), QStringLiteral("startScreen")));
}

// ---- The world on screen --------------------------------------------------

using orvan::testsupport::TExpectedBlock;
using orvan::testsupport::TOwnCharacter;

// The stand-in's scenario and the character that enters first.
const orvan::testsupport::TStandinWorld standinWorld{QStringLiteral("hidden-wall"), 0};

// The own creature's field and facing as the stand-in last recorded them
// (0 north, 1 east, 2 south, 3 west); empty before its first movement.
std::optional<TOwnCharacter> ownCharacterInTranscript()
{
    const QList<QJsonObject> movements = gameEvents(QStringLiteral("movement"));
    for (auto it = movements.rbegin(); it != movements.rend(); ++it) {
        const QJsonArray after = it->value(QLatin1String("after")).toArray();
        if (after.size() != 3)
            continue;
        const QString request = it->value(QLatin1String("request")).toString();
        int direction = 2;
        for (const auto& [word, facing] : {std::pair{"North", 0}, {"East", 1}, {"South", 2}, {"West", 3}}) {
            if (request.endsWith(QLatin1String(word)))
                direction = facing;
        }
        // A path faces as its last step walked (1 east, 3 north,
        // counter-clockwise); diagonal steps face east or west.
        const QJsonArray steps = it->value(QLatin1String("steps")).toArray();
        const int walked = it->value(QLatin1String("walked")).toInt();
        if (walked > 0 && walked <= steps.size()) {
            constexpr int facingOfPathStep[] = {1, 1, 0, 3, 3, 3, 2, 1};
            const int step = steps.at(walked - 1).toInt();
            if (step >= 1 && step <= 8)
                direction = facingOfPathStep[step - 1];
        }
        return TOwnCharacter{
            orvan::worldmap::TWorldMapCoordinate(after.at(0).toInt(), after.at(1).toInt(), after.at(2).toInt()),
            direction};
    }
    return std::nullopt;
}

// The own creature as the client has it.
std::shared_ptr<orvan::creatures::TCreature> ownCreature()
{
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    const auto pSession = pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr;
    const auto pCreatures = pSession ? pSession->getCreatureStorage() : nullptr;
    return pCreatures ? pCreatures->player() : nullptr;
}

// The camera of the client's map view: what it last drew, and what it maps
// clicks with.
std::shared_ptr<orvan::renderer::TWorldMapCamera> mapCamera()
{
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    const auto pSession = pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr;
    return pSession ? pSession->getWorldMapCamera() : nullptr;
}

// The view's top-left corner on the floor of the field when that field is in
// the middle of the 15 x 11 fields shown.
orvan::worldmap::TWorldMapSubfieldCoordinate topLeftOfViewCentredOn(const orvan::worldmap::TWorldMapCoordinate& field)
{
    return orvan::worldmap::TWorldMapSubfieldCoordinate((field.getX() - 7) * 32, (field.getY() - 5) * 32,
                                                        field.getZ());
}

// The own creature stands where the stand-in last put it, its step drawn to
// the end, and the client's camera has the view centred on its field again.
// Until then the map is still scrolling, and a click or a grab meets the
// fields a step off. The camera follows the creature only when a frame is
// prepared, so a settled creature alone does not make a settled view.
bool ownCreatureSettled()
{
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    const auto pCreature = ownCreature();
    const auto pCamera = mapCamera();
    return own && pCreature && pCamera && !pCreature->isMoving() && pCreature->position() == own->m_Position &&
           pCamera->getTopLeftSubfieldCoordinate() == topLeftOfViewCentredOn(own->m_Position);
}

std::string ownCreatureState()
{
    const auto pCreature = ownCreature();
    if (!pCreature)
        return "the client has no own creature";
    const auto position = pCreature->position();
    std::string state = "the client has the own creature on (" + std::to_string(position.getX()) + ", " +
                        std::to_string(position.getY()) + ", " + std::to_string(position.getZ()) + ")" +
                        (pCreature->isMoving() ? ", stepping" : "");
    if (const auto pCamera = mapCamera()) {
        const auto corner = pCamera->getTopLeftSubfieldCoordinate();
        state += ", the view's top-left at sub-field (" + std::to_string(corner.getX()) + ", " +
                 std::to_string(corner.getY()) + ", " + std::to_string(corner.getZ()) + ")";
    }
    if (const std::optional<TOwnCharacter> own = ownCharacterInTranscript()) {
        state += ", the stand-in has it on (" + std::to_string(own->m_Position.getX()) + ", " +
                 std::to_string(own->m_Position.getY()) + ")";
    }
    return state;
}

// The map panel: the map container's parent.
QQuickItem* mapPane()
{
    QQuickItem* pContainer = findVisibleItem(root(), QStringLiteral("mapContainer"));
    return pContainer != nullptr ? pContainer->parentItem() : nullptr;
}

QQuickItem* worldMapItem()
{
    return findVisibleItem(root(), QStringLiteral("worldmap"));
}

// Light effects and smooth filtering off and the map at scale 1, as the
// expected-pixel helper draws it.
void setPlainMapAtScaleOne()
{
    const auto pOptions = application().clientOptions();
    pOptions->setBoolOption(orvan::config::EClientOption::lightEffectsEnabled, false);
    pOptions->setAntialiasingMode(orvan::config::EAntialiasingMode::None);
    // Any pane between one and two maps high shows the map at scale 1: the
    // window's default size gives one.
    pOptions->setBoolOption(orvan::config::EClientOption::gameWindowScaleOnlyByEvenMultiples, true);
    window().resize(1024, 768);
}

bool mapAtScaleOne()
{
    QQuickItem* pPane = mapPane();
    return pPane != nullptr && pPane->property("mapWindowScaleFactor").toReal() == 1.0 && worldMapItem() != nullptr;
}

// Grabs the window until the probe pixels of the world, with the own
// creature where the transcript puts it, show their colours; saves the last
// grab under the name and names every pixel that did not match.
void expectWorldOnScreen(const QString& fileName)
{
    ASSERT_TRUE(waitFor(mapAtScaleOne)) << failure(fileName);
    ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState() << ": " << failure(fileName);
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value()) << "the transcript records no position of the own creature";
    // No hover highlight: the pointer leaves the map.
    QTest::mouseMove(&window(), QPoint(1, 1));

    QQuickItem* pMap = worldMapItem();
    const QRect view = pMap->mapRectToScene(QRectF(0, 0, pMap->width(), pMap->height())).toRect();
    const orvan::worldmap::TWorldMapSubfieldCoordinate topLeft = topLeftOfViewCentredOn(own->m_Position);
    // The own creature's field and those around it: the other creatures
    // walk or carry names and bars above them, which cover probes.
    std::vector<orvan::worldmap::TWorldMapCoordinate> fields;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            fields.emplace_back(own->m_Position.getX() + dx, own->m_Position.getY() + dy, own->m_Position.getZ());
    }
    std::vector<TExpectedBlock> blocks;
    for (TExpectedBlock& block : orvan::testsupport::expectedBlocks(QStringLiteral(ORVAN_ASSETS_SMALL_DIR),
                                                                    standinWorld, view, topLeft, fields, &*own)) {
        if (block.m_Thing.startsWith(QLatin1String("object ")) || block.m_Thing == TStandinProcess::demoCharacter())
            blocks.push_back(std::move(block));
    }
    ASSERT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](const TExpectedBlock& block) {
        return block.m_Thing == TStandinProcess::demoCharacter();
    })) << "no probe pixels of the own creature in the view";

    QImage grab;
    const bool matched = waitFor([&] {
        grab = window().grabWindow();
        return orvan::testsupport::mismatches(grab, blocks).empty();
    });
    grab.save(orvan::endtoend::artefactFolder().filePath(fileName));
    if (!matched) {
        std::string lines;
        for (const std::string& line : orvan::testsupport::mismatches(grab, blocks))
            lines += line + "\n";
        ADD_FAILURE() << fileName.toStdString() << ": " << lines;
    }
}

// The transcript's movements from the index on.
QList<QJsonObject> movementsFrom(int first)
{
    return gameEvents(QStringLiteral("movement")).mid(first);
}

// The milliseconds the stand-in gives a step of the own creature between
// the fields: its own reckoning from the ground entered.
int standinStepDuration(const QJsonArray& from, const QJsonArray& to)
{
    const QString script =
        QStringLiteral(
            "import sys\n"
            "sys.path.insert(0, sys.argv[1])\n"
            "import protocol, scenario, walking, world\n"
            "w = world.World(scenario.CHARACTERS[%1], protocol.load_ids(), sys.argv[2])\n"
            "x0, y0, x1, y1, z = map(int, sys.argv[3:8])\n"
            "print(walking.step_duration(world.PLAYER_SPEED, w.ground_speed((x1, y1, z)), x0 != x1 and y0 != y1))\n")
            .arg(standinWorld.m_Character);
    QProcess process;
    process.start(
        QStringLiteral(ORVAN_PYTHON3),
        {QStringLiteral("-B"), QStringLiteral("-c"), script, QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin"),
         standinWorld.m_Scenario, QString::number(from.at(0).toInt()), QString::number(from.at(1).toInt()),
         QString::number(to.at(0).toInt()), QString::number(to.at(1).toInt()), QString::number(to.at(2).toInt())});
    bool ok = process.waitForFinished(stepTimeoutMilliseconds) && process.exitCode() == 0;
    const int duration = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toInt(&ok);
    if (!ok)
        ADD_FAILURE() << "no step duration from the stand-in's world: " << process.readAllStandardError().toStdString();
    return duration;
}

// Left-clicks the middle of a field of the own creature's floor, with the
// own creature and the view where the transcript puts them. The point is
// where the client's camera draws the field, at whatever scale the map has.
void clickField(int x, int y)
{
    if (!waitFor(ownCreatureSettled)) {
        ADD_FAILURE() << ownCreatureState() << ": " << failure(QStringLiteral("click"));
        return;
    }
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    QQuickItem* pMap = worldMapItem();
    const auto pCamera = mapCamera();
    if (!own || pMap == nullptr || !pCamera) {
        ADD_FAILURE() << "no map or no position of the own creature to click on";
        return;
    }
    const int z = own->m_Position.getZ();
    const QPoint inMap = pCamera->getScaledViewMatrix().map(QPoint((x + z) * 32 + 16, (y + z) * 32 + 16));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pMap->mapToScene(QPointF(inMap)).toPoint());
}

// The stand-in's record of the first path from the index on once it ended.
std::optional<QJsonObject> endedPath(int first)
{
    for (const QJsonObject& event : movementsFrom(first)) {
        if (event.value(QLatin1String("request")).toString() == QLatin1String("GoPath") &&
            event.contains(QLatin1String("ended")))
            return event;
    }
    return std::nullopt;
}

// Clicks the field and waits until the stand-in walked the path there to
// its end; returns the path's steps (1 east, 3 north, counter-clockwise).
QJsonArray walkByClick(int x, int y, const QString& step)
{
    const int first = gameEvents(QStringLiteral("movement")).size();
    clickField(x, y);
    if (!waitFor([&] { return endedPath(first).has_value(); })) {
        ADD_FAILURE() << "no path to (" << x << ", " << y << ") walked: " << failure(step);
        return {};
    }
    const QJsonObject path = *endedPath(first);
    EXPECT_EQ(path.value(QLatin1String("ended")).toString(), QStringLiteral("completed")) << step.toStdString();
    return path.value(QLatin1String("steps")).toArray();
}

// ---- The chat console -----------------------------------------------------

QList<QJsonObject> chatRequests(const QString& request)
{
    QList<QJsonObject> requests;
    for (const QJsonObject& event : gameEvents(QStringLiteral("chat")))
        if (event.value(QLatin1String("request")).toString() == request)
            requests << event;
    return requests;
}

// Types the line into the console's input and sends it with Return.
void sayInChat(const QString& line)
{
    QQuickItem* pInput = findVisibleItem(root(), QStringLiteral("chatInput"));
    ASSERT_NE(pInput, nullptr) << failure(QStringLiteral("chatinput"));
    orvan::endtoend::typeInto(*pInput, line);
    QTest::keyClick(&window(), Qt::Key_Return);
}

bool talked(const QString& text)
{
    for (const QJsonObject& talk : chatRequests(QStringLiteral("Talk")))
        if (talk.value(QLatin1String("text")).toString() == text)
            return true;
    return false;
}

// The visible row of the open-channel dialog's list that shows the name.
QQuickItem* channelListRow(const QString& name)
{
    for (QQuickItem* pName : orvan::endtoend::findItems(root(), QStringLiteral("channelName")))
        if (pName->property("text").toString() == name)
            return pName->parentItem();
    return nullptr;
}

// The tab of the console that shows the channel name, or null.
QQuickItem* chatTab(const QString& name)
{
    for (int index = 0;; ++index) {
        QQuickItem* pTab = findVisibleItem(root(), QStringLiteral("chatTab_%1").arg(index));
        if (pTab == nullptr)
            return nullptr;
        for (QQuickItem* pLabel : pTab->childItems()) {
            if (pLabel->property("text").toString() == name)
                return pTab;
        }
    }
}

// Shows the tab's channel in the primary output.
bool showChatTab(const QString& name)
{
    QQuickItem* pTab = chatTab(name);
    if (pTab == nullptr)
        return false;
    orvan::endtoend::clickItem(*pTab);
    return true;
}

// The line of the primary output whose text holds the text, or null.
QQuickItem* shownChatLine(const QString& text)
{
    QQuickItem* pOutput = findVisibleItem(root(), QStringLiteral("chatPrimaryOutput"));
    if (pOutput == nullptr)
        return nullptr;
    for (QQuickItem* pLine : findItems(pOutput, QStringLiteral("chatLine"))) {
        if (pLine->property("text").toString().contains(text))
            return pLine;
    }
    return nullptr;
}

// A point of the line over the link whose target holds the text, in the
// line's coordinates; empty when the line shows no such link.
std::optional<QPointF> linkPoint(QQuickItem& line, const QString& target)
{
    for (qreal y = 1; y < line.height(); y += 3) {
        for (qreal x = 1; x < line.width(); x += 2) {
            QString link;
            QMetaObject::invokeMethod(&line, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (link.contains(target))
                return QPointF(x, y);
        }
    }
    return std::nullopt;
}

// Clicks the entry of the shown context menu with the text.
bool clickMenuEntry(const QString& text)
{
    // A menu sizes its rows to the widest and then places itself: a click
    // before that lands beside the entry and closes the menu. The entry is
    // clicked once its place on screen held still between two looks.
    static QRectF lastPlace;
    for (QQuickItem* pLabel : findItems(root(), QStringLiteral("label"))) {
        QQuickItem* pRow = pLabel->parentItem();
        if (pLabel->property("text").toString() == text && pRow != nullptr &&
            pRow->objectName().startsWith(QLatin1String("entry_"))) {
            const QRectF place = pRow->mapRectToScene(QRectF(0, 0, pRow->width(), pRow->height()));
            if (place.isEmpty() || place != lastPlace) {
                lastPlace = place;
                return false;
            }
            lastPlace = QRectF();
            orvan::endtoend::clickItem(*pRow);
            return true;
        }
    }
    lastPlace = QRectF();
    return false;
}

// The channels whose lines hold the text, showing every tab in turn; the
// last tab stays shown.
QStringList tabsShowing(const QString& text)
{
    QStringList tabs;
    QStringList names;
    for (int index = 0;; ++index) {
        QQuickItem* pTab = findVisibleItem(root(), QStringLiteral("chatTab_%1").arg(index));
        if (pTab == nullptr)
            break;
        for (QQuickItem* pLabel : pTab->childItems()) {
            if (pLabel->property("text").isValid())
                names << pLabel->property("text").toString();
        }
    }
    for (const QString& name : names) {
        if (!showChatTab(name))
            continue;
        QCoreApplication::processEvents();
        if (waitFor([&] { return findVisibleItem(root(), QStringLiteral("chatPrimaryOutput")) != nullptr; }) &&
            shownChatLine(text) != nullptr)
            tabs << name;
    }
    return tabs;
}

// ---- The sidebars ---------------------------------------------------------

// What the stand-in's world gives the demo character at its spawn: its
// player data and the creatures in its view, in the order it sent them.
QJsonObject standinSpawnFacts()
{
    const QString script =
        QStringLiteral(
            "import json, sys\n"
            "sys.path.insert(0, sys.argv[1])\n"
            "import protocol, scenario, world, servermessages as sm\n"
            "character = scenario.CHARACTERS[%1]\n"
            "w = world.World(character, protocol.load_ids(), sys.argv[2])\n"
            "names = {entry['id']: entry['name'] for entry in world.CREATURES + (world.SUMMON,)}\n"
            "at = {record['position']: cid for cid, record in w.creatures.items()}\n"
            "x, y, z = world.PLAYER_POSITION\n"
            "battle = [names[at[f]] for f in sm.map_field_order(x, y, z)\n"
            "          if f in at and f[2] == z and abs(f[0] - x) <= 7 and abs(f[1] - y) <= 5]\n"
            "current = world.player_current(character)\n"
            "print(json.dumps({'battle': battle, 'level': current['level'], 'hitpoints': current['hitpoints'],\n"
            "                  'mana': current['mana']}))\n")
            .arg(standinWorld.m_Character);
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  {QStringLiteral("-B"), QStringLiteral("-c"), script,
                   QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin"), standinWorld.m_Scenario});
    const bool ok = process.waitForFinished(stepTimeoutMilliseconds) && process.exitCode() == 0;
    const QJsonObject facts = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    if (!ok || facts.isEmpty())
        ADD_FAILURE() << "no facts from the stand-in's world: " << process.readAllStandardError().toStdString();
    return facts;
}

// The texts of the visible items with the name below the item, top to
// bottom.
QStringList shownTexts(QQuickItem* pRoot, const QString& objectName)
{
    QList<QQuickItem*> items = findItems(pRoot, objectName);
    std::sort(items.begin(), items.end(), [](QQuickItem* pFirst, QQuickItem* pSecond) {
        return pFirst->mapToScene(QPointF(0, 0)).y() < pSecond->mapToScene(QPointF(0, 0)).y();
    });
    QStringList texts;
    for (QQuickItem* pItem : items)
        texts << pItem->property("text").toString();
    return texts;
}

// The value a bar of the hit-point panel shows.
QString panelBarValue(const QString& bar)
{
    QQuickItem* pBar = findVisibleItem(root(), bar);
    QQuickItem* pValue = pBar != nullptr ? findVisibleItem(pBar, QStringLiteral("barValue")) : nullptr;
    return pValue != nullptr ? pValue->property("text").toString() : QString();
}

// The minimap's zoom after two clicks on its zoom-in button: four pixels a
// field.
constexpr int minimapPixelsPerField = 4;

// The scene point in the middle of the minimap's field at the offset from
// the own one: the crosshair stands in the middle of the own field.
QPointF minimapPoint(QQuickItem& minimap, int dx, int dy)
{
    return minimap.mapToScene(QPointF(minimap.property("crosshairX").toInt() + dx * minimapPixelsPerField + 0.5,
                                      minimap.property("crosshairY").toInt() + dy * minimapPixelsPerField + 0.5));
}

// The minimap's pixels of the fields in view around the own one, each with
// the colour of its field in the generated tile pictures; the crosshair
// covers the own field and those next to it.
std::vector<TExpectedBlock> expectedMinimapPixels(const orvan::worldmap::TWorldMapCoordinate& own)
{
    std::vector<TExpectedBlock> blocks;
    QQuickItem* pMinimap = findVisibleItem(root(), QStringLiteral("minimap"));
    if (pMinimap == nullptr)
        return blocks;
    std::map<QString, QImage> tiles;
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -7; dx <= 7; ++dx) {
            if (std::abs(dx) <= 2 && std::abs(dy) <= 2)
                continue;
            const int x = own.getX() + dx;
            const int y = own.getY() + dy;
            const QString tile = QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/minimap/Minimap_Color_%1_%2_%3.png")
                                     .arg(x - x % 256)
                                     .arg(y - y % 256)
                                     .arg(own.getZ());
            if (tiles.count(tile) == 0)
                tiles[tile] = QImage(tile);
            const QImage& picture = tiles[tile];
            if (picture.isNull()) {
                ADD_FAILURE() << "no tile picture " << tile.toStdString();
                return {};
            }
            const QPointF scene = minimapPoint(*pMinimap, dx, dy);
            TExpectedBlock block;
            block.m_Field = QStringLiteral("(%1, %2, %3)").arg(x).arg(y).arg(own.getZ());
            block.m_Floor = own.getZ();
            block.m_Thing = QStringLiteral("minimap field");
            block.m_Pixels.emplace_back(static_cast<int>(std::floor(scene.x())),
                                        static_cast<int>(std::floor(scene.y())));
            block.m_Colours.push_back(picture.pixelColor(x % 256, y % 256).rgb());
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

// The objects of one of the stand-in's lists ("inventory": what the
// character wears, by slot; "backpack": its backpack's first page and "bag":
// the bag in it, by slot in the window): the sprite size of each object and
// the probe blocks of its sprites. Inventory slots whose object shows a
// count are left out: the count covers the probe.
QJsonObject standinProbes(const QString& list)
{
    const QString script = QStringLiteral(
        "import json, sys\n"
        "sys.path.insert(0, sys.argv[1] + '/tools/standin')\n"
        "sys.path.insert(0, sys.argv[1] + '/tools')\n"
        "import containers, expectedpixels, protocol\n"
        "ids = protocol.load_ids()['objects']\n"
        "types = expectedpixels.Types.from_set(sys.argv[2])\n"
        "lists = {'inventory': containers.INVENTORY.items(),\n"
        "         'backpack': enumerate(containers.BACKPACK[:containers.BACKPACK_PAGE]),\n"
        "         'bag': enumerate(containers.BAG)}\n"
        "shown = {}\n"
        "for slot, (name, extra) in lists[sys.argv[3]]:\n"
        "    if sys.argv[3] == 'inventory' and 'count' in extra:\n"
        "        continue\n"
        "    appearance = types[('object', ids[name]['id'])]\n"
        "    shown[str(slot)] = {'name': name, 'size': list(appearance.size), 'probes': appearance.probes}\n"
        "print(json.dumps(shown))\n");
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  {QStringLiteral("-B"), QStringLiteral("-c"), script, QStringLiteral(ORVAN_SOURCE_DIR),
                   QStringLiteral(ORVAN_ASSETS_SMALL_DIR), list});
    const bool ok = process.waitForFinished(stepTimeoutMilliseconds) && process.exitCode() == 0;
    const QJsonObject shown = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    if (!ok || shown.isEmpty())
        ADD_FAILURE() << "no probes of the stand-in's " << list.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
    return shown;
}

// The middle pixel of the first probe block of each shown object, with the
// colours of all its sprites' probes, at the object's place in its slot
// (objectOf: the slot's object item by the list's key, or null). A probe
// under the slot's count is left out; nothing while a slot is missing.
std::vector<TExpectedBlock> expectedSlotPixels(const QJsonObject& shown, const QString& where,
                                               const std::function<QQuickItem*(const QString&)>& objectOf)
{
    std::vector<TExpectedBlock> blocks;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        const QJsonObject slot = it.value().toObject();
        QQuickItem* pObject = objectOf(it.key());
        const QJsonArray probes = slot.value(QLatin1String("probes")).toArray();
        const QJsonArray size = slot.value(QLatin1String("size")).toArray();
        if (pObject == nullptr || probes.isEmpty() || size.size() != 2)
            return {};
        const QJsonArray first = probes.first().toArray();
        const QPointF scene =
            pObject->mapToScene(QPointF((first.at(0).toInt() + 1.5) * pObject->width() / size.at(0).toInt(),
                                        (first.at(1).toInt() + 1.5) * pObject->height() / size.at(1).toInt()));
        QQuickItem* pCount = pObject->parentItem() != nullptr
                                 ? findVisibleItem(pObject->parentItem(), QStringLiteral("count"))
                                 : nullptr;
        if (pCount != nullptr && !pCount->property("text").toString().isEmpty() &&
            pCount->mapRectToScene(QRectF(0, 0, pCount->width(), pCount->height()))
                .adjusted(-1, -1, 1, 1)
                .contains(scene))
            continue;
        TExpectedBlock block;
        block.m_Field = where + QLatin1Char(' ') + it.key();
        block.m_Thing = slot.value(QLatin1String("name")).toString();
        block.m_Pixels.emplace_back(static_cast<int>(std::floor(scene.x())), static_cast<int>(std::floor(scene.y())));
        for (const QJsonValue& probe : probes)
            block.m_Colours.push_back(QColor(probe.toArray().at(2).toString()).rgb());
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<TExpectedBlock> expectedInventoryPixels(const QJsonObject& worn)
{
    return expectedSlotPixels(worn, QStringLiteral("inventory slot"), [](const QString& key) {
        QQuickItem* pSlot = findVisibleItem(root(), QStringLiteral("inventorySlot") + key);
        return pSlot != nullptr ? findVisibleItem(pSlot, QStringLiteral("slotObject")) : nullptr;
    });
}

// The open container window whose caption names the container, or null.
QQuickItem* containerWindow(const QString& name)
{
    for (QQuickItem* pWidget : findItems(root(), QStringLiteral("containerWidget"))) {
        if (pWidget->property("caption").toString().compare(name, Qt::CaseInsensitive) == 0)
            return pWidget;
    }
    return nullptr;
}

// The object item of the window's slot with the number, or null.
QQuickItem* containerSlotObject(const QString& container, const QString& slot)
{
    QQuickItem* pWidget = containerWindow(container);
    if (pWidget == nullptr)
        return nullptr;
    for (QQuickItem* pObject : findItems(pWidget, QStringLiteral("slotObject"))) {
        if (pObject->parentItem() != nullptr && pObject->parentItem()->property("slotId").toString() == slot)
            return pObject;
    }
    return nullptr;
}

// Grabs the window until the blocks (made anew for each grab) show their
// colours; saves the last grab under the name and names every pixel that
// did not match.
void expectPixels(const QString& fileName, const std::function<std::vector<TExpectedBlock>()>& expected)
{
    QTest::mouseMove(&window(), QPoint(1, 1));
    std::vector<TExpectedBlock> blocks;
    QImage grab;
    const bool matched = waitFor([&] {
        blocks = expected();
        grab = window().grabWindow();
        return !blocks.empty() && orvan::testsupport::mismatches(grab, blocks).empty();
    });
    grab.save(orvan::endtoend::artefactFolder().filePath(fileName));
    if (!matched) {
        std::string lines;
        for (const std::string& line : orvan::testsupport::mismatches(grab, blocks))
            lines += line + "\n";
        ADD_FAILURE() << fileName.toStdString() << ": " << blocks.size() << " pixels checked\n" << lines;
    }
}

// ---- The minimap markers --------------------------------------------------

// The markers of the client's markers file, read with the client's reader.
std::vector<orvan::protobuf::minimap::MinimapMarker> markersInFile()
{
    auto pFileSystem = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base"))),
        std::make_shared<::shared::TFileSystemHelper>());
    orvan::minimap::TMinimapDiskIOAsync diskIO(pFileSystem);
    const auto result = diskIO.readMarkerFile();
    if (!result.pContent)
        return {};
    return {result.pContent->markers().begin(), result.pContent->markers().end()};
}

const QString markerDescription = QStringLiteral("Lamp square");

// The marker item on the minimap whose description is the text, or null.
QQuickItem* markerOnMinimap(const QString& description)
{
    QQuickItem* pOverlay = findVisibleItem(root(), QStringLiteral("minimapMarkerOverlay"));
    if (pOverlay == nullptr)
        return nullptr;
    for (QQuickItem* pSymbol : findItems(pOverlay, QStringLiteral("symbol"))) {
        for (QQuickItem* pMarker = pSymbol; pMarker != nullptr && pMarker != pOverlay;
             pMarker = pMarker->parentItem()) {
            const auto* pInfo = pMarker->property("minimapMarkerInfo").value<QObject*>();
            if (pInfo != nullptr && pInfo->property("tooltiptext").toString() == description)
                return pMarker;
        }
    }
    return nullptr;
}

// ---- The sound ------------------------------------------------------------

// The level of the frequency in the samples (Goertzel's algorithm).
double toneLevel(const std::vector<double>& samples, double frequency)
{
    const double k = 2.0 * std::cos(2.0 * M_PI * frequency / orvan::endtoend::soundCaptureRate);
    double s1 = 0;
    double s2 = 0;
    for (const double sample : samples) {
        const double s0 = sample + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The captured mix between the two wall-clock times (milliseconds), as far
// as it holds them; the writer fills the data chunk's size in only when it
// closes, and writes as it plays, so its last sample is now.
std::vector<double> capturedSamples(qint64 from, qint64 to)
{
    QFile file(orvan::endtoend::soundCapturePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QByteArray bytes = file.readAll();
    const int data = bytes.indexOf("data");
    if (data < 0)
        return {};
    const auto* pFrames = reinterpret_cast<const qint16*>(bytes.constData() + data + 8);
    const qint64 frames = (bytes.size() - data - 8) / 2;
    const auto frameAt = [&](qint64 time) {
        return std::clamp<qint64>(frames - (now - time) * orvan::endtoend::soundCaptureRate / 1000, 0, frames);
    };
    return std::vector<double>(pFrames + frameAt(from), pFrames + frameAt(to));
}

// The frequency of the sound file's tone in the manifest; 0 without one.
double toneFrequency(const QString& soundFile)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QLatin1String("sounds"))
        .toObject()
        .value(QLatin1String("tones"))
        .toObject()
        .value(soundFile)
        .toObject()
        .value(QLatin1String("frequency"))
        .toDouble();
}

// The title music, the music template the stand-in triggers at world entry
// and the loop of the ambience stream it triggers with it.
const QString titleTone = QStringLiteral("title_theme.wav");
const QString worldEntryMusicTone = QStringLiteral("town_theme.ogg");
const QString worldEntryAmbienceTone = QStringLiteral("forest_loop.wav");

// Whether the one tone is ten times as loud as the other in the samples.
bool dominates(const std::vector<double>& samples, const QString& tone, const QString& other)
{
    return samples.size() >= orvan::endtoend::soundCaptureRate / 4 &&
           toneLevel(samples, toneFrequency(tone)) > 10 * toneLevel(samples, toneFrequency(other));
}

std::string toneLevels(const std::vector<double>& samples)
{
    std::string levels = std::to_string(samples.size()) + " samples, levels:";
    for (const QString& tone : {titleTone, worldEntryMusicTone, worldEntryAmbienceTone})
        levels += " " + tone.toStdString() + " " + std::to_string(toneLevel(samples, toneFrequency(tone)));
    return levels;
}

// Closes the window as its close button asks; the exit confirmation it
// shows, or nothing (with a failure).
std::optional<TShownMessageDialog> askToCloseTheWindow(const QString& step)
{
    window().close();
    const QString exitLabel = qtTrId("quit_game_exit_button");
    const auto exitConfirmation = [&](const TShownMessageDialog& dialog) {
        return dialog.buttonLabels.contains(exitLabel);
    };
    std::optional<TShownMessageDialog> dialog;
    if (!waitFor([&] { return (dialog = messageDialog(exitConfirmation)).has_value(); }))
        ADD_FAILURE() << failure(step);
    return dialog;
}

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(application().mainWindow(), nullptr);
        // A step after a failed one would only fail for that one's reason.
        if (s_bEarlierStepFailed)
            GTEST_SKIP() << "an earlier step failed";
    }
    void TearDown() override
    {
        if (HasFailure())
            s_bEarlierStepFailed = true;
    }

    static inline bool s_bEarlierStepFailed = false;
};

TEST_F(EndToEnd, StartsWithTheLoginMaskOfTheStartScreen)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    // Keys need the focus; without a window manager it comes at once.
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));

    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("startscreen"));
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("passwordField")), nullptr);
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("loginButton")), nullptr);
    EXPECT_TRUE(shownMessageDialogs(clientWindow).empty()) << describeScreen(clientWindow).toStdString();
    saveScreenshot(QStringLiteral("startscreen.png"));
    checkAtEachWindowSize(QStringLiteral("startscreen"), expectReadable);
}

TEST_F(EndToEnd, TheStartScreenPlaysTheTitleTone)
{
    ASSERT_GT(toneFrequency(titleTone), 0.0);
    std::vector<double> lastHalfSecond;
    EXPECT_TRUE(waitFor([&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        lastHalfSecond = capturedSamples(now - 500, now);
        return startScreenShown() && dominates(lastHalfSecond, titleTone, worldEntryMusicTone);
    })) << toneLevels(lastHalfSecond)
        << ": " << failure(QStringLiteral("titletone"));
}

TEST_F(EndToEnd, AWrongPasswordShowsTheServicesErrorText)
{
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    QQuickItem* pLogin = findVisibleItem(root(), QStringLiteral("loginButton"));
    ASSERT_TRUE(pEmail && pPassword && pLogin) << failure(QStringLiteral("loginmask"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, QStringLiteral("not-the-password"));
    orvan::endtoend::clickItem(*pLogin);

    const auto refusal = [](const TShownMessageDialog& dialog) { return dialog.message == wrongCredentialsText; };
    ASSERT_TRUE(waitFor([&] { return messageDialog(refusal).has_value(); }))
        << failure(QStringLiteral("wrongpassword"));
    saveScreenshot(QStringLiteral("wrongpassword.png"));
    expectReadable(QStringLiteral("wrongpassword"));

    // Its one button closes it; the login mask is there for the next try.
    const std::optional<TShownMessageDialog> dialog = messageDialog(refusal);
    ASSERT_EQ(dialog->buttonLabels.size(), 1) << describeScreen(window()).toStdString();
    orvan::endtoend::clickItem(*orvan::endtoend::dialogButton(*dialog, dialog->buttonLabels.first()));
    ASSERT_TRUE(waitFor([&] { return !messageDialog(refusal) && startScreenShown(); }))
        << failure(QStringLiteral("wrongpasswordclosed"));
    EXPECT_TRUE(gameEvents(QStringLiteral("login")).isEmpty()) << "a refused account reached the game server";
}

TEST_F(EndToEnd, TheRightPasswordShowsTheAccountsCharacters)
{
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    ASSERT_TRUE(pEmail && pPassword) << failure(QStringLiteral("loginmask2"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    // Return in the password field logs in as the button does.
    QTest::keyClick(&window(), Qt::Key_Return);

    // The hidden third character too: "show hidden" is on by default.
    ASSERT_TRUE(waitFor([] { return characterListShown(3) && characterRow(secondCharacter) != nullptr; }))
        << failure(QStringLiteral("characterlist"));
    for (const QString& name : {TStandinProcess::demoCharacter(), secondCharacter, QStringLiteral("Cato Preview")})
        EXPECT_NE(characterRow(name), nullptr)
            << name.toStdString() << " missing from " << shownCharacters().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(gameEvents(QStringLiteral("login")).isEmpty()) << "a game login before a character was chosen";
    saveScreenshot(QStringLiteral("characterlist.png"));

    checkAtEachWindowSize(QStringLiteral("characterlist"), [](const QString& step) {
        expectReadable(step);
        expectListBesideTheStartScreenButtons();
    });
}

TEST_F(EndToEnd, ADoubleClickOnACharacterEntersTheWorld)
{
    QQuickItem* pRow = characterRow(TStandinProcess::demoCharacter());
    ASSERT_NE(pRow, nullptr) << failure(QStringLiteral("firstchoice"));
    orvan::endtoend::doubleClickItem(*pRow);

    expectInGameAs(TStandinProcess::demoCharacter(), 1, QStringLiteral("firstentry"));
    const QList<QJsonObject> logins = gameEvents(QStringLiteral("login_accepted"));
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins.first().value(QLatin1String("character")).toString(), TStandinProcess::demoCharacter());
    saveScreenshot(QStringLiteral("gamescreen.png"));
}

TEST_F(EndToEnd, TheGameScreenShowsTheStandInsWorld)
{
    // The renderer the fresh options chose is the one drawing.
    const bool softwareWanted = qEnvironmentVariableIntValue("ORVAN_ENDTOEND_RENDERER_INDEX") == 3;
    ASSERT_NE(window().rendererInterface(), nullptr);
    EXPECT_EQ(window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software, softwareWanted);
    setPlainMapAtScaleOne();
    // A turn to the facing it has leaves the picture as it is and puts the
    // own creature's field into the transcript.
    const int before = gameEvents(QStringLiteral("movement")).size();
    QTest::keyPress(&window(), Qt::Key_Control);
    QTest::keyClick(&window(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyRelease(&window(), Qt::Key_Control);
    ASSERT_TRUE(waitFor([&] { return !movementsFrom(before).isEmpty(); })) << failure(QStringLiteral("turn"));
    EXPECT_EQ(movementsFrom(before).first().value(QLatin1String("request")).toString(), QStringLiteral("RotateSouth"));
    expectWorldOnScreen(QStringLiteral("world.png"));
}

TEST_F(EndToEnd, TheSidebarsShowWhatTheStandInSent)
{
    const QJsonObject facts = standinSpawnFacts();
    ASSERT_FALSE(facts.isEmpty());

    // The hit-point panel, which the test's fresh options show.
    const QString hitpoints = QString::number(facts.value(QLatin1String("hitpoints")).toInt());
    const QString mana = QString::number(facts.value(QLatin1String("mana")).toInt());
    EXPECT_TRUE(waitFor([&] {
        return panelBarValue(QStringLiteral("hitpointsBar")) == hitpoints &&
               panelBarValue(QStringLiteral("manaBar")) == mana;
    })) << "the panel shows "
        << panelBarValue(QStringLiteral("hitpointsBar")).toStdString() << " hit points and "
        << panelBarValue(QStringLiteral("manaBar")).toStdString() << " mana: " << failure(QStringLiteral("hitpoints"));

    // The battle list: the creatures in view in the order the stand-in sent
    // them (by age, the default), as far as its rows show them.
    QStringList expected;
    for (const QJsonValue& name : facts.value(QLatin1String("battle")).toArray())
        expected << name.toString();
    QStringList shown;
    const bool listed = waitFor([&] {
        QQuickItem* pRows = findVisibleItem(root(), QStringLiteral("battleListRows"));
        if (pRows == nullptr)
            return false;
        shown = shownTexts(pRows, QStringLiteral("battleListEntryName"));
        return pRows->property("count").toInt() == expected.size() && !shown.isEmpty() &&
               shown == expected.mid(0, shown.size());
    });
    EXPECT_TRUE(listed) << "the battle list shows " << shown.join(QStringLiteral(", ")).toStdString()
                        << "; the stand-in sent " << expected.join(QStringLiteral(", ")).toStdString() << ": "
                        << failure(QStringLiteral("battlelist"));

    // The level and experience the stand-in sent.
    const QString level = QString::number(facts.value(QLatin1String("level")).toInt());
    QStringList skills;
    EXPECT_TRUE(waitFor([&] {
        skills = shownTexts(root(), QStringLiteral("skillValue")) + shownTexts(root(), QStringLiteral("skillText"));
        return skills.contains(level);
    })) << "the skills show "
        << skills.join(QStringLiteral(", ")).toStdString() << ", not level " << level.toStdString() << ": "
        << failure(QStringLiteral("skills"));

    // The minimap's fields around the own one in the colours of the
    // generated tile pictures, once zoomed in.
    for (int click = 0; click < 2; ++click)
        orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("zoomInButton")));
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value());
    expectPixels(QStringLiteral("sidebars.png"), [&] { return expectedMinimapPixels(own->m_Position); });
}

// The slots' pixels are the probe colours of what the stand-in put there.
TEST_F(EndToEnd, TheInventorySlotsShowTheWornObjectsProbeColours)
{
    const QJsonObject inventory = standinProbes(QStringLiteral("inventory"));
    ASSERT_FALSE(inventory.isEmpty());
    expectPixels(QStringLiteral("inventory.png"), [&] {
        std::vector<TExpectedBlock> blocks = expectedInventoryPixels(inventory);
        if (static_cast<int>(blocks.size()) != inventory.size())
            blocks.clear();
        return blocks;
    });
}

TEST_F(EndToEnd, TheBackpacksSlotOpensItsWindowAndTheBagInItASecondOne)
{
    const QJsonObject backpack = standinProbes(QStringLiteral("backpack"));
    const QJsonObject bag = standinProbes(QStringLiteral("bag"));
    ASSERT_FALSE(backpack.isEmpty() || bag.isEmpty());
    const QString backpackName = QStringLiteral("backpack");
    const QString bagName = QStringLiteral("bag");

    // A left click on the backpack's slot opens it (the default scheme).
    QQuickItem* pSlot = findVisibleItem(root(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(pSlot, nullptr) << failure(QStringLiteral("backpackslot"));
    orvan::endtoend::clickItem(*pSlot);
    ASSERT_TRUE(waitFor([&] { return containerSlotObject(backpackName, QStringLiteral("0")) != nullptr; }))
        << failure(QStringLiteral("backpackwindow"));
    // Ctrl and a left click on the bag in its first slot open it in a window
    // of its own beside it.
    QQuickItem* pBag = containerSlotObject(backpackName, QStringLiteral("0"))->parentItem();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::ControlModifier,
                      pBag->mapToScene(QPointF(pBag->width() / 2, pBag->height() / 2)).toPoint());
    ASSERT_TRUE(waitFor([&] { return containerWindow(bagName) != nullptr && containerWindow(backpackName); }))
        << failure(QStringLiteral("bagwindow"));

    const auto slotsOf = [](const QString& container) {
        return [container](const QString& slot) { return containerSlotObject(container, slot); };
    };
    expectPixels(QStringLiteral("containers.png"), [&] {
        std::vector<TExpectedBlock> blocks =
            expectedSlotPixels(backpack, QStringLiteral("backpack slot"), slotsOf(backpackName));
        const std::vector<TExpectedBlock> inBag = expectedSlotPixels(bag, QStringLiteral("bag slot"), slotsOf(bagName));
        if (blocks.empty() || containerSlotObject(bagName, QStringLiteral("0")) == nullptr)
            return std::vector<TExpectedBlock>();
        blocks.insert(blocks.end(), inBag.begin(), inBag.end());
        return blocks;
    });

    // Closed again, the sidebar is as the later steps expect it.
    for (const QString& name : {bagName, backpackName}) {
        QQuickItem* pWidget = containerWindow(name);
        ASSERT_NE(pWidget, nullptr) << name.toStdString();
        orvan::endtoend::clickItem(*findVisibleItem(pWidget, QStringLiteral("closeButton")));
        ASSERT_TRUE(waitFor([&] { return containerWindow(name) == nullptr; }))
            << failure(QStringLiteral("containerclosed"));
    }
}

TEST_F(EndToEnd, AStepOntoTheHiddenWallSnapsBack)
{
    const std::optional<TOwnCharacter> start = ownCharacterInTranscript();
    ASSERT_TRUE(start.has_value());
    const int before = gameEvents(QStringLiteral("movement")).size();
    QTest::keyClick(&window(), Qt::Key_Right);
    ASSERT_TRUE(waitFor([&] { return !movementsFrom(before).isEmpty(); })) << failure(QStringLiteral("hiddenwall"));
    const QJsonObject step = movementsFrom(before).first();
    EXPECT_EQ(step.value(QLatin1String("request")).toString(), QStringLiteral("GoEast"));
    EXPECT_FALSE(step.value(QLatin1String("refused")).toString().isEmpty()) << "the stand-in let the step pass";
    // The own creature stands on its old field again, facing the wall.
    const std::optional<TOwnCharacter> after = ownCharacterInTranscript();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->m_Position, start->m_Position);
    EXPECT_EQ(after->m_Direction, 1);
    expectWorldOnScreen(QStringLiteral("snapback.png"));
}

TEST_F(EndToEnd, HeldArrowAndKeypadKeysWalkOneStepAtATime)
{
    const int first = gameEvents(QStringLiteral("movement")).size();
    const auto steps = [first](const QString& request) {
        int count = 0;
        for (const QJsonObject& event : movementsFrom(first))
            count += event.value(QLatin1String("request")).toString() == request ? 1 : 0;
        return count;
    };
    // West along the path, away from the hidden wall.
    QTest::keyPress(&window(), Qt::Key_Left);
    const bool threeSteps = waitFor([&] { return steps(QStringLiteral("GoWest")) >= 3; });
    QTest::keyRelease(&window(), Qt::Key_Left);
    ASSERT_TRUE(threeSteps) << failure(QStringLiteral("walk-keys"));
    const int westAtRelease = steps(QStringLiteral("GoWest"));

    // The keypad's 1 after the last step: south-west, onto grass or sand.
    // A fourth step may come before the release is handled (the stand-in
    // records steps as they arrive): from each of those fields the step
    // ends where nothing covers the own creature. South-east, a fourth step
    // would end under the flowers at (-3, 1), which hide it.
    QTest::keyClick(&window(), Qt::Key_End, Qt::KeypadModifier);
    ASSERT_TRUE(waitFor([&] { return steps(QStringLiteral("GoSouthWest")) == 1; }))
        << failure(QStringLiteral("walk-keys-diagonal"));
    EXPECT_LE(steps(QStringLiteral("GoWest")) - westAtRelease, 1) << "steps went on after the key was released";

    // Single steps only, each accepted, and none sooner than the steps
    // before it took on their grounds, less one frame. Counted from the
    // first step: the stand-in stamps a request when it has handled it, so
    // one handled late on a loaded machine shortens only the gap after it.
    const QList<QJsonObject> walked = movementsFrom(first);
    constexpr double frameSeconds = 1.0 / 60;
    int walkedMilliseconds = 0;
    for (int index = 0; index < walked.size(); ++index) {
        const QJsonObject& step = walked.at(index);
        const QString request = step.value(QLatin1String("request")).toString();
        EXPECT_TRUE(request == QLatin1String("GoWest") || request == QLatin1String("GoSouthWest"))
            << request.toStdString();
        EXPECT_TRUE(step.value(QLatin1String("steps")).toArray().isEmpty()) << request.toStdString();
        EXPECT_TRUE(step.value(QLatin1String("refused")).isNull()) << request.toStdString() << " refused";
        if (index == 0)
            continue;
        const QJsonObject& previous = walked.at(index - 1);
        walkedMilliseconds += standinStepDuration(previous.value(QLatin1String("before")).toArray(),
                                                  previous.value(QLatin1String("after")).toArray());
        const double since =
            step.value(QLatin1String("time")).toDouble() - walked.first().value(QLatin1String("time")).toDouble();
        // The transcript keeps milliseconds.
        EXPECT_GE(since + 0.001, walkedMilliseconds / 1000.0 - frameSeconds)
            << request.toStdString() << " " << since << " s after the first step, the " << index
            << " steps before it take " << walkedMilliseconds << " ms";
    }
    expectWorldOnScreen(QStringLiteral("walk-keys.png"));
}

TEST_F(EndToEnd, TheChatConsoleSaysOpensChannelsAndKeepsThePassword)
{
    ASSERT_TRUE(findVisibleItem(root(), QStringLiteral("chatTabs")) != nullptr) << failure(QStringLiteral("chat"));
    sayInChat(QStringLiteral("hello there"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("hello there")); })) << failure(QStringLiteral("say"));
    sayInChat(QStringLiteral("#y over here"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("over here")); })) << failure(QStringLiteral("yell"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("mode")).toInt(), 3) << "yelled";

    // The password never leaves: a warning instead.
    const int talks = chatRequests(QStringLiteral("Talk")).size();
    sayInChat(QStringLiteral("my password is ") + TStandinProcess::demoPassword());
    const QString warning = qtTrId("chat_account_warning_caption");
    const auto passwordWarning = [&](const TShownMessageDialog& dialog) { return dialog.caption == warning; };
    ASSERT_TRUE(waitFor([&] { return messageDialog(passwordWarning).has_value(); }))
        << failure(QStringLiteral("passwordwarning"));
    orvan::endtoend::clickItem(*orvan::endtoend::dialogButton(*messageDialog(passwordWarning), qtTrId("ok")));
    sayInChat(QStringLiteral("after the warning"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("after the warning")); }));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).size(), talks + 1) << "the line with the password went out";

    // The guild channel from the server's list, and a line into it.
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("chatOpenChannelButton")));
    ASSERT_TRUE(waitFor([] { return channelListRow(QStringLiteral("Standin Guild")) != nullptr; }))
        << failure(QStringLiteral("channellist"));
    orvan::endtoend::doubleClickItem(*channelListRow(QStringLiteral("Standin Guild")));
    ASSERT_TRUE(waitFor([] { return !chatRequests(QStringLiteral("JoinChannel")).isEmpty(); }))
        << failure(QStringLiteral("joinchannel"));
    const int guild = chatRequests(QStringLiteral("JoinChannel")).first().value(QLatin1String("channel")).toInt();
    ASSERT_TRUE(waitFor([] { return chatTab(QStringLiteral("Standin Guild")) != nullptr; }))
        << failure(QStringLiteral("guildtab"));
    orvan::endtoend::clickItem(*chatTab(QStringLiteral("Standin Guild")));
    sayInChat(QStringLiteral("guild hello"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("guild hello")); })) << failure(QStringLiteral("guildline"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("channel")).toInt(), guild);

    // A private conversation: its tab, and the answer there.
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("chatOpenChannelButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("privateChannelName")) != nullptr; }));
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("privateChannelName")),
                              QStringLiteral("Party Lumen"));
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("openButton")));
    ASSERT_TRUE(waitFor([] { return chatTab(QStringLiteral("Party Lumen")) != nullptr; }))
        << failure(QStringLiteral("privatetab"));
    orvan::endtoend::clickItem(*chatTab(QStringLiteral("Party Lumen")));
    sayInChat(QStringLiteral("just us"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("just us")); })) << failure(QStringLiteral("private"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("receiver")).toString(),
              QStringLiteral("Party Lumen"));
    const auto shownInOutput = [](const QString& text) {
        for (QQuickItem* pLine : orvan::endtoend::findItems(root(), QStringLiteral("chatLine")))
            if (pLine->property("text").toString().contains(text))
                return true;
        return false;
    };
    EXPECT_TRUE(waitFor([&] { return shownInOutput(QStringLiteral("You wrote: just us")); }))
        << failure(QStringLiteral("privateanswer"));
    saveScreenshot(QStringLiteral("chat-console.png"));
}

TEST_F(EndToEnd, ClicksWalkAlongTheCorridorUnderEitherScheme)
{
    const auto pOptions = application().clientOptions();
    pOptions->setControlScheme(1);
    // Into the walled corridor north of the spawn (x 1000 from y 994 on):
    // from there only the straight way leads on.
    const std::optional<TOwnCharacter> start = ownCharacterInTranscript();
    ASSERT_TRUE(start.has_value());
    ASSERT_FALSE(walkByClick(1000, start->m_Position.getY() - 5, QStringLiteral("walk-to-corridor")).isEmpty());
    ASSERT_FALSE(walkByClick(1000, 994, QStringLiteral("walk-into-corridor")).isEmpty());

    const QJsonArray north3{3, 3, 3};
    EXPECT_EQ(walkByClick(1000, 991, QStringLiteral("walk-classic")), north3);
    expectWorldOnScreen(QStringLiteral("walk-classic.png"));

    pOptions->setControlScheme(3);
    EXPECT_EQ(walkByClick(1000, 988, QStringLiteral("walk-smart")), north3);
    expectWorldOnScreen(QStringLiteral("walk-smart.png"));
}

// Starts where the corridor walk above ends.
TEST_F(EndToEnd, AClickIntoTheClosedRoomSendsNothing)
{
    const int first = gameEvents(QStringLiteral("movement")).size();
    clickField(1005, 990);
    // A turn afterwards as a fence: the next request the stand-in sees.
    QTest::keyPress(&window(), Qt::Key_Control);
    QTest::keyClick(&window(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyRelease(&window(), Qt::Key_Control);
    ASSERT_TRUE(waitFor([&] { return !movementsFrom(first).isEmpty(); })) << failure(QStringLiteral("closedroom"));
    EXPECT_EQ(movementsFrom(first).first().value(QLatin1String("request")).toString(), QStringLiteral("RotateWest"));
}

TEST_F(EndToEnd, TheNpcLinksItsKeywordsAndAnIgnoredPlayersAnswerShowsNowhere)
{
    const QString localChat = qtTrId("chat_channel_name_local_chat");
    ASSERT_TRUE(showChatTab(localChat)) << failure(QStringLiteral("localchat"));
    sayInChat(QStringLiteral("hi"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("hi")); })) << failure(QStringLiteral("hi"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("mode")).toInt(), 1) << "not said";

    // The NPC's greeting links its keywords; a click on one sends it.
    const QString npcs = qtTrId("chat_channel_name_npcs");
    ASSERT_TRUE(waitFor([&] { return chatTab(npcs) != nullptr; })) << failure(QStringLiteral("npctab"));
    ASSERT_TRUE(showChatTab(npcs));
    QQuickItem* pGreeting = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pGreeting = shownChatLine(QStringLiteral("Welcome, "))) != nullptr; }))
        << failure(QStringLiteral("npcgreeting"));
    const std::optional<QPointF> link = linkPoint(*pGreeting, QStringLiteral("job"));
    ASSERT_TRUE(link.has_value()) << "no keyword link in " << pGreeting->property("text").toString().toStdString();
    const int talks = chatRequests(QStringLiteral("Talk")).size();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pGreeting->mapToScene(*link).toPoint());
    ASSERT_TRUE(waitFor([&] { return chatRequests(QStringLiteral("Talk")).size() > talks; }))
        << failure(QStringLiteral("keyword"));
    const QJsonObject keyword = chatRequests(QStringLiteral("Talk")).last();
    EXPECT_EQ(keyword.value(QLatin1String("text")).toString(), QStringLiteral("job"));
    EXPECT_EQ(keyword.value(QLatin1String("mode")).toInt(), 12) << "not to the NPC";
    EXPECT_TRUE(waitFor([] { return shownChatLine(QStringLiteral("I keep the ")) != nullptr; }))
        << failure(QStringLiteral("npcanswer"));

    // The second player's first private message opened a tab of its name.
    const QString sender = QStringLiteral("Party Lumen");
    ASSERT_TRUE(showChatTab(sender)) << failure(QStringLiteral("privatetab"));
    QQuickItem* pPrivate = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pPrivate = shownChatLine(QStringLiteral("welcome to Standin"))) != nullptr; }))
        << failure(QStringLiteral("privategreeting"));

    // Ignored from the menu of its line, its answer to the next private
    // message shows in no tab; a line said afterwards fences the answer in.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pPrivate->mapToScene(QPointF(pPrivate->width() / 4, pPrivate->height() / 2)).toPoint());
    const QString ignore = qtTrId("context_ignore").arg(sender);
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(ignore); })) << failure(QStringLiteral("ignoremenu"));
    const QString ignoring = qtTrId("ignoring_player_log_message").arg(sender);
    ASSERT_TRUE(waitFor([&] { return !tabsShowing(ignoring).isEmpty(); })) << failure(QStringLiteral("ignoring"));
    ASSERT_TRUE(showChatTab(sender));
    sayInChat(QStringLiteral("are you there"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("are you there")); }))
        << failure(QStringLiteral("toignored"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("receiver")).toString(), sender);
    ASSERT_TRUE(showChatTab(localChat));
    sayInChat(QStringLiteral("anyone else"));
    ASSERT_TRUE(waitFor([] { return shownChatLine(QStringLiteral("anyone else")) != nullptr; }))
        << failure(QStringLiteral("fence"));
    EXPECT_EQ(tabsShowing(QStringLiteral("You wrote: are you there")), QStringList())
        << failure(QStringLiteral("ignored"));
    EXPECT_FALSE(tabsShowing(QStringLiteral("You wrote: just us")).isEmpty()) << "the earlier answer went too";
    ASSERT_TRUE(showChatTab(npcs));
    saveScreenshot(QStringLiteral("chat.png"));
}

TEST_F(EndToEnd, AMarkerMadeWithTheMinimapsMenuAndDialogIsInTheMarkersFile)
{
    ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState() << ": " << failure(QStringLiteral("marker"));
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    QQuickItem* pMinimap = findVisibleItem(root(), QStringLiteral("minimap"));
    ASSERT_TRUE(own.has_value() && pMinimap != nullptr) << failure(QStringLiteral("marker"));
    // A field beside the crosshair.
    constexpr int dx = 5;
    constexpr int dy = 3;
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, minimapPoint(*pMinimap, dx, dy).toPoint());
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_create_mark")); }))
        << failure(QStringLiteral("minimapmenu"));
    QQuickItem* pDescription = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pDescription = findVisibleItem(root(), QStringLiteral("descriptionInput"))); }))
        << failure(QStringLiteral("markerdialog"));
    orvan::endtoend::typeInto(*pDescription, markerDescription);
    QQuickItem* pSymbol = findVisibleItem(root(), QStringLiteral("symbol3"));
    ASSERT_NE(pSymbol, nullptr) << failure(QStringLiteral("markersymbol"));
    orvan::endtoend::clickItem(*pSymbol);
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("confirmButton")));

    const orvan::worldmap::TWorldMapCoordinate field(own->m_Position.getX() + dx, own->m_Position.getY() + dy,
                                                     own->m_Position.getZ());
    std::vector<orvan::protobuf::minimap::MinimapMarker> markers;
    const bool written = waitFor([&] {
        markers = markersInFile();
        return std::any_of(markers.begin(), markers.end(), [&](const auto& marker) {
            return QString::fromStdString(marker.description()) == markerDescription && marker.symbol_id() == 3 &&
                   static_cast<int>(marker.position().x()) == field.getX() &&
                   static_cast<int>(marker.position().y()) == field.getY() &&
                   static_cast<int>(marker.position().z()) == field.getZ();
        });
    });
    std::string found;
    for (const auto& marker : markers)
        found += " \"" + marker.description() + "\" at (" + std::to_string(marker.position().x()) + ", " +
                 std::to_string(marker.position().y()) + ", " + std::to_string(marker.position().z()) + "), symbol " +
                 std::to_string(marker.symbol_id()) + ";";
    EXPECT_TRUE(written) << "the markers file holds" << found << " " << failure(QStringLiteral("markersfile"));
    EXPECT_TRUE(waitFor([] { return markerOnMinimap(markerDescription) != nullptr; }))
        << failure(QStringLiteral("markershown"));
}

// The stand-in's world entry triggers the ambience stream, whose loop plays
// at once, and a music template, whose first track waits a random 10 to 120
// seconds after the title by the client's design: from the title's fade-out
// (two seconds) and a second of slack after the entry on, the mix holds the
// loop's tone, as soon as the client has loaded the loop.
// The name the generated map data gives area 1, the player's area that the
// stand-in sends at world entry.
const QString playerAreaName = QStringLiteral("Oakford Vale");

// The field in the middle of the cyclopedia map's renderer; empty without
// one.
std::optional<orvan::worldmap::TWorldMapCoordinate> cyclopediaMapCentre()
{
    QQuickItem* pRenderer = findVisibleItem(root(), QStringLiteral("minimapRenderer"));
    auto* pCamera = pRenderer != nullptr ? qobject_cast<orvan::qmlcomponents::TWorldMapCameraQmlType*>(
                                               pRenderer->property("camera").value<QObject*>())
                                         : nullptr;
    if (pCamera == nullptr)
        return std::nullopt;
    const std::unique_ptr<orvan::qmlcomponents::TWorldMapCoordinateQmlType> pField(pCamera->coordinateAtPoint(
        QPoint(static_cast<int>(pRenderer->width() / 2), static_cast<int>(pRenderer->height() / 2))));
    if (!pField)
        return std::nullopt;
    return orvan::worldmap::TWorldMapCoordinate(pField->x(), pField->y(), pField->z());
}

TEST_F(EndToEnd, TheCyclopediaMapFromTheMinimapCentresOnThePlayerAndNamesItsArea)
{
    ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState() << ": " << failure(QStringLiteral("cyclopedia"));
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    QQuickItem* pButton = findVisibleItem(root(), QStringLiteral("cyclopediaMapButton"));
    ASSERT_TRUE(own.has_value() && pButton != nullptr) << failure(QStringLiteral("cyclopediabutton"));
    orvan::endtoend::clickItem(*pButton);

    std::optional<orvan::worldmap::TWorldMapCoordinate> centre;
    QQuickItem* pArea = nullptr;
    const bool shown = waitFor([&] {
        centre = cyclopediaMapCentre();
        pArea = findVisibleItem(root(), QStringLiteral("playerAreaName"));
        return findVisibleItem(root(), QStringLiteral("cyclopediaDialog")) != nullptr &&
               findVisibleItem(root(), QStringLiteral("cyclopediaMapPage")) != nullptr && pArea != nullptr &&
               pArea->property("text").toString() == playerAreaName && centre == own->m_Position;
    });
    const auto field = [](const std::optional<orvan::worldmap::TWorldMapCoordinate>& coordinate) {
        return coordinate ? QStringLiteral("(%1, %2, %3)")
                                .arg(coordinate->getX())
                                .arg(coordinate->getY())
                                .arg(coordinate->getZ())
                                .toStdString()
                          : std::string("nothing");
    };
    EXPECT_TRUE(shown) << "the map centres on " << field(centre) << ", the player stands on " << field(own->m_Position)
                       << "; the area shown: \""
                       << (pArea != nullptr ? pArea->property("text").toString().toStdString() : std::string())
                       << "\": " << failure(QStringLiteral("cyclopediamap"));
    QTest::mouseMove(&window(), QPoint(1, 1));
    saveScreenshot(QStringLiteral("cyclopediamap.png"));

    QQuickItem* pDialog = findVisibleItem(root(), QStringLiteral("cyclopediaDialog"));
    ASSERT_NE(pDialog, nullptr);
    orvan::endtoend::clickItem(*findVisibleItem(pDialog, QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("cyclopediaDialog")) == nullptr; }))
        << failure(QStringLiteral("cyclopediaclosed"));
}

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

// Opens the button's menu with a right click and chooses "Assign <kind>".
void assignWithTheButtonsMenu(uint bar, uint button, const char* kind)
{
    QQuickItem* pSlot = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pSlot = actionButtonSlot(bar, button)) != nullptr; }))
        << failure(QStringLiteral("actionbar"));
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint());
    const QString entry = qtTrId("actionbar_contextmenu_assign").arg(qtTrId(kind));
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(entry); })) << failure(QStringLiteral("actionbarmenu"));
}

// The rows of the spell dialog's list, top first.
QList<QQuickItem*> spellRows(QQuickItem& list)
{
    auto* pContent = list.property("contentItem").value<QQuickItem*>();
    QList<QQuickItem*> rows;
    if (pContent == nullptr)
        return rows;
    for (QQuickItem* pRow : pContent->childItems()) {
        if (pRow->isVisible() && pRow->height() > 0)
            rows << pRow;
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem* pOne, QQuickItem* pOther) { return pOne->y() < pOther->y(); });
    return rows;
}

TEST_F(EndToEnd, ASpellAssignedToTheFirstButtonIsCastByItsHotkey)
{
    ASSERT_NO_FATAL_FAILURE(assignWithTheButtonsMenu(1, 1, "actionbar_contextmenu_spell"));

    // The demo character knows no spell: the list shows every spell once the
    // filter is off. The first that takes no parameters is chosen.
    QQuickItem* pList = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pList = findVisibleItem(root(), QStringLiteral("spellList"))) != nullptr; }))
        << failure(QStringLiteral("spelldialog"));
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("showOnlyKnownSpells")));
    ASSERT_TRUE(waitFor([&] { return !spellRows(*pList).isEmpty(); })) << failure(QStringLiteral("spelllist"));
    QString words;
    for (QQuickItem* pRow : spellRows(*pList)) {
        if (pRow->y() + pRow->height() > pList->property("contentY").toReal() + pList->height())
            break;
        orvan::endtoend::clickItem(*pRow);
        QQuickItem* pFormula = findVisibleItem(root(), QStringLiteral("selectedSpellFormula"));
        if (waitFor([&] { return pFormula != nullptr && !pFormula->property("text").toString().isEmpty(); }) &&
            findVisibleItem(root(), QStringLiteral("parameterField")) == nullptr) {
            words = pFormula->property("text").toString();
            break;
        }
    }
    ASSERT_FALSE(words.isEmpty()) << failure(QStringLiteral("spellchosen"));
    orvan::endtoend::clickItem(*findVisibleItem(pList->parentItem()->parentItem(), QStringLiteral("okButton")));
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
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("inventorySlot3")));
    ASSERT_TRUE(waitFor([&] { return containerSlotObject(backpackName, QStringLiteral("1")) != nullptr; }))
        << failure(QStringLiteral("runebackpack"));
    ASSERT_NO_FATAL_FAILURE(assignWithTheButtonsMenu(1, 2, "actionbar_contextmenu_object"));

    // The crosshair takes the rune; the dialog comes back with it.
    orvan::endtoend::clickItem(*containerSlotObject(backpackName, QStringLiteral("1"))->parentItem());
    QQuickItem* pDialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pDialog = findVisibleItem(root(), QStringLiteral("selectObjectButton"));
        while (pDialog != nullptr && findVisibleItem(pDialog, QStringLiteral("okButton")) == nullptr)
            pDialog = pDialog->parentItem();
        return pDialog != nullptr;
    })) << failure(QStringLiteral("runedialog"));
    orvan::endtoend::clickItem(*findVisibleItem(pDialog, QStringLiteral("okButton")));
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
    orvan::endtoend::clickItem(*findVisibleItem(pBackpack, QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([&] { return containerWindow(backpackName) == nullptr; }))
        << failure(QStringLiteral("runebackpackclosed"));
}

// The wall-clock milliseconds of the transcript's event. The transcript's
// clock started a moment before the stand-in announced itself, when it
// recorded its start.
qint64 wallClockTimeOf(const QJsonObject& event)
{
    const double started = transcript().first().toObject().value(QLatin1String("time")).toDouble();
    return orvan::endtoend::standinAnnouncedAt() +
           qRound64((event.value(QLatin1String("time")).toDouble() - started) * 1000);
}

TEST_F(EndToEnd, TheMixHoldsTheAmbienceOfTheWorldEntry)
{
    ASSERT_GT(toneFrequency(worldEntryAmbienceTone), 0.0);
    const QList<QJsonObject> entries = gameEvents(QStringLiteral("world_entered"));
    ASSERT_FALSE(entries.isEmpty());
    const qint64 entered = wallClockTimeOf(entries.first());
    std::vector<double> samples;
    EXPECT_TRUE(waitFor([&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        samples = capturedSamples(std::max(entered + 3000, now - 500), now);
        return dominates(samples, worldEntryAmbienceTone, titleTone);
    })) << toneLevels(samples);
}

TEST_F(EndToEnd, TheMixHoldsTheMusicTheStandInTriggersAtWorldEntry)
{
    const double frequency = toneFrequency(worldEntryMusicTone);
    ASSERT_GT(frequency, 0.0);
    const QList<QJsonObject> sent = gameEvents(QStringLiteral("sound_triggers_sent"));
    ASSERT_FALSE(sent.isEmpty());
    const QJsonObject musicTrigger{{QStringLiteral("kind"), 1}, {QStringLiteral("id"), 1}};
    ASSERT_TRUE(sent.first().value(QLatin1String("triggers")).toArray().contains(musicTrigger));

    // The trigger fades the title music out (it may end sooner on its own);
    // the first track then waits its pause, the least of its range in this
    // run (endtoend_main.cpp), counted in whole seconds. It starts within a
    // second of that.
    const orvan::sound::TSoundSettingsRecord settings;
    const qint64 trigger = wallClockTimeOf(sent.first());
    const qint64 pause = qint64{settings.musicRandomDelayFirstTrackSeconds.minimum} * 1000;
    const qint64 earliest = trigger + pause - 1000;
    const qint64 latest = trigger + settings.musicFadeDuration + pause + 1000;
    constexpr qint64 window = 500;
    ASSERT_TRUE(waitFor([&] {
        return capturedSamples(latest, latest + window).size() >= orvan::endtoend::soundCaptureRate * window / 1000;
    })) << "the capture does not reach the music's latest start";

    // The music's tone in the quiet after the title music, in half seconds:
    // the loops and clicks leave a little of it in any mix.
    std::vector<double> quiet;
    for (qint64 from = trigger + settings.musicFadeDuration + window; from + window <= earliest - window;
         from += window)
        quiet.push_back(toneLevel(capturedSamples(from, from + window), frequency));
    ASSERT_FALSE(quiet.empty());
    std::nth_element(quiet.begin(), quiet.begin() + quiet.size() / 2, quiet.end());
    const double quietLevel = quiet[quiet.size() / 2];
    // The music plays where its tone is a hundred times the quiet's and ten
    // times the title music's, its neighbour.
    std::optional<qint64> start;
    for (qint64 from = earliest - 2 * window; from <= latest && !start; from += window / 2) {
        const std::vector<double> samples = capturedSamples(from, from + window);
        if (toneLevel(samples, frequency) > 100 * quietLevel && dominates(samples, worldEntryMusicTone, titleTone))
            start = from;
    }
    ASSERT_TRUE(start.has_value()) << "no music from " << earliest - trigger << " to " << latest - trigger
                                   << " ms after its trigger; quiet level " << quietLevel;
    EXPECT_GE(*start + window, earliest) << "the music began " << *start - trigger << " ms after its trigger";
}

TEST_F(EndToEnd, ALostConnectionShowsTheStartScreenWithItsMessageThenOkShowsTheList)
{
    ASSERT_EQ(::kill(static_cast<pid_t>(orvan::endtoend::standin().processId()), SIGUSR1), 0);
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("sessions_dropped")).isEmpty(); }))
        << "the stand-in did not drop the session";

    const QString caption = qtTrId("connection_lost_caption");
    const QString messageStart = qtTrId("connection_lost_with_reason").section(QStringLiteral("%1"), 0, 0);
    const auto connectionLost = [&](const TShownMessageDialog& dialog) {
        return dialog.caption == caption && dialog.message.startsWith(messageStart);
    };
    ASSERT_TRUE(waitFor([&] { return startScreenShown() && messageDialog(connectionLost).has_value(); }))
        << failure(QStringLiteral("connectionlost"));
    saveScreenshot(QStringLiteral("connectionlost.png"));
    expectReadable(QStringLiteral("connectionlost"));

    const std::optional<TShownMessageDialog> dialog = messageDialog(connectionLost);
    QQuickItem* pOk = orvan::endtoend::dialogButton(*dialog, qtTrId("ok"));
    ASSERT_NE(pOk, nullptr) << describeScreen(window()).toStdString();
    orvan::endtoend::clickItem(*pOk);
    ASSERT_TRUE(waitFor([&] { return !messageDialog(connectionLost) && characterListShown(3); }))
        << failure(QStringLiteral("listafterconnectionlost"));
}

TEST_F(EndToEnd, ReturnOnAnotherSelectedCharacterEntersAgain)
{
    QQuickItem* pRow = characterRow(secondCharacter);
    ASSERT_NE(pRow, nullptr) << failure(QStringLiteral("secondchoice"));
    orvan::endtoend::clickItem(*pRow);
    QTest::keyClick(&window(), Qt::Key_Return);

    expectInGameAs(secondCharacter, 2, QStringLiteral("secondentry"));
    saveScreenshot(QStringLiteral("gamescreen-again.png"));
}

TEST_F(EndToEnd, TheOpenChannelsAreRequestedAgainAtTheNextLogin)
{
    // The guild channel was open when the connection was lost.
    ASSERT_TRUE(waitFor([] { return chatRequests(QStringLiteral("JoinChannel")).size() == 2; }))
        << failure(QStringLiteral("channelsagain"));
    EXPECT_EQ(chatRequests(QStringLiteral("JoinChannel")).last().value(QLatin1String("channel")),
              chatRequests(QStringLiteral("JoinChannel")).first().value(QLatin1String("channel")));
}

TEST_F(EndToEnd, TheAssignedRunesInformationIsAskedForAfterTheNextLogin)
{
    // The new session knows no object's name yet; the rune on bar 1 asks.
    const auto askedAfterTheLastEntry = [] {
        bool entered = false;
        bool asked = false;
        for (const QJsonValue& value : transcript()) {
            const QJsonObject event = value.toObject();
            if (event.value(QLatin1String("service")).toString() != QLatin1String("game"))
                continue;
            const QString kind = event.value(QLatin1String("kind")).toString();
            if (kind == QLatin1String("world_entered")) {
                entered = true;
                asked = false;
            } else if (entered && kind == QLatin1String("request") &&
                       event.value(QLatin1String("name")).toString() == QLatin1String("GetObjectInfo")) {
                asked = true;
            }
        }
        return asked;
    };
    ASSERT_GE(charactersThatEnteredTheWorld().size(), 2);
    EXPECT_TRUE(waitFor(askedAfterTheLastEntry)) << failure(QStringLiteral("objectinfoagain"));
}

// The file dialog on screen, or null.
QFileDialog* shownFileDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pDialog = qobject_cast<QFileDialog*>(pWidget); pDialog && pDialog->isVisible())
            return pDialog;
    }
    return nullptr;
}

// Enters the path into the file dialog's name field at once, as pasted, and
// presses Return. Typed key by key into a field without the keyboard focus
// (the test's keys reach it without it), the dialog would keep every folder
// the path passes ("/", "/tmp", ...) selected and choose the first of them;
// a person's focused field lets go of them as the path grows. Then the
// client's window takes the keys again.
void chooseFileInDialog(QFileDialog& dialog, const QString& path)
{
    auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pName, nullptr) << "the file dialog has no name field";
    pName->setText(path);
    if (QCompleter* pCompleter = pName->completer(); pCompleter != nullptr && pCompleter->popup()->isVisible())
        pCompleter->popup()->hide();
    QTest::keyClick(pName, Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }))
        << "the file dialog stayed open with \"" << pName->text().toStdString() << "\" entered, choosing \""
        << dialog.selectedFiles().join(QStringLiteral("\", \"")).toStdString() << "\"";
    window().requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&window(), stepTimeoutMilliseconds));
}

// The options a backup archive holds, restored into a folder of their own.
QJsonObject optionsInBackup(const QString& archive)
{
    QTemporaryDir folder;
    const QDir userFolder(folder.path());
    orvan::config::TConfigBackupReader(archive, {QStringLiteral("conf"), QStringLiteral("characterdata")})
        .restore(userFolder, userFolder);
    QFile file(userFolder.filePath(QStringLiteral("conf/clientoptions.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("options")).toObject();
}

// The options the client stored last.
QJsonObject storedOptions()
{
    QFile file(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/conf/clientoptions.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("options")).toObject();
}

TEST_F(EndToEnd, CtrlKOpensTheOptionsWhoseOkStoresWhatTheReopenedDialogShows)
{
    const auto dialogShown = [] { return findVisibleItem(root(), QStringLiteral("optionsMenuDialog")) != nullptr; };
    const auto pageShown = [] {
        QQuickItem* pLoader = findVisibleItem(root(), QStringLiteral("pageLoader"));
        return pLoader != nullptr && pLoader->property("item").value<QQuickItem*>() != nullptr;
    };
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitFor(dialogShown)) << failure(QStringLiteral("optionsopen"));
    // Ctrl+K opens the hotkeys.
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("hotkeyRows")) != nullptr; }))
        << failure(QStringLiteral("optionshotkeys"));
    saveScreenshot(QStringLiteral("optionshotkeys.png"));

    // With the advanced options every category shows its page.
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("advancedOptions")));
    for (int category = 2; category <= 20; ++category) {
        QQuickItem* pEntry = findVisibleItem(root(), QStringLiteral("category%1").arg(category));
        if (pEntry == nullptr)
            continue;
        orvan::endtoend::clickItem(*pEntry);
        EXPECT_TRUE(waitFor(pageShown)) << category;
    }
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("category8")));
    QQuickItem* pLevels = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"))); }));
    const bool levels = pLevels->property("checked").toBool();
    orvan::endtoend::clickItem(*pLevels);
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("okButton")));
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); })) << failure(QStringLiteral("optionsok"));

    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitFor(dialogShown)) << failure(QStringLiteral("optionsreopen"));
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("category8")));
    ASSERT_TRUE(waitFor([&] { return (pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"))); }));
    EXPECT_EQ(pLevels->property("checked").toBool(), !levels);
    // The export's file dialog starts in the documents folder (the home
    // folder without one); cancelled, it writes nothing.
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("category15")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("help_about")) != nullptr; }))
        << failure(QStringLiteral("optionshelp"));
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("exportSettings")));
    QFileDialog* pFileDialog = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pFileDialog = shownFileDialog()) != nullptr; }))
        << failure(QStringLiteral("optionsfiledialog"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(pFileDialog->directory().absolutePath().toStdString(),
              QDir(QDir(documents).exists() ? documents : QDir::homePath()).absolutePath().toStdString());
    pFileDialog->reject();
    ASSERT_TRUE(waitFor([&] { return !pFileDialog->isVisible(); }));
    EXPECT_FALSE(QFile::exists(pFileDialog->directory().filePath(QStringLiteral("orvan-settings.zip"))));

    const auto captioned = [](const char* id) {
        return [caption = qtTrId(id)](const TShownMessageDialog& dialog) { return dialog.caption == caption; };
    };
    const auto pressFirstButton = [](const TShownMessageDialog& dialog) {
        ASSERT_FALSE(dialog.buttonLabels.isEmpty());
        orvan::endtoend::clickItem(*orvan::endtoend::dialogButton(dialog, dialog.buttonLabels.first()));
    };
    const auto reopenOnPage = [&](const char* category) {
        if (!dialogShown())
            QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
        ASSERT_TRUE(waitFor(dialogShown)) << failure(QStringLiteral("optionsreopened"));
        orvan::endtoend::clickItem(*findVisibleItem(root(), QLatin1String(category)));
    };

    // Exported to a file whose path is typed into the dialog, the backup
    // holds the stored options without the remembered login address.
    const QString loginAddress = QStringLiteral("loginEmailAddress");
    EXPECT_EQ(storedOptions().value(loginAddress).toString(), TStandinProcess::demoEMail());
    const QString backup = orvan::endtoend::artefactFolder().filePath(QStringLiteral("settings-backup.zip"));
    QFile::remove(backup);
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("exportSettings")));
    ASSERT_TRUE(waitFor([&] { return (pFileDialog = shownFileDialog()) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(chooseFileInDialog(*pFileDialog, backup));
    const auto exported = captioned("optionsmenu_file_export_success_caption");
    ASSERT_TRUE(waitFor([&] { return messageDialog(exported).has_value(); }))
        << failure(QStringLiteral("optionsexport"));
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(orvan::config::TConfigBackupReader(backup, {QStringLiteral("conf"), QStringLiteral("characterdata")})
                    .entryNames()
                    .contains(QStringLiteral("conf/clientoptions.json")));
    const QJsonObject backedUp = optionsInBackup(backup);
    EXPECT_EQ(backedUp.value(QLatin1String("consoleShowLevels")), QJsonValue(!levels));
    EXPECT_TRUE(backedUp.contains(loginAddress));
    EXPECT_EQ(backedUp.value(loginAddress), QJsonValue(QString()));
    pressFirstButton(*messageDialog(exported));
    ASSERT_TRUE(waitFor([&] { return !messageDialog(exported).has_value(); }));

    // The option changed and applied; the import, confirmed, brings the
    // backup's value back.
    const auto levelsShown = [] {
        return application().clientOptions()->getBoolOption(orvan::config::EClientOption::consoleShowLevels);
    };
    const auto setLevels = [&](bool shown) {
        reopenOnPage("category8");
        ASSERT_TRUE(waitFor([&] { return (pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"))); }));
        if (pLevels->property("checked").toBool() != shown)
            orvan::endtoend::clickItem(*pLevels);
        orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("applyButton")));
        ASSERT_TRUE(waitFor([&] { return levelsShown() == shown; })) << failure(QStringLiteral("optionsapplied"));
    };
    ASSERT_NO_FATAL_FAILURE(setLevels(levels));
    reopenOnPage("category15");
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("importSettings")));
    ASSERT_TRUE(waitFor([&] { return (pFileDialog = shownFileDialog()) != nullptr; }))
        << failure(QStringLiteral("optionsimportdialog"));
    ASSERT_NO_FATAL_FAILURE(chooseFileInDialog(*pFileDialog, backup));
    const auto confirmation = captioned("optionsmenu_confirm_options_import_caption");
    ASSERT_TRUE(waitFor([&] {
        const std::optional<TShownMessageDialog> shown = messageDialog(confirmation);
        return shown.has_value() && orvan::endtoend::dialogButtonsPlaced(*shown);
    })) << failure(QStringLiteral("optionsimportconfirmation"));
    QQuickItem* pConfirm = orvan::endtoend::dialogButton(*messageDialog(confirmation), qtTrId("ok"));
    ASSERT_NE(pConfirm, nullptr) << describeScreen(window()).toStdString();
    orvan::endtoend::clickItem(*pConfirm);
    const auto imported = captioned("optionsmenu_file_import_success_caption");
    ASSERT_TRUE(waitFor([&] { return messageDialog(imported).has_value(); }))
        << failure(QStringLiteral("optionsimport"));
    pressFirstButton(*messageDialog(imported));
    ASSERT_TRUE(waitFor([&] { return !messageDialog(imported).has_value(); }));
    reopenOnPage("category8");
    ASSERT_TRUE(waitFor([&] {
        pLevels = findVisibleItem(root(), QStringLiteral("option_showLevels"));
        return pLevels != nullptr && pLevels->property("checked").toBool() == !levels;
    })) << failure(QStringLiteral("optionsimported"));
    EXPECT_EQ(levelsShown(), !levels);
    saveScreenshot(QStringLiteral("options.png"));

    // Back as it was.
    ASSERT_NO_FATAL_FAILURE(setLevels(levels));
    orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("okButton")));
    ASSERT_TRUE(waitFor([&] { return !dialogShown(); })) << failure(QStringLiteral("optionsclosed"));
}

TEST_F(EndToEnd, TheMarkerIsStillOnTheMinimapOfTheSecondCharacter)
{
    // The zoom is the character's own: zoomed in as for the first.
    for (int click = 0; click < 2; ++click)
        orvan::endtoend::clickItem(*findVisibleItem(root(), QStringLiteral("zoomInButton")));
    ASSERT_TRUE(waitFor([] { return markerOnMinimap(markerDescription) != nullptr; }))
        << failure(QStringLiteral("markeragain"));
    QTest::mouseMove(&window(), QPoint(1, 1));
    saveScreenshot(QStringLiteral("minimap.png"));
}

TEST_F(EndToEnd, TheCrashHandlersSessionCompanionReadsWithTheClientsReaders)
{
    const QDir folder(orvan::endtoend::artefactFolder().filePath(QStringLiteral("crash")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(::shared::TCrashHandler::instance().writeDumpCompanionFiles(folder.path(), QStringLiteral("endtoend")));
    EXPECT_TRUE(folder.exists(QStringLiteral("endtoend.dmp.json")));
    QFile file(folder.filePath(QStringLiteral("endtoend.dmp.session")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << folder.entryList().join(QLatin1Char(' ')).toStdString();

    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(file.readAll());
    ASSERT_TRUE(pBuffer->open(QIODevice::ReadOnly));
    namespace sd = orvan::sessiondump;
    namespace pp = orvan::protobuf::protocol;
    const auto pBytes = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    const auto pFactory = std::make_shared<sd::TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(pBytes);
    std::vector<quint64> times;
    std::vector<pp::GameserverMessage> recorded;
    sd::TSessiondumpProcessor processor(
        pReader, pFactory->createPacketProcessor(
                     pReader->getPacketReader(),
                     std::make_shared<sd::TLightweightSessiondumpMessageProcessor>(
                         pReader->getMessageReader(),
                         [&](const sd::TSessiondumpPacketInfo& packet, const sd::TSessiondumpMessageInfo&,
                             const std::function<QByteArray()>& raw) {
                             times.push_back(packet.timestamp);
                             const QByteArray bytes = raw();
                             recorded.emplace_back();
                             EXPECT_TRUE(recorded.back().ParseFromArray(bytes.constData(), bytes.size()));
                         })));
    processor.initialize();
    const sd::TSessiondumpMetadata metadata = processor.getMetadata();
    EXPECT_EQ(metadata.characterName, secondCharacter);
    EXPECT_EQ(metadata.worldName, TStandinProcess::demoWorld());
    while (processor.hasNextPacket())
        processor.processNextPacket();
    ASSERT_FALSE(times.empty()) << "no packet in the session companion";
    EXPECT_EQ(times.front(), 0u);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    for (const pp::GameserverMessage& message : recorded) {
        if (message.type() == pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION) {
            EXPECT_TRUE(
                message.GetExtension(pp::gameserver_message_ready_for_secondary_connection).secondary_token().empty());
        }
    }
}

TEST_F(EndToEnd, ClosingTheWindowAndPressingEEndsTheClient)
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(askToCloseTheWindow(QStringLiteral("exitconfirmation")).has_value());
    ASSERT_TRUE(clientWindow.isVisible()) << "the window closed without asking";
    saveScreenshot(QStringLiteral("exitconfirmation.png"));
    expectReadable(QStringLiteral("exitconfirmation"));

    QTest::keyClick(&clientWindow, Qt::Key_E);
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("exit"));
    EXPECT_EQ(readyToClose.count(), 1);

    // The fields the characters saw are in the minimap's tile pictures, both
    // of each tile, written before the client ended.
    const QDir minimap(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/minimap")));
    const QStringList colors = minimap.entryList({QStringLiteral("Minimap_Color_*_7.png")}, QDir::Files);
    EXPECT_FALSE(colors.isEmpty()) << minimap.path().toStdString();
    for (const QString& name : colors) {
        QString waypoint = name;
        waypoint.replace(QStringLiteral("Color"), QStringLiteral("WaypointCost"));
        EXPECT_TRUE(minimap.exists(waypoint)) << name.toStdString();
    }
}

// ---- The tutorial -----------------------------------------------------------
// The tutorial account's only character plays the tutorial first: its steps
// run in the test "endtoend_tutorial", in a client of their own.

const QString tutorialEMail = QStringLiteral("tutorial@standin.invalid");
const QString tutorialPassword = QStringLiteral("tutorial-password");
const QString tutorialCharacter = QStringLiteral("Dara Fennick");

// The first hint of the kind in the generated tutorial's hints after the
// replay time (milliseconds): its time and the hint; -1 without one.
std::pair<qint64, QJsonObject> firstTutorialHint(const QString& type, qint64 after = -1)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sessiondumps/tutorial-hints.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {-1, {}};
    const QJsonObject actions =
        QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("actions")).toObject();
    std::pair<qint64, QJsonObject> first{-1, {}};
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        const qint64 time = it.key().toLongLong();
        for (const QJsonValue& hint : it.value().toArray()) {
            if (hint.toObject().value(QLatin1String("type")).toString() == type && time > after &&
                (first.first < 0 || time < first.first))
                first = {time, hint.toObject()};
        }
    }
    return first;
}

// The replay's time of the tutorial session now showing, or -1.
qint64 tutorialReplayTime()
{
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    const auto pSession = std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSession>(
        pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr);
    return pSession && pSession->progressClockService() ? pSession->progressClockService()->getProgress() : -1;
}

QList<QJsonObject> tutorialProgressReports()
{
    QList<QJsonObject> reports;
    for (const QJsonValue& value : transcript()) {
        const QJsonObject event = value.toObject();
        if (event.value(QLatin1String("kind")).toString() == QLatin1String("tutorial_progress"))
            reports << event;
    }
    return reports;
}

// The tutorial overlay's item whose bubble shows the text hint of the
// condition (its translated text), or null.
QQuickItem* tutorialTextHintShown(const QJsonObject& condition)
{
    const QString id = condition.value(QLatin1String("conditiondata"))
                           .toObject()
                           .value(QLatin1String("texthint"))
                           .toObject()
                           .value(QLatin1String("text"))
                           .toString();
    const QString text = qtTrId(id.toUtf8().constData());
    if (id.isEmpty() || text == id)
        return nullptr;
    for (QQuickItem* pItem : findItems(root(), QStringLiteral("tutorialOverlayItem"))) {
        if (pItem->property("htmlText").toString() == text &&
            findVisibleItem(pItem, QStringLiteral("tutorialTextBubble")) != nullptr)
            return pItem;
    }
    return nullptr;
}

// Whether the overlay item's blinking frame is on (its hint's border flag).
bool tutorialFrameShown(QQuickItem& item)
{
    QQuickItem* pFrame = findItems(&item, QStringLiteral("tutorialMarkerFrame"), false).value(0);
    return pFrame != nullptr && pFrame->isVisible();
}

class EndToEndTutorial : public EndToEnd
{};

TEST_F(EndToEndTutorial, TheTutorialAccountLogsInWithoutTheCharacterList)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("tutorial-startscreen"));
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("emailField")), tutorialEMail);
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("passwordField")), tutorialPassword);
    QTest::keyClick(&window(), Qt::Key_Return);

    bool listShown = false;
    ASSERT_TRUE(waitFor([&] {
        listShown = listShown || findVisibleItem(root(), QStringLiteral("characterTable")) != nullptr;
        return gameWindowState() == QLatin1String("INGAME") && tutorialReplayTime() >= 0;
    })) << failure(QStringLiteral("tutorial-entry"));
    EXPECT_FALSE(listShown) << "the character list showed";
    EXPECT_TRUE(waitFor([] { return window().title().endsWith(tutorialCharacter); }))
        << "title \"" << window().title().toStdString() << "\"";
}

TEST_F(EndToEndTutorial, TheReplayHoldsAtItsFirstConditionUntilAClickFulfilsIt)
{
    const auto [conditionTime, condition] = firstTutorialHint(QStringLiteral("CONDITION"));
    ASSERT_GE(conditionTime, 0) << "no condition in the generated hints";
    ASSERT_EQ(condition.value(QLatin1String("conditiontype")).toString(), QStringLiteral("AUTOWALK"));

    // The marker's frame over the field, and the replay held at the
    // condition's time, however many frames the window draws.
    QQuickItem* pMarker = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pMarker = findVisibleItem(root(), QStringLiteral("tutorialMarker"));
        return pMarker != nullptr && tutorialReplayTime() >= conditionTime;
    })) << "replay at "
        << tutorialReplayTime() << " ms: " << failure(QStringLiteral("tutorial-marker"));
    // The overlay is on: the condition's text hint beside the field, framed
    // as the hint says.
    QQuickItem* pHint = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pHint = tutorialTextHintShown(condition)) != nullptr; }))
        << failure(QStringLiteral("tutorial-overlay"));
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("tutorialOverlay")), nullptr);
    const bool framed = condition.value(QLatin1String("conditiondata"))
                            .toObject()
                            .value(QLatin1String("texthint"))
                            .toObject()
                            .value(QLatin1String("border"))
                            .toBool(true);
    EXPECT_EQ(tutorialFrameShown(*pHint), framed);
    const qint64 heldAt = tutorialReplayTime();
    QSignalSpy frames(&window(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(waitFor([&] {
        window().update();
        return frames.count() >= 30;
    }));
    EXPECT_EQ(tutorialReplayTime(), heldAt) << "the replay went on past the condition";
    EXPECT_TRUE(tutorialProgressReports().isEmpty()) << "progress reported before the condition was fulfilled";
    saveScreenshot(QStringLiteral("tutorial.png"));

    // A click on the marked field walks there; the replay goes on to the
    // progress report after the condition.
    QTest::mouseMove(&window(), QPoint(1, 1));
    orvan::endtoend::clickItem(*pMarker);
    ASSERT_TRUE(waitFor([] { return !tutorialProgressReports().isEmpty(); }))
        << "replay at " << tutorialReplayTime() << " ms: " << failure(QStringLiteral("tutorial-progress"));
    EXPECT_GT(tutorialReplayTime(), heldAt);
    const QJsonObject progress = firstTutorialHint(QStringLiteral("TUTORIAL_PROGRESS"), conditionTime).second;
    const QJsonObject report = tutorialProgressReports().first().value(QLatin1String("body")).toObject();
    EXPECT_EQ(report.value(QLatin1String("progress")).toString(),
              progress.value(QLatin1String("tutorialprogress")).toString());
    EXPECT_EQ(report.value(QLatin1String("charactername")).toString(), tutorialCharacter);
    saveScreenshot(QStringLiteral("tutorial-progress.png"));

    // The replay goes on to the next condition's hint, framed.
    const auto [nextTime, next] = firstTutorialHint(QStringLiteral("CONDITION"), conditionTime);
    ASSERT_GT(nextTime, conditionTime) << "no second condition in the generated hints";
    QQuickItem* pNext = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pNext = tutorialTextHintShown(next);
        return pNext != nullptr && tutorialFrameShown(*pNext);
    })) << "replay at "
        << tutorialReplayTime() << " ms: " << failure(QStringLiteral("tutorial-next-hint"));
    EXPECT_GE(tutorialReplayTime(), nextTime);
    EXPECT_EQ(tutorialTextHintShown(condition), nullptr) << "the fulfilled condition's hint stayed";
    saveScreenshot(QStringLiteral("tutorial-next-hint.png"));
}

TEST_F(EndToEndTutorial, ClosingTheWindowOffersExitAndCancelAndExitEndsTheClient)
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    const std::optional<TShownMessageDialog> dialog = askToCloseTheWindow(QStringLiteral("tutorial-exitconfirmation"));
    ASSERT_TRUE(dialog.has_value());
    // Exit and cancel: no logout from a tutorial.
    EXPECT_EQ(dialog->buttonLabels.size(), 2) << dialog->buttonLabels.join(QStringLiteral(", ")).toStdString();
    saveScreenshot(QStringLiteral("tutorial-exitconfirmation.png"));
    orvan::endtoend::clickItem(*orvan::endtoend::dialogButton(*dialog, qtTrId("quit_game_exit_button")));
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("tutorial-exit"));
}

} // namespace
