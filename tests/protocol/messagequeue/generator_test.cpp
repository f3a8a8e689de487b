// The generator of the kind table's code: it must refuse a table that
// disagrees with the schema, with the declared readers and writers or with
// the handler classes it routes to or whose requests it connects, naming the
// kind or the signal, and must leave unchanged outputs alone so nothing
// rebuilds.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The macro has to expand to a string literal, since QStringLiteral adds its prefix to the token.
// The inputs of the generator are found below this directory.
const QString SourceDir = QStringLiteral(ORVAN_SOURCE_DIR);

// Reports a failed open without stopping, because the fatal ASSERT macros cannot be used in a
// function that returns a value. The caller then goes on with an empty array.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

// Replaces the previous content, since WriteOnly truncates. The file is flushed and closed when it
// goes out of scope, so a process started afterwards reads the complete bytes. A failed assertion
// leaves this function but not its caller.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Holds the table and the two headers in memory, where a test may edit them, and hands copies in a
// temporary directory to the generator. The source tree stays as it is. The schema, the header
// template and the handler classes are read from the source tree itself.
class MessageKindGenerator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loads the unedited inputs. The framework calls this before a test, and the refusal test
        // calls it again for each of its cases.
        ASSERT_TRUE(m_Dir.isValid());
        m_Table = readFile(SourceDir + QStringLiteral("/src/protocol/messagequeue/messagekinds.table"));
        m_ReaderHeader =
            readFile(SourceDir + QStringLiteral("/src/protocol/servertranslator/servermessagebodyreader.h"));
        m_WriterHeader = readFile(SourceDir + QStringLiteral("/src/protocol/clienttranslator/requestbodies.h"));
    }

    // The name may contain a subdirectory, as in "out/queue.h". Nothing in the fixture creates
    // "out"; that is left to the generator.
    QString path(const char* name) const { return m_Dir.filePath(QLatin1String(name)); }

    // Runs the generator over the inputs as they stand; the exit code and
    // what it said on stderr.
    std::pair<int, QString> run()
    {
        // The inputs are written again on each run, even when nothing in them changed. After a
        // second run they are therefore newer than the outputs of the first, which the test of
        // unchanged outputs builds on.
        writeFile(path("messagekinds.table"), m_Table);
        writeFile(path("servermessagebodyreader.h"), m_ReaderHeader);
        writeFile(path("requestbodies.h"), m_WriterHeader);
        QProcess process;
        process.start(QStringLiteral(ORVAN_PYTHON3),
                      {SourceDir + QStringLiteral("/src/protocol/messagequeue/generate_messagequeue.py"),
                       QStringLiteral("--table"),
                       path("messagekinds.table"),
                       QStringLiteral("--proto-dir"),
                       SourceDir + QStringLiteral("/src/protobuf/protocol"),
                       QStringLiteral("--body-reader-header"),
                       path("servermessagebodyreader.h"),
                       QStringLiteral("--request-bodies-header"),
                       path("requestbodies.h"),
                       QStringLiteral("--header-template"),
                       SourceDir + QStringLiteral("/src/protocol/messagequeue/protocolmessagequeue.h.in"),
                       QStringLiteral("--header"),
                       path("out/queue.h"),
                       QStringLiteral("--header-include"),
                       QStringLiteral("queue.h"),
                       QStringLiteral("--source"),
                       path("out/queue.cpp"),
                       QStringLiteral("--source-pieces"),
                       QStringLiteral("3"),
                       QStringLiteral("--server-dispatch"),
                       path("out/server.cpp"),
                       QStringLiteral("--request-dispatch"),
                       path("out/request.cpp"),
                       QStringLiteral("--routes-header"),
                       path("out/routes.h"),
                       QStringLiteral("--source-root"),
                       SourceDir + QStringLiteral("/src")});
        // The wait has no time limit and fails when the interpreter cannot be started. The -1
        // returned then differs from 0 as a refusal does, so a test of a refusal must look at the
        // error text as well.
        if (!process.waitForFinished(-1))
            return {-1, process.errorString()};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    // Replaces every occurrence of the text. The check comes first because a text that is no
    // longer in the table would leave it unedited, and the generator would then rightly accept it,
    // which would look like a missing refusal.
    void replaceInTable(const char* before, const char* after)
    {
        ASSERT_TRUE(m_Table.contains(before)) << before;
        m_Table.replace(before, after);
    }

    // Removed with its content when the fixture object goes. It is shared by the cases of one
    // test, so an output written in one case would still be there in the next.
    QTemporaryDir m_Dir;
    QByteArray m_Table;
    QByteArray m_ReaderHeader;
    QByteArray m_WriterHeader;
};

