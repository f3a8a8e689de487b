// The login and session flow as one table: every (state, event) the client
// meets from the character list to the world and back, the one reaction the
// client runs, and what the player sees then. The table below is the only
// place these reactions are written down; it drives one test, in a client
// and stand-in of their own (ctest endtoend_flow), and the test writes it
// with each row's result to flow-table.txt in its artefact folder.
//
// The rows run in order, one client for all: each group starts at the
// character list (the first at the start screen) and rows of a group share
// the logins the group makes. Before a row's event the game scenario file
// names what the stand-in's game server does on the next connections
// (tools/standin/scenario.py). Where two reactions meet one event, the row
// says which one runs:
// - the link closed before the login challenge (or a refused connection):
//   the connection error starts the reconnection count-down, and that is
//   the whole reaction; the disconnection the same attempt reports brings
//   no character list while the count-down runs or its attempt is due, so
//   the list's OK and Cancel never run beside the automatic attempts;
// - the exit question asked before the link closed stays in front of the
//   count-down that starts beneath it; its "Logout" ends the attempts;
// - two server modal dialogs back to back: the second replaces the first.
// Lines marked "(step)" are ways to the next row whose own row stands
// elsewhere in the table. Rows marked "answer gate" rest on the advice being answerable while no
// session is current yet, and on the modal dialog's default buttons read as
// positions in its button list.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {
namespace {

// One row's wait for what the player sees: the ping time-out alone takes
// 15 s of silence; everything else comes within a few seconds.
constexpr int rowTimeoutMilliseconds = 60000;

// A wait dialog on screen: its caption, its text and its abort button.
struct TShownWait
{
    QString caption;
    QString text;
    // Guarded pointer: it turns null when the item is destroyed, so an entry kept while the dialog
    // closes can still be tested before the click, as abortWait does.
    QPointer<QQuickItem> pAbort;
};

// Climbs from the item itself through its visual parents to the nearest one that has a "caption"
// property, which is how the rows recognise a dialog's frame. An empty caption still counts, since
// only a missing property gives an invalid QVariant. Returns null when nothing on the way up has
// one.
QQuickItem* frameAround(QQuickItem* pItem)
{
    for (QQuickItem* pAncestor = pItem; pAncestor != nullptr; pAncestor = pAncestor->parentItem()) {
        if (pAncestor->property("caption").isValid())
            return pAncestor;
    }
    return nullptr;
}

// Finds the wait dialogs through their abort buttons and reads the caption from the frame around
// each. The result is built afresh at every call, so predicates polled by qWaitFor see the current
// screen.
std::vector<TShownWait> shownWaits()
{
    std::vector<TShownWait> shown;
    for (QQuickItem* pAbort : findItems(root(), QStringLiteral("abortButton"))) {
        QQuickItem* pFrame = frameAround(pAbort);
        if (pFrame == nullptr)
            continue;
        QQuickItem* pText = findVisibleItem(pFrame, QStringLiteral("text"));
        // A frame without a visible text item is still listed, with an empty text, so that callers
        // counting the waits do not miss it.
        shown.push_back({pFrame->property("caption").toString(),
                         pText != nullptr ? pText->property("text").toString() : QString(), pAbort});
    }
    return shown;
}

// The server modal dialogs on screen, by their titles.
QStringList shownModalDialogs()
{
    // One entry for each item named answerButton0 inside a captioned frame: a dialog with several
    // answers is still listed once, because its other buttons have other names.
    QStringList titles;
    for (QQuickItem* pButton : findItems(root(), QStringLiteral("answerButton0"))) {
        if (QQuickItem* pFrame = frameAround(pButton))
            titles << pFrame->property("caption").toString();
    }
    return titles;
}

// Rows compare this list as a whole, so a second message on screen makes a check for a single
// caption fail.
QStringList messageCaptions()
{
    QStringList captions;
    for (const TShownMessageDialog& dialog : shownMessageDialogs(window()))
        captions << dialog.caption;
    return captions;
}

// Tells only that the table is visible. It may still lie beneath a dialog, for which listAlone
// makes the further checks.
bool listShown()
{
    return findVisibleItem(root(), QStringLiteral("characterTable")) != nullptr;
}

bool inGame()
{
    return gameWindowState() == QLatin1String("INGAME");
}

// A running total over the events read, not a count for one row. Rows compare it with
// g_ConnectionsBefore, which noteConnections sets.
int gameConnections()
{
    return gameEvents(QStringLiteral("connected")).size();
}

// The "dialog" events are filtered by their request, so that only the answers to modal dialogs
// remain, in the order of the events.
QList<QJsonObject> modalAnswers()
{
    QList<QJsonObject> answers;
    for (const QJsonObject& event : gameEvents(QStringLiteral("dialog"))) {
        if (event.value(QLatin1String("request")).toString() == QLatin1String("AnswerModalDialog"))
            answers << event;
    }
    return answers;
}

bool lastModalAnswerIs(int dialogId, int button)
{
    // Only the newest answer is judged, and no answer at all gives false. A key missing from the
    // event reads as 0; the rows ask for non-zero values (6162 with 21, 6161 with 9), so an
    // incomplete event cannot match them.
    const QList<QJsonObject> answers = modalAnswers();
    return !answers.isEmpty() && answers.last().value(QLatin1String("dialog_id")).toInt() == dialogId &&
           answers.last().value(QLatin1String("button")).toInt() == button;
}

// One line on the present screen for the result of a failed row, such as: state INGAME; modal
// "Gate"; 1 game connections. It shows the moment of failure, while TLooks::changesSince shows the
// way there.
QString summary()
{
    QStringList parts;
    parts << QStringLiteral("state %1").arg(gameWindowState());
    if (listShown())
        parts << QStringLiteral("character list");
    for (const TShownWait& wait : shownWaits())
        parts << QStringLiteral("wait \"%1\": \"%2\"").arg(wait.caption, wait.text);
    for (const QString& caption : messageCaptions())
        parts << QStringLiteral("message \"%1\"").arg(caption);
    for (const QString& title : shownModalDialogs())
        parts << QStringLiteral("modal \"%1\"").arg(title);
    parts << QStringLiteral("%1 game connections").arg(gameConnections());
    return parts.join(QStringLiteral("; "));
}

// What was in front at one look; the count-downs of automatic attempts last
// a second or two, so rows judge them by every look since the row began.
struct TLook
{
    bool list = false;
    bool exitQuestion = false;
    bool inGame = false;
    // The texts of the wait dialogs, not their captions: the count-downs share a caption and
    // differ by the attempt named in the text.
    QStringList waits;
    // The captions of the message dialogs, so these compare with qtTrId of a caption id.
    QStringList messages;
};

// Declared ahead because TLooks::look calls it, while its definition stands with the other checks
// of what the player sees.
bool exitQuestionShown();

// A growing record of looks at the screen, addressed by index. Looks are only ever appended, so an
// index taken with now() at a row's start stays valid, and everything from it onwards belongs to
// that row or later ones.
class TLooks
{
public:
    TLooks()
    {
        // A look every 40 ms gives about 25 for a count-down of one second. The timer fires only
        // while events are processed, which the rows' qWaitFor calls do; code that blocks without
        // an event loop leaves a gap in the record.
        m_Timer.setInterval(40);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { look(); });
        m_Timer.start();
    }
    // The index the next look will get: after 120 looks this is 120, and a row starting then does
    // not see look 119.
    int now() const { return static_cast<int>(m_Looks.size()); }
    bool sawSince(int first, const std::function<bool(const TLook&)>& what) const
    {
        // The start is clamped to the number of looks, so an index past the end gives an empty
        // range instead of an iterator beyond the vector. Over an empty range this is false.
        return std::any_of(m_Looks.begin() + std::min(first, now()), m_Looks.end(), what);
    }
    // True for an empty range too, so it proves something only once a look was taken;
    // neverSinceRow takes one before it asks.
    bool neverSince(int first, const std::function<bool(const TLook&)>& what) const { return !sawSince(first, what); }
    // Whether a look since the first showed `from`, and no look from that
    // one on showed `never`.
    bool sawThenNever(int first, const std::function<bool(const TLook&)>& from,
                      const std::function<bool(const TLook&)>& never) const
    {
        // The look that matched `from` is itself tested against `never`. With the first wait at
        // look 3, a list seen at look 2 does no harm, but one at look 3 or 5 makes this false.
        // Without a look matching `from` the answer is false, not vacuously true.
        const auto start = std::find_if(m_Looks.begin() + std::min(first, now()), m_Looks.end(), from);
        return start != m_Looks.end() && std::none_of(start, m_Looks.end(), never);
    }
    // What was in front since the look, each change once: for a failed row.
    QStringList changesSince(int first) const
    {
        QStringList changes;
        for (auto it = m_Looks.begin() + std::min(first, now()); it != m_Looks.end(); ++it) {
            const QString line =
                QStringLiteral("%1%2%3 waits [%4] messages [%5]")
                    .arg(it->inGame ? QStringLiteral("world") : QStringLiteral("start"),
                         it->list ? QStringLiteral(", list") : QString(),
                         it->exitQuestion ? QStringLiteral(", exit question") : QString(),
                         it->waits.join(QStringLiteral(" / ")), it->messages.join(QStringLiteral(" / ")));
            // Only neighbours are compared, so looks A A B A give A, B, A: a state that comes back
            // is listed again and the order of events stays readable.
            if (changes.isEmpty() || changes.last() != line)
                changes << line;
        }
        // The first 40 changes are kept, which bounds the length of a failed row's line.
        return changes.mid(0, 40);
    }
    // Public because the row checks call it directly as well as the timer: a check then judges the
    // screen as it is now, not as it was up to 40 ms ago.
    void look()
    {
        TLook seen;
        seen.list = findVisibleItem(root(), QStringLiteral("characterTable")) != nullptr;
        seen.exitQuestion = exitQuestionShown();
        seen.inGame = gameWindowState() == QLatin1String("INGAME");
        for (QQuickItem* pAbort : findItems(root(), QStringLiteral("abortButton"))) {
            // The same climb as frameAround, ending at the nearest captioned ancestor so that each
            // abort button adds one wait. A missing text item adds an empty string, which keeps
            // "waits is not empty" true while a wait is shown.
            for (QQuickItem* pItem = pAbort; pItem != nullptr; pItem = pItem->parentItem()) {
                if (pItem->property("caption").isValid()) {
                    QQuickItem* pText = findVisibleItem(pItem, QStringLiteral("text"));
                    seen.waits << (pText != nullptr ? pText->property("text").toString() : QString());
                    break;
                }
            }
        }
        for (const TShownMessageDialog& dialog : shownMessageDialogs(window()))
            seen.messages << dialog.caption;
        m_Looks.push_back(seen);
    }

private:
    QTimer m_Timer;
    std::vector<TLook> m_Looks;
};

