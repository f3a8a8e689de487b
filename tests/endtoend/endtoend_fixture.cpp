#include "endtoend_fixture.h"
#include "pagesweep.h"

#include "renderer/worldmapcamera.h"

#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSet>

#include <cstdio>

namespace orvan::endtoend::test {

QQuickWindow& window()
{
    // Callers use the reference without a check, so a missing window must end in an exception here
    // and not in a null pointer further on.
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
    // The condition is evaluated again and again until it holds or the step's time is up. One that
    // clicks must therefore return true right after its click, and a slow one holds back the
    // client, whose thread it runs on.
    return QTest::qWaitFor(condition, stepTimeoutMilliseconds);
}

void saveScreenshot(const QString& fileName)
{
    const QImage image = window().grabWindow();
    // Expectations and not assertions, so a picture that can't be taken or written fails the test
    // but lets the step go on.
    EXPECT_FALSE(image.isNull()) << "no picture of the window for " << fileName.toStdString();
    EXPECT_TRUE(image.save(orvan::endtoend::artefactFolder().filePath(fileName))) << fileName.toStdString();
}

QList<QQuickItem*> pagesInFront()
{
    QList<QQuickItem*> pages;
    for (QQuickItem* pPlaceholder : findItems(root(), QStringLiteral("placeholder"))) {
        // The mere presence of the property on the parent marks a page; its value does not matter.
        if (pPlaceholder->parentItem() != nullptr &&
            pPlaceholder->parentItem()->property("mouseShieldVisible").isValid())
            pages << pPlaceholder;
    }
    // Without a page the whole scene stands in, so callers get at least one item to look through.
    if (pages.isEmpty())
        pages << root();
    return pages;
}

void expectReadable(const QString& step)
{
    // One picture serves all the pages, so the texts are judged on the same frame.
    const QImage picture = window().grabWindow();
    ASSERT_FALSE(picture.isNull()) << step.toStdString();
    QStringList unreadable;
    for (QQuickItem* pPage : pagesInFront())
        unreadable << orvan::endtoend::unreadableTexts(pPage, picture, minimumTextContrast);
    EXPECT_TRUE(unreadable.isEmpty()) << step.toStdString() << ": hard to read:\n"
                                      << unreadable.join(QLatin1Char('\n')).toStdString();
    // The page sweep's checks on the same pages: the sweep's own run reports
    // what they find.
    pageSweep().check(step);
}

void expectListBesideTheStartScreenButtons()
{
    QQuickItem* pPage = findVisibleItem(root(), QStringLiteral("characterTable"));
    // Climbs from the table to the item directly below the placeholder, which is the whole page
    // with its frame. The table alone would cover less than the page does.
    while (pPage != nullptr && pPage->parentItem() != nullptr &&
           pPage->parentItem()->objectName() != QLatin1String("placeholder"))
        pPage = pPage->parentItem();
    QQuickItem* pButtons = findVisibleItem(root(), QStringLiteral("startScreenButtons"));
    ASSERT_TRUE(pPage && pButtons) << describeScreen(window()).toStdString();
    const QRectF pageArea = orvan::endtoend::sceneArea(*pPage);
    for (QQuickItem* pButton : pButtons->childItems()) {
        // Hidden buttons have a place in the scene too, but can't lie under anything the user
        // sees.
        if (!pButton->isVisible())
            continue;
        const QRectF buttonArea = orvan::endtoend::sceneArea(*pButton);
        EXPECT_FALSE(pageArea.intersects(buttonArea))
            << pButton->objectName().toStdString() << " lies under the character list in a window of "
            << window().width() << " x " << window().height();
    }
}

void checkAtEachWindowSize(const QString& step, const std::function<void(const QString&)>& check)
{
    // Remembered so that the steps that follow find the window as they left it; the default size
    // is also the first one checked.
    const QSize defaultSize = window().size();
    for (const QSize size : {defaultSize, QSize(1280, 1024)}) {
        window().resize(size);
        ASSERT_TRUE(waitFor([&] { return root()->width() == size.width() && root()->height() == size.height(); }))
            << "the window kept " << window().width() << " x " << window().height();
        // The layout follows the size before the next frame.
        QCoreApplication::processEvents();
        // The size becomes part of the step's name: step "login" at the second size gives
        // "login-1280x1024", so the pictures do not overwrite each other.
        const QString sizedStep = QStringLiteral("%1-%2x%3").arg(step).arg(size.width()).arg(size.height());
        saveScreenshot(sizedStep + QStringLiteral(".png"));
        check(sizedStep);
    }
    window().resize(defaultSize);
    ASSERT_TRUE(waitFor([&] { return root()->width() == defaultSize.width(); }));
}

std::string failure(const QString& step)
{
    // Has the side effect of saving a picture. Streamed into an assertion it costs nothing on
    // success, because GoogleTest evaluates the message just when the assertion fails.
    saveScreenshot(QStringLiteral("failed-%1.png").arg(step));
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    return describeScreen(window()).toStdString() + "\n" + (active ? "application active" : "application not active") +
           ", window " + (window().isActive() ? "active" : "not active") + "\n";
}

bool activateForKeys()
{
    // Both must hold: the application can be active while another of its windows has the focus,
    // and keys would then go elsewhere.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive && window().isActive())
        return true;
    window().requestActivate();
    return QTest::qWaitForWindowActive(&window()) &&
           waitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; });
}

QString gameWindowState()
{
    // Hidden items are wanted here as well, since the start screen is no longer visible once the
    // game runs and its parent still holds the controller.
    QQuickItem* pStartScreen = findItems(root(), QStringLiteral("startScreen"), false).value(0);
    if (pStartScreen == nullptr || pStartScreen->parentItem() == nullptr)
        return {};
    const auto* pController = pStartScreen->parentItem()->property("controller").value<QObject*>();
    return pController != nullptr ? pController->property("gameWindowState").toString() : QString();
}

