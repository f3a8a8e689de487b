/*
 * Copies quest log records into QObject rows, so that a row stays valid whatever happens to its
 * record.
 */
#include "questlog/qmlquestlog.h"

namespace orvan::questlog {

TQmlQuestLine::TQmlQuestLine(const TQuestLine& line, QObject* parent)
    : QObject(parent)
    , m_QuestLineId(line.questLineId)
    , m_Name(line.name)
    , m_IsCompleted(line.isCompleted)
{
}

TQmlQuestLine::~TQmlQuestLine() = default;

QString TQmlQuestLine::displayText() const
{
    if (!m_IsCompleted)
        return m_Name;
    // The translated text places the name through its placeholder, so word order is up to the
    // translation.
    return qtTrId("quest_line_completed").arg(m_Name);
}

TQmlQuestLinePart::TQmlQuestLinePart(const TQuestLinePart& part, QObject* parent)
    : QObject(parent)
    , m_Part(part)
{
}

TQmlQuestLinePart::~TQmlQuestLinePart() = default;

} // namespace orvan::questlog