// Points to the test's local TLooks while the rows run and is null otherwise. The helpers below
// use it without a check, so they may be called only from a row's act and seen or what those call.
TLooks* g_pLooks = nullptr;
// The look at which the current row began.
int g_RowStart = 0;

// Takes a look first, so a state that is on screen at the moment counts even if the timer has not
// fired since it appeared.
bool sawSinceRow(const std::function<bool(const TLook&)>& what)
{
    g_pLooks->look();
    return g_pLooks->sawSince(g_RowStart, what);
}

// True as long as nothing has been seen yet, which holds from the row's first poll. A row must
// therefore join it with a condition that is met only when its event is over, or it passes at
// once.
bool neverSinceRow(const std::function<bool(const TLook&)>& what)
{
    g_pLooks->look();
    return g_pLooks->neverSince(g_RowStart, what);
}

// ---- What the player sees --------------------------------------------------

const QString pleaseWait = QStringLiteral("login_wait_please_wait");

bool onlyWait(const QString& captionId, const QString& text)
{
    // The caption is passed as a text id and translated here, but the text is compared as given:
    // the login wait's text comes from the server and has no id. Messages and the character list
    // are not looked at; callers that care check them themselves.
    const std::vector<TShownWait> waits = shownWaits();
    return waits.size() == 1 && waits.front().caption == qtTrId(qPrintable(captionId)) && waits.front().text == text;
}

