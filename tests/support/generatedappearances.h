// The generated small asset set (target orvan_assets_small) loaded the way the
// client loads it: catalogue, appearances, postprocessing. Its manifest names
// the types by role and lists each type's sheets.
#pragma once

#include "appearances/appearancesmanager.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <set>
#include <utility>

namespace orvan::sprites {
class TSpritesheetsMetadataManager;
}

namespace orvan::test {

class TGeneratedAppearances
{
public:
    // Loaded once per process; check error() before use.
    static const TGeneratedAppearances& instance();

    // Empty when the set loaded.
    const QString& error() const { return m_Error; }
    const std::shared_ptr<appearances::TAppearancesManager>& manager() const { return m_pManager; }
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& metadata() const { return m_pMetadata; }
    const QJsonObject& manifest() const { return m_Manifest; }

    // The kind and id the manifest gives a role ("counted_loop", "mount",
    // "missile_3x3", "table:<name>", …); throws std::out_of_range for a role
    // it does not name.
    std::pair<appearances::EAppearanceKind, appearances::TAppearanceType::ID> role(const QString& name) const;
    const appearances::TAppearanceType& roleType(const QString& name) const;
    // The sheet files the manifest lists for a type.
    std::set<QString> sheetsOf(appearances::EAppearanceKind kind, appearances::TAppearanceType::ID id) const;

private:
    TGeneratedAppearances();

    QString m_Error;
    QJsonObject m_Manifest;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pMetadata;
    std::shared_ptr<appearances::TAppearancesManager> m_pManager;
};

appearances::EAppearanceKind appearanceKindOfName(const QString& name);

} // namespace orvan::test
