// The game action that starts the replay of a session dump.
#pragma once

#include "input/gameaction.h"

#include <QUrl>
#include <QtGlobal>

namespace orvan::input {

// Starts the replay of a session dump: the dump and its hints document, the
// dump's size and playing time, the kind of replay (1: the tutorial) and the
// character whose settings the replay uses.
class TGameActionSessiondumpStart : public gameactions::TGameActionSimple
{
public:
    TGameActionSessiondumpStart(const QUrl& sessiondumpUrl, const QUrl& hintsUrl, quint32 sessiondumpSize,
                                qint64 duration, qint32 replayKind, quint32 characterId)
        : TGameActionSimple(EGameActionType::SessiondumpStart)
        , m_SessiondumpUrl(sessiondumpUrl)
        , m_HintsUrl(hintsUrl)
        , m_SessiondumpSize(sessiondumpSize)
        , m_Duration(duration)
        , m_ReplayKind(replayKind)
        , m_CharacterId(characterId)
    {
    }
    const QUrl& getSessiondumpUrl() const { return m_SessiondumpUrl; }
    const QUrl& getHintsUrl() const { return m_HintsUrl; }
    quint32 getSessiondumpSize() const { return m_SessiondumpSize; }
    qint64 getDuration() const { return m_Duration; }
    qint32 getReplayKind() const { return m_ReplayKind; }
    quint32 getCharacterId() const { return m_CharacterId; }

private:
    QUrl m_SessiondumpUrl;
    QUrl m_HintsUrl;
    quint32 m_SessiondumpSize;
    qint64 m_Duration;
    qint32 m_ReplayKind;
    quint32 m_CharacterId;
};

} // namespace orvan::input
