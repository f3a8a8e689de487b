// The character list: row order (pins, columns, direction, name fallback),
// the account status text, confirmation and its login data, the server save
// while open, and the page driven by keys.
#include "graphicsdialogtest.h"

#include "common/testtranslator.h"

#include "authentication/characterlogindata.h"
#include "authenticationui/characterselectioncontroller.h"
#include "config/clientoptions.h"
#include "game/premiumprotocolmessagehandler.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameaction.h"
#include "qmlservices/imageproviders.h"
#include "shared/clock/clockservice.h"
#include "shared/hashhelper/hashhelper.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "support/settableclockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace orvan::gamewindow::test {
namespace {

using orvan::authentication::TCharacterList;
using orvan::authentication::TCharacterListEntry;
using orvan::authentication::TCharacterLoginData;
using orvan::authentication::TWorldList;
using orvan::authentication::TWorldListEntry;
using EDailyRewardState = TCharacterInformationModelData::EDailyRewardState;

// Splits at every comma and trims nothing: "Aldo,bryn" gives two names, while a space after the
// comma would become part of the second.
QStringList csv(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(','));
}

// The unprotected value comes before the protected one, both for the addresses and for the ports.
// As neighbouring arguments have the same type, the compiler would not notice a swap.
TCharacterLoginData loginData(const char* name, const char* unprotectedAddress, const char* protectedAddress,
                              qint32 unprotectedPort, qint32 protectedPort, const char* world, bool tutorial,
                              bool isMale)
{
    return TCharacterLoginData{QString::fromLatin1(name),
                               QString::fromLatin1(unprotectedAddress),
                               QString::fromLatin1(protectedAddress),
                               unprotectedPort,
                               protectedPort,
                               QString::fromLatin1(world),
                               tutorial,
                               isMale};
}

// The defaults give a character in world 1, the one world that worlds() has, with no daily reward
// to collect. Members not set here, such as the outfit and the hidden flag, keep their defaults
// until a test sets them.
TCharacterListEntry character(const QString& name, qint32 level, qint32 world = 1,
                              qint32 dailyReward = orvan::authentication::DailyRewardStateNotAvailable)
{
    TCharacterListEntry entry;
    entry.m_Name = name;
    entry.m_Level = level;
    entry.m_WorldId = world;
    entry.m_Vocation = QStringLiteral("Knight");
    entry.m_DailyRewardState = dailyReward;
    return entry;
}

// The map's key must equal the entry's m_Id, because characters refer to their world by that
// number. Addresses and ports differ between protected and unprotected, so login data that mixes
// them up does not compare equal.
TWorldList worlds()
{
    TWorldListEntry world;
    world.m_Id = 1;
    world.m_Name = QStringLiteral("Seravel");
    world.m_ProtectedAddress = QStringLiteral("p.example.test");
    world.m_UnprotectedAddress = QStringLiteral("u.example.test");
    world.m_ProtectedPort = 7172;
    world.m_UnprotectedPort = 7171;
    return {{1, world}};
}

// Stands for a premium message: the two properties the page reads.
class TTeaser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
public:
    // The object name doubles as the message, so a test can label a teaser with setObjectName and
    // recognise it later.
    QString message() const { return objectName(); }
    QString imageUrl() const { return QString(); }
};

// The page draws the premium marks and the teasers' pictures.
class CharacterSelection : public TGraphicsDialogTest
{
protected:
    // Every test starts at 09:59:00 Berlin time, one minute before the server save at 10:00. The
    // test of the save counts its seconds from there.
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pClock = orvan::testsupport::TSettableClockService::at(
            QDateTime(QDate(2026, 3, 2), QTime(9, 59, 0), QTimeZone("Europe/Berlin")));
        m_pOptions = std::make_shared<orvan::config::TClientOptions>();
        m_pController =
            std::make_shared<TCharacterSelectionController>(m_pEngine.get(), root(), nullptr, m_pOptions, m_pClock);
    }
    // The controller holds the engine's pointer and the root item, so it is released before the
    // base takes those down.
    void TearDown() override
    {
        m_pController.reset();
        TDialogTest::TearDown();
    }

    // Options signal once per batch, from the event loop.
    void setSorting(uint column, Qt::SortOrder order)
    {
        // Setting the sorting that already holds would change nothing and so send no signal, and
        // the wait below would run into its timeout.
        if (m_pController->sortColumn() == column && m_pController->sortOrder() == order)
            return;
        // Connected before the change, so a signal sent at once is seen too. In that case the wait
        // is skipped, since wait() looks for a further signal and would not count the one already
        // recorded.
        QSignalSpy sorting(m_pController.get(), &TCharacterSelectionController::sortingChanged);
        m_pController->setSortOrder(column, order);
        if (sorting.isEmpty()) {
            ASSERT_TRUE(sorting.wait());
        }
    }

    // Reads the rows through the same property the page uses and in the order the page shows them.
    QStringList names() const
    {
        QStringList result;
        for (QObject* pRow : m_pController->characterList())
            result << pRow->property("characterName").toString();
        return result;
    }

    // The controller holds the same clock object, so moving it here moves the controller's time as
    // well.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<TCharacterSelectionController> m_pController;
};

