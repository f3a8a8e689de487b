/*
 * Turns two lists of preset objects into one JSON object and back, with the same pair of keys in
 * both directions, so the order of the presets survives a round trip. Loading checks only the
 * shape and leaves the content of each preset unread. The dialog offers sit beside the lists as
 * shared pointers and take no part in this.
 */
#include "game/outfitdialogstorage.h"

#include "shared/json/jsonvalidator.h"

#include <QJsonArray>

#include <utility>

namespace orvan::game {

namespace {

// Both keys serve toJson and fromJson; with a changed spelling, presets saved under the old one
// would load as an empty list.
const QString customiseCharacterPresetsKey = QStringLiteral("customiseCharacterPresets");
const QString configureShowOffSocketPresetsKey = QStringLiteral("configureShowOffSocketPresets");

QVector<QJsonObject> readPresets(const QJsonObject& object, const QString& key)
{
    QVector<QJsonObject> presets;
    const ::shared::TJsonValueValidator member =
        ::shared::TJsonObjectValidator(object).member(key).isType(QJsonValue::Array);
    if (!member.isValid())
        return presets;
    // Skipped elements leave no gap: an object, a number and an object give two presets, at
    // indexes 0 and 1.
    for (const QJsonValue& element : member.value().toArray()) {
        if (element.isObject())
            presets.append(element.toObject());
    }
    return presets;
}

QJsonArray presetsArray(const QVector<QJsonObject>& presets)
{
    QJsonArray array;
    for (const QJsonObject& preset : presets)
        array.append(preset);
    return array;
}

} // namespace

TOutfitDialogStorage::TOutfitDialogStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TOutfitDialogStorage::~TOutfitDialogStorage() = default;

QString TOutfitDialogStorage::configurationKey() const
{
    return QStringLiteral("outfitdialog");
}

QJsonObject TOutfitDialogStorage::toJson() const
{
    QJsonObject object;
    object.insert(customiseCharacterPresetsKey, presetsArray(m_CustomiseCharacterPresets));
    object.insert(configureShowOffSocketPresetsKey, presetsArray(m_ConfigureShowOffSocketPresets));
    return object;
}

void TOutfitDialogStorage::fromJson(const QJsonObject& object)
{
    m_CustomiseCharacterPresets = readPresets(object, customiseCharacterPresetsKey);
    emit customizeCharacterPresetsChanged();
    // Replaced only after the first signal, so a directly connected receiver of that signal still
    // sees the old socket presets.
    m_ConfigureShowOffSocketPresets = readPresets(object, configureShowOffSocketPresetsKey);
    emit configureShowOffSocketPresetsChanged();
}

// Emits no signal; the former offer lives on while someone else shares it.
void TOutfitDialogStorage::setOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> data)
{
    m_pOutfitDialogData = std::move(data);
}

void TOutfitDialogStorage::setPodiumDialogData(std::shared_ptr<TConfigureCreaturePodiumData> data)
{
    m_pPodiumDialogData = std::move(data);
}

} // namespace orvan::game
