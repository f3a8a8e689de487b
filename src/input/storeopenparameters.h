// Where the in-game store opens. A plain value record; it sits here, below
// the store area, because the store-opening game actions carry it. The
// protocol converter and the record's other constructors belong to the store.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orvan::store {

struct TStoreOpenParameters
{
    // The empty record, kind 0.
    TStoreOpenParameters() = default;
    // Kind 1: opens at a value of the first server enumeration.
    TStoreOpenParameters(qint32 givenField8Value, qint32 givenKind1Value)
        : kind(1)
        , kind1Value(givenKind1Value)
        , field8Value(givenField8Value)
    {
    }

    bool operator==(const TStoreOpenParameters& other) const
    {
        return kind == other.kind && kind1Value == other.kind1Value && firstText == other.firstText &&
               secondText == other.secondText && kind3Value == other.kind3Value && offerId == other.offerId &&
               field7Value == other.field7Value && field8Value == other.field8Value;
    }
    bool operator!=(const TStoreOpenParameters& other) const { return !(*this == other); }

    // 0 none, 1 first enumeration, 2 category and filter, 3 second
    // enumeration, 4 offer, 5 search text.
    qint32 kind = 0;
    qint32 kind1Value = -1;
    // Kind 2 the category name, kind 5 the search text.
    QString firstText;
    // Kind 2 the filter name.
    QString secondText;
    qint32 kind3Value = -1;
    quint32 offerId = 0;
    qint32 field7Value = 0;
    qint32 field8Value = 0;
};

} // namespace orvan::store