// Four characters are sorted by every column in both directions, then one of them is pinned. The
// data is chosen so that sorting by a wrong key, or numbers sorted as text, gives a visibly
// different order.
TEST_F(CharacterSelection, RowOrderByColumnDirectionAndPins)
{
    // Each column's key gives its own order: outfit ids that sort otherwise
    // as text, vocations and worlds in different orders, two rows on one world.
    const auto row = [](const char* name, qint32 level, qint32 world, qint32 reward, quint16 outfit,
                        const char* vocation) {
        TCharacterListEntry entry = character(QLatin1String(name), level, world, reward);
        entry.m_OutfitId = outfit;
        entry.m_Vocation = QLatin1String(vocation);
        return entry;
    };
    // World 1 is "Seravel" from worlds(). The two added ones include "mirenth" in lower case:
    // compared by character code it would come after "Seravel", without regard to case it comes
    // before.
    TWorldList worldList = worlds();
    for (const auto& [id, name] : {std::pair<qint32, const char*>{2, "Aurel"}, {3, "mirenth"}}) {
        TWorldListEntry world;
        world.m_Id = id;
        world.m_Name = QLatin1String(name);
        worldList[id] = world;
    }
    // As text the outfit ids would run 1200, 128, 130, 300, and the levels 10, 100, 9. Two
    // characters have level 10, two have a collected reward and two are on world 2, which brings
    // the order of equal rows into play.
    m_pController->setCharactersAndWorlds(
        {row("bryn", 10, 2, orvan::authentication::DailyRewardStateCollected, 300, "sorcerer"),
         row("Aldo", 9, 1, orvan::authentication::DailyRewardStateNotAvailable, 130, "Paladin"),
         row("Cora", 10, 3, orvan::authentication::DailyRewardStateNotCollected, 1200, "druid"),
         row("dax", 100, 2, orvan::authentication::DailyRewardStateCollected, 128, "Knight")},
        worldList);

    struct TCase
    {
        uint column;
        Qt::SortOrder order;
        QStringList expected;
    };
    // A descending sort turns the column's key round but not the name order among equals. By level
    // descending that gives dax (100), then bryn and Cora (both 10, by name), then Aldo (9); a
    // plainly reversed list would have Cora before bryn.
    const TCase cases[] = {
        // Case-insensitive names.
        {1, Qt::AscendingOrder, csv("Aldo,bryn,Cora,dax")},
        {1, Qt::DescendingOrder, csv("dax,Cora,bryn,Aldo")},
        // Numeric levels: 9 before 10 before 100; equal levels by name ascending either way.
        {3, Qt::AscendingOrder, csv("Aldo,bryn,Cora,dax")},
        {3, Qt::DescendingOrder, csv("dax,bryn,Cora,Aldo")},
        // Not collected, then collected, then not available.
        {2, Qt::AscendingOrder, csv("Cora,bryn,dax,Aldo")},
        {2, Qt::DescendingOrder, csv("Aldo,bryn,dax,Cora")},
        // Outfit ids numerically: 128, 130, 300, 1200.
        {0, Qt::AscendingOrder, csv("dax,Aldo,bryn,Cora")},
        {0, Qt::DescendingOrder, csv("Cora,bryn,Aldo,dax")},
        // Vocations case-insensitive: druid, Knight, Paladin, sorcerer.
        {4, Qt::AscendingOrder, csv("Cora,dax,Aldo,bryn")},
        {4, Qt::DescendingOrder, csv("bryn,Aldo,dax,Cora")},
        // Worlds: Aurel (two rows, by name either way), mirenth, Seravel.
        {5, Qt::AscendingOrder, csv("bryn,dax,Cora,Aldo")},
        {5, Qt::DescendingOrder, csv("Aldo,Cora,bryn,dax")},
        // An unknown column keeps only the name order.
        {9, Qt::DescendingOrder, csv("Aldo,bryn,Cora,dax")},
    };
    // The cases run one after another on the same controller, so a case also shows that nothing of
    // the previous sorting remains.
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.column << " order " << c.order);
        setSorting(c.column, c.order);
        EXPECT_EQ(names(), c.expected);
    }

    // A pinned row leads in both directions.
    QSignalSpy listChanged(m_pController.get(), &TCharacterSelectionController::characterListChanged);
    // The sorting is still that of the last case, the unknown column, so the three rows behind the
    // pinned one stand in plain name order.
    m_pController->onPinnedChanged(QStringLiteral("Cora"), true);
    // The pin is written to the options, which report changes later from the event loop; the list
    // is therefore not yet new when onPinnedChanged returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listChanged.isEmpty(); }));
    EXPECT_EQ(names(), csv("Cora,Aldo,bryn,dax"));
    EXPECT_TRUE(m_pController->characterList().front()->property("isPinned").toBool());
    // The options keep a SHA-256 digest of the name in the local 8-bit encoding, not the name
    // itself. Another encoding would give names with special characters another digest, and their
    // pins would no longer be found.
    const QByteArray digest = ::shared::THashHelper().sha256(QStringLiteral("Cora").toLocal8Bit());
    EXPECT_EQ(m_pOptions->getPinnedCharacters(), orvan::config::TPinnedCharacters{digest});
    setSorting(1, Qt::AscendingOrder);
    EXPECT_EQ(names(), csv("Cora,Aldo,bryn,dax"));
    setSorting(1, Qt::DescendingOrder);
    // The direction applies to the unpinned rows only: Cora stays in front, and dax, bryn, Aldo
    // follow in falling order.
    EXPECT_EQ(names(), csv("Cora,dax,bryn,Aldo"));
}

