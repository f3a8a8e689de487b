// The character-trade payments that are due, as rows for the due payment
// notice: the character's name, the amount and the due date as texts.
#pragma once

#include "authentication/loginwebservicerecords.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QObject>

namespace orvan::gamewindow {

class TDuePaymentModel : public ::shared::TSimpleVectorAbstractListModel<orvan::trade::TDuePaymentInformation>
{
    Q_OBJECT

public:
    enum ERole {
        CharacterNameRole = Qt::UserRole + 1,
        DueAmountStringRole,
        DueDateStringRole,
    };
    Q_ENUM(ERole)

    explicit TDuePaymentModel(QObject* pParent = nullptr);
    ~TDuePaymentModel() override;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QVariant getItemData(const orvan::trade::TDuePaymentInformation& item, int role) const override;
};

} // namespace orvan::gamewindow
