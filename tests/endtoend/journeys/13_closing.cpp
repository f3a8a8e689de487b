// The second character's minimap, the crash handler's companion, and closing
// the window.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, TheMarkerIsStillOnTheMinimapOfTheSecondCharacter)
{
    // The zoom is the character's own: zoomed in as for the first.
    for (int click = 0; click < 2; ++click)
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("zoomInButton")));
    ASSERT_TRUE(waitFor([] { return markerOnMinimap(markerDescription) != nullptr; }))
        << failure(QStringLiteral("markeragain"));
    QTest::mouseMove(&window(), QPoint(1, 1));
    saveScreenshot(QStringLiteral("minimap.png"));
}

TEST_F(EndToEnd, TheCrashHandlersSessionCompanionReadsWithTheClientsReaders)
{
    const QDir folder(orvan::endtoend::artefactFolder().filePath(QStringLiteral("crash")));
    // Creates the folder itself, parents included, and also succeeds when it already exists.
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // The companion files are written on request, without a crash: the second argument is the base
    // name from which both file names checked below are built.
    ASSERT_TRUE(::shared::TCrashHandler::instance().writeDumpCompanionFiles(folder.path(), QStringLiteral("endtoend")));
    EXPECT_TRUE(folder.exists(QStringLiteral("endtoend.dmp.json")));
    QFile file(folder.filePath(QStringLiteral("endtoend.dmp.session")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << folder.entryList().join(QLatin1Char(' ')).toStdString();

    // The reader works on a copy of the file in memory, and shared ownership keeps the buffer
    // alive as long as the reader uses it.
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
    // The callback fills times and recorded by reference while packets are processed. Both are
    // declared before the processor, so they outlive it.
    sd::TSessiondumpProcessor processor(
        pReader, pFactory->createPacketProcessor(
                     pReader->getPacketReader(),
                     std::make_shared<sd::TLightweightSessiondumpMessageProcessor>(
                         pReader->getMessageReader(),
                         [&](const sd::TSessiondumpPacketInfo& packet, const sd::TSessiondumpMessageInfo&,
                             const std::function<QByteArray()>& raw) {
                             // Noted once per message, so two messages of one packet give the same
                             // time twice; 0, 0, 40 still counts as sorted below.
                             times.push_back(packet.timestamp);
                             const QByteArray bytes = raw();
                             recorded.emplace_back();
                             EXPECT_TRUE(recorded.back().ParseFromArray(bytes.constData(), bytes.size()));
                         })));
    // Comes before the metadata and the packets are read.
    processor.initialize();
    const sd::TSessiondumpMetadata metadata = processor.getMetadata();
    EXPECT_EQ(metadata.characterName, secondCharacter);
    EXPECT_EQ(metadata.worldName, TStandinProcess::demoWorld());
    while (processor.hasNextPacket())
        processor.processNextPacket();
    ASSERT_FALSE(times.empty()) << "no packet in the session companion";
    // Times count from the start of the recording, so the first has to be zero.
    EXPECT_EQ(times.front(), 0u);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    for (const pp::GameserverMessage& message : recorded) {
        // The message itself may be in the recording, but its token has to be empty.
        if (message.type() == pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION) {
            EXPECT_TRUE(
                message.GetExtension(pp::gameserver_message_ready_for_secondary_connection).secondary_token().empty());
        }
    }
}

// Leaves the client's window closed, so whatever needs that window has to run earlier.
TEST_F(EndToEnd, ClosingTheWindowAndPressingEEndsTheClient)
{
    // Set up before the window is asked to close, as a spy records only signals emitted after its
    // creation.
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(askToCloseTheWindow(QStringLiteral("exitconfirmation")).has_value());
    ASSERT_TRUE(clientWindow.isVisible()) << "the window closed without asking";
    saveScreenshot(QStringLiteral("exitconfirmation.png"));
    expectReadable(QStringLiteral("exitconfirmation"));

    QTest::keyClick(&clientWindow, Qt::Key_E);
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("exit"));
    // The wait accepts one signal or more; this rejects a second one.
    EXPECT_EQ(readyToClose.count(), 1);

    // The fields the characters saw are in the minimap's tile pictures, both
    // of each tile, written before the client ended.
    const QDir minimap(orvan::endtoend::artefactFolder().filePath(QStringLiteral("base/minimap")));
    // An empty list would let the loop below pass without a single check, hence the expectation
    // before it.
    const QStringList colors = minimap.entryList({QStringLiteral("Minimap_Color_*_7.png")}, QDir::Files);
    EXPECT_FALSE(colors.isEmpty()) << minimap.path().toStdString();
    for (const QString& name : colors) {
        QString waypoint = name;
        // Only the kind in the name changes: Minimap_Color_1_2_7.png needs
        // Minimap_WaypointCost_1_2_7.png beside it.
        waypoint.replace(QStringLiteral("Color"), QStringLiteral("WaypointCost"));
        EXPECT_TRUE(minimap.exists(waypoint)) << name.toStdString();
    }
}

} // namespace
} // namespace orvan::endtoend::test