// The sort and the pins as saved in the options file and read after a restart.
TEST_F(CharacterSelection, SortAndPinsAreSavedAndReadBackAfterARestart)
{
    // By level the rows are bryn 9, Aldo 40, dax 75, Cora 120. Pinning dax moves it from third
    // place to the front, so both the sort and the pin can be read from the order.
    m_pController->setCharactersAndWorlds(
        TCharacterList{character(QStringLiteral("Aldo"), 40), character(QStringLiteral("bryn"), 9),
                       character(QStringLiteral("Cora"), 120), character(QStringLiteral("dax"), 75)},
        worlds());
    setSorting(3, Qt::AscendingOrder);
    QSignalSpy listChanged(m_pController.get(), &TCharacterSelectionController::characterListChanged);
    m_pController->onPinnedChanged(QStringLiteral("dax"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listChanged.isEmpty(); }));
    ASSERT_EQ(names(), csv("dax,bryn,Aldo,Cora"));

    // The document is examined as well as read back. A change of a key or a format that writing
    // and reading share would pass the second half unnoticed, yet lose the settings in files
    // already saved.
    const QJsonDocument saved = m_pOptions->writeToJson();
    const QJsonObject options = saved.object().value(QStringLiteral("options")).toObject();
    EXPECT_EQ(options.value(QStringLiteral("characterSelectionSortColumn")), QJsonValue(3));
    EXPECT_EQ(options.value(QStringLiteral("characterSelectionSortAscendingOrder")), QJsonValue(true));
    // The digest's 32 raw bytes are stored as 64 hexadecimal characters, because JSON has no type
    // for binary data.
    const QByteArray digest = ::shared::THashHelper().sha256(QStringLiteral("dax").toLocal8Bit());
    EXPECT_EQ(saved.object().value(QStringLiteral("pinnedCharacters")),
              QJsonValue(QJsonArray{QString::fromLatin1(digest.toHex())}));

    // A restart: new options read the file, a new page sorts by them.
    auto pRead = std::make_shared<orvan::config::TClientOptions>();
    // Read before the new controller is made, so that controller starts with the saved values and
    // does not receive them as a later change.
    pRead->readFromJson(saved);
    TCharacterSelectionController restarted(m_pEngine.get(), root(), nullptr, pRead, m_pClock);
    EXPECT_EQ(restarted.sortColumn(), 3u);
    EXPECT_EQ(restarted.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(pRead->getPinnedCharacters(), orvan::config::TPinnedCharacters{digest});
    // The same characters in the same unsorted order as before, so the expected order can come
    // only from the options that were read.
    restarted.setCharactersAndWorlds(
        TCharacterList{character(QStringLiteral("Aldo"), 40), character(QStringLiteral("bryn"), 9),
                       character(QStringLiteral("Cora"), 120), character(QStringLiteral("dax"), 75)},
        worlds());
    QStringList order;
    for (const auto* pRow : restarted.characterList())
        order.append(pRow->property("characterName").toString());
    EXPECT_EQ(order, csv("dax,bryn,Aldo,Cora"));
}

// Each case gets a world of its own and one character on it, and the texts of that character's row
// are compared with the case.
TEST_F(CharacterSelection, RowsShowTheWorldWithItsExperimentalMarkAndItsRules)
{
    // Every preview state but 0 marks the world experimental.
    struct TCase
    {
        qint32 previewState;
        qint32 pvpType;
        bool experimental;
        const char* rules;
    };
    // The types 0 to 4 have their own text; 5 and -1, just outside that range on either side, fall
    // back to the unknown one. A negative preview state counts as experimental, and the mark is
    // given without regard to the type.
    const TCase cases[] = {
        {0, 0, false, "world_pvp_open"},          {1, 1, true, "world_pvp_optional"},
        {2, 2, true, "world_pvp_hardcore"},       {0, 3, false, "world_pvp_retro_open"},
        {3, 4, true, "world_pvp_retro_hardcore"}, {-1, 5, true, "dummy_unknown"},
        {0, -1, false, "dummy_unknown"},
    };
    TCharacterList characters;
    TWorldList worldList;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Ids begin at 10, so a lookup that used the position in the list in place of the id would
        // find no world.
        const qint32 id = static_cast<qint32>(i) + 10;
        TWorldListEntry world;
        world.m_Id = id;
        world.m_Name = QStringLiteral("World %1").arg(id);
        world.m_PreviewState = cases[i].previewState;
        world.m_PvpType = cases[i].pvpType;
        worldList[id] = world;
        characters.push_back(character(QStringLiteral("Char %1").arg(id), 8, id));
    }
    m_pController->setCharactersAndWorlds(characters, worldList);
    ASSERT_EQ(m_pController->characterList().size(), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const qint32 id = static_cast<qint32>(i) + 10;
        SCOPED_TRACE(id);
        // The list is sorted, so the row is searched by name and not taken by position.
        const QObject* pRow = nullptr;
        for (QObject* pCandidate : m_pController->characterList())
            if (pCandidate->property("characterName").toString() == QStringLiteral("Char %1").arg(id))
                pRow = pCandidate;
        ASSERT_NE(pRow, nullptr);
        const QString name = QStringLiteral("World %1").arg(id);
        // The second case, with id 11, expects "World 11", a comma, a space and the translated
        // mark; the first expects just "World 10".
        EXPECT_EQ(pRow->property("world").toString(),
                  cases[i].experimental ? name + QStringLiteral(", ") + qtTrId("characterselection_experimental_world")
                                        : name);
        EXPECT_EQ(pRow->property("worldRules").toString(), qtTrId(cases[i].rules));
    }
}

