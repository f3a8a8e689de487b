#include "authenticationui/characterselectioncontroller.h"

#include "config/clientoptions.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "qmlservices/calculationhelpers.h"
#include "shared/clock/clockservice.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "shared/text/gamedatanames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>

#include <algorithm>
#include <exception>

namespace orvan::gamewindow {

namespace {

using orvan::authentication::TCharacterListEntry;
using orvan::authentication::TCharacterLoginData;
using orvan::authentication::TWorldListEntry;
using EDailyRewardState = TCharacterInformationModelData::EDailyRewardState;

const QUrl pageUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml"));

// Featured first: one of these always leads the three teasers.
constexpr quint8 featuredPremiumFeatures[] = {0, 3, 2, 5, 6, 1, 32, 34};
constexpr int teaserCount = 3;

enum ESortColumn : uint {
    SortColumnOutfit = 0,
    SortColumnCharacter = 1,
    SortColumnStatus = 2,
    SortColumnLevel = 3,
    SortColumnVocation = 4,
    SortColumnWorld = 5,
};

const TWorldListEntry& defaultWorldEntry()
{
    static const TWorldListEntry entry = [] {
        TWorldListEntry e;
        e.m_PvpType = -1;
        return e;
    }();
    return entry;
}

EDailyRewardState toQmlDailyRewardState(qint32 state)
{
    switch (state) {
    case orvan::authentication::DailyRewardStateCollected:
        return EDailyRewardState::DailyRewardStateCollected;
    case orvan::authentication::DailyRewardStateNotCollected:
        return EDailyRewardState::DailyRewardStateNotCollected;
    default:
        return EDailyRewardState::DailyRewardStateNotAvailable;
    }
}

// Not collected first, then collected, then not available.
int statusRank(EDailyRewardState state)
{
    switch (state) {
    case EDailyRewardState::DailyRewardStateNotCollected:
        return 0;
    case EDailyRewardState::DailyRewardStateCollected:
        return 1;
    default:
        return 2;
    }
}

TCharacterLoginData loginDataOf(const TCharacterListEntry& character, const TWorldListEntry& world)
{
    TCharacterLoginData data;
    data.m_CharacterName = character.m_Name;
    data.m_UnprotectedAddress = world.m_UnprotectedAddress;
    data.m_ProtectedAddress = world.m_ProtectedAddress;
    data.m_UnprotectedPort = world.m_UnprotectedPort;
    data.m_ProtectedPort = world.m_ProtectedPort;
    data.m_WorldName = world.m_Name;
    data.m_Tutorial = character.m_Tutorial;
    data.m_IsMale = character.m_IsMale;
    return data;
}

} // namespace

TOutfitQMLInformation::TOutfitQMLInformation(int id, int headColor, int torsoColor, int legsColor, int detailColor,
                                             bool firstAddOn, bool secondAddOn, QObject* pParent)
    : QObject(pParent)
    , m_Id(id)
    , m_HeadColor(orvan::shared::colorFromPaletteIndex(headColor))
    , m_TorsoColor(orvan::shared::colorFromPaletteIndex(torsoColor))
    , m_LegsColor(orvan::shared::colorFromPaletteIndex(legsColor))
    , m_DetailColor(orvan::shared::colorFromPaletteIndex(detailColor))
    , m_FirstAddOn(firstAddOn)
    , m_SecondAddOn(secondAddOn)
{
}

TOutfitQMLInformation::~TOutfitQMLInformation() = default;

TCharacterInformationModelData::TCharacterInformationModelData(TValues values, TOutfitQMLInformation* pOutfit,
                                                               QObject* pParent)
    : QObject(pParent)
    , m_Values(std::move(values))
    , m_pOutfit(pOutfit)
{
    if (m_pOutfit)
        m_pOutfit->setParent(this);
}

TCharacterInformationModelData::~TCharacterInformationModelData() = default;

bool TPreventAutoCloseEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        emit preventAutoClose();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

TCharacterSelectionController::TCharacterSelectionController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<const ::shared::IClockService> pClock)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pRandom(::shared::TRandomNumberGenerator::instance())
    , m_pEventFilter(new TPreventAutoCloseEventFilter(this))
{
    qRegisterMetaType<orvan::authentication::TCharacterLoginData>();
    m_LastServerSaveCheck = nowSeconds();
    m_Collator.setNumericMode(true);
    m_Collator.setCaseSensitivity(Qt::CaseInsensitive);

    m_AutoCloseTimer.setSingleShot(true);
    m_AutoCloseTimer.setInterval(autoCloseMilliseconds);
    m_Connections.add(
        connect(&m_AutoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer));
    m_Connections.add(connect(m_pEventFilter, &TPreventAutoCloseEventFilter::preventAutoClose, this,
                              &TCharacterSelectionController::onPreventAutoclose));
    if (m_pClientOptions)
        m_Connections.add(connect(m_pClientOptions.get(),
                                  &orvan::config::TClientOptions::characterSelectionControllerOptionsChanged, this,
                                  &TCharacterSelectionController::onOptionsChanged));
    m_ServerSaveTimer.setInterval(serverSaveCheckMilliseconds);
    m_Connections.add(
        connect(&m_ServerSaveTimer, &QTimer::timeout, this, &TCharacterSelectionController::checkServerSave));

    emit showOutfitsChanged();
    rebuildCharacterList();
    emit sortingChanged();
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    m_Connections.disconnectAll();
    m_CharacterList.clear();
    m_PremiumFeaturesModel.clear();
    emit characterListChanged();
    emit premiumFeaturesChanged();
    for (TCharacterInformationModelData* pRow : m_Rows)
        delete pRow;
    m_Rows.clear();
}

