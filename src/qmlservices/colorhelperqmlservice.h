// The game's compact colour numbers as QColor values for QML, as the
// singleton "ColorHelper": outfit palette indices, the one-byte colour codes
// of server texts, the colour of a health fraction and colour names. Holds
// no state.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace orvan::qmlcomponents {

class TColorHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TColorHelperQmlService(QObject* pParent = nullptr);

    // The two one-byte forms read only the low byte of their argument.
    Q_INVOKABLE static QColor createColorFromEightBitHSV(int colorValue);
    Q_INVOKABLE static QColor createColorFromEightBitRGB(int colorValue);
    // Dark red at almost no health through yellow to green at (nearly) full;
    // a value that is not a number is green.
    Q_INVOKABLE static QColor createColorForHealthPercent(float healthPercentNormalized);
    // QColor's own parsing; an unknown name gives an invalid colour.
    Q_INVOKABLE static QColor createColorFromName(const QString& name);
};

} // namespace orvan::qmlcomponents