TEST_F(CharacterSelection, RowsShowEachCharactersOwnOutfit)
{
    // Distinct colour indexes, so that a colour read from the wrong member
    // shows as another colour.
    TCharacterListEntry plain = character(QStringLiteral("Ada"), 10);
    plain.m_OutfitId = 128;
    plain.m_HeadColor = 1;
    plain.m_TorsoColor = 40;
    plain.m_LegsColor = 77;
    plain.m_DetailColor = 132;
    plain.m_FirstAddOn = true;
    TCharacterListEntry other = character(QStringLiteral("Bryn"), 20);
    other.m_OutfitId = 136;
    other.m_HeadColor = 95;
    other.m_TorsoColor = 3;
    other.m_LegsColor = 114;
    other.m_DetailColor = 19;
    other.m_SecondAddOn = true;
    m_pController->setCharactersAndWorlds({plain, other}, worlds());

    for (const TCharacterListEntry& entry : {plain, other}) {
        SCOPED_TRACE(entry.m_Name.toStdString());
        const QObject* pOutfit = nullptr;
        for (QObject* pRow : m_pController->characterList())
            if (pRow->property("characterName").toString() == entry.m_Name)
                pOutfit = pRow->property("outfit").value<QObject*>();
        ASSERT_NE(pOutfit, nullptr);
        EXPECT_EQ(pOutfit->property("id").toInt(), entry.m_OutfitId);
        // Both sides use the palette, so what is tested is which member reaches which property and
        // not the palette's own values.
        EXPECT_EQ(pOutfit->property("headColor").value<QColor>(),
                  orvan::shared::colorFromPaletteIndex(entry.m_HeadColor));
        EXPECT_EQ(pOutfit->property("torsoColor").value<QColor>(),
                  orvan::shared::colorFromPaletteIndex(entry.m_TorsoColor));
        EXPECT_EQ(pOutfit->property("legsColor").value<QColor>(),
                  orvan::shared::colorFromPaletteIndex(entry.m_LegsColor));
        EXPECT_EQ(pOutfit->property("detailColor").value<QColor>(),
                  orvan::shared::colorFromPaletteIndex(entry.m_DetailColor));
        EXPECT_EQ(pOutfit->property("firstAddOn").toBool(), entry.m_FirstAddOn);
        EXPECT_EQ(pOutfit->property("secondAddOn").toBool(), entry.m_SecondAddOn);
    }
}

// The list signal is counted throughout: once for new data, not at all for the same data again,
// and once more when the option for hidden rows changes.
TEST_F(CharacterSelection, HiddenRowsAndTheSameDataAgain)
{
    TCharacterList characters{character(QStringLiteral("Aldo"), 9), character(QStringLiteral("Bryn"), 8)};
    // Bryn is marked hidden but still appears in the first list, because hidden rows are shown
    // until the option is turned off.
    characters[1].m_IsHidden = true;
    QSignalSpy listChanged(m_pController.get(), &TCharacterSelectionController::characterListChanged);
    m_pController->setCharactersAndWorlds(characters, worlds());
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(names(), csv("Aldo,Bryn"));

    m_pController->setCharactersAndWorlds(characters, worlds());
    // Equal data must not announce a new list, so the count stays at one.
    EXPECT_EQ(listChanged.count(), 1);

    m_pController->setShowHiddenCharacters(false);
    // The change goes through the options and arrives with the event loop, hence the wait for the
    // second signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listChanged.count() == 2; }));
    EXPECT_EQ(names(), csv("Aldo"));

    // Without options: hidden rows left out, nothing pinned, sorted by name descending.
    TCharacterSelectionController withoutOptions(m_pEngine.get(), root(), nullptr, nullptr);
    withoutOptions.setCharactersAndWorlds({characters[0], characters[1], character(QStringLiteral("Cora"), 3)},
                                          worlds());
    // Pins live in the options, so without them this call has no effect. Had it worked, Aldo would
    // lead; the expected order is Cora, Aldo, which is just the descending one.
    withoutOptions.onPinnedChanged(QStringLiteral("Aldo"), true);
    QStringList rows;
    for (QObject* pRow : withoutOptions.characterList())
        rows << pRow->property("characterName").toString();
    EXPECT_EQ(rows, csv("Cora,Aldo"));
    // Without options the outfits are off, while a controller with fresh options shows them.
    EXPECT_FALSE(withoutOptions.showOutfits());
}

