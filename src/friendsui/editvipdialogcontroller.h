// The edit-VIP dialog: one watched character's icon, description, login
// notice and groups. Ok with a change emits the edited record; ok without one
// and cancel abort.
#pragma once

#include "creatures/vipstorage.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <QList>
#include <QObject>
#include <QString>

namespace orvan::gamewindow {

// One group of the dialog with its check box.
class TVipGroupInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(signed char groupID READ groupID CONSTANT)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    TVipGroupInfo(std::uint8_t groupId, QString groupName, bool selected, QObject* parent = nullptr);

    // The signed form for QML: ids above 127 turn negative, so group 200 reads as -56. C++ code
    // uses groupId(), which keeps the full range from 0 to 255.
    signed char groupID() const { return static_cast<signed char>(m_GroupId); }
    std::uint8_t groupId() const { return m_GroupId; }
    QString groupName() const { return m_GroupName; }
    bool selected() const { return m_Selected; }
    // Called by QML when a box is toggled; the choice takes effect in the VIP record only through
    // onOkClicked.
    void setSelected(bool selected);

signals:
    void selectedChanged();
    void groupNameChanged();

private:
    std::uint8_t m_GroupId;
    QString m_GroupName;
    bool m_Selected;
};

// One controller serves many characters in turn: each showEditDialog call replaces the record and
// the group objects.
class TEditVipDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/EditVipDialog.qml");

    TEditVipDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* parent = nullptr);
    ~TEditVipDialogController() override;

    void createQmlObject() override;
    virtual void showEditDialog(const creatures::TVipData& data, const creatures::TVipGroupMap& groups);

    // The pointers are good only until the next showEditDialog call or the controller's
    // destruction; do not store them.
    const QList<QObject*>& groupInfos() const { return m_GroupInfos; }

signals:
    void vipDataUpdated(orvan::creatures::TVipData VipData);

public slots:
    void onCancelClicked();
    void onOkClicked(int VipIconId, QString Description, bool Notify);
    void onControllerFinished();

private:
    void deleteGroupInfos();

    // The record as it was when the dialog was shown; it is not changed by the player's input.
    creatures::TVipData m_Data;
    // Sorted by upper-cased name. The elements are TVipGroupInfo objects held as QObject pointers,
    // the form in which the list is passed to QML, and the code casts them back statically, so no
    // other type may be added.
    QList<QObject*> m_GroupInfos;
};

} // namespace orvan::gamewindow
