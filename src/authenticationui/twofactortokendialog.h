// The prompt for the two-factor token of an authenticator: the generic text
// prompt with the login flow's texts and the token's length.
#pragma once

#include <QtGlobal>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;

inline constexpr quint32 twoFactorTokenMaxLength = 8;

std::shared_ptr<TGenericEnterTextDialogController> createTwoFactorTokenDialog(QQmlEngine* pEngine,
                                                                              QQuickItem* pParentItem);

} // namespace orvan::gamewindow
