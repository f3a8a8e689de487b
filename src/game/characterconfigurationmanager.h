// Owns the fifteen per-character settings parts of one game session and
// keeps each in its own JSON file in the character's folder under
// "characterdata": it loads them when the player's own creature arrives and
// writes all of them when anything changed (on the next arrival and when the
// session ends). It sits with the game state because it publishes game
// actions and holds the game's own parts; what a part holds is the part's
// business.
//
// User files are handled as "clientoptions.json" is: a file that is not a
// JSON object is moved aside before it could be replaced (or, for a part
// that asks for it, kept where it is and never saved over), a part whose file
// could not be read (or moved aside) is not written this session, and a
// failed write keeps the changes pending for the next save. A file whose
// members the part reads only in part (a member of the wrong type) is used,
// and kept as an unreadable one would be: a copy beside it, or the file
// itself never saved over.
#pragma once

#include "analysers/huntinganalyser.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace orvan::creatures {
class TCreature;
}
namespace orvan::input {
class IGameAction;
}
namespace orvan::shared {
class TOrvanFileSystemHelper;
}
namespace orvan::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TProgressStorage;
} // namespace orvan::cyclopedia
namespace orvan::quickloot {
class TQuickLootBlackWhitelistStorage;
}
namespace orvan::game {
class TStatusbarStorage;
class TOutfitDialogStorage;
} // namespace orvan::game

namespace orvan::config {

class ICharacterConfigurationBase;
class TActionBarOptions;
class TCharacterConfigurationPlaceholder;
class TSidebarOptions;

// The analysers' parts sit below this area.
using TItemPriceStorage = orvan::cyclopedia::TItemPriceStorage;
using TItemTrackingStorage = orvan::cyclopedia::TItemTrackingStorage;
using TGainWasteStorage = orvan::cyclopedia::TGainWasteStorage;
using TImpactStorage = orvan::cyclopedia::TImpactStorage;
using TProgressStorage = orvan::cyclopedia::TProgressStorage;
using TDamageInputStorage = orvan::cyclopedia::TDamageInputStorage;
using THuntingSessionStorage = orvan::cyclopedia::THuntingSessionStorage;
// The skill wheel's and the quest log's storages sit above this area and are
// held as their parts.
using TSkillWheelStorage = ICharacterConfigurationBase;
using TQuestLogStorage = ICharacterConfigurationBase;

// The first part of the list that is of that class, or null: the analysers
// are found by their class, before the manager holds them and after.
template <typename TPart, typename TList>
std::shared_ptr<TPart> firstPartOfType(const TList& parts)
{
    for (const auto& pPart : parts) {
        if (auto pFound = std::dynamic_pointer_cast<TPart>(pPart))
            return pFound;
    }
    return nullptr;
}

class TCharacterConfigurationManager : public QObject
{
    Q_OBJECT

public:
    // All fifteen parts must be given, under the keys of the parts' list
    // (config/characterpartfiles.h) in its order; a missing one, or another
    // key, throws std::invalid_argument.
    TCharacterConfigurationManager(
        std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<TItemPriceStorage> pItemPrices, std::shared_ptr<TItemTrackingStorage> pItemTracking,
        std::shared_ptr<TQuestLogStorage> pQuestTracking, std::shared_ptr<TGainWasteStorage> pGainWaste,
        std::shared_ptr<TImpactStorage> pImpact, std::shared_ptr<TDamageInputStorage> pDamageInput,
        std::shared_ptr<TProgressStorage> pProgress, std::shared_ptr<THuntingSessionStorage> pHuntingSession,
        std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage> pLootLists,
        std::shared_ptr<TSidebarOptions> pSidebars, std::shared_ptr<TActionBarOptions> pActionBars,
        std::shared_ptr<orvan::game::TStatusbarStorage> pStatusbar,
        std::shared_ptr<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMap,
        std::shared_ptr<orvan::game::TOutfitDialogStorage> pOutfitDialog,
        std::shared_ptr<TSkillWheelStorage> pSkillWheel, QObject* parent = nullptr);
    // Writes pending changes; nothing it meets leaves it.
    ~TCharacterConfigurationManager() override;

