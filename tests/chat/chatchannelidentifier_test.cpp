/*
 * Checks how chat channel identifiers describe themselves, how they compare with each other and
 * how channel numbers fall into ranges. Built-in channels take their display name from a
 * translation id, which comes back unchanged unless a translator is installed. The helper classes
 * at the top supply such texts from a table for the length of one scope, and whether the help
 * channel equals a numbered channel depends on them. Translators are registered for the whole
 * application, so one left installed would change the results of later tests.
 */
#include "chat/chatchannelidentifier.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace orvan::chat;

namespace {

// Answers translation ids from a table, as the client's translation file does.
class TTableTranslator : public QTranslator
{
public:
    explicit TTableTranslator(std::map<std::string, QString> texts)
        : m_Texts(std::move(texts))
    {
    }

    // A QTranslator that has loaded no file reports itself as empty, so the override is needed for
    // the table to count as content.
    bool isEmpty() const override { return false; }

    // Only the source text, which carries the id, is looked up; context, disambiguation and plural
    // number play no part. A null QString means "no translation here": Qt then asks the other
    // installed translators and finally returns the source text, so an id missing from the table
    // shows as itself.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const auto it = m_Texts.find(sourceText);
        return it == m_Texts.end() ? QString() : it->second;
    }

private:
    std::map<std::string, QString> m_Texts;
};

// Installs a translator for one test and removes it again.
class TInstalledTranslator
{
public:
    explicit TInstalledTranslator(std::map<std::string, QString> texts)
        : m_Translator(std::move(texts))
    {
        // Qt keeps the bare pointer and takes no ownership, so m_Translator must stay at this
        // address until it is removed.
        QCoreApplication::installTranslator(&m_Translator);
    }
    // The destructor body runs before the members are destroyed, so the translator is unregistered
    // while it still exists.
    ~TInstalledTranslator() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    TTableTranslator m_Translator;
};

TEST(ChatChannelIdentifierTest, FactoriesGiveKindNameAndDisplayName)
{
    struct TCase
    {
        TChatChannelIdentifierPtr identifier;
        EChatChannelKind kind;
        QString name;
        QString displayName; // untranslated ids show as themselves
    };
    // The help channel has kind CHANNEL_ID but an empty name, because its label comes from a
    // translation id. The {} entries match any empty QString, null or not.
    const std::vector<TCase> cases = {
        {TLocalChatChannelIdentifier::create(),
         EChatChannelKind::CHANNEL_LOCAL_CHAT,
         {},
         QStringLiteral("chat_channel_name_local_chat")},
        {TServerLogChannelIdentifier::create(),
         EChatChannelKind::CHANNEL_SERVER_LOG,
         {},
         QStringLiteral("chat_channel_name_server_log")},
        {TNpcChatChannelIdentifier::create(),
         EChatChannelKind::CHANNEL_NPC,
         {},
         QStringLiteral("chat_channel_name_npcs")},
        {TChannelIDChatChannelIdentifier::create(12, QStringLiteral("Trade")), EChatChannelKind::CHANNEL_ID,
         QStringLiteral("Trade"), QStringLiteral("Trade")},
        {THelpChannelIdentifier::create(), EChatChannelKind::CHANNEL_ID, {}, QStringLiteral("chat_channel_name_help")},
        {TMessageToChatChannelIdentifier::create(QStringLiteral("Mira Vell")), EChatChannelKind::CHANNEL_MESSAGE_TO,
         QStringLiteral("Mira Vell"), QStringLiteral("Mira Vell")},
        {TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Mira's Channel")),
         EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN, QStringLiteral("Mira's Channel"),
         QStringLiteral("Mira's Channel")},
        {TLootChannelIdentifier::create(),
         EChatChannelKind::CHANNEL_LOOT,
         {},
         QStringLiteral("chat_channel_name_loot")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayName.toStdString());
        // A null pointer ends the whole test here, since the next lines dereference it.
        ASSERT_NE(c.identifier, nullptr);
        EXPECT_EQ(c.identifier->getKind(), c.kind);
        EXPECT_EQ(c.identifier->getName(), c.name);
        EXPECT_EQ(c.identifier->getDisplayName(), c.displayName);
    }
    // The number can be read only through the channel-id type. The cast gives null if the help
    // identifier does not derive from it, hence the check before the call.
    const auto help = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(THelpChannelIdentifier::create());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getChannelId(), 7);
}

