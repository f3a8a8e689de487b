// The one stack of shown dialogs: only the topmost is visible and takes
// input; the others keep their items, hidden, until the dialogs above them
// go. A dialog shown goes to the top, or just beneath the dialogs that stay
// on top. While any dialog is shown the keyboard layer is in dialog mode.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace orvan::input {
class TEventFilterManager;
}

namespace orvan::gamewindow {

class TDialogControllerBase;

class TDialogStackController : public QObject
{
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager);
    ~TDialogStackController() override;

    // Shows the top dialog and its shield, hides all others, and puts the
    // keyboard layer into dialog mode or back into game mode.
    void updateDialogVisibility();

    [[nodiscard]] bool contains(const TDialogControllerBase* pDialog) const;
    // Bottom first; the last is the top dialog.
    [[nodiscard]] const std::vector<TDialogControllerBase*>& dialogs() const { return m_Dialogs; }

signals:
    void dialogVisible(bool Visible);

private:
    friend class TDialogControllerBase;

    // Only the dialog base changes the list.
    void remove(const TDialogControllerBase* pDialog);
    void moveToTop(TDialogControllerBase* pDialog);

    std::vector<TDialogControllerBase*> m_Dialogs;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace orvan::gamewindow
