#pragma once
// The page sweep's checks, shared by every run of the end-to-end program:
// a page that any journey measures is swept where it stands, and the pages
// each run swept are written to its artefact folder, so that the sweep's
// own run can tell every page of the tree from the pages nobody opens.
#include "endtoend/endtoend_fixture.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>

namespace orvan::endtoend::test {

// The page files of the tree: every QML file a controller loads
// ("qrc:/qml/<File>.qml" in src/) and every tab page of a dialog (qml/
// files named "...Page...").
std::set<QString> pagesOfTheTree();

struct TPageFindings
{
    QStringList texts;
    QStringList room;
    QStringList keys;
    QStringList sent;
};

// One pass over the shown items of each page: texts, room, and the log's
// QString::arg warnings since the last look; the page files shown are
// noted.
class TPageSweep
{
public:
    // Checks every page in front, and the item when given (a sidebar widget
    // is no page in front).
    void check(const QString& name, QQuickItem* pItem = nullptr);
    void checkNotice(const TShownMessageDialog& dialog);
    // The keys of the page file were checked against its row.
    void noteKeysChecked(const QString& file);
    TPageFindings& findings() { return m_Findings; }
    const std::set<QString>& opened() const { return m_Opened; }
    const std::set<QString>& keysChecked() const { return m_KeysChecked; }
    // The page files of the dialogs it checked: each has its keys checked.
    const std::set<QString>& dialogs() const { return m_Dialogs; }
    // The keys of every dialog in front were checked against its row.
    void noteKeysCheckedInFront();
    // Writes what the run saw so far to its artefact folder.
    void record() const;

private:
    TPageFindings m_Findings;
    std::set<QString> m_Opened;
    std::set<QString> m_KeysChecked;
    std::set<QString> m_Dialogs;
    int m_Pictures = 0;
};

// The run's sweep.
TPageSweep& pageSweep();

// What a run left in its artefact folder: the pages it opened, those whose
// keys it checked, and its findings, one per line.
struct TRunSweep
{
    bool found = false;
    std::set<QString> opened;
    std::set<QString> keysChecked;
    std::set<QString> dialogs;
    QStringList findings;
};
TRunSweep readRunSweep(const QString& run);

// The outermost shown item of the page file, or null.
QQuickItem* shownItemOfFile(QQuickItem* pItem, const QString& file);

// The page file whose items the item is part of.
QString pageFileOf(const QQuickItem& item);

// The notice's keys against the table of notices.
void checkNoticeKeys(const TShownMessageDialog& dialog, TPageFindings& findings);

// Two frames drawn after a key: what it did is on the screen.
void waitTwoFrames();

// Presses the key on the dialog in front, its keys noted as checked: a key
// with a button (its label id) closes the dialog, one without leaves it.
// A difference is a finding of the sweep. Whether the dialog closed.
bool pressDialogKey(const QString& page, Qt::Key key, const char* button);
// The same press, with what tells that the page closed, and nothing noted.
bool pressPageKeyUntil(const QString& page, Qt::Key key, const char* button, const std::function<bool()>& closed);

} // namespace orvan::endtoend::test
