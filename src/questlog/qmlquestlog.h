// The rows that carry the quest log to QML: one quest line and one mission.
// Their values are fixed at creation; the dialog replaces the rows instead
// of changing them.
#pragma once

#include "questlog/questlogtypes.h"

#include <QObject>
#include <QString>

namespace orvan::questlog {

class TQmlQuestLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questLineID READ questLineID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString displayText READ displayText CONSTANT)

public:
    explicit TQmlQuestLine(const TQuestLine& line, QObject* parent = nullptr);
    ~TQmlQuestLine() override;

    int questLineID() const { return static_cast<int>(m_QuestLineId); }
    QString questLineName() const { return m_Name; }
    // The name; a completed line's in the completed text.
    QString displayText() const;

private:
    quint32 m_QuestLineId;
    QString m_Name;
    bool m_IsCompleted;
};

class TQmlQuestLinePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)

public:
    explicit TQmlQuestLinePart(const TQuestLinePart& part, QObject* parent = nullptr);
    ~TQmlQuestLinePart() override;

    QString name() const { return m_Part.name; }
    QString description() const { return m_Part.description; }
    int questflagID() const { return m_Part.questflagId; }

private:
    TQuestLinePart m_Part;
};

} // namespace orvan::questlog
