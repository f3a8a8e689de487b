#include "authenticationui/duepaymentmodel.h"

#include "qmlservices/texthelperqmlservice.h"

#include <QLocale>

namespace orvan::gamewindow {

TDuePaymentModel::TDuePaymentModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TDuePaymentModel::~TDuePaymentModel() = default;

QHash<int, QByteArray> TDuePaymentModel::roleNames() const
{
    return {
        {CharacterNameRole, "characterName"},
        {DueAmountStringRole, "dueAmountString"},
        {DueDateStringRole, "dueDateString"},
    };
}

QVariant TDuePaymentModel::getItemData(const orvan::trade::TDuePaymentInformation& item, int role) const
{
    switch (role) {
    case CharacterNameRole:
        return item.m_CharacterName;
    case DueAmountStringRole:
        // The grouping the operator's website uses, whatever the player's
        // own locale.
        return QLocale(QLocale::English).toString(static_cast<qlonglong>(item.m_DueAmount));
    case DueDateStringRole:
        return orvan::qmlcomponents::TTextHelperQmlService::formatDateTime(static_cast<int>(item.m_DueTimeStamp), true);
    default:
        return qtTrId("dummy_unknown");
    }
}

} // namespace orvan::gamewindow