bool startScreenShown()
{
    // An unknown state is an empty string and passes this first test, so the start screen and its
    // email field must also be visible.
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

QQuickItem* characterRow(const QString& name)
{
    for (QQuickItem* pName : findItems(root(), QStringLiteral("characterName"))) {
        // A prefix is enough, so the label may carry more text after the name. Of two characters
        // whose names begin alike, the first one found is taken.
        if (!pName->property("text").toString().startsWith(name))
            continue;
        // The label sits somewhere inside the row; the row itself is the nearest ancestor whose
        // object name begins with "row".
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

QJsonArray transcript()
{
    QFile file(orvan::endtoend::transcriptPath());
    // A transcript that can't be opened or parsed gives an empty list and a line on stderr, not a
    // test failure: a wait that polls it simply looks again.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the stand-in's transcript did not open: %s\n", qPrintable(file.errorString()));
        return {};
    }
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        std::fprintf(stderr, "the stand-in's transcript (%lld bytes) is no JSON list: %s at %d\n",
                     static_cast<long long>(text.size()), qPrintable(error.errorString()), error.offset);
        return {};
    }
    return document.array();
}

QList<QJsonObject> gameEvents(const QString& kind)
{
    QList<QJsonObject> events;
    for (const QJsonValue& value : transcript()) {
        const QJsonObject event = value.toObject();
        // Events stay in the order of the transcript. movementsFrom and endedPath depend on that,
        // as they address events by their index.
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
        // A request marked as duplicate is a repeat of one already counted and would make the
        // number of entries too high.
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

void expectInGameAs(const QString& character, int entries, const QString& step)
{
    ASSERT_TRUE(waitFor([] { return gameWindowState() == QLatin1String("INGAME"); })) << failure(step);
    // Compares for equality, so one entry too many fails as well. The number of entries must be at
    // least 1, because last() below needs a list that is not empty.
    ASSERT_TRUE(waitFor([&] { return charactersThatEnteredTheWorld().size() == entries; }))
        << "world entered for " << charactersThatEnteredTheWorld().join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(charactersThatEnteredTheWorld().last(), character);
    EXPECT_EQ(enterWorldRequests(), entries);
    EXPECT_TRUE(waitFor([&] { return window().title().endsWith(character); }))
        << "title \"" << window().title().toStdString() << "\"";
    EXPECT_FALSE(findVisibleItem(root(), QStringLiteral("startScreen")));
}

std::optional<TOwnCharacter> ownCharacterInTranscript()
{
    const QList<QJsonObject> movements = gameEvents(QStringLiteral("movement"));
    // Newest first: the latest movement with a full position of three numbers says where the
    // character is now. Events without one are passed over.
    for (auto it = movements.rbegin(); it != movements.rend(); ++it) {
        const QJsonArray after = it->value(QLatin1String("after")).toArray();
        if (after.size() != 3)
            continue;
        const QString request = it->value(QLatin1String("request")).toString();
        // South, unless the request's name or the path says otherwise.
        int direction = 2;
        for (const auto& [word, facing] : {std::pair{"North", 0}, {"East", 1}, {"South", 2}, {"West", 3}}) {
            // The end of the name decides, so a request ending in "NorthEast" matches "East" and
            // not "North", and the character faces 1.
            if (request.endsWith(QLatin1String(word)))
                direction = facing;
        }
        // A path faces as its last step walked (1 east, 3 north,
        // counter-clockwise); diagonal steps face east or west.
        const QJsonArray steps = it->value(QLatin1String("steps")).toArray();
        const int walked = it->value(QLatin1String("walked")).toInt();
        // The number of steps walked may be smaller than the path when it was cut short, so the
        // last one walked counts, not the last one planned. With 2 walked of the steps 3, 5, 5 the
        // step is 5, and the table gives facing 3, west.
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

std::shared_ptr<orvan::creatures::TCreature> ownCreature()
{
    // Each link can be missing, for instance when there is no session, and then the result is
    // null. Callers have to check it, and waits can poll it.
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    const auto pSession = pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr;
    const auto pCreatures = pSession ? pSession->getCreatureStorage() : nullptr;
    return pCreatures ? pCreatures->player() : nullptr;
}

std::shared_ptr<orvan::input::TPlayerMovementIntentHandler> movementIntentHandler()
{
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    // The handler belongs to this kind of session; with another kind the cast gives null and so
    // does the function.
    const auto pSession = std::dynamic_pointer_cast<orvan::game::TGameserverGameSession>(
        pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr);
    return pSession ? pSession->getPlayerMovementIntentHandler() : nullptr;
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
    // Seven fields lie left of the middle one and five above it. For field (100, 100) the corner
    // is 93 * 32 = 2976 and 95 * 32 = 3040.
    return orvan::worldmap::TWorldMapSubfieldCoordinate((field.getX() - 7) * 32, (field.getY() - 5) * 32, field.getZ());
}

// The camera follows the creature only when a frame is prepared, so a
// settled creature alone does not make a settled view.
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

QQuickItem* mapPane()
{
    // The container's parent is what carries the scale factor that mapAtScaleOne reads.
    QQuickItem* pContainer = findVisibleItem(root(), QStringLiteral("mapContainer"));
    return pContainer != nullptr ? pContainer->parentItem() : nullptr;
}

QQuickItem* worldMapItem()
{
    return findVisibleItem(root(), QStringLiteral("worldmap"));
}

void setPlainMapAtScaleOne()
{
    const auto pOptions = application().clientOptions();
    // Light and antialiasing would blend the drawn colours, and the pixel checks compare them with
    // the exact colours of the sprites.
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

void expectWorldOnScreen(const QString& fileName, int look)
{
    // The order matters: the scale first, then a view at rest, and after that the position, which
    // would be outdated if it were read while the character still walks.
    ASSERT_TRUE(waitFor(mapAtScaleOne)) << failure(fileName);
    ASSERT_TRUE(waitFor(ownCreatureSettled)) << ownCreatureState() << ": " << failure(fileName);
    std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    ASSERT_TRUE(own.has_value()) << "the transcript records no position of the own creature";
    // The transcript tells position and direction but not the look, so the caller supplies it.
    own->m_Look = look;
    // No hover highlight: the pointer leaves the map.
    QTest::mouseMove(&window(), QPoint(1, 1));

    QQuickItem* pMap = worldMapItem();
    const QRect view = orvan::endtoend::sceneArea(*pMap).toRect();
    const orvan::worldmap::TWorldMapSubfieldCoordinate topLeft = topLeftOfViewCentredOn(own->m_Position);
    // The own creature's field and those around it: the other creatures
    // walk or carry names and bars above them, which cover probes.
    std::vector<orvan::worldmap::TWorldMapCoordinate> fields;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            fields.emplace_back(own->m_Position.getX() + dx, own->m_Position.getY() + dy, own->m_Position.getZ());
    }
    std::vector<TExpectedBlock> blocks;
    // Probes are computed for all things on the nine fields, and afterwards just objects and the
    // own character are kept; other creatures move on their own.
    for (TExpectedBlock& block : orvan::testsupport::expectedBlocks(QStringLiteral(ORVAN_ASSETS_SMALL_DIR),
                                                                    standinWorld, view, topLeft, fields, &*own)) {
        if (block.m_Thing.startsWith(QLatin1String("object ")) || block.m_Thing == TStandinProcess::demoCharacter())
            blocks.push_back(std::move(block));
    }
    // Keeps the check from passing on ground and objects alone when the own creature has no probe
    // in the view.
    ASSERT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](const TExpectedBlock& block) {
        return block.m_Thing == TStandinProcess::demoCharacter();
    })) << "no probe pixels of the own creature in the view";

    QImage grab;
    // Takes a new picture at each look, because a drawn frame can lag behind the state waited for
    // above. The picture of the last look stays in grab and is the one saved and reported.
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

QList<QJsonObject> movementsFrom(int first)
{
    // The argument is the number of movements counted before an action, so what is left are the
    // events that came after it; none gives an empty list.
    return gameEvents(QStringLiteral("movement")).mid(first);
}

void tapKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent straight to the window and handled before the function returns, with the modifiers
    // stated in the event itself and no separate press of the modifier key.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&window(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&window(), &release);
}

TPythonRun runPython(const QString& script, const QStringList& arguments)
{
    // The client goes on meanwhile, as it would for a person: a blocking wait
    // held its frames, sound and network still for as long as Python took to
    // load the stand-in's world, seconds on a loaded machine, long enough for
    // a whole music track to play unheard.
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  QStringList{QStringLiteral("-B"), QStringLiteral("-c"), script} + arguments);
    TPythonRun run;
    // Also ends at once when the program did not start, since its state is then NotRunning. After
    // a timeout the process is killed and given five seconds to go, so that it does not outlive
    // its object.
    if (!waitFor([&] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A program that failed to start still has NormalExit and exit code 0. The last condition
    // catches it: UnknownError is the value QProcess has while no error occurred.
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
             process.error() == QProcess::UnknownError;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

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
    // The order must match the script: module folder, scenario, then x0, y0, x1, y1 and the floor,
    // which is taken from the target.
    const TPythonRun run = runPython(script, {QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin"),
                                              standinWorld.m_Scenario, QString::number(from.at(0).toInt()),
                                              QString::number(from.at(1).toInt()), QString::number(to.at(0).toInt()),
                                              QString::number(to.at(1).toInt()), QString::number(to.at(2).toInt())});
    bool ok = false;
    const int duration = QString::fromLatin1(run.output).trimmed().toInt(&ok);
    // The number printed must parse as well. Otherwise a failure is recorded and the caller
    // receives 0.
    if (!run.ok || !ok)
        ADD_FAILURE() << "no step duration from the stand-in's world: " << run.errors.toStdString();
    return duration;
}

void clickField(int x, int y)
{
    clickField(x, y, Qt::LeftButton, Qt::NoModifier);
}

void clickField(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // The place of a field in the window depends on the camera, so a click during a walk would hit
    // another field. On a timeout nothing is clicked and the failure is recorded here.
    if (!waitFor(ownCreatureSettled)) {
        ADD_FAILURE() << ownCreatureState() << ": " << failure(QStringLiteral("click"));
        return;
    }
    // The map's picker reads the viewport of the last frame drawn: on a
    // loaded machine that can still be the frame before the camera settled,
    // so a click then lands one field short. Two fresh frames make it current.
    int swapped = 0;
    // The handler refers to the local counter, so it has to be disconnected before the function
    // returns.
    const QMetaObject::Connection connection =
        QObject::connect(&window(), &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
    window().update();
    if (!waitFor([&] {
            // The first update asks for one frame; the second has to be asked for once that one is
            // out, or a still scene would not draw again.
            if (swapped == 1)
                window().update();
            return swapped >= 2 && ownCreatureSettled();
        }))
        ADD_FAILURE() << "no fresh frame after the own creature settled: " << failure(QStringLiteral("click"));
    QObject::disconnect(connection);
    // Read after the wait, so that it belongs to the frames just drawn.
    const std::optional<TOwnCharacter> own = ownCharacterInTranscript();
    QQuickItem* pMap = worldMapItem();
    const auto pCamera = mapCamera();
    if (!own || pMap == nullptr || !pCamera) {
        ADD_FAILURE() << "no map or no position of the own creature to click on";
        return;
    }
    // Where the client's camera draws the field, at whatever scale the map has.
    const int z = own->m_Position.getZ();
    // Floors are drawn shifted by one field each, hence x + z, and 16 is the middle of a field 32
    // wide. Field x 100 on floor 7 gives 107 * 32 + 16 = 3440, which the view matrix turns into a
    // point of the map item.
    const QPoint inMap = pCamera->getScaledViewMatrix().map(QPoint((x + z) * 32 + 16, (y + z) * 32 + 16));
    QTest::mouseClick(&window(), button, modifiers, pMap->mapToScene(QPointF(inMap)).toPoint());
}

std::optional<QJsonObject> endedPath(int first)
{
    for (const QJsonObject& event : movementsFrom(first)) {
        // A path still being walked has no "ended" yet, so this can serve as the condition of a
        // wait.
        if (event.value(QLatin1String("request")).toString() == QLatin1String("GoPath") &&
            event.contains(QLatin1String("ended")))
            return event;
    }
    return std::nullopt;
}

QJsonArray walkByClick(int x, int y, const QString& step)
{
    // Counted once the walk before has ended where the client has the
    // character: when the stand-in runs late, the path of that walk can end
    // after the click.
    if (!waitFor(ownCreatureSettled))
        ADD_FAILURE() << "the walk before did not end: " << ownCreatureState() << ": " << failure(step);
    // Has to be taken after the wait and before the click: earlier it could include the previous
    // path, later it could miss the new one.
    const int first = gameEvents(QStringLiteral("movement")).size();
    clickField(x, y);
    if (!waitFor([&] { return endedPath(first).has_value(); })) {
        ADD_FAILURE() << "no path to (" << x << ", " << y << ") walked: " << failure(step);
        return {};
    }
    const QJsonObject path = *endedPath(first);
    // A path that ended in another way is reported, but its steps are returned all the same. An
    // empty array comes back if no path ended in time.
    EXPECT_EQ(path.value(QLatin1String("ended")).toString(), QStringLiteral("completed"))
        << step.toStdString() << ": " << QJsonDocument(path).toJson(QJsonDocument::Compact).toStdString() << " "
        << failure(step);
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

void sayInChat(const QString& line)
{
    QQuickItem* pInput = findVisibleItem(root(), QStringLiteral("chatInput"));
    ASSERT_NE(pInput, nullptr) << failure(QStringLiteral("chatinput"));
    // The line goes through the input field and Return, as a user would send it. Whether it
    // arrived is a separate question that talked answers from the transcript.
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

QQuickItem* channelListRow(const QString& name)
{
    for (QQuickItem* pName : orvan::endtoend::findItems(root(), QStringLiteral("channelName")))
        if (pName->property("text").toString() == name)
            return pName->parentItem();
    return nullptr;
}

QQuickItem* chatTab(const QString& name)
{
    for (int index = 0;; ++index) {
        // Tabs are numbered from 0 without a gap, so the first number that is not visible ends the
        // search.
        QQuickItem* pTab = findVisibleItem(root(), QStringLiteral("chatTab_%1").arg(index));
        if (pTab == nullptr)
            return nullptr;
        for (QQuickItem* pLabel : pTab->childItems()) {
            if (pLabel->property("text").toString() == name)
                return pTab;
        }
    }
}

bool showChatTab(const QString& name)
{
    QQuickItem* pTab = chatTab(name);
    if (pTab == nullptr)
        return false;
    // True means that the tab was found and clicked. Its content may take a moment to appear, so
    // callers have to wait for it.
    orvan::endtoend::clickItem(pTab);
    return true;
}

QQuickItem* shownChatLine(const QString& text)
{
    QQuickItem* pOutput = findVisibleItem(root(), QStringLiteral("chatPrimaryOutput"));
    if (pOutput == nullptr)
        return nullptr;
    // Looks inside the primary output alone, so the same text in another view does not count. The
    // text may be any part of the line.
    for (QQuickItem* pLine : findItems(pOutput, QStringLiteral("chatLine"))) {
        if (pLine->property("text").toString().contains(text))
            return pLine;
    }
    return nullptr;
}

std::optional<QPointF> linkPoint(QQuickItem& line, const QString& target)
{
    // Tries points 2 pixels apart across and 3 down, and asks the line's own linkAt what lies
    // there. The point found is relative to the line; a caller has to map it to the scene before
    // clicking.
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

bool clickMenuEntry(const QString& text)
{
    // A menu sizes its rows to the widest and then places itself, in the
    // layout pass before a frame: a click before that lands beside the entry
    // (on its neighbour, or outside, closing the menu). The entry is clicked
    // once its place on screen held still across a frame drawn between two
    // looks.
    static orvan::endtoend::TPlaceWatch watch(window(), 1);
    // Meant as the condition of a waitFor: one call looks once and returns false until the entry
    // has come to rest. The watch is static because it must remember the place from one call to
    // the next.
    for (QQuickItem* pLabel : findItems(root(), QStringLiteral("label"))) {
        QQuickItem* pRow = pLabel->parentItem();
        if (pLabel->property("text").toString() == text && pRow != nullptr &&
            pRow->objectName().startsWith(QLatin1String("entry_"))) {
            const QRectF place = orvan::endtoend::sceneArea(*pRow);
            if (!watch.held(place) || place.isEmpty()) {
                // Asks for the frame that the watch needs between two looks; a window with nothing
                // to redraw would not produce one.
                window().update();
                return false;
            }
            // The next menu must start afresh, or a place remembered from this one could count as
            // held.
            watch.reset();
            orvan::endtoend::clickItem(pRow);
            return true;
        }
    }
    // No such entry is on screen, so what was seen of an earlier menu is forgotten.
    watch.reset();
    return false;
}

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
    // Works from names gathered beforehand and looks each tab up again, as clicking may change the
    // tabs. The last tab visited stays in front afterwards.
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
QJsonObject standinSpawnFacts()
{
    // Lists the creatures on the player's floor at most 7 fields across and 5 down from the
    // player, in the order in which the map's fields are sent, together with the character's
    // starting values.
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
    const TPythonRun run =
        runPython(script, {QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin"), standinWorld.m_Scenario});
    // Output that is no JSON gives an empty object, so a script that ran but printed something
    // else is reported too.
    const QJsonObject facts = QJsonDocument::fromJson(run.output).object();
    if (!run.ok || facts.isEmpty())
        ADD_FAILURE() << "no facts from the stand-in's world: " << run.errors.toStdString();
    return facts;
}

QStringList shownTexts(QQuickItem* pRoot, const QString& objectName)
{
    QList<QQuickItem*> items = findItems(pRoot, objectName);
    // The order in the item tree need not be the order on screen, so the items are sorted by their
    // height in the scene, topmost first.
    std::sort(items.begin(), items.end(), [](QQuickItem* pFirst, QQuickItem* pSecond) {
        return pFirst->mapToScene(QPointF(0, 0)).y() < pSecond->mapToScene(QPointF(0, 0)).y();
    });
    QStringList texts;
    for (QQuickItem* pItem : items)
        texts << pItem->property("text").toString();
    return texts;
}

QString panelBarValue(const QString& bar)
{
    QQuickItem* pBar = findVisibleItem(root(), bar);
    QQuickItem* pValue = pBar != nullptr ? findVisibleItem(pBar, QStringLiteral("barValue")) : nullptr;
    return pValue != nullptr ? pValue->property("text").toString() : QString();
}

QPointF minimapPoint(QQuickItem& minimap, int dx, int dy)
{
    // Offsets count in fields from the crosshair. The half pixel aims at the middle of a pixel, so
    // that rounding down later does not land on its neighbour.
    return minimap.mapToScene(QPointF(minimap.property("crosshairX").toInt() + dx * minimapPixelsPerField + 0.5,
                                      minimap.property("crosshairY").toInt() + dy * minimapPixelsPerField + 0.5));
}

std::vector<TExpectedBlock> expectedMinimapPixels(const orvan::worldmap::TWorldMapCoordinate& own)
{
    std::vector<TExpectedBlock> blocks;
    QQuickItem* pMinimap = findVisibleItem(root(), QStringLiteral("minimap"));
    if (pMinimap == nullptr)
        return blocks;
    std::map<QString, QImage> tiles;
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -7; dx <= 7; ++dx) {
            // Leaves out the 5 x 5 fields around the crosshair. Of the 15 x 11 = 165 fields 140
            // remain to be checked.
            if (std::abs(dx) <= 2 && std::abs(dy) <= 2)
                continue;
            const int x = own.getX() + dx;
            const int y = own.getY() + dy;
            // A picture covers 256 x 256 fields and is named after its first one. For x 1000 that
            // is 1000 - 232 = 768, and the field is the picture's pixel column 232.
            const QString tile = QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/minimap/Minimap_Color_%1_%2_%3.png")
                                     .arg(x - x % 256)
                                     .arg(y - y % 256)
                                     .arg(own.getZ());
            // The fields share very few pictures, so each is loaded once per call.
            if (tiles.count(tile) == 0)
                tiles[tile] = QImage(tile);
            const QImage& picture = tiles[tile];
            // Gives up altogether: expectPixels takes an empty list for a mismatch, whereas a
            // shortened one could pass.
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

QJsonObject standinProbes(const QString& list)
{
    // The list's name is "inventory", "backpack" or "bag"; with any other the script fails and the
    // failure is recorded. Results are keyed by slot, and counted things in the inventory are left
    // out.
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
    const TPythonRun run =
        runPython(script, {QStringLiteral(ORVAN_SOURCE_DIR), QStringLiteral(ORVAN_ASSETS_SMALL_DIR), list});
    const QJsonObject shown = QJsonDocument::fromJson(run.output).object();
    if (!run.ok || shown.isEmpty())
        ADD_FAILURE() << "no probes of the stand-in's " << list.toStdString() << ": " << run.errors.toStdString();
    return shown;
}

std::vector<TExpectedBlock> expectedSlotPixels(const QJsonObject& shown, const QString& where,
                                               const std::function<QQuickItem*(const QString&)>& objectOf)
{
    std::vector<TExpectedBlock> blocks;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        const QJsonObject slot = it.value().toObject();
        QQuickItem* pObject = objectOf(it.key());
        const QJsonArray probes = slot.value(QLatin1String("probes")).toArray();
        const QJsonArray size = slot.value(QLatin1String("size")).toArray();
        // One slot without its object empties the whole result, so that a wait goes on until all
        // the slots are there and does not settle for a part.
        if (pObject == nullptr || probes.isEmpty() || size.size() != 2)
            return {};
        const QJsonArray first = probes.first().toArray();
        // Aims 1.5 sprite pixels into the first probe and scales to the size shown. A probe at 4
        // in a sprite of 32, drawn 64 wide, gives 5.5 * 64 / 32 = 11.
        const QPointF scene =
            pObject->mapToScene(QPointF((first.at(0).toInt() + 1.5) * pObject->width() / size.at(0).toInt(),
                                        (first.at(1).toInt() + 1.5) * pObject->height() / size.at(1).toInt()));
        QQuickItem* pCount = pObject->parentItem() != nullptr
                                 ? findVisibleItem(pObject->parentItem(), QStringLiteral("count"))
                                 : nullptr;
        // A count drawn over the spot would hide the sprite's colour, so the slot is skipped; one
        // extra pixel on each side allows for the edges of the digits.
        if (pCount != nullptr && !pCount->property("text").toString().isEmpty() &&
            orvan::endtoend::sceneArea(*pCount).adjusted(-1, -1, 1, 1).contains(scene))
            continue;
        TExpectedBlock block;
        block.m_Field = where + QLatin1Char(' ') + it.key();
        block.m_Thing = slot.value(QLatin1String("name")).toString();
        block.m_Pixels.emplace_back(static_cast<int>(std::floor(scene.x())), static_cast<int>(std::floor(scene.y())));
        // The block has a single pixel, at the first probe, but takes the colours of all the
        // slot's probes.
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

QQuickItem* containerWindow(const QString& name)
{
    for (QQuickItem* pWidget : findItems(root(), QStringLiteral("containerWidget"))) {
        if (pWidget->property("caption").toString().compare(name, Qt::CaseInsensitive) == 0)
            return pWidget;
    }
    return nullptr;
}

QQuickItem* containerSlotObject(const QString& container, const QString& slot)
{
    QQuickItem* pWidget = containerWindow(container);
    if (pWidget == nullptr)
        return nullptr;
    for (QQuickItem* pObject : findItems(pWidget, QStringLiteral("slotObject"))) {
        // The slot's number is held by the object's parent, not by the object.
        if (pObject->parentItem() != nullptr && pObject->parentItem()->property("slotId").toString() == slot)
            return pObject;
    }
    return nullptr;
}

void expectPixels(const QString& fileName, const std::function<std::vector<TExpectedBlock>()>& expected)
{
    // Takes the pointer off the things checked, so that no hover effect changes their colours.
    QTest::mouseMove(&window(), QPoint(1, 1));
    std::vector<TExpectedBlock> blocks;
    QImage grab;
    const bool matched = waitFor([&] {
        // Computed anew at each look, because the items may still be appearing or moving and their
        // places change with them. An empty list counts as not matched, or a missing panel would
        // pass.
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
std::vector<orvan::protobuf::minimap::MinimapMarker> markersInFile()
{
    // Reads the marker file in the client's base folder and not the client's memory, so it shows
    // what has been written to disk so far. An empty result can mean an empty file content or no
    // content at all.
    auto pFileSystem = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base"))),
        std::make_shared<::shared::TFileSystemHelper>());
    orvan::minimap::TMinimapDiskIOAsync diskIO(pFileSystem);
    const auto result = diskIO.readMarkerFile();
    if (!result.pContent)
        return {};
    return {result.pContent->markers().begin(), result.pContent->markers().end()};
}

QQuickItem* markerOnMinimap(const QString& description)
{
    QQuickItem* pOverlay = findVisibleItem(root(), QStringLiteral("minimapMarkerOverlay"));
    if (pOverlay == nullptr)
        return nullptr;
    for (QQuickItem* pSymbol : findItems(pOverlay, QStringLiteral("symbol"))) {
        // The symbol is a part of the marker; the item that carries the marker's info is one of
        // its ancestors, and the climb ends at the overlay.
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
double toneLevel(const std::vector<double>& samples, double frequency)
{
    // The Goertzel algorithm: two running values give the strength of a single frequency without a
    // full Fourier transform. The result is a squared magnitude that grows with the number of
    // samples, so compare levels of the same span.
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

std::vector<double> capturedSamples(qint64 from, qint64 to)
{
    // The waits run their checks on the client's own thread, between its
    // frames, and its music fades in only on frames: a check that read the
    // whole file (44 kB more each second) took seconds under the sanitizers,
    // long enough for a short track to start and end unheard at fade zero.
    // Only the header and the asked span are read.
    QFile file(orvan::endtoend::soundCapturePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The end of the file is taken for the present moment, and both times, in milliseconds of the
    // wall clock, are counted back from there.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 size = file.size();
    const int data = file.peek(512).indexOf("data");
    if (data < 0)
        return {};
    // After the word "data" come four bytes of length and then the samples: 8 bytes to skip, and 2
    // bytes for each mono sample.
    const qint64 frames = (size - data - 8) / 2;
    const auto frameAt = [&](qint64 time) {
        // A time 2000 ms ago lies 2000 * 22050 / 1000 = 44100 samples before the end. Times before
        // the recording or in the future are moved to its first or last sample.
        return std::clamp<qint64>(frames - (now - time) * orvan::endtoend::soundCaptureRate / 1000, 0, frames);
    };
    const qint64 first = frameAt(from);
    // Keeps the length from turning negative when the span is given the wrong way round; the
    // result is then empty.
    const qint64 last = std::max(first, frameAt(to));
    if (!file.seek(data + 8 + 2 * first))
        return {};
    const QByteArray bytes = file.read(2 * (last - first));
    const auto* pFrames = reinterpret_cast<const qint16*>(bytes.constData());
    // Counts what was actually read, which can be less than asked for.
    return std::vector<double>(pFrames, pFrames + bytes.size() / 2);
}

std::string musicLog()
{
    QFile file(orvan::endtoend::clientLogPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return "(no client log)";
    std::string lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // Of the fades, each one's first and last step: the volume a track
        // began at and the volume it reached.
        const QByteArray trimmed = line.trimmed();
        const bool fadeEdge = trimmed.contains("Fading") && (trimmed.contains(" from 0 to ") ||
                                                             trimmed.endsWith(" to 0") || trimmed.endsWith(" to 100"));
        if (line.toLower().contains("music") || fadeEdge)
            lines += line.toStdString();
    }
    return lines;
}

double toneFrequency(const QString& soundFile)
{
    // Read once: parsing the large manifest in every check of a wait would
    // hold the client's frames back (see capturedSamples).
    static const QJsonObject tones = [] {
        QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QLatin1String("sounds"))
            .toObject()
            .value(QLatin1String("tones"))
            .toObject();
    }();
    // An unknown sound file, or a manifest that could not be read, gives 0. As the manifest is
    // kept, that answer does not change while the process runs.
    return tones.value(soundFile).toObject().value(QLatin1String("frequency")).toDouble();
}

bool dominates(const std::vector<double>& samples, const QString& tone, const QString& other)
{
    // Wants at least a quarter of a second of sound, as a very short piece says little about a
    // tone. Ten times the level is about 3.2 times the amplitude, because levels are squared.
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

std::optional<TShownMessageDialog> askToCloseTheWindow(const QString& step)
{
    // Closing does not end the client by itself: it asks first, and the dialog is returned
    // unanswered, so the caller has to press one of its buttons.
    window().close();
    // Finds the dialog by the translated label of its exit button, so it does not depend on the
    // language of the client.
    const QString exitLabel = qtTrId("quit_game_exit_button");
    const auto exitConfirmation = [&](const TShownMessageDialog& dialog) {
        return dialog.buttonLabels.contains(exitLabel);
    };
    std::optional<TShownMessageDialog> dialog;
    // The assignment inside the condition keeps the dialog that ended the wait. After a timeout
    // the result is empty and a failure is recorded.
    if (!waitFor([&] { return (dialog = messageDialog(exitConfirmation)).has_value(); }))
        ADD_FAILURE() << failure(step);
    return dialog;
}

// ---- The last areas -------------------------------------------------------

bool clientWebServiceAnswered(const QString& type)
{
    for (const QJsonValue& value : transcript()) {
        const QJsonObject event = value.toObject();
        if (event.value(QLatin1String("service")).toString() == QLatin1String("web") &&
            event.value(QLatin1String("kind")).toString() == QLatin1String("client_web_service") &&
            event.value(QLatin1String("body")).toObject().value(QLatin1String("type")).toString() == type &&
            event.value(QLatin1String("status")).toInt() == 200)
            return true;
    }
    return false;
}

QList<QJsonObject> areaEvents(const QString& kind, const QString& request)
{
    QList<QJsonObject> events;
    for (const QJsonObject& event : gameEvents(kind)) {
        if (event.value(QLatin1String("request")).toString() == request)
            events << event;
    }
    return events;
}

bool clickControlButton(int buttonId)
{
    const QString name = QStringLiteral("controlButton%1").arg(buttonId);
    // A button that is not on the screen is looked for in the dropdown, which is opened just for
    // that case. If it does not show up in time, nothing more is clicked.
    if (findVisibleItem(root(), name) == nullptr) {
        QQuickItem* pDropdown = findVisibleItem(root(), QStringLiteral("dropdownButton"));
        if (pDropdown == nullptr)
            return false;
        orvan::endtoend::clickItem(pDropdown);
        if (!waitFor([&] { return findVisibleItem(root(), name) != nullptr; }))
            return false;
    }
    orvan::endtoend::clickItem(findVisibleItem(root(), name));
    return true;
}

QQuickItem* cyclopedia()
{
    return findVisibleItem(root(), QStringLiteral("cyclopediaDialog"));
}

bool showCyclopediaTab(int tab, const QString& page)
{
    QQuickItem* pTab =
        cyclopedia() != nullptr ? findVisibleItem(cyclopedia(), QStringLiteral("tab_%1").arg(tab)) : nullptr;
    if (pTab == nullptr)
        return false;
    orvan::endtoend::clickItem(pTab);
    // The dialog is looked up at each check, as it could be closed or replaced while the page
    // loads.
    return waitFor([&] { return cyclopedia() != nullptr && findVisibleItem(cyclopedia(), page) != nullptr; });
}

bool openBestiaryClass(const QString& name)
{
    // Opening the tab asks for the classes while the button may have asked
    // for a race's page: their answers can come late and in either order,
    // each switching the page as a person would see it switch under the
    // pointer. The class is asked for again when the page went back to the
    // classes after the last request had reached the stand-in, or when its
    // cell was rebuilt under the click.
    const auto requested = [&name] {
        int count = 0;
        for (const QJsonObject& request :
             areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("OpenMonsterCyclopediaMonsters"))) {
            if (request.value(QLatin1String("classification")).toString() == name)
                ++count;
        }
        return count;
    };
    // Earlier visits to the same class are in the transcript too, so requests are counted from
    // here.
    const int before = requested();
    int clicks = 0;
    // Becomes null when the cell is destroyed. A plain pointer could equal that of a new cell
    // created at the same address.
    QPointer<QQuickItem> pClicked;
    return waitFor([&] {
        QQuickItem* pDialog = cyclopedia();
        if (pDialog == nullptr)
            return false;
        const int asked = requested() - before;
        if (clicks > 0 && asked >= clicks && findVisibleItem(pDialog, QStringLiteral("races")) != nullptr)
            return true;
        if (QQuickItem* pCell = findVisibleItem(pDialog, QStringLiteral("classification_") + name)) {
            // With one click made and none arrived, the same cell is left alone and the wait goes
            // on. Once that request has arrived and the classes are still or again on screen, it
            // is clicked a second time.
            if (clicks == 0 || asked >= clicks || pClicked != pCell) {
                pClicked = pCell;
                ++clicks;
                orvan::endtoend::clickItem(pCell);
            }
            return false;
        }
        // Neither classes nor races are shown, so another page is in front, and the way on is back
        // to the classes.
        if (findVisibleItem(pDialog, QStringLiteral("races")) == nullptr) {
            if (QQuickItem* pBack = findVisibleItem(pDialog, QStringLiteral("backToClassifications")))
                orvan::endtoend::clickItem(pBack);
        }
        return false;
    });
}

void closeCyclopedia()
{
    // The dialog must be open when this is called. The function returns once it is gone from the
    // screen.
    QQuickItem* pClose = findVisibleItem(cyclopedia(), QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr);
    orvan::endtoend::clickItem(pClose);
    ASSERT_TRUE(waitFor([] { return cyclopedia() == nullptr; })) << failure(QStringLiteral("cyclopediaclosed"));
}

QList<QQuickItem*> viewDelegates(QQuickItem* pView)
{
    QList<QQuickItem*> delegates;
    const auto* pContent = pView != nullptr ? pView->property("contentItem").value<QQuickItem*>() : nullptr;
    if (pContent == nullptr)
        return delegates;
    // A view keeps its delegates as children of its content item, along with items that are hidden
    // or have no size; those are left out.
    for (QQuickItem* pChild : pContent->childItems()) {
        if (pChild->isVisible() && pChild->width() > 0 && pChild->height() > 0)
            delegates << pChild;
    }
    std::sort(delegates.begin(), delegates.end(), [](QQuickItem* pFirst, QQuickItem* pSecond) {
        const QPointF first = pFirst->mapToScene(QPointF(0, 0));
        const QPointF second = pSecond->mapToScene(QPointF(0, 0));
        // Row by row and from left to right within a row, as one reads, so this suits grids as
        // well as lists.
        return first.y() < second.y() || (first.y() == second.y() && first.x() < second.x());
    });
    return delegates;
}

namespace {

// Every probe colour of the generated sprites, from the asset set's manifest.
const QSet<QRgb>& spriteProbeColours()
{
    // Built at the first call and kept, since the pixel loop below asks for it at each pixel.
    static const QSet<QRgb> colours = [] {
        QSet<QRgb> found;
        QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        const QJsonObject sprites = QJsonDocument::fromJson(file.readAll())
                                        .object()
                                        .value(QLatin1String("probes"))
                                        .toObject()
                                        .value(QLatin1String("sprites"))
                                        .toObject();
        for (const QJsonValue& probe : sprites) {
            const QJsonArray block = probe.toArray();
            if (block.size() >= 3)
                found.insert(QColor(block.at(2).toString()).rgb());
        }
        return found;
    }();
    return colours;
}

} // namespace

bool showsSpriteProbeColour(const QImage& picture, const QRect& area)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // Cuts the area to the picture. If nothing is left, the loops do not run and the answer is
    // false.
    const QRect inside = area & pixels.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The colours in the set are opaque, so the top byte, which has no meaning in this
            // format, is set to match them.
            if (spriteProbeColours().contains(pixels.pixel(x, y) | 0xff000000u))
                return true;
        }
    }
    return false;
}

QQuickItem* dialogFrameAround(QQuickItem* pItem)
{
    // The item itself counts as well. Without a caption anywhere above, the result is null.
    while (pItem != nullptr && !pItem->property("caption").isValid())
        pItem = pItem->parentItem();
    return pItem;
}

std::optional<TOwnCharacter> ownFieldInTranscript()
{
    if (!ownCharacterInTranscript()) {
        // The transcript learns the character's place from movements, so at the start of a game it
        // may hold none. Turning with Control and an arrow key produces an entry that carries the
        // position.
        const int before = gameEvents(QStringLiteral("movement")).size();
        QTest::keyPress(&window(), Qt::Key_Control);
        QTest::keyClick(&window(), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyRelease(&window(), Qt::Key_Control);
        if (!waitFor([&] { return !movementsFrom(before).isEmpty(); }))
            ADD_FAILURE() << "no turn in the transcript: " << failure(QStringLiteral("turn"));
    }
    return ownCharacterInTranscript();
}

std::shared_ptr<orvan::creatures::TCreature> creatureInClient(std::uint32_t id)
{
    // Null while there is no session or creature storage, so it can be polled in a wait.
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    const auto pSession = pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr;
    const auto pCreatures = pSession ? pSession->getCreatureStorage() : nullptr;
    return pCreatures ? pCreatures->creature(id) : nullptr;
}

void expectReadableIn(QQuickItem& item, const QString& step)
{
    const QImage picture = window().grabWindow();
    ASSERT_FALSE(picture.isNull()) << step.toStdString();
    const QStringList unreadable = orvan::endtoend::unreadableTexts(&item, picture, minimumTextContrast);
    EXPECT_TRUE(unreadable.isEmpty()) << step.toStdString() << ": hard to read:\n"
                                      << unreadable.join(QLatin1Char('\n')).toStdString();
}

QQuickItem* itemLabelled(QQuickItem* pRoot, const QString& text)
{
    // Accepting null lets callers pass on the result of a search unchecked. A hidden item hides
    // its children too, so that whole branch is skipped.
    if (pRoot == nullptr || !pRoot->isVisible())
        return nullptr;
    // The whole text must match, in either property. The search goes depth first and an item comes
    // before its children.
    for (const char* property : {"label", "text"}) {
        const QVariant value = pRoot->property(property);
        if (value.isValid() && value.toString() == text)
            return pRoot;
    }
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (QQuickItem* pFound = itemLabelled(pChild, text))
            return pFound;
    }
    return nullptr;
}

bool showControlButton(int buttonId, const QString& optionsLabel)
{
    const QString name = QStringLiteral("controlButton%1").arg(buttonId);
    QQuickItem* pGrid = findVisibleItem(root(), QStringLiteral("controlButtonGrid"));
    if (pGrid == nullptr) {
        QQuickItem* pDropdown = findVisibleItem(root(), QStringLiteral("dropdownButton"));
        if (pDropdown == nullptr)
            return false;
        orvan::endtoend::clickItem(pDropdown);
        if (!waitFor([&] { return (pGrid = findVisibleItem(root(), QStringLiteral("controlButtonGrid"))) != nullptr; }))
            return false;
    }
    // Already on screen, so the options are not opened at all.
    if (findVisibleItem(root(), name) != nullptr)
        return true;
    orvan::endtoend::clickItem(*pGrid, Qt::RightButton);
    // The menu needs a few frames to settle, and clickMenuEntry returns true once it has clicked.
    if (!waitFor([] { return clickMenuEntry(qtTrId("buttonbarcontroller_contextmenu_manage_buttons")); }))
        return false;
    QQuickItem* pRow = nullptr;
    if (!waitFor([&] {
            QQuickItem* pHidden = findVisibleItem(root(), QStringLiteral("disabledButtons"));
            QQuickItem* pText = pHidden != nullptr ? itemLabelled(pHidden, optionsLabel) : nullptr;
            // The label's parent is the row that can be selected. The wait fills pRow, which the
            // click below uses.
            pRow = pText != nullptr ? pText->parentItem() : nullptr;
            return pRow != nullptr;
        }))
        return false;
    orvan::endtoend::clickItem(pRow);
    QQuickItem* pShow = itemLabelled(root(), qtTrId("optionsmenu_buttonbar_show"));
    if (pShow == nullptr)
        return false;
    orvan::endtoend::clickItem(pShow);
    QQuickItem* pEnabled = findVisibleItem(root(), QStringLiteral("enabledButtons"));
    // The button must have moved to the list of enabled ones before the dialog is confirmed, or
    // the old choice would be stored.
    if (!waitFor([&] { return itemLabelled(pEnabled, optionsLabel) != nullptr; }))
        return false;
    QQuickItem* pOptions = dialogFrameAround(pEnabled);
    QQuickItem* pOk = pOptions != nullptr ? findVisibleItem(pOptions, QStringLiteral("okButton")) : nullptr;
    if (pOk == nullptr)
        return false;
    orvan::endtoend::clickItem(pOk);
    return waitFor([&] {
        // Done when the dialog has closed and the button is really there.
        return findVisibleItem(root(), QStringLiteral("enabledButtons")) == nullptr &&
               findVisibleItem(root(), name) != nullptr;
    });
}

} // namespace orvan::endtoend::test

namespace orvan::endtoend::test {

// ---- The last areas: prey, quests, social, news, analysers ------------------
void showEveryControlButton()
{
    const auto pOptions = application().clientOptions();
    orvan::config::TControlButtonsOptions buttons;
    // Writes the option directly, without the dialog that showControlButton goes through, and
    // enables the numbers from 0 up to the count.
    for (qint32 button = 0; button < orvan::config::controlButtonCount; ++button)
        buttons.enabledButtons.push_back(button);
    pOptions->setControlButtonsOptions(buttons);
}

QQuickItem* inFront(const QString& objectName)
{
    for (QQuickItem* pPage : pagesInFront()) {
        // Searches just the pages in front, so an item of the same name on a page behind them is
        // not clicked by mistake.
        if (QQuickItem* pItem = findVisibleItem(pPage, objectName))
            return pItem;
    }
    return nullptr;
}

bool clickInFront(const QString& objectName)
{
    QQuickItem* pItem = inFront(objectName);
    if (pItem == nullptr)
        return false;
    orvan::endtoend::clickItem(pItem);
    return true;
}

bool useField(int x, int y)
{
    // The menu opens for whatever lies on that field, and the entry is chosen by its translated
    // text. False means that the entry did not come up in time.
    clickField(x, y, Qt::RightButton, Qt::NoModifier);
    return waitFor([] { return clickMenuEntry(qtTrId("context_use")); });
}

bool openControlButtonGrid()
{
    // A grid that is already open must not be clicked again through its dropdown button.
    if (findVisibleItem(root(), QStringLiteral("controlButtonGrid")) != nullptr)
        return true;
    QQuickItem* pDropdown = findVisibleItem(root(), QStringLiteral("dropdownButton"));
    if (pDropdown == nullptr)
        return false;
    orvan::endtoend::clickItem(pDropdown);
    return waitFor([] { return findVisibleItem(root(), QStringLiteral("controlButtonGrid")) != nullptr; });
}

bool clickWhenPlaced(const std::function<QQuickItem*()>& find)
{
    orvan::endtoend::TPlaceWatch watch(window(), 2);
    QPointer<QQuickItem> pFound;
    const bool placed = waitFor([&] {
        // The item is looked up at each look, as it may be rebuilt while the layout settles, and
        // the guarded pointer turns null if it is deleted in between.
        pFound = find();
        const QRectF place = pFound != nullptr ? orvan::endtoend::sceneArea(*pFound) : QRectF();
        // An empty place would hold still as well, so a missing or unsized item must be ruled out
        // separately.
        if (watch.held(place) && !place.isEmpty())
            return true;
        window().update();
        return false;
    });
    if (!placed || pFound == nullptr)
        return false;
    orvan::endtoend::clickItem(pFound);
    return true;
}

bool clickControlButtonInGrid(int button)
{
    const QString name = QStringLiteral("controlButton%1").arg(button);
    return openControlButtonGrid() && clickWhenPlaced([&] { return findVisibleItem(root(), name); });
}

namespace {

bool selectorButtonClicked(const QString& label)
{
    for (QQuickItem* pLabel : findItems(root(), QString())) {
        // The same text can stand elsewhere on the screen. A parent with a "checked" property
        // tells the selector's button from a mere label.
        if (pLabel->property("text").toString() == label && pLabel->parentItem() != nullptr &&
            pLabel->parentItem()->property("checked").isValid()) {
            orvan::endtoend::clickItem(pLabel->parentItem());
            return true;
        }
    }
    return false;
}

} // namespace

bool clickSelectorButton(const QString& label)
{
    // Tries the selector as it is first and opens it just when the button was not found.
    if (selectorButtonClicked(label))
        return true;
    return clickControlButtonInGrid(analyticsSelectorButton) && waitFor([&] { return selectorButtonClicked(label); });
}

QStringList textsBelow(QQuickItem* pItem)
{
    QStringList texts;
    if (pItem == nullptr || !pItem->isVisible())
        return texts;
    const QVariant text = pItem->property("text");
    // An item's own text comes before those of its children, so the list follows the item tree and
    // not the places on screen.
    if (text.isValid() && text.canConvert<QString>() && !text.toString().isEmpty())
        texts << text.toString();
    for (QQuickItem* pChild : pItem->childItems())
        texts << textsBelow(pChild);
    return texts;
}

QList<QQuickItem*> listRows(QQuickItem& list)
{
    auto* pContent = list.property("contentItem").value<QQuickItem*>();
    QList<QQuickItem*> rows;
    if (pContent == nullptr)
        return rows;
    for (QQuickItem* pRow : pContent->childItems()) {
        if (pRow->isVisible() && pRow->height() > 0)
            rows << pRow;
    }
    // Uses the height within the list, which is enough for a single column; viewDelegates also
    // sorts across.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* pOne, QQuickItem* pOther) { return pOne->y() < pOther->y(); });
    return rows;
}

QQuickItem* itemShowing(const QString& objectName, const QString& text)
{
    for (QQuickItem* pItem : findItems(root(), objectName)) {
        // One of the texts has to equal the one asked for; a part of it is not enough.
        if (textsBelow(pItem).contains(text))
            return pItem;
    }
    return nullptr;
}

bool clickMessageDialogButton(const QString& label)
{
    const std::optional<TShownMessageDialog> dialog =
        messageDialog([&](const TShownMessageDialog& shown) { return shown.buttonLabels.contains(label); });
    // False while the dialog is missing or its buttons still move, and true after the click, so it
    // can be polled in a wait.
    if (!dialog || !orvan::endtoend::dialogButtonsPlaced(*dialog))
        return false;
    QQuickItem* pButton = orvan::endtoend::dialogButton(*dialog, label);
    if (pButton == nullptr)
        return false;
    orvan::endtoend::clickItem(pButton);
    return true;
}

void grabNewDialog(const QString& step)
{
    // The pointer off the pages: no hover text over what is measured.
    QTest::mouseMove(&window(), QPoint(1, 1));
    // Lets the window handle the pointer's move before the picture is taken.
    QCoreApplication::processEvents();
    saveScreenshot(step + QStringLiteral(".png"));
    expectReadable(step);
}

bool writeGameScenario(const QString& line)
{
    // Whole or not at all: the stand-in reads it at every new connection.
    const QString path = orvan::endtoend::artefactFolder().filePath(QStringLiteral("game-scenario.txt"));
    // Written beside the target under another name, so that a reader finds either the old or the
    // new content.
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(line.toUtf8()) < 0)
        return false;
    // Writes out what is still buffered; the file must be complete before it takes the final name.
    file.close();
    // std::rename replaces an existing file on POSIX systems, while QFile::rename refuses to.
    return std::rename(qPrintable(temporary), qPrintable(path)) == 0;
}

qint64 wallClockOf(const QJsonObject& event)
{
    // The stand-in's own wall clock at its transcript's time 0: when this
    // process read its announcement lags by however long a loaded machine
    // kept either process waiting.
    const double epoch = transcript().first().toObject().value(QLatin1String("epoch")).toDouble();
    // Both values are in seconds and the result is in milliseconds, the unit that capturedSamples
    // takes: an epoch of 1000.5 and a time of 2.25 give 1002750.
    return qRound64((epoch + event.value(QLatin1String("time")).toDouble()) * 1000);
}

void expectPasswordNowhere(const QString& password)
{
    const QString log = orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/log/client.log"));
    for (const QString& path : {orvan::endtoend::transcriptPath(), log}) {
        QFile file(path);
        // A file that can't be opened must fail the test, because the search in an empty text
        // would find nothing and pass.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << path.toStdString() << " holds the password";
    }
}

TOpenedWebAddresses::TOpenedWebAddresses()
{
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

TOpenedWebAddresses::~TOpenedWebAddresses()
{
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("https")})
        QDesktopServices::unsetUrlHandler(scheme);
}

void TOpenedWebAddresses::open(const QUrl& address)
{
    m_Addresses << address;
}

} // namespace orvan::endtoend::test