TEST_F(CharacterSelection, AccountStatusText)
{
    // Known texts replace the ids, so the test can compare the whole composed line, including the
    // number put in for %1 and the choice between "day" and "days".
    const orvan::testsupport::TScopedTranslator translator({
        {{"", "characterselection_status_frozen"}, QStringLiteral("Frozen Account")},
        {{"", "characterselection_status_suspended"}, QStringLiteral("Suspended Account")},
        {{"", "characterselection_status_free"}, QStringLiteral("Free Account")},
        {{"", "characterselection_status_free_premium"}, QStringLiteral("Free Premium Account")},
        {{"", "characterselection_status_premium"}, QStringLiteral("Premium Account")},
        {{"", "characterselection_status_premiumtime"}, QStringLiteral("%1 day left")},
        {{"", "characterselection_status_premiumtime_plural"}, QStringLiteral("%1 days left")},
    });
    struct TCase
    {
        int accountState;
        int premiumStatus;
        quint16 days;
        QString text;
        bool getPremiumButton;
        bool isPremium;
    };
    // Fourteen days left is the last value shown plainly; from thirteen down the time turns red
    // and the button is offered again. Only 1 takes the singular, 0 takes the plural. Account
    // states 1 and 2 replace the text altogether, while the button and the premium flag go on
    // following the premium status: a frozen account with 30 days is still premium.
    const TCase cases[] = {
        {0, 0, 0, QStringLiteral("Free Account"), true, false},
        {0, 2, 0, QStringLiteral("Free Premium Account"), false, true},
        {0, 1, 14, QStringLiteral("Premium Account (14 days left)"), false, true},
        {0, 1, 13, QStringLiteral("Premium Account (<font color=#f86060>13 days left</font>)"), true, true},
        {0, 1, 1, QStringLiteral("Premium Account (<font color=#f86060>1 day left</font>)"), true, true},
        {0, 1, 0, QStringLiteral("Premium Account (<font color=#f86060>0 days left</font>)"), true, true},
        {1, 1, 30, QStringLiteral("Frozen Account"), false, true},
        {2, 0, 0, QStringLiteral("Suspended Account"), true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Both setters are called in every case, so no case depends on the state the one before
        // has left.
        m_pController->setAccountState(c.accountState);
        m_pController->setPremiumStatus(c.premiumStatus, c.days);
        EXPECT_EQ(m_pController->accountPremiumStatus(), c.text);
        EXPECT_EQ(m_pController->showGetPremiumButton(), c.getPremiumButton);
        EXPECT_EQ(m_pController->isPremium(), c.isPremium);
    }
    QSignalSpy changed(m_pController.get(), &TCharacterSelectionController::accountPremiumStatusChanged);
    // The loop ended with status 0 and no days, so the first call is a change and the second
    // repeats it. One signal for the two calls is expected.
    m_pController->setPremiumStatus(1, 5);
    m_pController->setPremiumStatus(1, 5);
    EXPECT_EQ(changed.count(), 1);
}

// Covers the ways to a login request: confirming rows by index, and logging in by name. Of several
// confirmed rows the first is requested and all are kept, in the order given.
TEST_F(CharacterSelection, ConfirmationRequestsTheFirstAndKeepsAll)
{
    // Bryn is on world 42, which worlds() does not have. With names ascending Aldo is row 0 and
    // Bryn row 1, and the indexes below rely on that.
    TCharacterList characters{character(QStringLiteral("Aldo"), 9), character(QStringLiteral("Bryn"), 8, 42)};
    characters[0].m_Tutorial = true;
    characters[0].m_IsMale = true;
    characters[1].m_Tutorial = true;
    m_pController->setCharactersAndWorlds(characters, worlds());
    setSorting(1, Qt::AscendingOrder);
    QSignalSpy requested(m_pController.get(), &TCharacterSelectionController::requestCharacterLogin);

    // Nothing to confirm: a row outside the list.
    m_pController->onCharacterSelectionConfirmed({5, -1});
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(m_pController->selectedCharacterLoginData().empty());

    // Bryn's row is named first although it stands second in the list, so the result shows that
    // the order of the indexes counts and not that of the rows.
    m_pController->onCharacterSelectionConfirmed({1, 0});
    ASSERT_EQ(requested.count(), 1);
    const auto first = requested.at(0).at(0).value<TCharacterLoginData>();
    // A world missing from the list gives empty addresses; the connection refuses them later.
    EXPECT_EQ(first, loginData("Bryn", "", "", 0, 0, "", true, false));
    ASSERT_EQ(m_pController->selectedCharacterLoginData().size(), 2U);
    // Aldo's world is known, so his login data has the addresses, ports and name from worlds().
    // The tutorial flag and the sex come from the character.
    EXPECT_EQ(m_pController->selectedCharacterLoginData()[1],
              loginData("Aldo", "u.example.test", "p.example.test", 7171, 7172, "Seravel", true, true));
    // The missing world's row shows the unknown PvP type.
    EXPECT_EQ(m_pController->characterList()[1]->property("worldRules").toString(), qtTrId("dummy_unknown"));

    // Changes the login data already kept for Aldo, so using it later does not ask for the
    // tutorial again.
    m_pController->clearTutorialFlag(QStringLiteral("Aldo"));
    EXPECT_FALSE(m_pController->selectedCharacterLoginData()[1].m_Tutorial);
    EXPECT_TRUE(m_pController->selectedCharacterLoginData()[0].m_Tutorial) << "only the named character's flag";

    // By name; an unknown name takes the first row.
    m_pController->loginWithCharacter(QStringLiteral("Bryn"));
    // No row has this name, so row 0 is taken, which is Aldo with the names ascending.
    m_pController->loginWithCharacter(QStringLiteral("Nobody"));
    // One request from the confirmation and one from each of the two logins by name.
    ASSERT_EQ(requested.count(), 3);
    EXPECT_EQ(requested.at(1).at(0).value<TCharacterLoginData>().m_CharacterName, QStringLiteral("Bryn"));
    EXPECT_TRUE(requested.at(1).at(0).value<TCharacterLoginData>().m_Tutorial);
    EXPECT_EQ(requested.at(2).at(0).value<TCharacterLoginData>().m_CharacterName, QStringLiteral("Aldo"));
    // The flag is also gone from a request made anew out of the list, not just from the data kept
    // at the time clearTutorialFlag was called.
    EXPECT_FALSE(requested.at(2).at(0).value<TCharacterLoginData>().m_Tutorial);

    // No characters: an empty list, nothing to confirm.
    m_pController->setCharactersAndWorlds({}, worlds());
    EXPECT_TRUE(m_pController->characterList().isEmpty());
    // With an empty list there is no first row to fall back on either, so the number of requests
    // stays at three.
    m_pController->loginWithCharacter(QStringLiteral("Aldo"));
    EXPECT_EQ(requested.count(), 3);
}

// The clock is moved by hand across 10:00 while the page is open, and the reward states of the
// rows are read before and after.
TEST_F(CharacterSelection, ServerSaveWhileOpenMakesRewardsCollectable)
{
    m_pController->setCharactersAndWorlds(
        {character(QStringLiteral("Aldo"), 9, 1, orvan::authentication::DailyRewardStateCollected),
         character(QStringLiteral("Bryn"), 9, 1, orvan::authentication::DailyRewardStateNotAvailable)},
        worlds());
    m_pController->showCharacterSelection();
    ASSERT_NE(m_pController->dialogItem(), nullptr);

    // The rows are fetched anew on every call, so no pointer to a row is kept across a change that
    // may replace it.
    const auto stateOf = [this](int row) {
        return m_pController->characterList()[row]->property("dailyRewardState").value<EDailyRewardState>();
    };
    EXPECT_EQ(stateOf(0), EDailyRewardState::DailyRewardStateCollected);
    // A check one second before 10:00 Berlin time finds no save; the next
    // check after 10:00 does, however little time lies between the two.
    m_pClock->advanceSeconds(59);
    // Calls the slot by its name; the result is false if the controller has no such slot, so a
    // renamed one fails here.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController.get(), "checkServerSave"));
    EXPECT_EQ(stateOf(0), EDailyRewardState::DailyRewardStateCollected);
    // Now 10:00:01. No check is called by hand this time: the controller has to come to its next
    // one by itself within five seconds.
    m_pClock->advanceSeconds(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stateOf(0) == EDailyRewardState::DailyRewardStateNotCollected; }, 5000));
    // The save turns a collected reward into one that can be collected again. A character without
    // the daily reward does not gain one.
    EXPECT_EQ(stateOf(1), EDailyRewardState::DailyRewardStateNotAvailable);
    m_pController->hideCharacterSelection();
}

