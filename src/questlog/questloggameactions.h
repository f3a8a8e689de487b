// The game action that changes the tracked missions; it lives with the quest
// log, whose ids it carries.
#pragma once

#include "input/gameaction.h"

#include <QList>
#include <QtGlobal>

namespace orvan::input {

// Number 244: tracks (kind 0) or stops tracking (kind 1) the listed missions.
class TGameActionChangeTrackedQuestflags : public TFixedTypeGameAction<EGameActionType::ChangeTrackedQuestflags>
{
public:
    enum EChangeKind : quint8 {
        Track = 0,
        Untrack = 1,
    };

    TGameActionChangeTrackedQuestflags(QList<quint16> questflagIds, quint8 changeKind)
        : m_QuestflagIds(std::move(questflagIds))
        , m_ChangeKind(changeKind)
    {
    }
    const QList<quint16>& questflagIds() const { return m_QuestflagIds; }
    quint8 changeKind() const { return m_ChangeKind; }

private:
    QList<quint16> m_QuestflagIds;
    quint8 m_ChangeKind;
};

} // namespace orvan::input