void TCharacterSelectionController::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
{
    Q_ASSERT(pRandom);
    m_pRandom = std::move(pRandom);
}

qint64 TCharacterSelectionController::nowSeconds() const
{
    return m_pClock->getCurrentDateTime().toSecsSinceEpoch();
}

void TCharacterSelectionController::showCharacterSelection()
{
    rebuildPremiumFeatures();
    m_bSelectionShown = true;
    createQmlObject();
    show();
    // Shown again while in sight: the wait for input starts anew.
    if (isInSight())
        startWorkWhileShown();
}

void TCharacterSelectionController::hideCharacterSelection()
{
    m_bSelectionShown = false;
    stopWorkWhileShown();
    close();
}

void TCharacterSelectionController::onInSightChanged(bool inSight)
{
    if (inSight && m_bSelectionShown)
        startWorkWhileShown();
    else
        stopWorkWhileShown();
}

void TCharacterSelectionController::startWorkWhileShown()
{
    m_AutoCloseTimer.start();
    m_ServerSaveTimer.start();
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
}

void TCharacterSelectionController::stopWorkWhileShown()
{
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    m_AutoCloseTimer.stop();
    m_ServerSaveTimer.stop();
}

void TCharacterSelectionController::createQmlObject()
{
    createQmlObjectFromUrl(pageUrl);
}

QString TCharacterSelectionController::accountPremiumStatus() const
{
    if (m_AccountState == orvan::authentication::AccountStatusFrozen)
        return qtTrId("characterselection_status_frozen");
    if (m_AccountState == orvan::authentication::AccountStatusSuspended)
        return qtTrId("characterselection_status_suspended");
    if (m_AccountPremiumStatus == 0)
        return qtTrId("characterselection_status_free");
    if (m_AccountPremiumStatus == 2)
        return qtTrId("characterselection_status_free_premium");

    const bool fewDaysLeft = m_PremiumDaysLeft < premiumDaysWarningThreshold;
    const QString open = fewDaysLeft ? QStringLiteral("<font color=%1>").arg(QColor(248, 96, 96).name()) : QString();
    const QString close = fewDaysLeft ? QStringLiteral("</font>") : QString();
    const QString days = (fewDaysLeft && m_PremiumDaysLeft == 1)
                             ? qtTrId("characterselection_status_premiumtime").arg(1)
                             : qtTrId("characterselection_status_premiumtime_plural").arg(m_PremiumDaysLeft);
    // One placeholder at a time, lowest first: %2 and %3 take the colour tags.
    return QStringLiteral("%1 (%2%4%3)")
        .arg(qtTrId("characterselection_status_premium"))
        .arg(open)
        .arg(close)
        .arg(days);
}

QList<QObject*> TCharacterSelectionController::characterList() const
{
    return m_CharacterList;
}

uint TCharacterSelectionController::sortColumn() const
{
    if (!m_pClientOptions)
        return SortColumnCharacter;
    return static_cast<uint>(m_pClientOptions->getIntOption(orvan::config::characterSelectionSortColumn));
}

Qt::SortOrder TCharacterSelectionController::sortOrder() const
{
    if (m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::characterSelectionSortAscendingOrder))
        return Qt::AscendingOrder;
    return Qt::DescendingOrder;
}

bool TCharacterSelectionController::showGetPremiumButton() const
{
    if (m_AccountPremiumStatus == 0)
        return true;
    if (m_AccountPremiumStatus == 2)
        return false;
    return m_PremiumDaysLeft < premiumDaysWarningThreshold;
}