// Identifiers with the same group are equal, all others unequal, whichever
// side asks and wherever each was created.
TEST(ChatChannelIdentifierTest, EqualityByValue)
{
    // The string is the expected equality group. Number and name both count, and names are
    // case-sensitive: "7 Advice" differs from "8 Advice" and from "7 advice". Kind counts too, so
    // a message channel to Mira is not Mira's own channel.
    const std::vector<std::pair<std::string, TChatChannelIdentifierPtr>> identifiers = {
        {"local", TLocalChatChannelIdentifier::create()},
        {"local", TLocalChatChannelIdentifier::create()},
        {"serverlog", TServerLogChannelIdentifier::create()},
        {"npc", TNpcChatChannelIdentifier::create()},
        {"loot", TLootChannelIdentifier::create()},
        {"loot", TLootChannelIdentifier::create()},
        {"help", THelpChannelIdentifier::create()},
        {"help", THelpChannelIdentifier::create()},
        {"7 Advice", TChannelIDChatChannelIdentifier::create(7, QStringLiteral("Advice"))},
        {"7 Advice", TChannelIDChatChannelIdentifier::create(7, QStringLiteral("Advice"))},
        {"8 Advice", TChannelIDChatChannelIdentifier::create(8, QStringLiteral("Advice"))},
        {"7 advice", TChannelIDChatChannelIdentifier::create(7, QStringLiteral("advice"))},
        // An empty name is not the help channel: the display names differ.
        {"7 empty", TChannelIDChatChannelIdentifier::create(7, QString())},
        {"to Mira", TMessageToChatChannelIdentifier::create(QStringLiteral("Mira"))},
        {"to Mira", TMessageToChatChannelIdentifier::create(QStringLiteral("Mira"))},
        {"to mira", TMessageToChatChannelIdentifier::create(QStringLiteral("mira"))},
        {"own Mira", TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Mira"))},
        {"own Mira", TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Mira"))},
        {"own MIRA", TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("MIRA"))},
    };
    for (const auto& [leftGroup, left] : identifiers) {
        // Running over the full list again covers both directions of each pair and each identifier
        // against itself.
        for (const auto& [rightGroup, right] : identifiers) {
            SCOPED_TRACE(leftGroup + " vs " + rightGroup);
            EXPECT_EQ(left->isEqual(*right), leftGroup == rightGroup);
        }
    }
}

TEST(ChatChannelIdentifierTest, HelpChannelEqualsChannelSevenOnlyUnderItsTranslatedName)
{
    const auto help = THelpChannelIdentifier::create();
    const auto serverHelp = TChannelIDChatChannelIdentifier::create(7, QStringLiteral("Help"));
    const auto otherNumber = TChannelIDChatChannelIdentifier::create(8, QStringLiteral("Help"));
    const auto local = TLocalChatChannelIdentifier::create();
    // Without a translator the help channel shows its raw id, which is not "Help", so the matching
    // number 7 is not enough.
    EXPECT_FALSE(help->isEqual(*serverHelp));

    {
        TInstalledTranslator translator({{"chat_channel_name_help", QStringLiteral("Help")},
                                         {"chat_channel_name_local_chat", QStringLiteral("Local Chat")}});
        // Looked up on each call, so an identifier made before follows the language.
        EXPECT_EQ(help->getDisplayName(), QStringLiteral("Help"));
        EXPECT_EQ(local->getDisplayName(), QStringLiteral("Local Chat"));
        // Both sides now have number 7 and the display name "Help". The second call swaps the
        // sides, as equality must not depend on which one is asked.
        EXPECT_TRUE(help->isEqual(*serverHelp));
        EXPECT_TRUE(serverHelp->isEqual(*help));
        EXPECT_FALSE(help->isEqual(*otherNumber));
    }
    // The translator went away with the scope above, so the same two objects are unequal again;
    // the result follows the current language.
    EXPECT_FALSE(help->isEqual(*serverHelp));
}

TEST(ChatChannelIdentifierTest, ChannelNumberRanges)
{
    struct TCase
    {
        quint16 id;
        bool advertising;
        bool privateChannel;
        bool teamFinder;
    };
    // The rows sit on both sides of each limit: advertising covers 5 and 6, private channels 10 to
    // 9999, team finder 20000 to 29999. For example, 9999 is private and 10000 belongs to no
    // range. The last row is the largest value a quint16 can hold.
    const std::vector<TCase> cases = {
        {4, false, false, false},     {5, true, false, false},      {6, true, false, false},
        {7, false, false, false},     {9, false, false, false},     {10, false, true, false},
        {9999, false, true, false},   {10000, false, false, false}, {19999, false, false, false},
        {20000, false, false, true},  {29999, false, false, true},  {30000, false, false, false},
        {65535, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(isAdvertisingChannelId(c.id), c.advertising);
        EXPECT_EQ(isPrivateChannelId(c.id), c.privateChannel);
        EXPECT_EQ(isTeamFinderChannelId(c.id), c.teamFinder);
    }
}

} // namespace