TEST_F(MessageKindGenerator, RefusesATableThatDisagreesWithItsSourcesAndNamesTheKind)
{
    // MoveToTheEndOfTheTable takes the text out at its place and appends it, so the table has the
    // same lines in another order. It needs an empty replacement text.
    enum EEdit {
        ReplaceInTable,
        MoveToTheEndOfTheTable,
        ReplaceInReaderHeader
    };
    // Each row breaks one agreement between the table and its sources. The last text is what the
    // error message must contain, so that a refusal for some unrelated reason does not pass.
    const struct
    {
        const char* why;
        const char* before;
        const char* after;
        EEdit edit;
        const char* named;
    } cases[] = {
        {"an opcode that is not the schema's extension number", "GameserverMessageFullMap 100 read",
         "GameserverMessageFullMap 101 read", ReplaceInTable, "GameserverMessageFullMap"},
        {"a body reader the reader class does not declare", "GameserverMessagePing 29 -",
         "GameserverMessagePing 29 read", ReplaceInTable, "GameserverMessagePing"},
        {"a declared body reader that the table does not use", "GameserverMessageTalk 170 read",
         "GameserverMessageTalk 170 -", ReplaceInTable, "GameserverMessageTalk"},
        {"a body writer that requestbodies.h does not declare", "GameclientMessageGoNorth 101 type",
         "GameclientMessageGoNorth 101 body", ReplaceInTable, "GameclientMessageGoNorth"},
        {"a login listed after other requests",
         "send sendLogin GameclientMessageLogin 10 login login:sendLoginMessage\n", "", MoveToTheEndOfTheTable,
         "GameclientMessageLogin"},
        {"a kind of the schema missing from the table", "received receivedStopMessage GameserverMessageStop 188 -\n",
         "", ReplaceInTable, "GameserverMessageStop"},
        {"a declaration removed from the reader class", "void read(orvan::protobuf::protocol::GameserverMessageTalk* ",
         "void readTalk(orvan::protobuf::protocol::GameserverMessageTalk* ", ReplaceInReaderHeader,
         "GameserverMessageTalk"},
        {"a route to a slot its handler class does not declare", "route tutorial receivedTutorialHintMessage\n",
         "route tutorial receivedTutorialHintMessage handleTutorialHint\n", ReplaceInTable,
         "receivedTutorialHintMessage"},
        {"a handler slot of a kind without its route", "route chat receivedChannelsMessage\n", "", ReplaceInTable,
         "receivedChannelsMessage"},
        {"a handler class the table does not name",
         "handler bugReport orvan::reporting::TBugReportProtocolMessageHandler "
         "reporting/bugreportprotocolmessagehandler.h\nroute bugReport receivedBugReportsAllowedMessage\n",
         "", ReplaceInTable, "TBugReportProtocolMessageHandler"},
        {"a route to a signal the queue does not have", "route sound receivedSoundTriggerMessage\n",
         "route sound receivedSoundTriggeredMessage\n", ReplaceInTable, "receivedSoundTriggeredMessage"},
        {"a request signal that no send line names as emitted",
         "send sendMarketLeave GameclientMessageMarketLeave 244 type market\n",
         "send sendMarketLeave GameclientMessageMarketLeave 244 type\n", ReplaceInTable,
         "TMarketProtocolMessageHandler::sendMarketLeave"},
        {"an emitter whose class declares no such request signal", "skillWheel:sendRequestSkillWheelViaCyclopedia",
         "skillWheel:sendRequestSkillWheelByCyclopedia", ReplaceInTable, "sendRequestSkillWheelByCyclopedia"},
        {"an emitter that no handler line gives", "244 type market\n", "244 type marketplace\n", ReplaceInTable,
         "marketplace"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Called by hand to undo the edit of the case before. Without it the edits would pile up,
        // and a later case could be refused for an earlier one's fault.
        SetUp();
        if (c.edit == ReplaceInReaderHeader) {
            ASSERT_TRUE(m_ReaderHeader.contains(c.before));
            m_ReaderHeader.replace(c.before, c.after);
        } else {
            replaceInTable(c.before, c.after);
            if (c.edit == MoveToTheEndOfTheTable)
                m_Table.append(c.before);
        }
        // A refusal takes three things: a non-zero exit code, an error that names the culprit, and
        // no dispatch file left behind. The last one shows that the checks come before the
        // writing.
        const auto [exitCode, error] = run();
        EXPECT_NE(exitCode, 0);
        EXPECT_TRUE(error.contains(QLatin1String(c.named))) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("out/server.cpp")));
    }
}

