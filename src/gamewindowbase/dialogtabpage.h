// One page of a tabbed dialog: the dialog shows it when its tab becomes the
// current one and hides it when another tab does.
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
