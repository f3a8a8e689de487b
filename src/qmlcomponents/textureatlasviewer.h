// A debugging item that reports the scene graph's texture atlas size.
#pragma once

#include <QQuickItem>

namespace orvan::qmlcomponents {

class TTextureAtlasViewer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int atlasWidth READ atlasWidth CONSTANT)
    Q_PROPERTY(int atlasHeight READ atlasHeight CONSTANT)

public:
    using QQuickItem::QQuickItem;

    // "QSG_ATLAS_WIDTH" and "QSG_ATLAS_HEIGHT"; 512 when missing or not a
    // number.
    int atlasWidth() const;
    int atlasHeight() const;
};

} // namespace orvan::qmlcomponents
