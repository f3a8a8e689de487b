// The one dialog in which books, letters, signs, house lists and the guild
// message are read and edited, and in which plain read-only texts (licence
// texts) are shown. On confirmation the edited text goes back as the request
// of the dialog's mode.
#pragma once

#include "game/edittextprotocolmessagehandler.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::gamewindow {

// What the dialog reads; every showing creates a fresh page, so nothing
// here changes while a page reads it.
class TEditTextUIData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption MEMBER m_DialogCaption CONSTANT)
    Q_PROPERTY(QString editDescription MEMBER m_EditDescription CONSTANT)
    Q_PROPERTY(QString editText MEMBER m_EditText CONSTANT)
    Q_PROPERTY(bool textIsEditable MEMBER m_TextIsEditable CONSTANT)
    Q_PROPERTY(int maximumEditTextLength MEMBER m_MaximumEditTextLength CONSTANT)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(int liquidType MEMBER m_LiquidType CONSTANT)
    Q_PROPERTY(int hookDirection MEMBER m_HookDirection CONSTANT)
    Q_PROPERTY(bool showPhishingWarning MEMBER m_ShowPhishingWarning CONSTANT)
    Q_PROPERTY(bool showRecentlyTradedWarning MEMBER m_ShowRecentlyTradedWarning CONSTANT)
    Q_PROPERTY(bool showReportButton MEMBER m_ShowReportButton CONSTANT)

public:
    explicit TEditTextUIData(QObject* pParent = nullptr);
    ~TEditTextUIData() override;

    // Everything back to an empty, read-only page without an object.
    void reset();

    [[nodiscard]] bool hasDisplaySprite() const { return objectID() != 0; }
    [[nodiscard]] uint objectID() const;
    // The count the renderer draws a cumulative object with: the shown
    // instance's own count.
    [[nodiscard]] uint objectCount() const;

    QString m_DialogCaption;
    QString m_EditDescription;
    QString m_EditText;
    bool m_TextIsEditable = false;
    int m_MaximumEditTextLength = 0;
    // The object renderer's liquid and hook-direction numbers.
    int m_LiquidType = 0;
    int m_HookDirection = 0;
    bool m_ShowPhishingWarning = false;
    bool m_ShowRecentlyTradedWarning = false;
    bool m_ShowReportButton = false;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
};

class TEditTextController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* modelData READ modelData CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/EditTextDialog.qml");
    static constexpr int editListMaximumLength = 1999;
    static constexpr int guildMessageMaximumLength = 255;

    enum EMode : std::int32_t {
        EditTextMode = 0,
        EditListMode = 1,
        GuildMessageMode = 2,
    };

    TEditTextController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditTextController() override;

    void createQmlObject() override;
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

    [[nodiscard]] QObject* modelData() const { return m_pUIData; }
    [[nodiscard]] TEditTextUIData* uiData() const { return m_pUIData; }
    [[nodiscard]] std::int32_t mode() const { return m_Mode; }
    [[nodiscard]] game::EEditListType editListType() const { return m_EditListType; }

    Q_INVOKABLE void submitNewText(QString NewText);
    Q_INVOKABLE void abortEditing();
    Q_INVOKABLE void reportText();

signals:

public slots:
    void showEditGuildMessageDialog(QString Text);
    void showEditTextDialog(orvan::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
                            std::shared_ptr<orvan::appearances::TObjectAppearanceInstance> pAppearanceInstance,
                            QString TextAuthor, bool RecentlyTraded, QString TextDate);
    void showEditListDialog(orvan::game::TEditIdentifier EditIdentifier, QString Text,
                            orvan::game::EEditListType EditListType);
    void showReadOnlyText(QString DialogCaption, QString Text);

private:
    void showNow();

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    std::int32_t m_Mode = EditTextMode;
    game::TEditIdentifier m_EditIdentifier = 0;
    game::EEditListType m_EditListType = game::LIST_TYPE_UNKNOWN;
    QString m_Author;
    TEditTextUIData* m_pUIData = nullptr;
};

} // namespace orvan::gamewindow