QString attemptText(int attempt)
{
    // The translated text holds a place marker that the attempt's number fills, so the texts of
    // two attempts differ and a row can tell attempt 2 from attempt 1.
    return qtTrId("gameserver_reconnection_attempt").arg(attempt);
}

// The count-down of the attempt was seen alone (no message, no list), and
// from the first count-down on the list was never seen. (Until the
// connection is made the list stays beneath the connecting dialog.)
bool countDownAloneSinceRow(int attempt)
{
    const QString text = attemptText(attempt);
    g_pLooks->look();
    // One look showing exactly this attempt's text is enough, since the count-down may be gone by
    // the next poll. The second condition starts at the row's first wait of whatever text, so a
    // count-down of the attempt before, still shown when the row begins, already forbids the list.
    return sawSinceRow([&](const TLook& look) {
               return look.waits == QStringList{text} && look.messages.isEmpty() && !look.list;
           }) &&
           g_pLooks->sawThenNever(
               g_RowStart, [](const TLook& look) { return !look.waits.isEmpty(); },
               [](const TLook& look) { return look.list; });
}

bool exitQuestionShown()
{
    // Recognised by its exit button's label and not by its caption, so it is found whatever other
    // dialogs are open.
    return messageDialog([](const TShownMessageDialog& dialog) {
               return dialog.buttonLabels.contains(qtTrId("quit_game_exit_button"));
           })
        .has_value();
}

bool onlyMessage(const char* captionId)
{
    // Exactly one message dialog and no wait. What lies behind is left open, so rows add inGame,
    // startScreenShown or listShown as they need.
    return messageCaptions() == QStringList{qtTrId(captionId)} && shownWaits().empty();
}

bool listAlone()
{
    // Where most groups end and the next begins, and the goal of recoverToTheList: a dialog left
    // open by one group fails here instead of disturbing the next group's first event.
    return characterListShown(3) && shownWaits().empty() && messageCaptions().isEmpty() &&
           shownModalDialogs().isEmpty() && !inGame();
}

bool loginScreenAlone()
{
    return startScreenShown() && findVisibleItem(root(), QStringLiteral("passwordField")) != nullptr && !listShown() &&
           shownWaits().empty() && messageCaptions().isEmpty();
}

bool gameAlone()
{
    return inGame() && shownWaits().empty() && messageCaptions().isEmpty() && shownModalDialogs().isEmpty();
}

bool adviceOverTheWorld()
{
    const std::optional<TShownMessageDialog> advice = messageDialog(
        [](const TShownMessageDialog& dialog) { return dialog.caption == qtTrId("login_advice_dialog_caption"); });
    return inGame() && advice && advice->message == QLatin1String("This world is a local stand-in.") &&
           messageCaptions().size() == 1;
}

// ---- What the player does ----------------------------------------------------

bool logIn()
{
    // Returns false before typing when a field is not on screen. True means only that the form was
    // sent; whether the login was accepted is for the row's own check to say.
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    if (pEmail == nullptr || pPassword == nullptr)
        return false;
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    QTest::keyClick(&window(), Qt::Key_Return);
    return true;
}

bool clickListButton(const char* objectName)
{
    // Both items are looked up before either is clicked, so a missing one leaves the list
    // untouched. The row is clicked first because OK acts on the chosen character.
    QQuickItem* pRow = characterRow(TStandinProcess::demoCharacter());
    QQuickItem* pButton = findVisibleItem(root(), QString::fromLatin1(objectName));
    if (pRow == nullptr || pButton == nullptr)
        return false;
    orvan::endtoend::clickItem(pRow);
    orvan::endtoend::clickItem(pButton);
    return true;
}

