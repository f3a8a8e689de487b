// The quest log's value records: quest lines with their missions, and the
// missions the player tracks. Quest flag ids are 16 bits wide, quest line
// ids 32.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace orvan::questlog {

struct TQuestLinePart
{
    quint16 questflagId = 0;
    QString name;
    QString description;

    bool operator==(const TQuestLinePart& other) const
    {
        return questflagId == other.questflagId && name == other.name && description == other.description;
    }
};

struct TQuestLine
{
    quint32 questLineId = 0;
    QString name;
    bool isCompleted = false;
    // In server order; empty until the quest line was asked for.
    QList<TQuestLinePart> parts;

    bool operator==(const TQuestLine& other) const
    {
        return questLineId == other.questLineId && name == other.name && isCompleted == other.isCompleted &&
               parts == other.parts;
    }
};

struct TTrackedQuestflag
{
    quint16 questflagId = 0;
    QString questLineName;
    QString questLinePartName;
    QString description;
    // Session clock milliseconds of the last single update; 0 for a record
    // of a full list or from disk.
    qint64 updateTimeMs = 0;

    bool operator==(const TTrackedQuestflag& other) const
    {
        return questflagId == other.questflagId && questLineName == other.questLineName &&
               questLinePartName == other.questLinePartName && description == other.description &&
               updateTimeMs == other.updateTimeMs;
    }
};

} // namespace orvan::questlog

Q_DECLARE_METATYPE(orvan::questlog::TQuestLine)