    virtual void saveConfiguration();
    virtual void loadConfigurationForCharacter(quint32 characterId);
    virtual bool isConfigurationLoaded() const;
    virtual std::shared_ptr<TItemPriceStorage> itemPriceStorage() const;
    virtual std::shared_ptr<TItemTrackingStorage> itemTrackingStorage() const;
    virtual std::shared_ptr<TGainWasteStorage> gainWasteStorage() const;
    virtual std::shared_ptr<TImpactStorage> impactStorage() const;
    virtual std::shared_ptr<TDamageInputStorage> damageInputStorage() const;
    virtual std::shared_ptr<TProgressStorage> progressStorage() const;
    virtual std::shared_ptr<THuntingSessionStorage> huntingSessionStorage() const;
    virtual std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage> quickLootBlackWhitelistStorage() const;
    virtual std::shared_ptr<TSidebarOptions> sidebarOptions() const;
    virtual std::shared_ptr<TActionBarOptions> actionBarOptions() const;
    virtual std::shared_ptr<orvan::game::TStatusbarStorage> statusbarStorage() const;
    virtual std::shared_ptr<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
    cyclopediaMapCharacterConfigurationStorage() const;
    virtual std::shared_ptr<TSkillWheelStorage> skillWheelStorage() const;
    std::shared_ptr<TQuestLogStorage> questLogStorage() const;
    std::shared_ptr<orvan::game::TOutfitDialogStorage> outfitDialogStorage() const;

    // Resets every hunting analyser's figures in this order: loot and waste,
    // impact, damage input, the hunting session, progress, the item
    // tracker's recent drops, then those added.
    virtual void resetHuntingAnalysers();
    // The hunting analysers in frame order: the item tracker, loot and
    // waste, impact, damage input, progress, the hunting session, then those
    // added.
    const std::vector<std::shared_ptr<orvan::cyclopedia::IHuntingAnalyser>>& huntingAnalysers() const
    {
        return m_HuntingAnalysers;
    }
    // One more hunting analyser: saved and loaded with the others, advanced
    // with each frame, reset with them. A part that is no hunting analyser,
    // or one already held, is refused with std::invalid_argument. One whose
    // key is not in the parts' list is held with a warning: no settings
    // backup restores its file until its key joins the list.
    void addHuntingAnalyser(std::shared_ptr<ICharacterConfigurationBase> pPart);
    // The keys of the parts held, in reading order.
    QStringList partKeys() const;
    // Whether the part is one of the manager's.
    bool holds(const ICharacterConfigurationBase* pPart) const;
    // The analyser of that class, or null.
    template <typename TAnalyser>
    std::shared_ptr<TAnalyser> huntingAnalyser() const
    {
        return firstPartOfType<TAnalyser>(m_HuntingAnalysers);
    }

    quint32 characterId() const { return m_CharacterId; }
    bool hasUnsavedChanges() const { return m_Changed; }
    // True while loadConfigurationForCharacter reads the parts' files: what
    // a part reports then is only a part of the character's settings.
    bool isReadingCharacterFiles() const { return m_ReadingFiles; }

public slots:
    virtual void onPlayerCreatureLoaded(std::weak_ptr<orvan::creatures::TCreature> pCreature);

signals:
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void onConfigurationChanged();

private:
    // The character's folder, or empty after reporting why it cannot be made.
    QString characterFolder(const char* failureText);
    void readPart(ICharacterConfigurationBase& part, const QString& folder);
    // Logs the stored members the part did not use and keeps the file, which
    // the next save would replace, as an unreadable one of the part is kept.
    void keepCopyOfUnreadMembers(ICharacterConfigurationBase& part, const QString& path, const QByteArray& bytes,
                                 const QJsonObject& stored);

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TItemPriceStorage> m_pItemPrices;
    std::shared_ptr<TItemTrackingStorage> m_pItemTracking;
    std::shared_ptr<TQuestLogStorage> m_pQuestTracking;
    std::shared_ptr<TGainWasteStorage> m_pGainWaste;
    std::shared_ptr<TImpactStorage> m_pImpact;
    std::shared_ptr<TDamageInputStorage> m_pDamageInput;
    std::shared_ptr<TProgressStorage> m_pProgress;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSession;
    std::shared_ptr<orvan::quickloot::TQuickLootBlackWhitelistStorage> m_pLootLists;
    std::shared_ptr<TSidebarOptions> m_pSidebars;
    std::shared_ptr<TActionBarOptions> m_pActionBars;
    std::shared_ptr<orvan::game::TStatusbarStorage> m_pStatusbar;
    std::shared_ptr<orvan::cyclopedia::TCyclopediaMapCharacterConfigurationStorage> m_pCyclopediaMap;
    std::shared_ptr<orvan::game::TOutfitDialogStorage> m_pOutfitDialog;
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheel;
    // In reading and writing order.
    std::vector<ICharacterConfigurationBase*> m_Parts;
    std::vector<std::shared_ptr<orvan::cyclopedia::IHuntingAnalyser>> m_HuntingAnalysers;
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_AddedParts;
    quint32 m_CharacterId = 0;
    bool m_Loaded = false;
    bool m_Changed = false;
    bool m_ReadingFiles = false;
    // Keys of parts whose files could not be read or moved aside: writing
    // them would replace what the user saved.
    QSet<QString> m_KeysNotToWrite;
};

} // namespace orvan::config
