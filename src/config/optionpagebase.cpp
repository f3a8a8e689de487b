/*
 * Translates between option values, their texts and positions in a list of such texts. Both index
 * functions match by translated text, so a list may omit or reorder values, but its texts must be
 * distinct and in the current language.
 */
#include "config/optionpagebase.h"

namespace orvan::config {

TOptionPageQMLWrapperBase::~TOptionPageQMLWrapperBase() = default;

QStringList translatedValueTexts(const TIndexedValues& values)
{
    QStringList texts;
    texts.reserve(static_cast<int>(values.size()));
    for (const auto& [value, textId] : values)
        texts.append(qtTrId(textId));
    return texts;
}

QString translatedValueText(const TIndexedValues& values, qint32 value)
{
    for (const auto& [listedValue, textId] : values) {
        if (listedValue == value)
            return qtTrId(textId);
    }
    return qtTrId("dummy_unknown");
}

quint32 listIndexOfValue(const TIndexedValues& values, const QStringList& list, qint32 value)
{
    // An unlisted value turns into the text of "dummy_unknown"; unless the list holds that text,
    // indexOf gives -1 and position 0 results.
    const int index = list.indexOf(translatedValueText(values, value));
    return index < 0 ? 0U : static_cast<quint32>(index);
}

qint32 valueAtListIndex(const TIndexedValues& values, const QStringList& list, quint32 index)
{
    if (index >= static_cast<quint32>(list.size()))
        return 0;
    const QString& text = list.at(static_cast<int>(index));
    for (const auto& [value, textId] : values) {
        if (qtTrId(textId) == text)
            return value;
    }
    return 0;
}

} // namespace orvan::config
