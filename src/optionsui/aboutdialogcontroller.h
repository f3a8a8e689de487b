// The about dialog: the client kind and version, the rights and attribution
// lines, a button to the game's website and one that shows the licence texts
// of the libraries the client uses.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TEditTextController;

class TAboutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString clientType READ clientType CONSTANT)
    Q_PROPERTY(QString operatingSystemName READ operatingSystemName CONSTANT)
    Q_PROPERTY(QString orvanVersion READ orvanVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ copyrightPeriod CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/AboutDialog.qml");
    static constexpr int firstCopyrightYear = 2024;
    static constexpr int lastCopyrightYear = 2026;

    TAboutDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                           std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                           QObject* pParent = nullptr);
    ~TAboutDialogController() override;

    void createQmlObject() override;

    [[nodiscard]] QString clientType() const;
    [[nodiscard]] QString operatingSystemName() const;
    [[nodiscard]] QString orvanVersion() const;
    [[nodiscard]] QString copyrightPeriod() const;
    // The version with "." and the build identifier appended when there is one.
    static QString versionText(const QString& version, const QString& buildIdentifier);

    [[nodiscard]] TEditTextController* licenceTextController() const { return m_pLicenceTexts.get(); }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestOpenWebsite();
    Q_INVOKABLE void requestShowLicensesDialog();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void showDialog();

private:
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<TEditTextController> m_pLicenceTexts;
};

} // namespace orvan::gamewindow
