// Drives the client's real pages as a person does: finds items by their
// object names, reads what they show, and clicks and types at their places
// in the window. Nothing here calls into the pages' controllers.
#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvan::endtoend {

// Every item below the root with the name, in tree order; with onlyVisible
// only those that are effectively visible.
QList<QQuickItem*> findItems(QQuickItem* pRoot, const QString& objectName, bool onlyVisible = true);
// The first visible one, or null.
QQuickItem* findVisibleItem(QQuickItem* pRoot, const QString& objectName);

// The item's area in the window's scene.
QRectF sceneArea(const QQuickItem& item);

// Tells when a place on screen has held across drawn frames: two looks
// within one frame see the same unfinished layout, and on a loaded machine
// frames come far apart. A place counts once the given number of frames were
// drawn since it was first seen (the first may have been under way already).
class TPlaceWatch
{
public:
    TPlaceWatch(QQuickWindow& window, int frames);
    ~TPlaceWatch();
    TPlaceWatch(const TPlaceWatch&) = delete;
    TPlaceWatch& operator=(const TPlaceWatch&) = delete;

    // Whether the place is the one seen at the last look and held since;
    // a new place starts the count again.
    bool held(const QRectF& place);
    // Forgets the last place.
    void reset();

private:
    QMetaObject::Connection m_Counting;
    const int m_Frames;
    int m_FramesSwapped = 0;
    int m_FramesAtLastPlace = 0;
    QRectF m_LastPlace;
};

// A message dialog on screen (the generic message box).
struct TShownMessageDialog
{
    QPointer<QQuickItem> pDialog;
    QString caption;
    QString message;
    QStringList buttonLabels;
};
std::vector<TShownMessageDialog> shownMessageDialogs(QQuickWindow& window);
// The button of a shown dialog with the label, or null.
QQuickItem* dialogButton(const TShownMessageDialog& dialog, const QString& label);
// Whether the dialog's row has placed its buttons: before the first frame
// after it was shown they lie on one another, and a click meant for one
// lands on the last.
bool dialogButtonsPlaced(const TShownMessageDialog& dialog);

// A click at the item's centre once a press there reaches it (see the
// source); a null item fails the test instead of crashing it.
void clickItem(QQuickItem& item, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void clickItem(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClickItem(QQuickItem& item);
void doubleClickItem(QQuickItem* pItem);
// Clicks into a text field, selects what it holds and types the text.
void typeInto(QQuickItem& field, const QString& text);

// What the window shows, for failure messages: game-window state, visible
// dialogs and character rows.
QString describeScreen(QQuickWindow& window);

} // namespace orvan::endtoend
