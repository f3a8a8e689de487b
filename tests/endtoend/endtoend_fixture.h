// The fixture the end-to-end journeys share: the one client and stand-in
// that main builds, the steps' time-out, and what the steps read of the
// screen, the stand-in's transcript and the client's files. The journeys
// (journeys/, one file each) share the one client and run in the order of
// their file names; each starts where the one before left the screen.
#pragma once

#include "endtoend_environment.h"
#include "quickdriver.h"
#include "readability.h"

#include "client/gameapplication.h"
#include "client/gameclient.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "configbackup/configbackup.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamesession.h"
#include "gamesession/gameserversession.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "mapview/expectedprobes.h"
#include "minimap/minimapdiskio.h"
#include "playermovement/playermovementintenthandler.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "qmlcomponents/worldmapcoordinateqmltypes.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sound/soundconfiguration.h"
#include "support/standinprocess.h"
#include "support/visibletexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCompleter>
#include <QDateTime>
#include <QDesktopServices>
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

namespace orvan::endtoend::test {

using orvan::endtoend::application;
using orvan::endtoend::describeScreen;
using orvan::endtoend::findItems;
using orvan::endtoend::findVisibleItem;
using orvan::endtoend::shownMessageDialogs;
using orvan::endtoend::TShownMessageDialog;
using orvan::testsupport::TStandinProcess;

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
inline const QString wrongCredentialsText = QStringLiteral("Email address or password is not correct.");

inline const QString secondCharacter = QStringLiteral("Bryn Halloway");

QQuickWindow& window();

QQuickItem* root();

bool waitFor(const std::function<bool()>& condition);

// Presses and releases the key in one go, as a quick tap reaches the client.
// QTest's click runs the event loop between the two, which on a loaded
// machine lasts longer than the key delay: the client then saw a held key
// and walked on.
void tapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A Python script's run with its arguments, waited for while the client's
// event loop runs.
struct TPythonRun
{
    bool ok = false;
    QByteArray output;
    QByteArray errors;
};
TPythonRun runPython(const QString& script, const QStringList& arguments);

void saveScreenshot(const QString& fileName);

// The least contrast of a readable text (the accessibility guidelines' level
// for body text).
constexpr double minimumTextContrast = 4.5;

// The pages a person reads now: the shown dialogs, or the screen without one.
QList<QQuickItem*> pagesInFront();

// Every text in front can be read on a picture of the window.
void expectReadable(const QString& step);

// The list leaves the start screen's buttons beside it in view.
void expectListBesideTheStartScreenButtons();

// Runs the checks at the window's default size and at a large one, with a
// picture of each, and gives the window its size back.
void checkAtEachWindowSize(const QString& step, const std::function<void(const QString&)>& check);

// What the screen shows, and a picture of it, for a failed step.
std::string failure(const QString& step);

// The game takes keys only while the application is active, and under Xvfb,
// with no window manager, nothing gives the window activation back once it
// went: asked for again before keys are pressed into the game.
bool activateForKeys();

QString gameWindowState();

bool startScreenShown();

std::optional<TShownMessageDialog> messageDialog(const std::function<bool(const TShownMessageDialog&)>& matches);

// The row of the visible character list that shows the character.
QQuickItem* characterRow(const QString& name);

QStringList shownCharacters();

bool characterListShown(int count);

// The stand-in's transcript as it stands: it rewrites the file after each
// event.
QJsonArray transcript();

QList<QJsonObject> gameEvents(const QString& kind);

int enterWorldRequests();

QStringList charactersThatEnteredTheWorld();

// Waits for the game screen of the character and the server's side of it.
void expectInGameAs(const QString& character, int entries, const QString& step);

// ---- The world on screen --------------------------------------------------
using orvan::testsupport::TExpectedBlock;

using orvan::testsupport::TOwnCharacter;

// The stand-in's scenario and the character that enters first.
inline const orvan::testsupport::TStandinWorld standinWorld{QStringLiteral("hidden-wall"), 0};

// The own creature's field and facing as the stand-in last recorded them
// (0 north, 1 east, 2 south, 3 west); empty before its first movement.
std::optional<TOwnCharacter> ownCharacterInTranscript();

// The own creature as the client has it.
std::shared_ptr<orvan::creatures::TCreature> ownCreature();

// The live session's walking handler, whose signals are the steps the client
// sends; none outside a live session.
std::shared_ptr<orvan::input::TPlayerMovementIntentHandler> movementIntentHandler();

// The own creature stands where the stand-in last put it, its step drawn to
// the end, and the client's map camera has the view centred on its field
// again. Until then the map is still scrolling, and a click or a grab meets
// the fields a step off.
bool ownCreatureSettled();

std::string ownCreatureState();

// The map panel: the map container's parent.
QQuickItem* mapPane();

QQuickItem* worldMapItem();

// Light effects and smooth filtering off and the map at scale 1, as the
// expected-pixel helper draws it.
void setPlainMapAtScaleOne();

bool mapAtScaleOne();

// Grabs the window until the probe pixels of the world, with the own
// creature where the transcript puts it, show their colours; saves the last
// grab under the name and names every pixel that did not match. With a
// look, the own creature wears that outfit.
void expectWorldOnScreen(const QString& fileName, int look = 0);

// The transcript's movements from the index on.
QList<QJsonObject> movementsFrom(int first);

// The milliseconds the stand-in gives a step of the own creature between
// the fields: its own reckoning from the ground entered.
int standinStepDuration(const QJsonArray& from, const QJsonArray& to);

// Left-clicks the middle of a field of the own creature's floor, with the
// own creature and the view where the transcript puts them, at the point
// where the client's camera draws the field.
void clickField(int x, int y);
// The same with another button or with modifiers (Ctrl and a left click use
// what lies there in the default scheme).
void clickField(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

// The stand-in's record of the first path from the index on once it ended.
std::optional<QJsonObject> endedPath(int first);

// Clicks the field and waits until the stand-in walked the path there to
// its end; returns the path's steps (1 east, 3 north, counter-clockwise).
QJsonArray walkByClick(int x, int y, const QString& step);

// ---- The chat console -----------------------------------------------------
QList<QJsonObject> chatRequests(const QString& request);

// Types the line into the console's input and sends it with Return.
void sayInChat(const QString& line);

bool talked(const QString& text);

// The visible row of the open-channel dialog's list that shows the name.
QQuickItem* channelListRow(const QString& name);

// The tab of the console that shows the channel name, or null.
QQuickItem* chatTab(const QString& name);

// Shows the tab's channel in the primary output.
bool showChatTab(const QString& name);

// The line of the primary output whose text holds the text, or null.
QQuickItem* shownChatLine(const QString& text);

// A point of the line over the link whose target holds the text, in the
// line's coordinates; empty when the line shows no such link.
std::optional<QPointF> linkPoint(QQuickItem& line, const QString& target);

// Clicks the entry of the shown context menu with the text.
bool clickMenuEntry(const QString& text);

// The channels whose lines hold the text, showing every tab in turn; the
// last tab stays shown.
QStringList tabsShowing(const QString& text);

// ---- The sidebars ---------------------------------------------------------

// What the stand-in's world gives the demo character at its spawn: its
// player data and the creatures in its view, in the order it sent them.
QJsonObject standinSpawnFacts();

// The texts of the visible items with the name below the item, top to
// bottom.
QStringList shownTexts(QQuickItem* pRoot, const QString& objectName);

// The value a bar of the hit-point panel shows.
QString panelBarValue(const QString& bar);

// The minimap's zoom after two clicks on its zoom-in button: four pixels a
// field.
constexpr int minimapPixelsPerField = 4;

// The scene point in the middle of the minimap's field at the offset from
// the own one: the crosshair stands in the middle of the own field.
QPointF minimapPoint(QQuickItem& minimap, int dx, int dy);

// The minimap's pixels of the fields in view around the own one, each with
// the colour of its field in the generated tile pictures; the crosshair
// covers the own field and those next to it.
std::vector<TExpectedBlock> expectedMinimapPixels(const orvan::worldmap::TWorldMapCoordinate& own);

// The objects of one of the stand-in's lists ("inventory": what the
// character wears, by slot; "backpack": its backpack's first page and "bag":
// the bag in it, by slot in the window): the sprite size of each object and
// the probe blocks of its sprites. Inventory slots whose object shows a
// count are left out: the count covers the probe.
QJsonObject standinProbes(const QString& list);

// The middle pixel of the first probe block of each shown object, with the
// colours of all its sprites' probes, at the object's place in its slot
// (objectOf: the slot's object item by the list's key, or null). A probe
// under the slot's count is left out; nothing while a slot is missing.
std::vector<TExpectedBlock> expectedSlotPixels(const QJsonObject& shown, const QString& where,
                                               const std::function<QQuickItem*(const QString&)>& objectOf);

std::vector<TExpectedBlock> expectedInventoryPixels(const QJsonObject& worn);

// The open container window whose caption names the container, or null.
QQuickItem* containerWindow(const QString& name);

// The object item of the window's slot with the number, or null.
QQuickItem* containerSlotObject(const QString& container, const QString& slot);

// Grabs the window until the blocks (made anew for each grab) show their
// colours; saves the last grab under the name and names every pixel that
// did not match.
void expectPixels(const QString& fileName, const std::function<std::vector<TExpectedBlock>()>& expected);

// ---- The minimap markers --------------------------------------------------

// The markers of the client's markers file, read with the client's reader.
std::vector<orvan::protobuf::minimap::MinimapMarker> markersInFile();

inline const QString markerDescription = QStringLiteral("Lamp square");

// The marker item on the minimap whose description is the text, or null.
QQuickItem* markerOnMinimap(const QString& description);

// ---- The sound ------------------------------------------------------------

// The level of the frequency in the samples (Goertzel's algorithm).
double toneLevel(const std::vector<double>& samples, double frequency);

// The captured mix between the two wall-clock times (milliseconds), as far
// as it holds them; the writer fills the data chunk's size in only when it
// closes, and writes as it plays, so its last sample is now.
std::vector<double> capturedSamples(qint64 from, qint64 to);

// What the client's log says of its music and where its fades began and ended
// so far, a line each.
std::string musicLog();

// The frequency of the sound file's tone in the manifest; 0 without one.
double toneFrequency(const QString& soundFile);

// The title music, the music template the stand-in triggers at world entry
// and the loop of the ambience stream it triggers with it.
inline const QString titleTone = QStringLiteral("title_theme.wav");

inline const QString worldEntryMusicTone = QStringLiteral("town_theme.ogg");

inline const QString worldEntryAmbienceTone = QStringLiteral("forest_loop.wav");

// Whether the one tone is ten times as loud as the other in the samples.
bool dominates(const std::vector<double>& samples, const QString& tone, const QString& other);

std::string toneLevels(const std::vector<double>& samples);

// Closes the window as its close button asks; the exit confirmation it
// shows, or nothing (with a failure).
std::optional<TShownMessageDialog> askToCloseTheWindow(const QString& step);

// ---- The last areas -------------------------------------------------------

// The stand-in's events of the client web service: one running, one coming,
// and the season's.
inline const QString currentStandinEvent = QStringLiteral("Double Loot Week");
inline const QString upcomingStandinEvent = QStringLiteral("Bounty Days");
inline const QString seasonalStandinEvent = QStringLiteral("Winter Lights");

// The texts of every shown text item below the root, in tree order.
using orvan::testsupport::visibleTexts;

// Whether the stand-in's client web service answered a request of the type.
bool clientWebServiceAnswered(const QString& type);

// The transcript's events of the kind (an area's: "cyclopedia", "commerce",
// "wheel", ...) for the request name.
QList<QJsonObject> areaEvents(const QString& kind, const QString& request);

// Clicks the button of the button bar's control grid (its id in the bar's
// list), opening the grid with its drop-down button first.
bool clickControlButton(int buttonId);

// The cyclopedia dialog when it is shown, else null.
QQuickItem* cyclopedia();

// Opens the cyclopedia's tab with a click on it; true once its page shows.
bool showCyclopediaTab(int tab, const QString& page);
// Opens the bestiary's class from whatever its tab shows, the classes or a
// race's page, until the class's races show.
bool openBestiaryClass(const QString& name);

// Closes the cyclopedia with its close button.
void closeCyclopedia();

// The visible delegates of a list or grid view, top to bottom.
QList<QQuickItem*> viewDelegates(QQuickItem* pView);

// Whether the rectangle of the picture shows a colour of the probes of the
// generated sprites: a sprite of the asset set is drawn there.
bool showsSpriteProbeColour(const QImage& picture, const QRect& area);

// The dialog frame around an item: its nearest ancestor with a caption.
QQuickItem* dialogFrameAround(QQuickItem* pItem);

// The second player standing in the world beside the spawn.
inline const QString secondPlayer = QStringLiteral("Party Lumen");
constexpr std::uint32_t secondPlayerId = 0x10000010;

// The own creature's field as the transcript has it; a turn to the south it
// faces after the world entry puts it there first.
std::optional<TOwnCharacter> ownFieldInTranscript();

// The creature with the id as the client has it, or null.
std::shared_ptr<orvan::creatures::TCreature> creatureInClient(std::uint32_t id);

// Every text of the item (a sidebar widget, which is no page in front) can
// be read on a picture of the window.
void expectReadableIn(QQuickItem& item, const QString& step);

// The first visible item below the root whose label or text is the text.
QQuickItem* itemLabelled(QQuickItem* pRoot, const QString& text);

// Puts the button of the button bar's control grid into the grid when it is
// hidden there, as a person does: the grid's menu, "Manage Buttons", the
// options' button-bar page (the button's label there, "show", OK).
bool showControlButton(int buttonId, const QString& optionsLabel);

class EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(application().mainWindow(), nullptr);
        // Into the client's log, so that its lines can be read by journey.
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        qInfo().noquote() << "journey" << pInfo->name() << "starts";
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

} // namespace orvan::endtoend::test

namespace orvan::endtoend::test {

// ---- The last areas: prey, quests, social, news, analysers ------------------

// The button bar's control buttons that the steps click, by their ids.
constexpr int vipWidgetButton = 3;
constexpr int skillWheelButton = 5;
constexpr int questLogButton = 6;
constexpr int preyDialogButton = 9;
constexpr int preyWidgetButton = 10;
constexpr int rewardWallButton = 11;
constexpr int analyticsSelectorButton = 12;
constexpr int newsButton = 13;
constexpr int cyclopediaButton = 14;
constexpr int imbuementTrackerButton = 19;
constexpr int socialDialogButton = 21;
constexpr int highscoresButton = 23;

// The stand-in's spawn, beside which its stations stand.
constexpr int spawnX = 1000;
constexpr int spawnY = 1000;

// The first visible item with the name on the pages in front, or null:
// sidebars and widgets have buttons of the same names.
QQuickItem* inFront(const QString& objectName);

// Clicks it; false while there is none.
bool clickInFront(const QString& objectName);

// Uses the object on the field through its menu's "Use" (a left click
// walks onto objects that ask for it).
bool useField(int x, int y);

// Every control button in the button bar's grid: the choice a person makes
// on the options' button-bar page, kept in the options as its OK keeps it.
void showEveryControlButton();

// Clicks the centre of the item the function finds once its place held
// still across two frames drawn: a page places its items in the pass before
// a frame, after it showed them, and a click before lands elsewhere. False
// while none is found.
bool clickWhenPlaced(const std::function<QQuickItem*()>& find);

// Opens the button bar's grid of control buttons unless it is open.
bool openControlButtonGrid();

// Clicks the centre of the grid's control button (the button bar's ids),
// opening the grid first; false while the button is not shown.
bool clickControlButtonInGrid(int button);

// Clicks the analytics selector's button with the label; the selector is
// opened again when a widget took its place in the sidebar.
bool clickSelectorButton(const QString& label);

// The texts of the visible text items below the item, the item's own too.
QStringList textsBelow(QQuickItem* pItem);

// The visible rows of a list view, top first.
QList<QQuickItem*> listRows(QQuickItem& list);

// The first visible item with the name that shows the text below it, or null.
QQuickItem* itemShowing(const QString& objectName, const QString& text);

// Clicks the button with the label of a shown message dialog once its
// buttons are placed; false while there is none.
bool clickMessageDialogButton(const QString& label);

// Saves the grab of a newly shown dialog and checks that its texts read.
void grabNewDialog(const QString& step);

// Names what the stand-in's game server does on the next connections (its
// game scenario file's line, tools/standin/scenario.py); empty keeps the
// run's scenario. The flow's and the sweep's runs have the file.
bool writeGameScenario(const QString& line);

// The wall-clock milliseconds of a transcript event.
qint64 wallClockOf(const QJsonObject& event);

// Neither the transcript nor the client's log holds the password unmasked.
void expectPasswordNowhere(const QString& password);

// Takes the web addresses the client asks the desktop to open, in place of
// a browser, while it lives.
class TOpenedWebAddresses : public QObject
{
    Q_OBJECT

public:
    TOpenedWebAddresses();
    ~TOpenedWebAddresses() override;

    const QList<QUrl>& addresses() const { return m_Addresses; }

public slots:
    void open(const QUrl& address);

private:
    QList<QUrl> m_Addresses;
};

} // namespace orvan::endtoend::test