// The list's marks and pin circles say what they mean when hovered.
TEST_F(CharacterSelection, MarksAndPinsHaveHoverTexts)
{
    // One row with a reward still to collect and one with a collected reward, so both tooltip
    // texts must occur once.
    m_pController->setCharactersAndWorlds(
        {character(QStringLiteral("Aldo"), 9, 1, orvan::authentication::DailyRewardStateNotCollected),
         character(QStringLiteral("Bryn"), 8, 1, orvan::authentication::DailyRewardStateCollected)},
        worlds());
    m_pController->showCharacterSelection();
    QQuickItem* pPage = m_pController->dialogItem();
    ASSERT_NE(pPage, nullptr);
    // A lambda cannot call itself by name, so it goes through a std::function captured by
    // reference. It walks the visual children, because the rows a view creates hang in the item
    // tree and need not be found among the QObject children.
    std::function<void(QQuickItem*, const QString&, QStringList&)> collect =
        [&collect](QQuickItem* pItem, const QString& name, QStringList& texts) {
            if (pItem->objectName() == name)
                texts.append(pItem->property("text").toString());
            for (QQuickItem* pChild : pItem->childItems())
                collect(pChild, name, texts);
        };
    QStringList marks;
    QStringList pins;
    // The rows may be created after the page is shown, so the search is repeated until both have
    // their tooltips. The lists are emptied on each try, or the texts of earlier tries would be
    // counted again.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        marks.clear();
        pins.clear();
        collect(pPage, QStringLiteral("marksTooltip"), marks);
        collect(pPage, QStringLiteral("pinTooltip"), pins);
        return marks.size() == 2 && pins.size() == 2;
    }));
    // The order in the item tree need not be that of the rows, so both lists are sorted before
    // they are compared.
    marks.sort();
    QStringList expected{qtTrId("characterselection_dailyreward_ready_tooltip"),
                         qtTrId("characterselection_dailyreward_collected_tooltip")};
    expected.sort();
    EXPECT_EQ(marks, expected);
    for (const QString& pin : pins)
        EXPECT_EQ(pin, qtTrId("characterselection_pin_tooltip"));
    m_pController->hideCharacterSelection();
}

// Goes from the preselected row through the search by typing to a confirmation with Return, and
// ends with the cancel button.
TEST_F(CharacterSelection, PageSearchesByTypingAndConfirmsWithReturn)
{
    m_pController->setCharactersAndWorlds({character(QStringLiteral("Aldo"), 9), character(QStringLiteral("bryn"), 8),
                                           character(QStringLiteral("Mara"), 7)},
                                          worlds());
    // Fixes the indexes used below: Aldo 0, bryn 1, Mara 2.
    setSorting(1, Qt::AscendingOrder);
    // Only the exact name preselects its row; any other, or none, the first.
    for (const QString& name : {QString(), QStringLiteral("Bryn"), QStringLiteral("Nobody")}) {
        m_pController->setLastSelectedCharacter(name);
        EXPECT_EQ(m_pController->lastSelectedIndex(), 0) << name.toStdString();
    }
    // Set before the page is shown, because the page takes its first selection from here.
    m_pController->setLastSelectedCharacter(QStringLiteral("bryn"));
    EXPECT_EQ(m_pController->lastSelectedIndex(), 1);
    QSignalSpy requested(m_pController.get(), &TCharacterSelectionController::requestCharacterLogin);
    QSignalSpy aborted(m_pController.get(), &TCharacterSelectionController::abort);
    QSignalSpy closed(m_pController.get(), &TCharacterSelectionController::dialogClosed);
    m_pController->showCharacterSelection();
    QQuickItem* pPage = m_pController->dialogItem();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->property("selectedIndex").toInt(), 1);
    // The search ignores case and looks anywhere in the name: "AR" is found inside Mara, in row 2.
    // Without a match the result is -1.
    EXPECT_EQ(m_pController->getCharacterIndexForSearchString(QStringLiteral("AR")), 2);
    EXPECT_EQ(m_pController->getCharacterIndexForSearchString(QStringLiteral("zz")), -1);

    // Keys on a loaded machine may come further apart than the real pause.
    pPage->setProperty("searchResetMilliseconds", 600000);
    // Keys sent to the window go to the item with the active focus, so the page must have it
    // before the first one.
    pPage->forceActiveFocus();
    // "a" finds Aldo, "ar" then Mara; "x" finds nothing and leaves Mara selected.
    QTest::keyClick(m_pWindow.get(), Qt::Key_A);
    // The selection moves back from row 1, which was preselected, to row 0.
    EXPECT_EQ(pPage->property("selectedIndex").toInt(), 0);
    QTest::keyClick(m_pWindow.get(), Qt::Key_R);
    // Shows that the keys add up to "ar". Had the search begun again, "r" alone would also match
    // bryn in row 1.
    EXPECT_EQ(pPage->property("selectedIndex").toInt(), 2);
    QTest::keyClick(m_pWindow.get(), Qt::Key_X);
    EXPECT_EQ(pPage->property("selectedIndex").toInt(), 2);

    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    // Return confirms the row the search left selected, although the last key matched nothing.
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).value<TCharacterLoginData>().m_CharacterName, QStringLiteral("Mara"));

    // Cancel: hidden, closed, aborted.
    clickItem(findItem(pPage, QStringLiteral("cancelButton")));
    // Cancelling sends both signals once, and the page item is gone by the time the click returns.
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
}