bool listOk()
{
    return clickListButton("okButton");
}

bool listCancel()
{
    return clickListButton("cancelButton");
}

bool pressKey(Qt::Key key)
{
    // A key reaches the item with the focus in the active window, so the window is activated
    // first. If that fails, no key is sent and the row reports that its event could not be made.
    if (!activateForKeys())
        return false;
    QTest::keyClick(&window(), key);
    return true;
}

bool clickButton(const char* labelId)
{
    // The click itself is the polled condition: it is tried again until the button can be clicked,
    // and the first success ends the wait, so one call makes one successful click.
    return QTest::qWaitFor([&] { return clickMessageDialogButton(qtTrId(labelId)); }, rowTimeoutMilliseconds);
}

bool abortWait(const char* captionId)
{
    for (const TShownWait& wait : shownWaits()) {
        // The caption must match, so a call meant for the login wait never aborts the ping warning
        // and the other way round. There is no waiting here; a row that acts before the dialog
        // appears wraps the call in qWaitFor.
        if (wait.caption == qtTrId(captionId) && wait.pAbort) {
            orvan::endtoend::clickItem(wait.pAbort.data());
            return true;
        }
    }
    return false;
}

bool askToExit()
{
    // In the world or while connecting, closing brings up the question instead of ending the
    // client, and the wait makes sure it is there before a caller clicks one of its buttons.
    window().close();
    return QTest::qWaitFor(exitQuestionShown, rowTimeoutMilliseconds);
}

bool dropTheLinks()
{
    return ::kill(static_cast<pid_t>(orvan::endtoend::standin().processId()), SIGUSR1) == 0;
}

bool serverActs()
{
    // For rows whose event comes from the server or a timer running out: there is nothing to do,
    // and seen does all the waiting.
    return true;
}

// ---- The table -----------------------------------------------------------------

struct TFlowRow
{
    // These four texts only describe the row in the log and in flow-table.txt. The test decides by
    // act and seen alone, so a change to either needs its words changed here as well.
    const char* state;
    const char* event;
    const char* reaction;
    const char* sees;
    // The game server's scenario line for the next connections, written
    // before the event; null keeps the one written last.
    const char* gameScenario;
    // Makes the event and returns false when it could not be made, which fails the row without
    // polling seen.
    std::function<bool()> act;
    // Polled until it is true or rowTimeoutMilliseconds have passed, so it must be cheap and may
    // be called many times.
    std::function<bool()> seen;
    // Adds the mark "[answer gate]" to the row's line; it has no influence on how the row runs or
    // is judged.
    bool answerGate = false;
    // A way to the next row whose own row is elsewhere in the table.
    bool step = false;
};

TFlowRow logOutStep()
{
    TFlowRow row{"in the world",
                 "the exit question's Logout",
                 "the session logs out",
                 "the character list alone",
                 nullptr,
                 [] { return askToExit() && clickButton("quit_game_logout_button"); },
                 listAlone};
    // Marked as a step, it gets no number of its own, so using it in several groups does not shift
    // the numbers of the rows.
    row.step = true;
    return row;
}

TFlowRow adviceStep()
{
    // Sets its own scenario, so it works whatever the group before left in the scenario file.
    TFlowRow row{"character list",      "the list's OK; the advice in the success's packet",
                 "logs in; the advice", "the advice over the world",
                 "normal advice",       listOk,
                 adviceOverTheWorld};
    row.step = true;
    return row;
}

struct TFlowGroup
{
    const char* name;
    // Run in order, each from the state the one before left, so a failed row leaves the rest of
    // its group not run.
    std::vector<TFlowRow> rows;
};

// Counted at the start of a row that needs them.
int g_ConnectionsBefore = 0;
// Set together with g_ConnectionsBefore by noteConnections, and read only by afterAnEntry.
int g_WorldEntriesBefore = 0;

int worldEntries()
{
    return gameEvents(QStringLiteral("world_entered")).size();
}

bool portsClosed()
{
    // True while two more ports were closed than opened: 2 closed and 0 opened gives 2, and after
    // both open again 2 - 2 gives 0. The refused-connection row waits for this before it clicks
    // OK, as a login made earlier could still connect.
    return gameEvents(QStringLiteral("port_closed")).size() - gameEvents(QStringLiteral("port_opened")).size() == 2;
}

// The client closed the held link of the last connection.
bool heldLinkClosedByTheClient()
{
    // Only the newest disconnection counts, and its reason tells a link the client gave up from
    // one the server closed.
    const QList<QJsonObject> ends = gameEvents(QStringLiteral("disconnected"));
    return !ends.isEmpty() &&
           ends.last().value(QLatin1String("reason")).toString() == QLatin1String("closed by the client while held");
}

std::function<bool()> noConnectionSince(std::function<bool()> seen)
{
    // The count is read when the predicate runs, not when the table is built, so it is the one
    // noted by the latest act. A row that notes none keeps the earlier base: the web login after
    // the aborted count-down thus also catches an attempt made since the abort.
    return [seen = std::move(seen)] { return seen() && gameConnections() == g_ConnectionsBefore; };
}

std::function<bool()> connectionsSince(int count, std::function<bool()> seen)
{
    // At least `count` more connections than noted. The row's own login is the first, so
    // connectionsSince(2, ...) asks for one automatic attempt; the next row notes nothing and asks
    // for 3, the attempt after that.
    return [count, seen = std::move(seen)] { return seen() && gameConnections() >= g_ConnectionsBefore + count; };
}