bool TCharacterSelectionController::isPremium() const
{
    return m_AccountPremiumStatus != 0;
}

QList<QObject*> TCharacterSelectionController::premiumFeaturesModel() const
{
    return m_PremiumFeaturesModel;
}

bool TCharacterSelectionController::showHiddenCharacters() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::characterSelectionShowHidden);
}

bool TCharacterSelectionController::showOutfits() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::characterSelectionShowOutfits);
}

bool TCharacterSelectionController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions &&
           m_pClientOptions->getAntialiasingMode() == orvan::config::EAntialiasingMode::Antialiasing;
}

void TCharacterSelectionController::setLastSelectedCharacter(const QString& name)
{
    if (m_LastSelectedCharacter == name)
        return;
    m_LastSelectedCharacter = name;
    emit characterListChanged();
}

void TCharacterSelectionController::loginWithCharacter(const QString& name)
{
    int row = 0;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows[i]->characterName() == name) {
            row = static_cast<int>(i);
            break;
        }
    }
    onCharacterSelectionConfirmed({row});
}

int TCharacterSelectionController::lastSelectedIndex() const
{
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows[i]->characterName() == m_LastSelectedCharacter)
            return static_cast<int>(i);
    }
    return 0;
}

void TCharacterSelectionController::clearTutorialFlag(const QString& name)
{
    for (TCharacterListEntry& character : m_Characters) {
        if (character.m_Name == name)
            character.m_Tutorial = false;
    }
    for (TCharacterLoginData& data : m_SelectedCharacterLoginData) {
        if (data.m_CharacterName == name)
            data.m_Tutorial = false;
    }
}

void TCharacterSelectionController::setPremiumStatus(int status, quint16 days)
{
    if (status == m_AccountPremiumStatus && days == m_PremiumDaysLeft)
        return;
    m_AccountPremiumStatus = status;
    m_PremiumDaysLeft = days;
    emit accountPremiumStatusChanged();
}

void TCharacterSelectionController::setCharactersAndWorlds(const orvan::authentication::TCharacterList& characters,
                                                           const orvan::authentication::TWorldList& worlds)
{
    if (characters == m_Characters && worlds == m_Worlds)
        return;
    m_Characters = characters;
    m_Worlds = worlds;
    rebuildCharacterList();
}

void TCharacterSelectionController::setAccountState(int state)
{
    m_AccountState = state;
}

bool TCharacterSelectionController::recoverySetupComplete() const
{
    return m_RecoverySetupComplete;
}

void TCharacterSelectionController::setRecoverySetupComplete(bool complete)
{
    if (complete == m_RecoverySetupComplete)
        return;
    m_RecoverySetupComplete = complete;
    emit recoverySetupCompleteChanged();
}

void TCharacterSelectionController::onControllerFinished()
{
    destroyQmlObject();
}

void TCharacterSelectionController::onCancelClicked()
{
    hideCharacterSelection();
    emit abort();
}

void TCharacterSelectionController::onAutocloseTimer()
{
    try {
        onCancelClicked();
    } catch (const std::exception& exception) {
        qCCritical(lcCharacterSelection) << "Closing the character list after no input failed:" << exception.what();
    }
}

void TCharacterSelectionController::onPreventAutoclose()
{
    m_AutoCloseTimer.start();
}

void TCharacterSelectionController::onCharacterSelectionConfirmed(QList<int> SelectedCharacters)
{
    m_SelectedCharacterLoginData.clear();
    for (int row : SelectedCharacters) {
        const QString name = (row >= 0 && static_cast<std::size_t>(row) < m_Rows.size())
                                 ? m_Rows[static_cast<std::size_t>(row)]->characterName()
                                 : QString();
        if (name.isEmpty())
            continue;
        const auto character = std::find_if(m_Characters.cbegin(), m_Characters.cend(),
                                            [&name](const TCharacterListEntry& entry) { return entry.m_Name == name; });
        if (character == m_Characters.cend())
            continue;
        // A world missing from the list stays missing for the login: empty
        // addresses, which the connection refuses later.
        auto world = m_Worlds.find(character->m_WorldId);
        if (world == m_Worlds.end())
            world = m_Worlds.emplace(character->m_WorldId, defaultWorldEntry()).first;
        m_SelectedCharacterLoginData.push_back(loginDataOf(*character, world->second));
    }
    if (!m_SelectedCharacterLoginData.empty())
        emit requestCharacterLogin(m_SelectedCharacterLoginData.front());
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenGetPremiumUrl>(0));
}

