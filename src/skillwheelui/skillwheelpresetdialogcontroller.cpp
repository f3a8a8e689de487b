/*
 * Backs the dialog that renames, creates, copies or imports skill wheel presets. openDialog()
 * stores the preset name and mode, computes the two validation results and only then builds and
 * shows the QML item. While the player types, the setters trim the input and refresh those
 * results, and a changed result is announced through the shared changed() signal. onOkClicked()
 * checks everything again before it touches the storage. The storage is looked up through the
 * session on each use, so it can be empty at any call.
 */
#include "skillwheelui/skillwheelpresetdialogcontroller.h"

#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "shared/logging/slotborder.h"
#include "skillwheel/presetcode.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/skillwheellogging.h"
#include "skillwheelui/skillwheelui.h"

namespace orvan::gamewindow {
namespace {

namespace sw = ::skillwheel;

// Text up to and including the last occurrence of this marker is cut from a pasted import string.
const QString codeMarker = QStringLiteral("&code=");

} // namespace

TSkillWheelPresetManagmentDialogController::TSkillWheelPresetManagmentDialogController(QQmlEngine* pEngine,
                                                                                       QQuickItem* pParentItem,
                                                                                       QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TSkillWheelPresetManagmentDialogController::~TSkillWheelPresetManagmentDialogController() = default;

void TSkillWheelPresetManagmentDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
}

std::shared_ptr<skillwheel::TSkillWheelStorage> TSkillWheelPresetManagmentDialogController::storage() const
{
    return skillWheelStorageOf(m_pSession);
}

// The new name starts out as the old one. When the storage already holds that preset, the name
// therefore counts as invalid until the player changes it.
void TSkillWheelPresetManagmentDialogController::openDialog(const QString& presetName, EManageMode mode)
{
    m_CurrentPresetName = presetName;
    m_Mode = mode;
    m_NewName = presetName.trimmed();
    updateNameIsValid();
    // Clears the code left from an earlier opening and recomputes its error against the present
    // session.
    setImportString(QString());
    close();
    // A failure to load or show the QML is logged here and does not reach the caller.
    try {
        createQmlObject();
        show();
    } catch (const std::exception& error) {
        qCCritical(lcSkillWheelDialog) << "The preset dialog cannot be shown:" << error.what();
    }
}

void TSkillWheelPresetManagmentDialogController::createQmlObject()
{
    // An existing item is reused, so a repeated call does not build a second one.
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QStringLiteral("qrc:/qml/SkillWheelPresetManagmentDialog.qml")));
}

// Expects a name that is already trimmed, since a name of blanks alone is not empty here. Without
// a storage no duplicate can be found and any non-empty name passes, which is why onOkClicked()
// tests for the storage separately.
bool TSkillWheelPresetManagmentDialogController::isNameValid(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const auto pStorage = storage();
    return !(pStorage && pStorage->hasPreset(name));
}

void TSkillWheelPresetManagmentDialogController::updateNameIsValid()
{
    const bool valid = isNameValid(m_NewName);
    // changed() is emitted only when the result flips, not on each keystroke.
    if (valid == m_bNameIsValid)
        return;
    m_bNameIsValid = valid;
    emit changed();
}

void TSkillWheelPresetManagmentDialogController::setNewName(const QString& text)
{
    m_NewName = text.trimmed();
    updateNameIsValid();
}

// Throws std::invalid_argument without a session or player data, so call it where exceptions are
// handled; the callers here run it inside setImportString()'s or onOkClicked()'s wrapper.
int TSkillWheelPresetManagmentDialogController::playerWheelVocation() const
{
    const auto pPlayer = m_pSession ? m_pSession->getPlayerData() : nullptr;
    if (!pPlayer)
        throw std::invalid_argument("no player data");
    return sw::TransformCreatureToSkillWheelVocation(pPlayer->getVocation());
}

// An empty result means no error, and that is also the answer without a session. A code that
// cannot be read or fails isValidSkillWheel() gives the invalid-string text, even if its vocation
// differs too; the mismatch text is for otherwise valid wheels.
QString TSkillWheelPresetManagmentDialogController::importErrorText(const QString& text) const
{
    if (!m_pSession)
        return QString();
    const int vocation = playerWheelVocation();
    const auto wheel = sw::importPresetCode(text.toUtf8().toStdString());
    QString error;
    if (wheel && wheel->vocation != vocation)
        error = qtTrId("skill_wheel_manage_presets_vocation_mismatch");
    if (wheel && sw::isValidSkillWheel(*wheel))
        return error;
    return qtTrId("skill_wheel_manage_presets_invalid_import_string");
}

void TSkillWheelPresetManagmentDialogController::setImportString(const QString& text)
{
    ::shared::runLoggingExceptions(lcSkillWheelDialog, "an import string", [&] {
        QString code = text.trimmed();
        // For "x&code=ABC" the marker is found at 1, and mid(1 + 6) leaves "ABC". Without a marker
        // the index is -1 and the whole trimmed text is taken as the code.
        const int marker = code.lastIndexOf(codeMarker);
        if (marker >= 0)
            code = code.mid(marker + codeMarker.size());
        // Stored before the check, so the code is kept even if importErrorText() throws; the
        // previous error text then stays.
        m_ImportString = code;
        const QString error = importErrorText(code);
        if (error != m_ImportError) {
            m_ImportError = error;
            emit changed();
        }
    });
}

void TSkillWheelPresetManagmentDialogController::onOkClicked(int mode)
{
    answer("the preset dialog's OK", [&] {
        // Tested again because the storage may have gained a preset of that name since the last
        // keystroke.
        const bool valid = isNameValid(m_NewName);
        const auto pStorage = storage();
        if (m_pSession && pStorage && valid) {
            switch (mode) {
            case Rename:
                // The signal depends on the storage accepting the rename.
                if (pStorage->renamePreset(m_CurrentPresetName, m_NewName))
                    emit newPresetName(m_NewName);
                break;
            case NewEmptyPreset:
                pStorage->addPreset(m_NewName, sw::emptySkillWheel(playerWheelVocation()));
                break;
            case CopyPreset:
                // Nothing is added if the source preset no longer exists.
                if (const auto wheel = pStorage->getPreset(m_CurrentPresetName))
                    pStorage->addPreset(m_NewName, *wheel);
                break;
            case ImportPreset:
                // The code is checked again at this point, because the error shown in the dialog
                // was computed when the text was entered.
                if (importErrorText(m_ImportString).isEmpty())
                    if (const auto wheel = sw::importPresetCode(m_ImportString.toUtf8().toStdString()))
                        pStorage->addPreset(m_NewName, *wheel);
                break;
            default:
                qCWarning(lcSkillWheelDialog) << "The preset dialog has no mode" << mode;
                break;
            }
        }
        if (valid)
            emit newPresetName(m_NewName);
    });
    close();
}

void TSkillWheelPresetManagmentDialogController::onCloseClicked()
{
    close();
}

} // namespace orvan::gamewindow
