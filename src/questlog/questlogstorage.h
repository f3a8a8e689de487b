// The quest log of one session: the quest lines of the last quest log
// message with their missions as far as they were asked for, the tracked
// missions and whether the server takes more. It is also the character part
// "questtracking", which keeps the tracked ids across logins.
#pragma once

#include "config/characterconfigurationbase.h"
#include "questlog/questlogtypes.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace orvan::questlog {

class TQuestLogStorage : public config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TQuestLogStorage(QObject* parent = nullptr);
    ~TQuestLogStorage() override;

    QString configurationKey() const override;
    // {"trackedQuests": [ids]}; a stored object that did not read is given
    // back as it came until the tracked list changes.
    QJsonObject toJson() const override;
    // Replaces the tracked list with the stored ids; nothing is signalled.
    void fromJson(const QJsonObject& object) override;

    virtual void clearQuestLines();
    virtual const QList<TQuestLine>& getQuestLines() const;
    virtual void setQuestLines(const QList<TQuestLine>& questLines);
    // A copy of the first quest line with the id; an empty record for none.
    virtual TQuestLine getQuestLine(quint32 questLineId) const;
    // Only the first quest line with the id; nothing at all for none.
    virtual void setQuestLineParts(quint32 questLineId, const QList<TQuestLinePart>& parts);
    virtual void setTrackedQuestflags(const QList<TTrackedQuestflag>& trackedQuestflags);
    virtual void setCanTrackAdditionalQuestflags(bool canTrack);
    virtual bool canTrackAdditionalQuestflags() const;
    // Merges one single update: a tracked mission keeps its quest line name,
    // an unknown one is appended.
    virtual void updateTrackedQuestflag(const TTrackedQuestflag& trackedQuestflag);
    // Every quest line that holds the mission gets its new texts.
    virtual void updateQuestLinePart(quint16 questflagId, const QString& name, const QString& description);
    virtual QList<TTrackedQuestflag> getTrackedQuestflags() const;

signals:
    void questLinesChanged();
    void questLinePartsChanged(const orvan::questlog::TQuestLine& questLine);
    void trackedQuestFlagsChanged();

private:
    // The stored object is kept only while the tracked list is what it read.
    void forgetUnreadObjectIfChanged(const QList<TTrackedQuestflag>& before);

    QList<TQuestLine> m_QuestLines;
    QList<TTrackedQuestflag> m_TrackedQuestflags;
    bool m_CanTrackAdditionalQuestflags = false;
    std::optional<QJsonObject> m_UnreadObject;
};

} // namespace orvan::questlog