void TCharacterSelectionController::onMorePremiumFeaturesClicked()
{
    emit publishGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::OpenPremiumFeaturesUrl));
}

void TCharacterSelectionController::manageAccountPressed()
{
    emit publishGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::OpenAccessAccountUrl));
}

void TCharacterSelectionController::setShowHiddenCharacters(bool Show)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(orvan::config::characterSelectionShowHidden, Show);
}

void TCharacterSelectionController::setShowOutfits(bool Show)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(orvan::config::characterSelectionShowOutfits, Show);
}

void TCharacterSelectionController::setSortOrder(uint Column, Qt::SortOrder SordOrder)
{
    if (!m_pClientOptions)
        return;
    m_pClientOptions->setIntOption(orvan::config::characterSelectionSortColumn, static_cast<qint32>(Column));
    m_pClientOptions->setBoolOption(orvan::config::characterSelectionSortAscendingOrder,
                                    SordOrder == Qt::AscendingOrder);
}

void TCharacterSelectionController::onOptionsChanged()
{
    try {
        emit showOutfitsChanged();
        // The page's box shows the option; without this it would keep its
        // first state and a second click could not turn it back.
        emit showHiddenCharactersChanged();
        rebuildCharacterList();
        emit sortingChanged();
    } catch (const std::exception& exception) {
        qCCritical(lcCharacterSelection) << "Applying changed options to the character list failed:"
                                         << exception.what();
    }
}

void TCharacterSelectionController::onPinnedChanged(QString CharName, bool IsPinned)
{
    if (!m_pClientOptions)
        return;
    orvan::config::TPinnedCharacters pinned = m_pClientOptions->getPinnedCharacters();
    for (const TCharacterListEntry& character : m_Characters) {
        if (character.m_Name != CharName)
            continue;
        if (IsPinned)
            pinned.insert(nameDigest(character.m_Name));
        else
            pinned.erase(nameDigest(character.m_Name));
    }
    m_pClientOptions->setPinnedCharacters(pinned);
}

int TCharacterSelectionController::getCharacterIndexForSearchString(QString SearchString)
{
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows[i]->characterName().contains(SearchString, Qt::CaseInsensitive))
            return static_cast<int>(i);
    }
    return -1;
}

void TCharacterSelectionController::checkServerSave()
{
    try {
        const QDateTime now = m_pClock->getCurrentDateTime();
        const qint64 dayStart = orvan::shared::serverDayStartAt(now).toSecsSinceEpoch();
        if (m_LastServerSaveCheck < dayStart) {
            for (TCharacterListEntry& character : m_Characters) {
                if (character.m_DailyRewardState == orvan::authentication::DailyRewardStateCollected)
                    character.m_DailyRewardState = orvan::authentication::DailyRewardStateNotCollected;
            }
            rebuildCharacterList();
        }
        m_LastServerSaveCheck = now.toSecsSinceEpoch();
    } catch (const std::exception& exception) {
        qCCritical(lcCharacterSelection) << "Checking for a server save failed:" << exception.what();
    }
}

QByteArray TCharacterSelectionController::nameDigest(const QString& name) const
{
    return m_HashHelper.sha256(name.toLocal8Bit());
}

const TWorldListEntry& TCharacterSelectionController::worldOf(qint32 worldId) const
{
    const auto world = m_Worlds.find(worldId);
    return world != m_Worlds.end() ? world->second : defaultWorldEntry();
}