bool noteConnections()
{
    // Both bases are taken at once. It returns true so that it can stand in a chain of && before
    // the act it is to precede.
    g_ConnectionsBefore = gameConnections();
    g_WorldEntriesBefore = worldEntries();
    return true;
}

// The world was entered since the row began, and then left.
std::function<bool()> afterAnEntry(std::function<bool()> seen)
{
    // Needed where the expected screen is also the one the row starts from: listAlone still holds
    // just after OK is clicked, and without the entry the row could pass before any session began.
    return [seen = std::move(seen)] { return worldEntries() > g_WorldEntriesBefore && seen(); };
}

std::function<bool()> counted(std::function<bool()> act)
{
    // The counts are noted before the act, because the connection it causes must count as new.
    return [act = std::move(act)] { return noteConnections() && act(); };
}

bool loginWaitAlone()
{
    return onlyWait(pleaseWait, QStringLiteral("Too many players online. You are at place 3 on the waiting list.")) &&
           !listShown();
}

// The keys of the wait dialog and of the server's modal dialog are its
// rows': what the key did is what the row sees.
bool pressKeyOnTheWait(Qt::Key key)
{
    // Noted before the key is pressed: the key closes the dialog, and afterwards another page
    // would be in front.
    pageSweep().noteKeysCheckedInFront();
    return pressKey(key);
}

bool pressKeyOnTheModalDialog(Qt::Key key)
{
    // Before the key here too, since the answer takes the dialog away or brings the other one.
    pageSweep().noteKeysCheckedInFront();
    return pressKey(key);
}

