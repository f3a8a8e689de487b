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
    virtual void hideDialogTab() = 0;
};

} // namespace orvan::gamewindow