TEST_F(MessageKindGenerator, WritesTheDispatchAndRewritesNothingWhenTheTextIsTheSame)
{
    // The checks that follow read the files of this first run, so there is no point in going on
    // without it.
    ASSERT_EQ(run().first, 0);
    const QByteArray server = readFile(path("out/server.cpp"));
    EXPECT_TRUE(
        server.contains("case 100:\n        reader.read(message.MutableExtension(pp::gameserver_message_full_map));"));
    EXPECT_TRUE(server.contains("case 100:\n        return \"FullMap\";"));
    // A kind without a body gets its extension and reads nothing.
    EXPECT_TRUE(server.contains("case 29:\n        // No body on the wire: the extension alone tells the kind.\n"
                                "        message.MutableExtension(pp::gameserver_message_ping);"));
    // The closing parenthesis in the searched text ends the name, so a longer name that merely
    // begins with gameclient_message_login does not count.
    const QByteArray request = readFile(path("out/request.cpp"));
    // The logins are written by the translator itself, before this test.
    EXPECT_FALSE(request.contains("gameclient_message_login)"));
    EXPECT_LT(request.indexOf("gameclient_message_track_bestiary_race"),
              request.indexOf("gameclient_message_go_north"));
    EXPECT_LT(request.indexOf("gameclient_message_go_north"),
              request.indexOf("gameclient_message_buy_to_container_changed"));

    // The routes: one function per handler group, its rows in the order of
    // the route lines, the slot of the kind's name unless a line names one,
    // and an overloaded slot picked by the kind's message.
    const QByteArray routes = readFile(path("out/routes.h"));
    // The searches below start at this offset, so that they find the rows of the chat function and
    // not equal text further up.
    const int chat = routes.indexOf("bool connectChatRoutes(");
    // Fatal, because a negative start makes indexOf count from the end of the array, and the
    // comparisons below would then look at the wrong place.
    ASSERT_GE(chat, 0);
    EXPECT_LT(routes.indexOf("&TProtocolMessageQueue::receivedCloseChannelMessage, pHandler, "
                             "&THandler::handleCloseChannelMessage);",
                             chat),
              routes.indexOf("&TProtocolMessageQueue::receivedChannelsMessage, pHandler, "
                             "&THandler::handleChannelsMessage);",
                             chat));
    // Here the slot's name differs from the kind's: the message is CyclopediaMapData and the slot
    // handleCyclopediaMapMessage. The arrow is compared as bytes, so this test and the generated
    // file need the same encoding.
    EXPECT_TRUE(routes.contains("record(\"receivedCyclopediaMapDataMessage \u2192 "
                                "TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage\");"));
    EXPECT_TRUE(routes.contains("detail::slotOf<orvan::protobuf::protocol::GameserverMessageCreatureSkull, "
                                "THandler>(&THandler::handleCreatureDataMessage)"));
    EXPECT_TRUE(routes.contains("std::is_same_v<THandler, orvan::chat::TChatProtocolMessageHandler>"));

    // The requests: one function per emitting group, its rows in the order of
    // the send lines, a signal of another name where the emitter gives one.
    const int skillWheel = routes.indexOf("bool connectSkillWheelRequests(");
    ASSERT_GE(skillWheel, 0);
    // The signal is sendRequestSkillWheelViaCyclopedia, yet it is connected to
    // sendOpenCyclopediaCharacterInfo. The searched text runs across the line break, so it also
    // pins the record line directly behind its connection.
    EXPECT_TRUE(routes.contains("QObject::connect(pHandler, &THandler::sendRequestSkillWheelViaCyclopedia, &queue, "
                                "&TProtocolMessageQueue::sendOpenCyclopediaCharacterInfo);\n    record(\""
                                "TSkillWheelProtocolMessageHandler::sendRequestSkillWheelViaCyclopedia \u2192 "
                                "sendOpenCyclopediaCharacterInfo\");"));
    // This order is not that of the message numbers: sendGemAtelier has 231 and
    // sendRequestSkillWheel 97, but the former comes first.
    EXPECT_LT(routes.indexOf("&TProtocolMessageQueue::sendGemAtelier);", skillWheel),
              routes.indexOf("&TProtocolMessageQueue::sendRequestSkillWheel);", skillWheel));
    // A group that only emits gets no routing function.
    EXPECT_TRUE(routes.contains("bool connectChatActionsRequests("));
    EXPECT_FALSE(routes.contains("bool connectChatActionsRoutes("));

    // The queue's source and its pieces: every kind is dispatched, sent and
    // registered in exactly one piece, and the main source hands its kind to
    // that piece.
    const QByteArray queue = readFile(path("out/queue.cpp"));
    // Three, to match the --source-pieces argument in run(). The two have to change together, as
    // does the number of output files expected further down.
    QByteArray pieces[3];
    for (int i = 0; i < 3; ++i)
        pieces[i] = readFile(path("out") + QStringLiteral("/queue_%1.cpp").arg(i));
    const struct
    {
        // The code to be found in exactly one piece, and the case label in the main source that
        // must lead there. The label is null for code that is not reached through the dispatch.
        const char* code;
        const char* kind;
    } kinds[] = {
        {"emit queue.receivedFullMapMessage(message.GetExtension(pp::gameserver_message_full_map));", "case 100:\n"},
        {"void TProtocolMessageQueue::sendGoNorth(const pp::GameclientMessageGoNorth& request)", nullptr},
        {"qRegisterMetaType<pp::GameserverMessageFullMap>(", nullptr},
        {"qRegisterMetaType<pp::GameclientMessageGoNorth>(", nullptr},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.code);
        // -1 while no piece with the code has been found. A second hit then fails with both piece
        // numbers in the message.
        int holder = -1;
        for (int i = 0; i < 3; ++i) {
            if (pieces[i].count(k.code) == 0)
                continue;
            EXPECT_EQ(pieces[i].count(k.code), 1);
            EXPECT_EQ(holder, -1) << "in pieces " << holder << " and " << i;
            holder = i;
        }
        // Fatal, because the number becomes part of the function name searched for below.
        ASSERT_NE(holder, -1);
        EXPECT_FALSE(queue.contains(k.code));
        if (k.kind) {
            const int entry = queue.indexOf(k.kind);
            ASSERT_GE(entry, 0);
            // For a kind held by piece 2 this is "return messagequeuepieces::emitTypedSignal2(".
            // Both searches start at the case label: one finds the nearest call to whichever
            // piece, the other the nearest call to the right piece. If the positions agree, this
            // case calls the right piece.
            const QByteArray call = "return messagequeuepieces::emitTypedSignal" + QByteArray::number(holder) + "(";
            EXPECT_EQ(queue.indexOf("return messagequeuepieces::emitTypedSignal", entry), queue.indexOf(call, entry));
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(queue.contains("messagequeuepieces::registerMetaTypes" + QByteArray::number(i) + "();"));

    // Backdate the outputs: a run that finds the same text must not touch them.
    const QDateTime past = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400, Qt::UTC);
    const QStringList outputs = QDir(path("out")).entryList(QDir::Files);
    // Five files named in run() (queue.h, queue.cpp, server.cpp, request.cpp and routes.h) and the
    // three pieces. A ninth file would otherwise go unnoticed.
    ASSERT_EQ(outputs.size(), 8);
    for (const QString& name : outputs) {
        QFile file(path("out") + QLatin1Char('/') + name);
        // Setting the time needs an open file. ReadWrite keeps the content, where WriteOnly would
        // empty the file and force the rewrite this test rules out.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    // This run writes the inputs anew, so they are a day newer than the outputs. A generator that
    // went by file times would rewrite everything; comparing the text is what leaves the old times
    // in place.
    ASSERT_EQ(run().first, 0);
    for (const QString& name : outputs)
        EXPECT_EQ(QFileInfo(path("out") + QLatin1Char('/') + name).lastModified().toUTC(), past) << name.toStdString();
}

} // namespace