std::vector<TFlowGroup> flowTable()
{
    // The inner lambda holds the attempt by value because it outlives this call: the rows keep it
    // and run it long after flowTable has returned.
    const auto countDown = [](int attempt) { return [attempt] { return countDownAloneSinceRow(attempt); }; };
    return {
        {"the account",
         {
             {"start screen", "web login accepted", "the login flow shows the account's characters",
              "the character list alone", nullptr, logIn, listAlone},
             {"character list", "the list's Cancel", "logs out of the account", "the login screen", nullptr, listCancel,
              loginScreenAlone},
             {"start screen (after the list's Cancel)", "web login accepted", "the characters again",
              "the character list alone", nullptr, logIn, listAlone},
         }},
        {"the exit question in the world",
         {
             {"character list", "the list's OK", "the chosen character logs in",
              "the connecting dialog, then the world alone", "normal", listOk, gameAlone},
             {"in the world", "window closed: the exit question", "the question, nothing sent",
              "the exit question over the world", nullptr, askToExit, [] { return inGame() && exitQuestionShown(); }},
             {"in the exit question (world)", "Cancel", "the question closes; the session goes on", "the world alone",
              nullptr, [] { return clickButton("cancel"); }, gameAlone},
             {"in the exit question (world)", "Logout", "the session logs out; the server confirms (reason 0)",
              "the character list, no message", nullptr,
              [] { return askToExit() && clickButton("quit_game_logout_button"); }, listAlone},
         }},
        {"the link closed before the challenge",
         {
             {"connecting", "link closed before the challenge",
              "the reconnection count-down, attempt 1; the disconnection shows no list",
              "the count-down alone until the next attempt connects: no list in front or beside it",
              "close-before-challenge", counted(listOk), connectionsSince(2, countDown(1))},
             {"in the count-down", "its end", "the next automatic attempt logs in; its link closes too",
              "the count-down of attempt 2 alone until attempt 3 connects", nullptr, serverActs,
              connectionsSince(3, countDown(2))},
             {"in the count-down (attempt 5, 4 s)", "the count-down's Abort",
              "the login is forgotten; no further attempt", "the login screen, no list", nullptr,
              [] {
                  // The order matters. Attempts go on connecting until the fifth count-down shows,
                  // so the connections are counted only then; counted earlier, those attempts
                  // would break the equality that noConnectionSince asks for. The abort comes
                  // last, so an attempt made after it is noticed.
                  return QTest::qWaitFor([] { return onlyWait(pleaseWait, attemptText(5)); }, rowTimeoutMilliseconds) &&
                         noteConnections() && abortWait("login_wait_please_wait");
              },
              noConnectionSince(
                  [] { return loginScreenAlone() && neverSinceRow([](const TLook& l) { return l.list; }); })},
             {"start screen (after the aborted count-down)", "web login accepted", "the characters again",
              "the character list alone", nullptr, logIn, noConnectionSince(listAlone)},
         }},
        {"the exit question across a held link",
         {
             {"character list", "the list's OK; the server holds the link silent", "the session connects",
              "the connecting dialog", "hold-before-challenge 5", counted(listOk),
              connectionsSince(1, [] { return onlyMessage("connecting_caption") && !listShown(); })},
             {"connecting (link held)", "window closed: the exit question", "the question",
              "the exit question in front of the connecting dialog", nullptr, askToExit,
              [] { return exitQuestionShown() && !listShown(); }},
             {"in the exit question (link held)", "link closed before the challenge",
              "the count-down starts beneath the question, which stays in front; the attempts go on",
              "the exit question alone, no list; the next attempt connects", nullptr, serverActs,
              connectionsSince(
                  2, [] { return neverSinceRow([](const TLook& look) { return look.list || !look.exitQuestion; }); })},
             {"in the exit question (count-down or next attempt beneath)", "Cancel",
              "the question closes; the attempts go on", "the count-down or the next attempt's connecting dialog",
              nullptr, [] { return clickButton("cancel"); },
              [] {
                  const QString connecting = qtTrId("connecting_caption");
                  // Count-down and attempt take turns, so either one seen without the question
                  // will do. The question is still open when the row begins, so no look can match
                  // before Cancel has closed it.
                  return sawSinceRow([&](const TLook& look) {
                             return !look.exitQuestion &&
                                    (look.waits.size() == 1 || look.messages == QStringList{connecting});
                         }) &&
                         neverSinceRow([](const TLook& look) { return look.list; });
              }},
             {"in the exit question (next attempt's link held)", "Logout",
              "the login ends: the link is closed, no further attempt", "the character list alone", nullptr,
              [] { return askToExit() && noteConnections() && clickButton("quit_game_logout_button"); },
              noConnectionSince([] {
                  return listAlone() && heldLinkClosedByTheClient() &&
                         neverSinceRow([](const TLook& look) { return !look.waits.isEmpty(); });
              })},
         }},
        {"a refused connection, the ping time-out and the lost link",
         {
             {"connecting", "connection refused (no port listens)", "the reconnection count-down, attempt 1",
              "the count-down alone", "ports-closed", [] { return QTest::qWaitFor(portsClosed, 10000) && listOk(); },
              countDown(1)},
             {"in the count-down (ports open again)", "its end", "the next attempt logs in and enters the world",
              "the world alone", "ping-pause 22", serverActs, gameAlone},
             {"in the world", "ping silence (15 s)", "the not-responding warning counts down 60 s",
              "the warning over the world", nullptr, serverActs,
              [] { return inGame() && onlyWait(QStringLiteral("warning"), qtTrId("game_server_not_responding")); }},
             {"in the ping warning", "the server speaks again (recovery)", "the warning closes", "the world alone",
              nullptr, serverActs, gameAlone},
             {"in the ping warning (second silence)", "the warning's Abort",
              "the session is shut down; back to the list without a message", "the character list alone", nullptr,
              [] { return QTest::qWaitFor([] { return abortWait("warning"); }, rowTimeoutMilliseconds); }, listAlone},
         }},
        {"the login wait",
         {
             {"character list", "the list's OK; a login wait", "the login-wait count-down with the server's text",
              "the wait alone over the start screen, no list", "login-wait", listOk, loginWaitAlone},
             {"in the login wait", "the wait's Abort", "back to the list", "the character list alone", nullptr,
              [] { return abortWait("login_wait_please_wait"); }, listAlone},
             {"character list", "the list's OK; a login wait", "the login-wait count-down",
              "the wait alone over the start screen, no list", nullptr, listOk, loginWaitAlone},
             {"in the login wait", "Return", "the wait's focused Abort: back to the list", "the character list alone",
              nullptr, [] { return pressKeyOnTheWait(Qt::Key_Return); }, listAlone},
             {"character list", "the list's OK; a login wait", "the login-wait count-down",
              "the wait alone over the start screen, no list", nullptr, listOk, loginWaitAlone},
             {"in the login wait", "Escape", "the wait's Abort: back to the list", "the character list alone", nullptr,
              [] { return pressKeyOnTheWait(Qt::Key_Escape); }, listAlone},
             {"character list", "the list's OK; a login wait, then its end", "the login starts again and succeeds",
              "the world alone", nullptr,
              [] {
                  // The scenario is changed only once the wait is on screen. Written before, it
                  // could already apply to the first connection, which would then enter the world
                  // without a login wait.
                  return listOk() && QTest::qWaitFor([] { return !shownWaits().empty(); }, rowTimeoutMilliseconds) &&
                         writeGameScenario(QStringLiteral("normal"));
              },
              gameAlone},
             {"in the world", "link closed after the challenge", "the connection-lost message",
              "the message over the start screen", nullptr, dropTheLinks,
              [] { return startScreenShown() && onlyMessage("connection_lost_caption"); }},
             {"connection-lost message", "its OK", "back to the list", "the character list alone", nullptr,
              [] { return clickButton("ok"); }, listAlone},
         }},
        {"the session's end reasons and the login error",
         {
             {"in the world", "session end 1 (offline training), link closed", "back to the list, no message",
              "the character list alone", "session-end 1", counted(listOk), afterAnEntry([] {
                  const QString lost = qtTrId("connection_lost_caption");
                  // Judged over every look since the row began, so a connection-lost message that
                  // came and went before the list appeared fails the row too.
                  return listAlone() && neverSinceRow([&](const TLook& look) { return look.messages.contains(lost); });
              })},
             {"in the world", "session end 2 (take-over), link closed", "the connection-lost message",
              "the message over the start screen", "session-end 2", counted(listOk),
              afterAnEntry([] { return startScreenShown() && onlyMessage("connection_lost_caption"); })},
             {"connection-lost message (take-over)", "its OK", "back to the list", "the character list alone", nullptr,
              [] { return clickButton("ok"); }, listAlone},
             {"logging in", "login error", "the login-error message with the server's text",
              "the message over the start screen, no list", "login-error", listOk,
              [] {
                  const std::optional<TShownMessageDialog> error = messageDialog(
                      [](const TShownMessageDialog& d) { return d.caption == qtTrId("loginerror_caption"); });
                  return error && error->message == QLatin1String("The stand-in refuses this login.") &&
                         messageCaptions().size() == 1 && !listShown();
              }},
             {"login-error message", "its OK", "back to the list", "the character list alone", nullptr,
              [] { return clickButton("ok"); }, listAlone},
             {"in the world", "half a frame, then the link closed", "the connection-lost message",
              "the message over the start screen", "half-frame", counted(listOk),
              afterAnEntry([] { return startScreenShown() && onlyMessage("connection_lost_caption"); })},
             {"connection-lost message (half frame)", "its OK", "back to the list", "the character list alone", nullptr,
              [] { return clickButton("ok"); }, listAlone},
         }},
        {"two modal dialogs, then the exit",
         {
             {"in the world", "two modal dialogs back to back", "the second replaces the first",
              "the second (\"Gate\") alone over the world", "two-modal-dialogs", listOk,
              [] { return inGame() && shownModalDialogs() == QStringList{QStringLiteral("Gate")}; }},
             {"in the modal dialog", "Return", "answers with the button at the enter position (21)",
              "the first (\"Toll\") once more, sent by the server", nullptr,
              [] { return pressKeyOnTheModalDialog(Qt::Key_Return); },
              [] { return lastModalAnswerIs(6162, 21) && shownModalDialogs() == QStringList{QStringLiteral("Toll")}; },
              true},
             {"in the modal dialog", "Escape", "answers with the button at the escape position (9)", "the world alone",
              nullptr, [] { return pressKeyOnTheModalDialog(Qt::Key_Escape); },
              [] { return lastModalAnswerIs(6161, 9) && gameAlone(); }, true},
             logOutStep(),
         }},
        {"the advice, closed by Return",
         {
             {"logging in", "login advice and login success in one packet",
              "the advice is shown; the world is entered behind it", "\"Advice\" with the server's text over the world",
              "normal advice", listOk, adviceOverTheWorld},
             {"in the world, advice shown", "Return", "the advice closes", "the world alone", nullptr,
              [] { return pressKey(Qt::Key_Return); }, gameAlone, true},
             logOutStep(),
         }},
        {"the advice, closed by Escape",
         {
             adviceStep(),
             {"in the world, advice shown", "Escape", "the advice closes", "the world alone", nullptr,
              [] { return pressKey(Qt::Key_Escape); }, gameAlone, true},
             logOutStep(),
         }},
        {"the advice, closed by its OK; the exit",
         {
             adviceStep(),
             {"in the world, advice shown", "a click on its OK", "the advice closes", "the world alone", nullptr,
              [] { return clickButton("ok"); }, gameAlone, true},
             {"in the exit question (world)", "Exit", "the client closes without logging out", "the window closes",
              nullptr, [] { return askToExit() && clickButton("quit_game_exit_button"); },
              [] { return !window().isVisible(); }},
         }},
    };
}

