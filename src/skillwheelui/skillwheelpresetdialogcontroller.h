// The small dialog in which the player renames a skill-wheel preset or makes
// a new one: empty, as a copy of the current preset, or from a preset code.
// It changes presets only through the skill wheel storage.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace orvan::game {
class IGameSession;
}

namespace orvan::skillwheel {
class TSkillWheelStorage;
}

namespace orvan::gamewindow {

// Holds the dialog's input and validation state between openDialog() and the answer. Properties
// marked CONSTANT have no change signal, so openDialog() sets their values before the QML item is
// created; the two validation properties share changed().
class TSkillWheelPresetManagmentDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool nameIsValid READ nameIsValid NOTIFY changed)
    Q_PROPERTY(QString importStringError READ importStringError NOTIFY changed)
    Q_PROPERTY(EManageMode manageMode READ manageMode CONSTANT)
    Q_PROPERTY(QString currentPresetName READ currentPresetName CONSTANT)
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)

public:
    // onOkClicked() receives these values as a plain int, so any number can arrive there; one
    // outside this list is logged and changes no preset.
    enum EManageMode {
        Rename = 0,
        NewEmptyPreset = 1,
        CopyPreset = 2,
        ImportPreset = 3
    };
    Q_ENUM(EManageMode)

    static constexpr int maximumNameLength = 29;

    TSkillWheelPresetManagmentDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                               QObject* pParent = nullptr);
    ~TSkillWheelPresetManagmentDialogController() override;

    // Call this before openDialog(): it only stores the pointer and does not recompute the name or
    // import results, which depend on the session.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    void openDialog(const QString& presetName, EManageMode mode);
    void createQmlObject() override;

    bool nameIsValid() const { return m_bNameIsValid; }
    QString importStringError() const { return m_ImportError; }
    EManageMode manageMode() const { return m_Mode; }
    QString currentPresetName() const { return m_CurrentPresetName; }
    int maxNameLength() const { return maximumNameLength; }
    QString newName() const { return m_NewName; }
    QString importString() const { return m_ImportString; }

public slots:
    void setNewName(const QString& text);
    void setImportString(const QString& text);
    void onOkClicked(int mode);
    void onCloseClicked();

signals:
    void changed();
    // Carries the trimmed new name, so that a listener can follow the preset under it.
    void newPresetName(const QString& PresetName);

private:
    std::shared_ptr<skillwheel::TSkillWheelStorage> storage() const;
    bool isNameValid(const QString& name) const;
    void updateNameIsValid();
    QString importErrorText(const QString& text) const;
    int playerWheelVocation() const;

    // May be null; the methods test it before use.
    std::shared_ptr<game::IGameSession> m_pSession;
    EManageMode m_Mode = Rename;
    QString m_CurrentPresetName;
    QString m_NewName;
    // The code alone, with surrounding blanks and any leading link text already removed.
    QString m_ImportString;
    // False matches the empty m_NewName at construction, so the first valid name causes a
    // changed() signal.
    bool m_bNameIsValid = false;
    // Already translated text for display; empty stands for no error.
    QString m_ImportError;
};

} // namespace orvan::gamewindow