void TCharacterSelectionController::rebuildCharacterList()
{
    std::vector<TCharacterInformationModelData*> oldRows;
    oldRows.swap(m_Rows);
    m_CharacterList.clear();

    const bool showHidden = showHiddenCharacters();
    for (const TCharacterListEntry& character : m_Characters) {
        if (character.m_IsHidden && !showHidden)
            continue;
        const TWorldListEntry& world = worldOf(character.m_WorldId);
        TCharacterInformationModelData::TValues values;
        values.m_CharacterName = character.m_Name;
        values.m_Level = QString::number(character.m_Level);
        values.m_Vocation = character.m_Vocation;
        values.m_World = world.m_Name;
        if (world.m_PreviewState != 0)
            values.m_World += QStringLiteral(", ") + qtTrId("characterselection_experimental_world");
        values.m_WorldRules = orvan::shared::worldPvpTypeName(static_cast<quint32>(world.m_PvpType));
        values.m_DailyRewardState = toQmlDailyRewardState(character.m_DailyRewardState);
        values.m_IsMainCharacter = character.m_IsMainCharacter;
        values.m_IsHidden = character.m_IsHidden;
        values.m_IsPinned =
            m_pClientOptions && m_pClientOptions->getPinnedCharacters().count(nameDigest(character.m_Name)) != 0;
        auto* pOutfit = new TOutfitQMLInformation(character.m_OutfitId, character.m_HeadColor, character.m_TorsoColor,
                                                  character.m_LegsColor, character.m_DetailColor,
                                                  character.m_FirstAddOn, character.m_SecondAddOn);
        auto* pRow = new TCharacterInformationModelData(std::move(values), pOutfit, this);
        QQmlEngine::setObjectOwnership(pRow, QQmlEngine::CppOwnership);
        m_Rows.push_back(pRow);
    }

    const uint column = sortColumn();
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    std::sort(m_Rows.begin(), m_Rows.end(),
              [this, column, ascending](const TCharacterInformationModelData* pFirst,
                                        const TCharacterInformationModelData* pSecond) {
                  return rowGoesBefore(*pFirst, *pSecond, column, ascending);
              });
    for (TCharacterInformationModelData* pRow : m_Rows)
        m_CharacterList.append(pRow);

    emit characterListChanged();
    // The page may still hold the old rows until it has re-read the list.
    for (TCharacterInformationModelData* pRow : oldRows)
        pRow->deleteLater();
}

bool TCharacterSelectionController::rowGoesBefore(const TCharacterInformationModelData& first,
                                                  const TCharacterInformationModelData& second, uint column,
                                                  bool ascending) const
{
    if (first.isPinned() != second.isPinned())
        return first.isPinned();

    int keyComparison = 0;
    switch (column) {
    case SortColumnOutfit: {
        const int firstId = first.outfitInformation()->id();
        const int secondId = second.outfitInformation()->id();
        keyComparison = firstId < secondId ? -1 : (firstId > secondId ? 1 : 0);
        break;
    }
    case SortColumnCharacter:
        keyComparison = m_Collator.compare(first.characterName(), second.characterName());
        break;
    case SortColumnStatus:
        keyComparison = statusRank(first.dailyRewardState()) - statusRank(second.dailyRewardState());
        break;
    case SortColumnLevel: {
        // The level text is a plain decimal number: comparing the numbers is
        // the numeric collation, also where the collator lacks numeric mode.
        const qlonglong firstLevel = first.level().toLongLong();
        const qlonglong secondLevel = second.level().toLongLong();
        keyComparison = firstLevel < secondLevel ? -1 : (firstLevel > secondLevel ? 1 : 0);
        break;
    }
    case SortColumnVocation:
        keyComparison = m_Collator.compare(first.vocation(), second.vocation());
        break;
    case SortColumnWorld:
        keyComparison = m_Collator.compare(first.world(), second.world());
        break;
    default:
        break;
    }
    if (keyComparison != 0)
        return ascending ? keyComparison < 0 : keyComparison > 0;
    return m_Collator.compare(first.characterName(), second.characterName()) < 0;
}

void TCharacterSelectionController::rebuildPremiumFeatures()
{
    m_PremiumFeaturesModel.clear();
    emit premiumFeaturesChanged();

    std::vector<quint8> candidates;
    for (const auto& [id, pMessage] : m_PremiumFeatureTable) {
        if (pMessage)
            candidates.push_back(id);
    }
    std::vector<quint8> featured;
    for (quint8 id : featuredPremiumFeatures) {
        if (std::find(candidates.cbegin(), candidates.cend(), id) != candidates.cend())
            featured.push_back(id);
    }
    const auto take = [this, &candidates, &featured](std::vector<quint8>& from) {
        const int index = m_pRandom->getRandomNumber(0, static_cast<int>(from.size()) - 1);
        const quint8 id = from[static_cast<std::size_t>(index)];
        QObject* pMessage = m_PremiumFeatureTable.at(id).get();
        QQmlEngine::setObjectOwnership(pMessage, QQmlEngine::CppOwnership);
        m_PremiumFeaturesModel.append(pMessage);
        candidates.erase(std::remove(candidates.begin(), candidates.end(), id), candidates.end());
        featured.erase(std::remove(featured.begin(), featured.end(), id), featured.end());
    };
    if (candidates.size() >= static_cast<std::size_t>(teaserCount)) {
        if (!featured.empty())
            take(featured);
        while (m_PremiumFeaturesModel.size() < teaserCount && !candidates.empty())
            take(candidates);
    }
    emit premiumFeaturesChanged();
}

} // namespace orvan::gamewindow
