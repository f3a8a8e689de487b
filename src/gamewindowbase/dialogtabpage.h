// What a page of a dialog with tabs offers its dialog: showing and hiding as
// the tab is switched to and away from.
#pragma once

#include <QObject>

namespace orvan::gamewindow {

class IDialogTabPage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual void showDialogTab() = 0;
    // The page's own hiding, then every question and notice it opened
    // closes (see TDialogControllerBase::setOwner).
    void hideDialogTab();

protected:
    // What the page itself does as it is hidden.
    virtual void onDialogTabHidden() = 0;
};

} // namespace orvan::gamewindow