TEST_F(CharacterSelection, InputWhileShownKeepsItOpenAndButtonsPublishActions)
{
    std::vector<qint32> actions;
    // The lambda writes to a local vector. Using the controller as the context object ties the
    // connection to it.
    QObject::connect(
        m_pController.get(), &TCharacterSelectionController::publishGameAction, m_pController.get(),
        [&actions](std::shared_ptr<orvan::input::IGameAction> pAction) { actions.push_back(pAction->type()); });
    m_pController->onGetPremiumClicked();
    m_pController->onMorePremiumFeaturesClicked();
    m_pController->manageAccountPressed();
    // One action per call, in the order of the three calls above.
    EXPECT_EQ(actions, (std::vector<qint32>{171, 181, 175}));

    m_pController->showCharacterSelection();
    // The filter is a child of the controller, so it can be found without an accessor.
    auto* pFilter = m_pController->findChild<TPreventAutoCloseEventFilter*>();
    ASSERT_NE(pFilter, nullptr);
    QSignalSpy prevent(pFilter, &TPreventAutoCloseEventFilter::preventAutoClose);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Shift);
    // A key click is a press and a release, and how many signals that gives is not fixed here; at
    // least one is enough.
    EXPECT_GE(prevent.count(), 1);
    // Covered by another dialog the list is out of sight and hears nothing;
    // on top again it does.
    TMessageDialogController cover(m_pEngine.get(), root());
    cover.showMessage(QStringLiteral("caption"), QStringLiteral("message"), TMessageDialogButton::okButtons());
    EXPECT_FALSE(m_pController->isInSight());
    // Taken while the message covers the list. The later comparisons need this number and not an
    // absolute one, because earlier keys have already been counted.
    const int whileCovered = prevent.count();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Shift);
    EXPECT_EQ(prevent.count(), whileCovered);
    cover.close();
    EXPECT_TRUE(m_pController->isInSight());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Shift);
    // The count rises again without the list being shown anew; closing the message is enough.
    EXPECT_GT(prevent.count(), whileCovered);

    m_pController->hideCharacterSelection();
    // The filter object outlives the hidden page and is still being watched, so an unchanged count
    // means that it no longer listens.
    const int afterHide = prevent.count();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Shift);
    EXPECT_EQ(prevent.count(), afterHide);

    // The auto-close timer's end is a cancel: closed and aborted.
    m_pController->showCharacterSelection();
    // Connected after the list was hidden and shown again, so the counts below belong to the
    // timer's end alone.
    QSignalSpy aborted(m_pController.get(), &TCharacterSelectionController::abort);
    QSignalSpy closed(m_pController.get(), &TCharacterSelectionController::dialogClosed);
    // Calls the timer's slot directly, which saves the test from waiting for the real time to
    // pass.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pController.get(), "onAutocloseTimer"));
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
}

// A free account sees the non-premium mark and each teaser's picture; a
// premium account the premium mark.
TEST_F(CharacterSelection, TheAccountMarkAndTheTeasersShowTheirPictures)
{
    // The table's key is a quint8, so the feature of each message is cast before it is entered.
    TCharacterSelectionController::TPremiumFeatureTable table;
    for (auto& [feature, pMessage] : game::TPremiumMessage::createPremiumFeatureMessages(true))
        table.emplace(static_cast<quint8>(feature), pMessage);
    // Handed over before the page is shown, as the teasers are picked from the table on showing.
    m_pController->setPremiumFeatureTable(table);
    m_pController->setPremiumStatus(0, 0);
    m_pController->showCharacterSelection();
    QQuickItem* pPage = m_pController->dialogItem();
    ASSERT_NE(pPage, nullptr);
    QQuickItem* pMark = findItem(pPage, QStringLiteral("premiumIcon"));
    ASSERT_NE(pMark, nullptr);
    // Comparing the path alone leaves the scheme and host of the URL out of it.
    EXPECT_EQ(pMark->property("source").toUrl().path(), QStringLiteral("/images/premium/icon-nopremium.png"));
    // Read without a wait, so the mark has to be loaded as soon as the page is there.
    EXPECT_EQ(pMark->property("status").toInt(), 1);
    QQuickItem* pTeaser = nullptr;
    // The teasers' items may be created later than the page. The lambda stores the item it finds,
    // so the pointer is valid once the wait has succeeded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pTeaser = findItem(pPage, QStringLiteral("teaserImage"))) != nullptr; }));
    // These pictures come from an image provider, which is why SetUp registers the providers
    // before a page is made.
    EXPECT_TRUE(pTeaser->property("source").toUrl().toString().startsWith(QStringLiteral("image://premium-icons")))
        << pTeaser->property("source").toUrl().toString().toStdString();
    // The Image's status: 1 ready, 2 loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTeaser->property("status").toInt() != 2; }));
    EXPECT_EQ(pTeaser->property("status").toInt(), 1);

    // The page stays open while the status changes: the mark found earlier must take the new
    // source by itself.
    m_pController->setPremiumStatus(1, 30);
    EXPECT_EQ(pMark->property("source").toUrl().path(),
              QStringLiteral("/images/premium/icon-banner-premium-16x16.png"));
    EXPECT_EQ(pMark->property("status").toInt(), 1);
    m_pController->hideCharacterSelection();
}