// The pages a passed row shows, once placed, by the page sweep's checks. A
// count-down that ends meanwhile is checked at the next row that shows one.
void sweepFlowRow(int number)
{
    // The last row closes the window, after which there is no page to check.
    if (!window().isVisible())
        return;
    const QList<QQuickItem*> pages = pagesInFront();
    orvan::endtoend::TPlaceWatch watch(window(), 2);
    QTest::qWaitFor(
        [&] {
            // A scene at rest draws no frames by itself, so each poll asks for one.
            window().update();
            // Ends early when other pages come to the front, since waiting for the old one to rest
            // has no point then.
            return pagesInFront() != pages || watch.held(orvan::endtoend::sceneArea(*pages.first()));
        },
        5000);
    // Checks only if the pages are still those seen at the start; a row whose page went away
    // meanwhile passes without a sweep. If the 5 s run out with the same pages in front, they are
    // checked as they are.
    if (pagesInFront() == pages)
        pageSweep().check(QStringLiteral("flow row %1").arg(number));
}

// Back to the character list after a failed row, as a player would get
// there: answering or aborting what is in front, logging out of the world,
// logging in at the start screen.
bool recoverToTheList()
{
    // Each round removes what is in front and then gives the list up to 10 s to appear. The limit
    // of 12 rounds keeps a client that goes round in circles from holding up the test for ever.
    for (int step = 0; step < 12; ++step) {
        if (listAlone())
            return true;
        if (!window().isVisible())
            return false;
        // What lies on top is tested first, the world and the start screen last, as those stay
        // behind the dialogs. The results of the clicks are ignored: the next round looks again at
        // what is there.
        if (!shownModalDialogs().isEmpty()) {
            pressKey(Qt::Key_Escape);
        } else if (!shownWaits().empty()) {
            // Either caption may be the one shown; the call that does not match does nothing.
            abortWait(qPrintable(QStringLiteral("login_wait_please_wait")));
            abortWait("warning");
        } else if (exitQuestionShown()) {
            clickMessageDialogButton(qtTrId("quit_game_logout_button"));
        } else if (!messageCaptions().isEmpty() && !inGame()) {
            // Only reached outside the world. A message over the world, such as the advice, falls
            // to the next branch, which logs out instead of answering it.
            const std::vector<TShownMessageDialog> dialogs = shownMessageDialogs(window());
            if (!dialogs.front().buttonLabels.isEmpty())
                clickMessageDialogButton(dialogs.front().buttonLabels.last());
        } else if (inGame()) {
            askToExit();
            clickMessageDialogButton(qtTrId("quit_game_logout_button"));
        } else if (startScreenShown() && !listShown()) {
            logIn();
        }
        QTest::qWaitFor(listAlone, 10000);
    }
    // One more look, for a list that appeared after the last round's wait.
    return listAlone();
}

