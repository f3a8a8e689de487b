#include "endtoend/pagesweep.h"

#include "endtoend/endtoend_environment.h"
#include "endtoend/quickdriver.h"
#include "gamewindowbase/messagedialogcontroller.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvan::endtoend::test {

using orvan::endtoend::sceneArea;

// ---- The pages the tree holds ----------------------------------------------

std::set<QString> pagesOfTheTree()
{
    std::set<QString> pages;
    const QRegularExpression loaded(QStringLiteral("qrc:/qml/([A-Za-z0-9_]+\\.qml)"));
    QDirIterator sources(QStringLiteral(ORVAN_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = loaded.globalMatch(text); match.hasNext();)
            pages.insert(match.next().captured(1));
    }
    QDirIterator qml(QStringLiteral(ORVAN_SOURCE_DIR "/qml"), {QStringLiteral("*Page*.qml")}, QDir::Files);
    while (qml.hasNext())
        pages.insert(QFileInfo(qml.next()).fileName());
    return pages;
}

namespace {

// The page files below the root whose items are shown now.
void notePageFilesShown(QQuickItem* pItem, std::set<QString>& files)
{
    if (pItem == nullptr || !pItem->isVisible())
        return;
    if (QQmlContext* pContext = qmlContext(pItem))
        files.insert(pContext->baseUrl().fileName());
    for (QQuickItem* pChild : pItem->childItems())
        notePageFilesShown(pChild, files);
}

// ---- One pass over a page's shown items ------------------------------------

bool inherits(const QObject& object, const char* className)
{
    return object.inherits(className);
}

bool isText(const QQuickItem& item)
{
    return inherits(item, "QQuickText") || inherits(item, "QQuickTextInput") || inherits(item, "QQuickTextEdit");
}

// Controls a person presses or types into: the controls of Qt Quick
// Controls, and the pages' own buttons, an item that a mouse area fills.
bool isControl(const QQuickItem& item)
{
    if (inherits(item, "QQuickAbstractButton") || inherits(item, "QQuickTextField") ||
        inherits(item, "QQuickComboBox") || inherits(item, "QQuickSlider") || inherits(item, "QQuickSpinBox"))
        return true;
    for (const QQuickItem* pChild : item.childItems()) {
        if (inherits(*pChild, "QQuickMouseArea") && pChild->isVisible() && std::abs(pChild->x()) < 1 &&
            std::abs(pChild->y()) < 1 && std::abs(pChild->width() - item.width()) < 1 &&
            std::abs(pChild->height() - item.height()) < 1)
            return true;
    }
    return false;
}

bool inItemView(const QQuickItem& item)
{
    for (const QQuickItem* pParent = item.parentItem(); pParent != nullptr; pParent = pParent->parentItem()) {
        if (inherits(*pParent, "QQuickItemView") || inherits(*pParent, "QQuickTableView"))
            return true;
    }
    return false;
}

// The area a text paints, in the scene: its content where its alignment
// puts it inside the item.
QRectF paintedArea(const QQuickItem& text)
{
    // Inside the text's padding.
    const QRectF area =
        sceneArea(text).adjusted(text.property("leftPadding").toReal(), text.property("topPadding").toReal(),
                                 -text.property("rightPadding").toReal(), -text.property("bottomPadding").toReal());
    // A rich text's content is as wide as its item: its own width is the
    // implicit one.
    const qreal width = std::min({area.width(), text.property("contentWidth").toReal(),
                                  text.property("implicitWidth").toReal() - text.property("leftPadding").toReal() -
                                      text.property("rightPadding").toReal()});
    const qreal height = std::min(area.height(), text.property("contentHeight").toReal());
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    const qreal x = (horizontal & Qt::AlignRight)     ? area.right() - width
                    : (horizontal & Qt::AlignHCenter) ? area.center().x() - width / 2
                                                      : area.left();
    const qreal y = (vertical & Qt::AlignBottom)    ? area.bottom() - height
                    : (vertical & Qt::AlignVCenter) ? area.center().y() - height / 2
                                                    : area.top();
    return QRectF(x, y, width, height);
}

// The area a control paints: a control of Qt Quick Controls is larger than
// its indicator, label and background by its padding, which shows nothing.
QRectF controlArea(const QQuickItem& control)
{
    if (!inherits(control, "QQuickControl"))
        return sceneArea(control);
    QRectF area;
    for (const QQuickItem* pChild : control.childItems()) {
        if (pChild->isVisible() && pChild->width() > 0 && pChild->height() > 0)
            area = area.united(isText(*pChild) ? paintedArea(*pChild) : sceneArea(*pChild));
    }
    return area.isEmpty() ? sceneArea(control) : area;
}

// A shown control or text and the area of it a person sees. A control's
// own texts are part of it: only its edges count for the overlaps.
struct TShownUnit
{
    QQuickItem* pItem;
    QRectF area;
    bool text;
    bool partOfControl;
    bool container;
};

QString describe(const QQuickItem& item)
{
    const QString text = item.property("text").toString();
    if (!text.isEmpty())
        return QStringLiteral("\"%1\"").arg(text.left(40));
    const QString name = item.objectName();
    return name.isEmpty() ? QString::fromLatin1(item.metaObject()->className()) : name;
}

bool isAncestor(const QQuickItem* pAncestor, const QQuickItem* pItem)
{
    for (const QQuickItem* pParent = pItem->parentItem(); pParent != nullptr; pParent = pParent->parentItem()) {
        if (pParent == pAncestor)
            return true;
    }
    return false;
}

// The shown controls and texts below the item, each within what its
// clipping ancestors leave in view; those scrolled out of view are left out.
void collectShown(QQuickItem* pItem, const QRectF& inView, std::vector<TShownUnit>& units)
{
    if (pItem == nullptr || !pItem->isVisible() || pItem->opacity() <= 0.01)
        return;
    QRectF view = inView;
    if (pItem->clip())
        view = view.intersected(sceneArea(*pItem));
    if (view.isEmpty())
        return;
    const bool text = isText(*pItem) && !pItem->property("text").toString().trimmed().isEmpty();
    const bool control = !text && isControl(*pItem);
    if (text || control) {
        const QRectF area = (text ? paintedArea(*pItem) : controlArea(*pItem)).intersected(view);
        if (area.width() > 0.5 && area.height() > 0.5)
            units.push_back({pItem, area, text, false, false});
    }
    for (QQuickItem* pChild : pItem->childItems())
        collectShown(pChild, view, units);
}

// The shown units below the item. A control that holds other controls (a
// dialog, a row with buttons) is a container, no control of its own; the
// texts on a control are part of it.
void collectUnits(QQuickItem* pItem, const QRectF& inView, std::vector<TShownUnit>& units)
{
    collectShown(pItem, inView, units);
    for (TShownUnit& unit : units) {
        if (unit.text)
            continue;
        for (const TShownUnit& other : units) {
            if (!other.text && isAncestor(unit.pItem, other.pItem)) {
                unit.container = true;
                break;
            }
        }
    }
    for (TShownUnit& unit : units) {
        for (const TShownUnit& control : units) {
            if (!control.text && !control.container && isAncestor(control.pItem, unit.pItem)) {
                unit.partOfControl = true;
                break;
            }
        }
    }
}

// A text that is a translation id, or that holds a place-holder never filled.
std::optional<QString> textFault(const QQuickItem& item)
{
    static const QRegularExpression id(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+$"));
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]"));
    // What a person typed into a field is theirs.
    if ((inherits(item, "QQuickTextInput") || inherits(item, "QQuickTextEdit")) && !item.property("readOnly").toBool())
        return std::nullopt;
    const QString text = item.property("text").toString().trimmed();
    if (id.match(text).hasMatch())
        return QStringLiteral("shows the translation id \"%1\"").arg(text);
    if (placeholder.match(text).hasMatch())
        return QStringLiteral("shows the unfilled place-holder in \"%1\"").arg(text.left(60));
    return std::nullopt;
}

// The client log's lines since the last look.
QStringList newLogLines()
{
    static qint64 read = 0;
    QFile log(orvan::endtoend::clientLogPath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    if (log.size() < read)
        read = 0;
    log.seek(read);
    const QByteArray lines = log.readAll();
    read += lines.size();
    return QString::fromUtf8(lines).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The checks of texts and room over the page's shown items, in one pass.
void sweepItems(const QString& name, QQuickItem& page, TPageFindings& findings)
{
    std::vector<TShownUnit> units;
    const QRectF windowArea(QPointF(0, 0), QSizeF(window().size()));
    collectUnits(&page, windowArea, units);
    const QRectF pageArea = sceneArea(page);
    for (const TShownUnit& unit : units) {
        if (unit.text) {
            if (const std::optional<QString> fault = textFault(*unit.pItem))
                findings.texts << QStringLiteral("%1: %2").arg(name, *fault);
        }
        // Half a pixel for rounding.
        if (!pageArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(unit.area) ||
            !windowArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(unit.area)) {
            const QRectF outside = unit.area.united(pageArea);
            findings.room << QStringLiteral("%1: %2 reaches past its page by %3 px")
                                 .arg(name, describe(*unit.pItem))
                                 .arg(std::max({pageArea.left() - outside.left(), outside.right() - pageArea.right(),
                                                pageArea.top() - outside.top(), outside.bottom() - pageArea.bottom()}));
        }
    }
    for (std::size_t first = 0; first < units.size(); ++first) {
        for (std::size_t second = first + 1; second < units.size(); ++second) {
            const TShownUnit& a = units[first];
            const TShownUnit& b = units[second];
            if (isAncestor(a.pItem, b.pItem) || isAncestor(b.pItem, a.pItem))
                continue;
            const QRectF common = a.area.intersected(b.area);
            // A control's own texts lie on it: its edges count.
            if (!a.partOfControl && !b.partOfControl && !a.container && !b.container && common.width() > 1 &&
                common.height() > 1) {
                findings.room << QStringLiteral("%1: %2 lies over %3 px of %4")
                                     .arg(name, describe(*b.pItem))
                                     .arg(qRound(common.width()))
                                     .arg(describe(*a.pItem));
                continue;
            }
            // Two texts of a table's row side by side keep a gap.
            if (!a.text || !b.text || !inItemView(*a.pItem) || !inItemView(*b.pItem))
                continue;
            const qreal rowShared = std::min(a.area.bottom(), b.area.bottom()) - std::max(a.area.top(), b.area.top());
            if (rowShared < std::min(a.area.height(), b.area.height()) / 2)
                continue;
            const QRectF& left = a.area.left() <= b.area.left() ? a.area : b.area;
            const QRectF& right = a.area.left() <= b.area.left() ? b.area : a.area;
            const qreal gap = right.left() - left.right();
            if (gap >= -1 && gap < 3)
                findings.room << QStringLiteral("%1: %2 and %3 meet without a gap (%4 px)")
                                     .arg(name, describe(*a.pItem), describe(*b.pItem))
                                     .arg(gap);
        }
    }
}

bool isDialogFrame(const QQuickItem& item)
{
    for (const QMetaObject* pMeta = item.metaObject(); pMeta != nullptr; pMeta = pMeta->superClass()) {
        if (QByteArray(pMeta->className()).startsWith("OrvanDialogFrame_QMLTYPE"))
            return true;
    }
    return false;
}

// The shown dialog frames below the item, the outermost of each.
void collectDialogs(QQuickItem* pItem, QList<QQuickItem*>& dialogs)
{
    if (pItem == nullptr || !pItem->isVisible())
        return;
    if (isDialogFrame(*pItem)) {
        dialogs << pItem;
        return;
    }
    for (QQuickItem* pChild : pItem->childItems())
        collectDialogs(pChild, dialogs);
}

// With ORVAN_SWEEP_DUMP set, each page's shown units go to the log, for
// the one who looks into a finding.
void dumpUnits(const QString& name, QQuickItem& page)
{
    std::vector<TShownUnit> units;
    collectUnits(&page, QRectF(QPointF(0, 0), QSizeF(window().size())), units);
    QDebug debug = qInfo().noquote();
    debug << "sweep" << name << page.metaObject()->className() << sceneArea(page);
    for (const TShownUnit& unit : units)
        debug << "\n  " << describe(*unit.pItem) << unit.area << unit.text << unit.partOfControl << unit.container;
}

// ---- Keys --------------------------------------------------------------

// What Return and Escape press on a notice or question: the label ids of
// the buttons; null for none. Notices of one caption with other buttons
// ("Information" with OK alone, with OK and Cancel, with Yes and No) each
// have a row that names their buttons' label ids, joined by "|".
struct TKeyRow
{
    const char* caption;
    const char* returnButton;
    const char* escapeButton;
    const char* buttons = nullptr;
};

// The restart notice's "restart" starts the launcher and ends the client:
// no key presses it; Return and Escape close the notice with OK.
const TKeyRow noticeKeys[] = {
    {"graphics_setting_requires_restart_caption", "ok", "ok"},
    {"info", "ok", "ok", "ok"},
    {"info", "ok", "cancel", "ok|cancel"},
    {"info", "yes", "no", "yes|no"},
    {"monsters_confirm_unlock_charm_caption", "yes", "no"},
    {"houses_actions_result_caption", "ok", "ok"},
    {"houses_action_confirm_caption", "yes", "no"},
    // The exit question: Return logs out, the usual answer; Escape cancels;
    // only "E" exits. The tutorial has no list to log out to: Return
    // presses nothing there.
    {"warning", "quit_game_logout_button", "cancel", "quit_game_exit_button|quit_game_logout_button|cancel"},
    {"warning", nullptr, "cancel", "quit_game_exit_button|cancel"},
    // The login's and the session's own notices have the one button.
    {"loginerror_caption", "ok", "ok"},
    {"connection_lost_caption", "ok", "ok"},
    {"connection_failed_caption", "ok", "ok"},
    {"connecting_caption", "cancel", "cancel"},
    {"loginwait_caption", "cancel", "cancel"},
    {"login_advice_dialog_caption", "ok", "ok"},
    // The store's notice of a coin transfer given.
    {"store_success_caption", "ok", "ok"},
};

// The labels of the shown notice's buttons the key presses.
QStringList buttonsForKey(const TShownMessageDialog& dialog, const QKeySequence& key)
{
    QStringList labels;
    for (const QVariant& entry : dialog.pDialog->property("buttons").toList()) {
        const auto* pButton = qobject_cast<orvan::gamewindow::TMessageDialogButton*>(entry.value<QObject*>());
        if (pButton == nullptr)
            continue;
        const std::vector<QKeySequence>& keys = pButton->triggerKeys();
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            labels << pButton->label();
    }
    return labels;
}

// The lines of a file of the run's artefact folder, or of another run's.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void writeLines(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.commit();
}

QStringList listOf(const std::set<QString>& values)
{
    return QStringList(values.begin(), values.end());
}

} // namespace

void checkNoticeKeys(const TShownMessageDialog& dialog, TPageFindings& findings)
{
    for (const TKeyRow& row : noticeKeys) {
        if (dialog.caption != qtTrId(row.caption))
            continue;
        if (row.buttons != nullptr) {
            QStringList labels;
            for (const QString& id : QString::fromLatin1(row.buttons).split(QLatin1Char('|')))
                labels << qtTrId(id.toLatin1().constData());
            if (labels != dialog.buttonLabels)
                continue;
        }
        const auto expect = [&](const char* keyName, const QKeySequence& key, const char* button) {
            const QStringList pressed = buttonsForKey(dialog, key);
            const QStringList expected = button != nullptr ? QStringList{qtTrId(button)} : QStringList{};
            if (pressed != expected)
                findings.keys << QStringLiteral("\"%1\": %2 presses \"%3\", not \"%4\"")
                                     .arg(dialog.caption, QLatin1String(keyName), pressed.join(QStringLiteral(", ")),
                                          expected.join(QStringLiteral(", ")));
        };
        expect("Return", QKeySequence(Qt::Key_Return), row.returnButton);
        expect("Escape", QKeySequence(Qt::Key_Escape), row.escapeButton);
        return;
    }
    findings.keys << QStringLiteral("\"%1\": no row in the keys table").arg(dialog.caption);
}

void TPageSweep::check(const QString& name, QQuickItem* pItem)
{
    const int before = m_Findings.texts.size() + m_Findings.room.size();
    QList<QQuickItem*> pages;
    if (pItem != nullptr)
        pages = {pItem};
    // Each dialog in the placeholders in front.
    for (QQuickItem* pPlaceholder : pItem == nullptr ? pagesInFront() : QList<QQuickItem*>{}) {
        if (pPlaceholder != root())
            collectDialogs(pPlaceholder, pages);
    }
    for (QQuickItem* pPage : pages) {
        if (isDialogFrame(*pPage))
            m_Dialogs.insert(pageFileOf(*pPage));
        if (qEnvironmentVariableIsSet("ORVAN_SWEEP_DUMP"))
            dumpUnits(name, *pPage);
        sweepItems(name, *pPage, m_Findings);
    }
    // A picture of each page with findings, for the one who mends them.
    if (m_Findings.texts.size() + m_Findings.room.size() > before)
        saveScreenshot(QStringLiteral("sweep-%1.png").arg(++m_Pictures, 2, 10, QLatin1Char('0')));
    notePageFilesShown(root(), m_Opened);
    // A notice's keys are its buttons' own: read, not pressed, so that any
    // journey's notice is checked where it stands.
    for (const TShownMessageDialog& dialog : shownMessageDialogs(window())) {
        if (dialog.pDialog.isNull())
            continue;
        TPageFindings keys;
        checkNoticeKeys(dialog, keys);
        for (const QString& finding : keys.keys) {
            if (!m_Findings.keys.contains(finding))
                m_Findings.keys << finding;
        }
        m_KeysChecked.insert(pageFileOf(*dialog.pDialog));
    }
    for (const QString& line : newLogLines()) {
        if (line.contains(QLatin1String("QString::arg")))
            m_Findings.texts << QStringLiteral("%1: the log warns \"%2\"").arg(name, line.trimmed().right(120));
    }
    record();
}

void TPageSweep::checkNotice(const TShownMessageDialog& dialog)
{
    check(dialog.caption);
}

void TPageSweep::noteKeysChecked(const QString& file)
{
    m_KeysChecked.insert(file);
    record();
}

void TPageSweep::noteKeysCheckedInFront()
{
    QList<QQuickItem*> dialogs;
    for (QQuickItem* pPlaceholder : pagesInFront()) {
        if (pPlaceholder != root())
            collectDialogs(pPlaceholder, dialogs);
    }
    for (QQuickItem* pDialog : dialogs)
        m_KeysChecked.insert(pageFileOf(*pDialog));
    record();
}

void TPageSweep::record() const
{
    const QDir folder = orvan::endtoend::artefactFolder();
    writeLines(folder.filePath(QStringLiteral("sweep-opened.txt")), listOf(m_Opened));
    writeLines(folder.filePath(QStringLiteral("sweep-keys.txt")), listOf(m_KeysChecked));
    writeLines(folder.filePath(QStringLiteral("sweep-dialogs.txt")), listOf(m_Dialogs));
    QStringList findings;
    for (const auto& [check, list] :
         {std::pair{"texts", &m_Findings.texts}, std::pair{"room", &m_Findings.room},
          std::pair{"keys", &m_Findings.keys}, std::pair{"what is sent", &m_Findings.sent}}) {
        for (const QString& finding : *list)
            findings << QStringLiteral("%1: %2").arg(QLatin1String(check), finding);
    }
    writeLines(folder.filePath(QStringLiteral("sweep-findings.txt")), findings);
}

TPageSweep& pageSweep()
{
    static TPageSweep sweep;
    return sweep;
}

TRunSweep readRunSweep(const QString& run)
{
    QDir folder = orvan::endtoend::artefactFolder();
    folder.cdUp();
    TRunSweep result;
    const QString opened = folder.filePath(run + QStringLiteral("/sweep-opened.txt"));
    result.found = QFileInfo::exists(opened);
    for (const QString& line : linesOf(opened))
        result.opened.insert(line);
    for (const QString& line : linesOf(folder.filePath(run + QStringLiteral("/sweep-keys.txt"))))
        result.keysChecked.insert(line);
    for (const QString& line : linesOf(folder.filePath(run + QStringLiteral("/sweep-dialogs.txt"))))
        result.dialogs.insert(line);
    result.findings = linesOf(folder.filePath(run + QStringLiteral("/sweep-findings.txt")));
    return result;
}

QQuickItem* shownItemOfFile(QQuickItem* pItem, const QString& file)
{
    if (pItem == nullptr || !pItem->isVisible())
        return nullptr;
    if (const QQmlContext* pContext = qmlContext(pItem); pContext != nullptr && pContext->baseUrl().fileName() == file)
        return pItem;
    for (QQuickItem* pChild : pItem->childItems()) {
        if (QQuickItem* pFound = shownItemOfFile(pChild, file))
            return pFound;
    }
    return nullptr;
}

QString pageFileOf(const QQuickItem& item)
{
    const QQmlContext* pContext = qmlContext(&item);
    return pContext != nullptr ? pContext->baseUrl().fileName() : QString();
}

bool pressPageKeyUntil(const QString& page, Qt::Key key, const char* button, const std::function<bool()>& closed)
{
    QTest::keyClick(&window(), key);
    const bool wasClosed = button != nullptr ? waitFor(closed) : (waitTwoFrames(), closed());
    if (wasClosed != (button != nullptr))
        pageSweep().findings().keys << QStringLiteral("%1: %2 %3, the page gives it %4")
                                           .arg(page, QKeySequence(key).toString(),
                                                wasClosed ? QStringLiteral("closes the dialog")
                                                          : QStringLiteral("does nothing"),
                                                button != nullptr ? QStringLiteral("\"%1\"").arg(qtTrId(button))
                                                                  : QStringLiteral("no button"));
    pageSweep().record();
    return wasClosed;
}

bool pressDialogKey(const QString& page, Qt::Key key, const char* button)
{
    const QList<QQuickItem*> shown = pagesInFront();
    pageSweep().noteKeysCheckedInFront();
    return pressPageKeyUntil(page, key, button, [&] { return pagesInFront() != shown; });
}

void waitTwoFrames()
{
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    waitFor([&] {
        window().update();
        return frames >= 2;
    });
    QObject::disconnect(counting);
}

} // namespace orvan::endtoend::test