// Five features are offered and three teasers are expected, the first of them number 32.
TEST_F(CharacterSelection, TeasersLeadWithAFeaturedOne)
{
    TCharacterSelectionController::TPremiumFeatureTable table;
    for (quint8 id : {4, 7, 8, 9, 32}) {
        auto pMessage = std::make_shared<TTeaser>();
        // The number as the object name is what the checks below read back.
        pMessage->setObjectName(QString::number(id));
        table.emplace(id, pMessage);
    }
    m_pController->setPremiumFeatureTable(table);
    // The two places behind the first may be filled differently at each showing, so the rules are
    // checked over ten rounds: three teasers, number 32 in front, and no teaser twice.
    for (int round = 0; round < 10; ++round) {
        m_pController->showCharacterSelection();
        const QList<QObject*> teasers = m_pController->premiumFeaturesModel();
        ASSERT_EQ(teasers.size(), 3);
        EXPECT_EQ(teasers[0]->objectName(), QStringLiteral("32"));
        EXPECT_NE(teasers[1], teasers[2]);
        EXPECT_NE(teasers[1], teasers[0]);
        // Hiding the page lets the next round show it anew and pick again.
        m_pController->hideCharacterSelection();
    }
    // Two features are too few for teasers.
    m_pController->setPremiumFeatureTable({{0, table.begin()->second}, {1, std::next(table.begin())->second}});
    m_pController->showCharacterSelection();
    // The table has two entries now, fewer than the three places, so the model stays empty rather
    // than partly filled.
    EXPECT_TRUE(m_pController->premiumFeaturesModel().isEmpty());
    m_pController->hideCharacterSelection();
}

// The page's outfit box writes the option; the options' change then
// announces the new row height to the page.
TEST_F(CharacterSelection, TheOutfitBoxWritesTheOptionAndThePageFollows)
{
    // One visible row is enough, as the test looks at the page's row height and not at the list.
    m_pController->setCharactersAndWorlds({character(QStringLiteral("Aldo"), 9)}, worlds());
    m_pController->showCharacterSelection();
    QQuickItem* pPage = m_pController->dialogItem();
    ASSERT_NE(pPage, nullptr);
    // The test switches the outfits off, so it needs them on at the start.
    ASSERT_TRUE(m_pController->showOutfits());
    // With outfits a row has the height of the 66-pixel outfit cell; without them it shrinks to
    // 29.
    EXPECT_EQ(pPage->property("rowHeight").toInt(), 66);
    QQuickItem* pBox = findItem(pPage, QStringLiteral("showOutfitsCheckBox"));
    ASSERT_NE(pBox, nullptr);
    QSignalSpy changed(m_pController.get(), &TCharacterSelectionController::showOutfitsChanged);
    // Emits the box's signal directly, so the page's handler runs without a mouse click.
    ASSERT_TRUE(QMetaObject::invokeMethod(pBox, "toggled"));
    // The option is written at once, but its change is announced later from the event loop. The
    // controller's signal is therefore awaited before the page is looked at.
    EXPECT_FALSE(m_pOptions->getBoolOption(orvan::config::characterSelectionShowOutfits));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }));
    EXPECT_FALSE(m_pController->showOutfits());
    EXPECT_EQ(pPage->property("rowHeight").toInt(), 29);
    // The hidden-rows option stays as it was.
    EXPECT_TRUE(m_pOptions->getBoolOption(orvan::config::characterSelectionShowHidden));
    m_pController->hideCharacterSelection();
}

// The hidden-characters box shows the option it wrote, so a second click
// turns it back.
TEST_F(CharacterSelection, TheHiddenCharactersBoxTogglesBothWays)
{
    m_pController->setCharactersAndWorlds({character(QStringLiteral("Aldo"), 9)}, worlds());
    m_pController->showCharacterSelection();
    QQuickItem* pBox = findItem(m_pController->dialogItem(), QStringLiteral("showHiddenCheckBox"));
    ASSERT_NE(pBox, nullptr);
    // The box starts checked, matching the option's default, so the first round of the loop has to
    // turn it off.
    ASSERT_TRUE(pBox->property("checked").toBool());
    QSignalSpy shown(m_pController.get(), &TCharacterSelectionController::showHiddenCharactersChanged);
    // The second round works only if the box has taken over the value written in the first. If it
    // kept its old state it would write the same value again, and the option would never return to
    // true.
    for (const bool expected : {false, true}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(QMetaObject::invokeMethod(pBox, "toggled"));
        // The box follows the option through the event loop, so its new state is awaited before
        // the next toggle is sent.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pBox->property("checked").toBool() == expected; }));
        EXPECT_EQ(m_pOptions->getBoolOption(orvan::config::characterSelectionShowHidden), expected);
    }
    // Exactly one signal for each of the two toggles.
    EXPECT_EQ(shown.count(), 2);
    m_pController->hideCharacterSelection();
}

} // namespace
} // namespace orvan::gamewindow::test

#include "characterselection_test.moc"