// Rows do not stop the test when they fail. Each result is collected as a line, a failed group is
// followed by a way back to the list, and a single expectation at the end reports every line that
// did not pass.
TEST(EndToEndFlow, EveryStateAndEventOfTheLoginFlowHasItsOneReaction)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("flow-start"));

    TLooks looks;
    // Set before the first row, as the rows' checks reach the looks only through this pointer.
    g_pLooks = &looks;
    QStringList lines;
    QStringList failed;
    int number = 0;
    // Set once recovery has failed: no later group could start from the character list, so its
    // rows are only listed as not run.
    bool lost = false;
    // ORVAN_ENDTOEND_FLOW_GROUPS="3,5" runs the first group (the login) and
    // those, for a developer who looks at a few rows.
    const QStringList chosen =
        qEnvironmentVariable("ORVAN_ENDTOEND_FLOW_GROUPS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    int groupNumber = 0;
    for (const TFlowGroup& group : flowTable()) {
        ++groupNumber;
        // With the variable unset the list is empty and every group runs. The first group is never
        // skipped, because its login is what brings the client to the character list.
        if (!chosen.isEmpty() && groupNumber > 1 && !chosen.contains(QString::number(groupNumber))) {
            // Skipped rows still count, so a row has the same number in a partial run as in a full
            // one. With only group 4 chosen, group 1 takes 1 to 3, groups 2 and 3 add 4 each, and
            // group 4 begins at 12. Steps have no number and are left out.
            number += static_cast<int>(
                std::count_if(group.rows.begin(), group.rows.end(), [](const TFlowRow& row) { return !row.step; }));
            continue;
        }
        lines << QStringLiteral("-- %1").arg(QString::fromUtf8(group.name));
        bool groupFailed = false;
        for (const TFlowRow& row : group.rows) {
            // A step runs under the number of the row before it, which its log line, screenshot
            // and sweep label then carry.
            if (!row.step)
                ++number;
            QString result;
            if (lost || groupFailed) {
                result = QStringLiteral("not run");
            } else {
                qInfo().noquote() << "flow row" << number << row.state << "|" << row.event;
                // Taken before the scenario and the act, so whatever flashes up while the event is
                // being made belongs to this row.
                g_RowStart = looks.now();
                // The scenario must be in the file before the act, which may connect at once. A
                // null one leaves the file alone, so the line written last still applies.
                if (row.gameScenario != nullptr && !writeGameScenario(QString::fromUtf8(row.gameScenario))) {
                    result = QStringLiteral("FAILED (the game scenario file)");
                } else if (!row.act()) {
                    result = QStringLiteral("FAILED (the event could not be made: %1)").arg(summary());
                } else if (!QTest::qWaitFor(row.seen, rowTimeoutMilliseconds)) {
                    result = QStringLiteral("FAILED (sees: %1; seen since the row began: %2)")
                                 .arg(summary(), looks.changesSince(g_RowStart).join(QStringLiteral(" -> ")));
                    saveScreenshot(QStringLiteral("flow-row-%1.png").arg(number));
                } else {
                    result = QStringLiteral("passed");
                    sweepFlowRow(number);
                }
                groupFailed = result != QLatin1String("passed");
            }
            // The first arg fills %1 alone; the second call fills %2 to %7 in one pass, so a
            // percent sign in a row's text or result is not taken for a place marker.
            const QString line = QStringLiteral("%1 %2 | %3 | %4 | %5%6 | %7")
                                     .arg(row.step ? QStringLiteral("  (step)") : QStringLiteral("%1.").arg(number))
                                     .arg(QString::fromUtf8(row.state), QString::fromUtf8(row.event),
                                          QString::fromUtf8(row.reaction), QString::fromUtf8(row.sees),
                                          row.answerGate ? QStringLiteral(" [answer gate]") : QString(), result);
            lines << line;
            // Rows marked "not run" are listed here as well, so one failure also names the rows it
            // kept from running.
            if (result != QLatin1String("passed"))
                failed << line;
        }
        // Runs only after a failure: a group that passed has already ended where the next one
        // starts. Once lost is set, recovery is not tried again.
        if (groupFailed && !lost && !recoverToTheList()) {
            lost = true;
            lines << QStringLiteral("   (no way back to the character list: %1)").arg(summary());
        }
    }

    const QString table = lines.join(QLatin1Char('\n'));
    QFile file(orvan::endtoend::artefactFolder().filePath(QStringLiteral("flow-table.txt")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(table.toUtf8() + '\n');
    // The looks are local to this test, so the pointer is cleared before they go out of scope.
    g_pLooks = nullptr;
    // Printed as well as written to the file, and before the expectation, so the whole table
    // stands in the output whether or not a row failed.
    std::printf("%s\n", qPrintable(table));
    std::fflush(stdout);
    EXPECT_TRUE(failed.isEmpty()) << failed.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orvan::endtoend::test
