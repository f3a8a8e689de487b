// The game server's own dialogs: a title, a text, an optional list of
// choices and a row of buttons, answered with the ids of the pressed button
// and the selected choice.
#pragma once

#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

class TServerModalDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ selectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ answerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ defaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ defaultEscapeButtonIndex CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ServerModalDialog.qml");

    TServerModalDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TServerModalDialogController() override;

    void createQmlObject() override;
    // A dialog that the server marked to stay stays open, in sight over
    // what the end brings, when the session ends (an empty session); the
    // next session's beginning closes it.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);

    [[nodiscard]] QString dialogTitle() const { return m_Data.m_Title; }
    [[nodiscard]] QString dialogText() const { return m_Data.m_Text; }
    [[nodiscard]] QStringList selectionList() const;
    [[nodiscard]] QStringList answerButtons() const;
    // The server names its default buttons by their positions in the button
    // list; -1 (answered as 255) for a position outside it.
    [[nodiscard]] int defaultEnterButtonIndex() const { return positionInButtons(m_Data.m_DefaultEnterButton); }
    [[nodiscard]] int defaultEscapeButtonIndex() const { return positionInButtons(m_Data.m_DefaultEscapeButton); }

    // Indexes outside their lists answer with id 255.
    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

public slots:
    void showDialog(orvan::game::TServerModalDialogData ModalDialogData);

private:
    [[nodiscard]] int positionInButtons(std::int32_t position) const;
    void keepInSightPastSession();

    std::shared_ptr<orvan::game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    orvan::game::TServerModalDialogData m_Data;
};

} // namespace orvan::gamewindow
