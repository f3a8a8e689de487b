/*
 * Runs the account creation dialog: entries made on the page go to the account service as separate
 * requests, and the replies update the state that the page reads. send notes each request's
 * number, and onReplied accepts only noted numbers before passing the reply on by kind. showDialog
 * merely asks for the status; the page opens in onStatusReply, once the worlds are known. Replies
 * may come late, so the e-mail, password and name checks compare the value echoed by the service
 * with the current entry. startPlaying sends everything, and onCreationReply ends the dialog or
 * keeps it open.
 */
#include "authenticationui/createaccountdialogcontroller.h"

#include "gamewindowbase/messagedialogcontroller.h"
#include "shared/logging/slotborder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCreateAccountDialog, "orvan.gamewindow.createaccount")

namespace orvan::gamewindow {

using orvan::authentication::EAccountRequest;
using orvan::authentication::TAccountServiceReply;

namespace {

// These are both the keys read from the service's reply and the keys handed to the page, so a
// changed spelling makes a rule count as not met.
const char* const passwordRules[] = {"PasswordLength", "InvalidCharacters", "HasLowerCase", "HasUpperCase",
                                     "HasNumber"};

// Matches the service's names exactly, including case. A type not listed gives an empty text
// rather than an error.
QString pvpTypeHelp(const QString& pvpType)
{
    if (pvpType == QLatin1String("Optional PvP"))
        return qtTrId("create_account_dialog_optional_pvp_help");
    if (pvpType == QLatin1String("Open PvP"))
        return qtTrId("create_account_dialog_open_pvp_help");
    if (pvpType == QLatin1String("Hardcore PvP"))
        return qtTrId("create_account_dialog_hardcore_pvp_help");
    if (pvpType == QLatin1String("Retro Open PvP"))
        return qtTrId("create_account_dialog_retro_open_pvp_help");
    if (pvpType == QLatin1String("Retro Hardcore PvP"))
        return qtTrId("create_account_dialog_retro_hardcore_pvp_help");
    return {};
}

// Stores first and signals second, since the handlers read the new value. Equal values send no
// signal, which also stops a page that writes back what it has just read from going round in
// circles. Member and value must have the same type, as T is deduced from both.
template <class T, class TSignal>
void storeAndNotify(TCreateAccountDialogController* pController, T& member, const T& value, TSignal signal)
{
    if (member == value)
        return;
    member = value;
    emit(pController->*signal)();
}

} // namespace

// Builds the service that talks to the given address and leaves all other work to the constructor
// below.
TCreateAccountDialogController::TCreateAccountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                               QUrl serviceUrl, QUrl recaptchaV2ContentUrl,
                                                               QUrl recaptchaV3ContentUrl, QObject* pParent)
    : TCreateAccountDialogController(
          pEngine, pParentItem, std::make_shared<orvan::authentication::TAccountCreationService>(std::move(serviceUrl)),
          std::move(recaptchaV2ContentUrl), std::move(recaptchaV3ContentUrl), QUrl(webChallengeComponentUrl), pParent)
{
}

// Takes any implementation of the service interface. The service is shared and may outlive the
// controller; with the controller as receiver, Qt cuts the connection when the controller goes.
TCreateAccountDialogController::TCreateAccountDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem,
    std::shared_ptr<orvan::authentication::IAccountCreationService> pService, QUrl recaptchaV2ContentUrl,
    QUrl recaptchaV3ContentUrl, QUrl challengeComponentUrl, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pService(std::move(pService))
    , m_pErrorDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pWorldModel(std::make_unique<WorldSelectionModel>())
    , m_pProxyModel(std::make_unique<TWorldSelectionSortProxyModel>())
    , m_RecaptchaV2ContentUrl(std::move(recaptchaV2ContentUrl))
    , m_RecaptchaV3ContentUrl(std::move(recaptchaV3ContentUrl))
    , m_ChallengeComponentUrl(std::move(challengeComponentUrl))
{
    m_pProxyModel->setSourceModel(m_pWorldModel.get());
    m_pProxyModel->sort(0, Qt::AscendingOrder);
    connect(m_pService.get(), &orvan::authentication::IAccountCreationService::replied, this,
            &TCreateAccountDialogController::onReplied);
    // Set on the application so that key releases are seen wherever the focus is. Without an
    // application object there is nothing to watch.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

TCreateAccountDialogController::~TCreateAccountDialogController()
{
    // The busy pointer is set for the whole application, so it would stay on after the controller
    // has gone.
    setBusyCursor(false);
    // The base class releases the dialog item, which tells of its window
    // going: by then this part of the controller is gone.
    QObject::disconnect(m_DialogWindowConnection);
    QObject::disconnect(m_FormDrawnConnection);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

// Reads the state at once so that the first key release has something to compare with. An empty
// reader means Caps Lock counts as off and the event filter skips its check.
void TCreateAccountDialogController::setCapsLockReader(std::function<bool()> reader)
{
    m_CapsLockReader = std::move(reader);
    m_bCapsLock = m_CapsLockReader && m_CapsLockReader();
}

void TCreateAccountDialogController::createQmlObject()
{
    // Noted before the call, because afterwards an item made now cannot be told from one that
    // already existed. Only a new item gets the connection, so repeated calls do not pile up
    // connections.
    const bool created = dialogItem() == nullptr;
    createQmlObjectFromUrl(QUrl(qmlUrl));
    if (created && dialogItem()) {
        QObject::disconnect(m_DialogWindowConnection);
        m_DialogWindowConnection =
            connect(dialogItem(), &QQuickItem::windowChanged, this, &TCreateAccountDialogController::awaitFormDrawn);
        // Called directly as well, since the item may already have its window, and then
        // windowChanged would not come.
        awaitFormDrawn();
    }
}

// Sets a property on the dialog once a frame has been presented while it was visible. Any earlier
// wait is dropped first, so at most one is active, and that for the current window.
void TCreateAccountDialogController::awaitFormDrawn()
{
    QObject::disconnect(m_FormDrawnConnection);
    QQuickItem* pItem = dialogItem();
    if (!pItem || !pItem->window() || pItem->property(formDrawnProperty).toBool())
        return;
    // frameSwapped comes from the render thread. Queued to this controller it
    // runs on the GUI thread, and Qt drops it should the controller go first.
    // Not a QML handler on the window: QML carries a signal from another
    // thread across in a helper object of its own, which Qt frees only if the
    // window still exists when it arrives, so one in flight as the window
    // went was leaked.
    m_FormDrawnConnection = connect(
        pItem->window(), &QQuickWindow::frameSwapped, this,
        [this, pDialog = QPointer<QQuickItem>(pItem)] {
            // Frames presented while the dialog is hidden do not count; the connection stays and
            // waits for the next one.
            if (pDialog && !pDialog->isVisible())
                return;
            // Once is enough: without this the handler would run for every further frame. It also
            // ends the wait when the dialog is already gone.
            QObject::disconnect(m_FormDrawnConnection);
            if (pDialog)
                pDialog->setProperty(formDrawnProperty, true);
        },
        Qt::QueuedConnection);
}

// Looks at the event type first, as this runs for every event in the GUI thread. The signal is
// sent only when the state has changed, and the event goes on to its receiver in every case.
bool TCreateAccountDialogController::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyRelease && m_CapsLockReader) {
        ::shared::runLoggingExceptions(lcCreateAccountDialog, "a key release for Caps Lock", [&] {
            const bool on = m_CapsLockReader();
            if (on != m_bCapsLock) {
                m_bCapsLock = on;
                emit accountCreationDataChanged();
            }
        });
    }
    return QObject::eventFilter(pObject, pEvent);
}

QObject* TCreateAccountDialogController::tooltipContainer() const
{
    const QQuickItem* pItem = dialogItem();
    if (!pItem || !pItem->window())
        return nullptr;
    // The root item of the window rather than the dialog itself, so a tooltip placed in it is not
    // confined to the dialog's area.
    return pItem->window()->contentItem();
}

bool TCreateAccountDialogController::accountDataValid() const
{
    // The comparison of the two passwords alone would not do: two empty fields are equal as well,
    // and m_bPasswordValid is what rules them out.
    return m_bEMailDataValid && m_bPasswordValid && m_AccountPassword == m_AccountPasswordRepeat &&
           m_bTermsAndServicesAccepted;
}

bool TCreateAccountDialogController::characterDataValid() const
{
    return m_bCharacterNameValid && !m_SelectedWorld.isEmpty();
}

bool TCreateAccountDialogController::allDataValid() const
{
    return accountDataValid() && characterDataValid();
}

// Copied to a QVariantMap because QML can read that as an object. Its keys are sorted, so the
// order of the regions has to come from m_WorldRegions.
QVariantMap TCreateAccountDialogController::worldPvPTypesForRegion() const
{
    QVariantMap map;
    for (const auto& [region, types] : m_PvPTypesByRegion)
        map.insert(region, types);
    return map;
}

void TCreateAccountDialogController::send(EAccountRequest kind, const QJsonObject& body)
{
    // The number is known only when the service's send returns. A reply delivered inside that call
    // would not be found in the set and would be dropped, so the service has to answer later.
    m_PendingRequests.insert(m_pService->send(kind, body));
    emit asyncOperationStatusChanged();
}

void TCreateAccountDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcCreateAccountDialog, "opening the account creation", [&] {
        // Starts from a closed dialog, so a page left open does not stay up with old worlds while
        // the status is fetched.
        close();
        m_bCharacterNameTyped = false;
        send(EAccountRequest::Status, orvan::authentication::accountStatusRequest());
        // The page comes with the service's answer; until then the pointer
        // says that the click was taken.
        setBusyCursor(true);
    });
}

// Qt stacks override cursors, and each one set needs one restore. The flag keeps this controller
// to a single entry: a second call with true does nothing. Without a GUI application there is no
// pointer, and the flag stays as it was.
void TCreateAccountDialogController::setBusyCursor(bool busy)
{
    if (busy == m_bBusyCursor || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_bBusyCursor = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

// Sends the same request as showDialog but files its number separately, so the reply reaches only
// the callback and opens no page. The callback gets true for HTTP status 200 and false for
// anything else.
void TCreateAccountDialogController::checkIfAccountCreationEnabled(std::function<void(bool)> callback)
{
    const quint64 number = m_pService->send(EAccountRequest::Status, orvan::authentication::accountStatusRequest());
    m_FirstStartChecks[number] = std::move(callback);
}

// m_LastErrorShown keeps the text as it came; only the dialog gets the escaped form, so a "<" in a
// service message appears as that character.
void TCreateAccountDialogController::showError(const QString& text)
{
    // Service texts are plain; the dialog shows rich text.
    m_LastErrorShown = text;
    m_pErrorDialog->setCloseOnClick(true);
    m_pErrorDialog->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    m_pErrorDialog->showMessage(qtTrId("error"), text.toHtmlEscaped(), TMessageDialogButton::okButtons());
}

void TCreateAccountDialogController::onReplied(quint64 RequestNumber, EAccountRequest Kind, TAccountServiceReply Reply)
{
    ::shared::runLoggingExceptions(lcCreateAccountDialog, "an account-service reply", [&] {
        const auto check = m_FirstStartChecks.find(RequestNumber);
        if (check != m_FirstStartChecks.end()) {
            // Moved out and erased before the call, so the callback may start another check
            // without disturbing the entry in use, and runs once even if it throws.
            auto callback = std::move(check->second);
            m_FirstStartChecks.erase(check);
            if (callback)
                callback(Reply.httpStatus == 200);
            return;
        }
        // The service is shared, and its signal also reports requests that were not sent through
        // send; those are ignored here.
        if (!m_PendingRequests.remove(RequestNumber))
            return;
        // Sent before the reply is handled, so the page learns that the request is over even if
        // the handler throws.
        emit asyncOperationStatusChanged();
        switch (Kind) {
        case EAccountRequest::Status:
            onStatusReply(Reply);
            break;
        case EAccountRequest::EMailCheck:
            onEMailReply(Reply);
            break;
        case EAccountRequest::PasswordCheck:
            onPasswordReply(Reply);
            break;
        case EAccountRequest::NameCheck:
            onNameReply(Reply);
            break;
        case EAccountRequest::NameSuggestion:
            onSuggestionReply(Reply);
            break;
        case EAccountRequest::Creation:
            onCreationReply(Reply);
            break;
        }
    });
}

// The steps build on each other: the worlds must be in the model before the recommended one can be
// looked up, and all of it is ready before the page is created. A refusal shows one general
// message and opens no page.
void TCreateAccountDialogController::onStatusReply(const TAccountServiceReply& reply)
{
    setBusyCursor(false);
    if (!reply.succeeded()) {
        showError(qtTrId("create_account_dialog_error_account_creation_disabled"));
        return;
    }
    buildWorlds(reply.object.value(QLatin1String("Worlds")).toArray());
    setRecaptchaDisabled(reply.object.value(QLatin1String("IsCaptchaDeactivated")).toBool());
    m_RecommendedWorld = reply.object.value(QLatin1String("RecommendedWorld")).toString();
    resetWorldSelection();
    suggestCharacterName();
    try {
        createQmlObject();
        show();
    } catch (const std::exception& error) {
        // Takes down whatever was created before the failure, so that the error message does not
        // sit over a half-built page.
        close();
        qCDebug(lcCreateAccountDialog) << "Failed to show Account Creation Dialog: " << error.what();
        showError(qtTrId("create_account_dialog_error_account_creation_disabled"));
    }
}

// Replaces the worlds and derives the filter lists from them. "all" comes first in each list, and
// the filter methods rely on index 0 meaning no filter. A Europe world with Open PvP and another
// with Optional PvP give the regions "all", "Europe", and for both regions the types "all", "Open
// PvP", "Optional PvP".
void TCreateAccountDialogController::buildWorlds(const QJsonArray& worlds)
{
    std::vector<WorldData> built;
    m_WorldRegions = QStringList{QStringLiteral("all")};
    m_SelectedWorldRegionFilterIndex = 0;
    m_PvPTypesByRegion.clear();
    m_PvPTypesByRegion[QStringLiteral("all")] = QStringList{QStringLiteral("all")};
    for (const QJsonValue& value : worlds) {
        const QJsonObject object = value.toObject();
        WorldData world;
        world.name = object.value(QLatin1String("Name")).toString();
        world.region = object.value(QLatin1String("Region")).toString();
        world.pvpType = object.value(QLatin1String("PvPType")).toString();
        world.playersOnline = object.value(QLatin1String("PlayersOnline")).toInt();
        // Seconds since 1970, read as a double because JSON numbers are doubles and toInt is
        // limited to 32 bits. 1700000000 gives November 2023.
        world.creationDate =
            QDateTime::fromSecsSinceEpoch(static_cast<qint64>(object.value(QLatin1String("CreationDate")).toDouble()),
                                          Qt::LocalTime)
                .toString(QStringLiteral("MMM yyyy"));
        // Expects a number. toInt gives 0 for any other JSON type, so a JSON true would count as
        // not premium-only.
        world.premiumOnly = object.value(QLatin1String("PremiumOnly")).toInt() > 0;
        world.transferType = object.value(QLatin1String("TransferType")).toString();
        // A region's type list starts with "all" when the region first appears; later worlds only
        // add types that are not yet in it.
        if (!m_WorldRegions.contains(world.region)) {
            m_WorldRegions.append(world.region);
            m_PvPTypesByRegion[world.region] = QStringList{QStringLiteral("all")};
        }
        QStringList& regionTypes = m_PvPTypesByRegion[world.region];
        if (!regionTypes.contains(world.pvpType))
            regionTypes.append(world.pvpType);
        QStringList& allTypes = m_PvPTypesByRegion[QStringLiteral("all")];
        if (!allTypes.contains(world.pvpType))
            allTypes.append(world.pvpType);
        built.push_back(std::move(world));
    }
    m_pWorldModel->setItems(built);
    m_pProxyModel->resetFilter();
    m_pProxyModel->invalidate();
}

// The name must match exactly. The result points into the model's list, so it holds only until the
// next setItems or clear; it is null when no world has that name.
const WorldData* TCreateAccountDialogController::findWorld(const QString& name) const
{
    // The list model holds the one copy of the worlds.
    for (const auto& world : m_pWorldModel->getItems()) {
        if (world.name == name)
            return &world;
    }
    return nullptr;
}

void TCreateAccountDialogController::selectWorld(const QString& name)
{
    const WorldData* pWorld = findWorld(name);
    if (!pWorld) {
        // An empty name alone stands for "no world chosen". The other selected-world values keep
        // their last contents, so read them only when the name is not empty.
        m_SelectedWorld.clear();
        return;
    }
    // The details are copied out, so they survive a change of the model. No signal is sent here;
    // the callers do that once their own changes are complete.
    m_SelectedWorld = pWorld->name;
    m_SelectedWorldPlayersOnline = pWorld->playersOnline;
    m_SelectedWorldPvPType = pWorld->pvpType;
    m_SelectedWorldRegion = pWorld->region;
    m_SelectedWorldCreationDate = pWorld->creationDate;
    m_bSelectedWorldPremiumOnly = pWorld->premiumOnly;
    m_SelectedWorldTransferType = pWorld->transferType;
    m_SelectedWorldPvPTypeHelp = pvpTypeHelp(pWorld->pvpType);
}

// Only a failed transfer opens the error dialog. A refused address is reported beside the field,
// through m_EMailError, which holds a translation id and not finished text.
void TCreateAccountDialogController::onEMailReply(const TAccountServiceReply& reply)
{
    if (reply.transferFailed) {
        showError(reply.errorText);
        return;
    }
    m_bEMailDataValid = reply.succeeded() && reply.object.value(QLatin1String("IsValid")).toBool() &&
                        reply.object.value(QLatin1String("EMail")).toString() == m_AccountEmail;
    // The service says only "not valid": a misshapen address is told so, a
    // well-formed one is taken or refused by the service.
    if (m_bEMailDataValid)
        m_EMailError.clear();
    else if (!isWellFormedEMailAddress(m_AccountEmail))
        m_EMailError = QStringLiteral("create_account_dialog_email_malformed");
    else
        m_EMailError = QStringLiteral("email_address_gui_help_text");
    emit accountCreationDataChanged();
}

// A rough test of the shape, used only to choose between two messages; whether an address is
// accepted is up to the service.
bool TCreateAccountDialogController::isWellFormedEMailAddress(const QString& address)
{
    // The length limits of the Internet mail standards, for the whole address and for the part
    // before the "@". Here they count UTF-16 units.
    constexpr int longestAddress = 254;
    constexpr int longestLocalPart = 64;
    if (address.isEmpty() || address.size() > longestAddress)
        return false;
    for (const QChar character : address) {
        if (character.isSpace() || character.category() == QChar::Other_Control)
            return false;
    }
    const int at = address.indexOf(QLatin1Char('@'));
    // A position of -1 means there is no "@" and 0 that nothing stands before it. The position
    // equals the length of the first part, so 64 characters pass and 65 do not. A second "@" is
    // refused too.
    if (at <= 0 || at > longestLocalPart || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    // "example.com" splits into two labels and passes. "localhost" gives only one, while
    // "example..com" and "example.com." each give an empty label, so all three are refused.
    const QStringList labels = address.mid(at + 1).split(QLatin1Char('.'));
    if (labels.size() < 2)
        return false;
    return std::none_of(labels.begin(), labels.end(), [](const QString& label) { return label.isEmpty(); });
}

void TCreateAccountDialogController::onPasswordReply(const TAccountServiceReply& reply)
{
    if (!reply.succeeded()) {
        showError(reply.errorText);
        return;
    }
    // A reply for an earlier password is dropped whole, so its strength and criteria do not appear
    // beside the newer entry.
    if (reply.object.value(QLatin1String("Password1")).toString() != m_AccountPassword)
        return;
    m_bPasswordValid = reply.object.value(QLatin1String("PasswordValid")).toBool();
    // The number becomes part of the translation id: strength 3 looks up
    // "create_account_dialog_password_strength_3". The temporary byte array lives to the end of
    // the statement, so the pointer stays good during the call.
    m_PasswordStrength = qtTrId(QStringLiteral("create_account_dialog_password_strength_%1")
                                    .arg(reply.object.value(QLatin1String("PasswordStrength")).toInt())
                                    .toLatin1()
                                    .constData());
    m_PasswordStrengthColor.setNamedColor(reply.object.value(QLatin1String("PasswordStrengthColor")).toString());
    const QJsonObject requirements = reply.object.value(QLatin1String("PasswordRequirements")).toObject();
    QJsonArray criteria;
    // Goes through the fixed rules rather than the reply's keys, so the page gets the same five
    // entries in the same order each time. A rule missing from the reply counts as not met.
    for (const char* rule : passwordRules) {
        criteria.append(
            QJsonObject{{QStringLiteral("criterionKey"), QLatin1String(rule)},
                        {QStringLiteral("criterionMet"), requirements.value(QLatin1String(rule)).toBool()}});
    }
    m_PasswordCriteria = criteria;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::onNameReply(const TAccountServiceReply& reply)
{
    if (reply.transferFailed) {
        showError(reply.errorText);
        return;
    }
    // A reply for an earlier name must not change the state of the current one. It is shown only
    // if it reports an error.
    if (reply.object.value(QLatin1String("CharacterName")).toString() != m_CharacterName) {
        if (!reply.succeeded())
            showError(reply.errorText);
        return;
    }
    m_bCharacterNameValid = reply.object.value(QLatin1String("IsAvailable")).toBool();
    // For the current name a refusal is no reason for a dialog: its text goes beside the field,
    // and an empty one clears the last message.
    m_CharacterNameError = reply.errorText;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::onSuggestionReply(const TAccountServiceReply& reply)
{
    if (!reply.succeeded()) {
        showError(reply.errorText);
        return;
    }
    if (m_bCharacterNameTyped) {
        // The suggestion of the opening arrives seconds later: it never
        // replaces, nor runs into, what the player has typed meanwhile.
        qCDebug(lcCreateAccountDialog) << "A name suggestion arrived after the player typed a name; it is dropped";
        return;
    }
    m_CharacterName = reply.object.value(QLatin1String("GeneratedName")).toString();
    // Has its own signal because here the controller changes the name, so the page's field has to
    // take it over.
    emit characterNameChanged();
    m_CharacterNameError = reply.object.value(QLatin1String("Error")).toString();
    // A suggested name comes from the service and is taken as valid without a name check of its
    // own.
    m_bCharacterNameValid = true;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::onCreationReply(const TAccountServiceReply& reply)
{
    // Cleared before the outcome is looked at, so the page can be used again whichever branch
    // follows.
    setAsyncStartPlayingInProgress(false);
    if (reply.transferFailed) {
        showError(reply.errorText);
        return;
    }
    const QJsonValue success = reply.object.value(QLatin1String("Success"));
    if (success.toBool()) {
        // The receivers get copies, which stay intact even if a handler leads to the members being
        // cleared. The signal has to come before cancel, which wipes both.
        const QString email = m_AccountEmail;
        const QString password = m_AccountPassword;
        emit accountCreated(email, password);
        cancel();
        return;
    }
    // A request for the second reCAPTCHA is not treated as an error: the dialog stays open with
    // all entries, and the player can start again with the new token.
    setShowRecaptchaV2(reply.object.value(QLatin1String("IsRecaptcha2Requested")).toBool());
    if (m_bShowRecaptchaV2) {
        emit accountCreationDataChanged();
        return;
    }
    if (!reply.succeeded()) {
        showError(reply.errorText);
        // Error code 2 leaves the dialog and its entries in place for another try; any other code
        // ends the account creation.
        if (reply.errorCode != 2)
            cancel();
    }
}

// Drops the credentials and the worlds and closes the page. It changes the members directly and
// emits none of the data signals itself.
void TCreateAccountDialogController::cancel()
{
    m_AccountEmail.clear();
    m_AccountPassword.clear();
    m_AccountPasswordRepeat.clear();
    m_PasswordStrength.clear();
    m_bEMailDataValid = false;
    m_EMailError.clear();
    m_bPasswordValid = false;
    m_bTermsAndServicesAccepted = false;
    m_bShowRecaptchaV2 = false;
    m_bAsyncStartPlayingInProgress = false;
    m_bCharacterSexMale = true;
    m_pWorldModel->clear();
    m_pProxyModel->resetFilter();
    close();
}

void TCreateAccountDialogController::updateAccountEmail(QString Email)
{
    // An empty field needs no request. It is invalid but shows no error, since nothing has been
    // entered yet.
    if (Email.isEmpty()) {
        m_bEMailDataValid = false;
        m_EMailError.clear();
        emit accountCreationDataChanged();
        return;
    }
    // Stored before the request goes out, because onEMailReply compares the reply with
    // m_AccountEmail.
    setAccountEmail(Email);
    send(EAccountRequest::EMailCheck, orvan::authentication::accountEMailCheckRequest(Email));
}

// Only the first password goes to the service; the repeated one is compared locally in
// accountDataValid.
void TCreateAccountDialogController::updateAccountPasswords(QString Password01, QString Password02)
{
    if (!Password01.isEmpty()) {
        send(EAccountRequest::PasswordCheck, orvan::authentication::accountPasswordCheckRequest(Password01));
    } else {
        m_bPasswordValid = false;
        m_PasswordStrength.clear();
        emit accountCreationDataChanged();
    }
    // onPasswordReply compares against this value. Storing it after the send works because the
    // reply comes only after this method has returned.
    m_AccountPassword = Password01;
    m_AccountPasswordRepeat = Password02;
}

void TCreateAccountDialogController::suggestCharacterName()
{
    // Lets the coming suggestion through. If the player types before it arrives,
    // updateCharacterName sets the flag again and the suggestion is dropped.
    m_bCharacterNameTyped = false;
    send(EAccountRequest::NameSuggestion, orvan::authentication::accountNameSuggestionRequest());
}

void TCreateAccountDialogController::updateCharacterName(QString Name)
{
    // Sends no characterNameChanged, as the text came from the page's own field.
    m_CharacterName = Name;
    // Emptying the field counts as not typed, so a suggestion still on its way may fill it.
    m_bCharacterNameTyped = !Name.isEmpty();
    if (!Name.isEmpty()) {
        send(EAccountRequest::NameCheck, orvan::authentication::accountNameCheckRequest(Name));
        return;
    }
    m_CharacterNameError.clear();
    m_bCharacterNameValid = false;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateWorldRegionFilter(int SelectedIndex)
{
    // Ignores an index outside the list, such as the -1 of a selection box without a choice, and
    // one that is already set.
    if (SelectedIndex < 0 || SelectedIndex >= m_WorldRegions.size() ||
        SelectedIndex == m_SelectedWorldRegionFilterIndex)
        return;
    m_SelectedWorldRegionFilterIndex = SelectedIndex;
    const QString region = m_WorldRegions.at(SelectedIndex);
    if (SelectedIndex == 0) {
        m_pProxyModel->setWorldRegionFilter(QString());
    } else {
        m_pProxyModel->setWorldRegionFilter(region);
        // A world that the new filter hides is deselected, so the account cannot be created on a
        // world the player no longer sees.
        const WorldData* pSelected = findWorld(m_SelectedWorld);
        if (pSelected && pSelected->region != region)
            m_SelectedWorld.clear();
    }
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateWorldPvPTypeFilter(int SelectedIndex)
{
    if (m_SelectedWorldRegionFilterIndex < 0 || m_SelectedWorldRegionFilterIndex >= m_WorldRegions.size())
        return;
    // The index counts within the types of the chosen region, not within all types. With "all",
    // "Optional PvP", "Open PvP" for a region, index 2 means Open PvP.
    const QStringList& types = m_PvPTypesByRegion[m_WorldRegions.at(m_SelectedWorldRegionFilterIndex)];
    if (SelectedIndex >= 0 && SelectedIndex < types.size()) {
        if (SelectedIndex == m_SelectedWorldPvPTypeFilterIndex)
            return;
        m_SelectedWorldPvPTypeFilterIndex = SelectedIndex;
        if (SelectedIndex == 0) {
            m_pProxyModel->setWorldPvPTypeFilter(QString());
        } else {
            const QString type = types.at(SelectedIndex);
            m_pProxyModel->setWorldPvPTypeFilter(type);
            const WorldData* pSelected = findWorld(m_SelectedWorld);
            // As with the region filter, a chosen world of another type is dropped together with
            // its row.
            if (pSelected && pSelected->pvpType != type)
                m_SelectedWorld.clear();
        }
    }
    // Also reached with an index out of range: nothing has changed then, but the page is told to
    // read the current state again.
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateSelectedWorld(QString SelectedWorld)
{
    if (SelectedWorld == m_SelectedWorld)
        return;
    // A name that is not in the model clears the selection, which makes the character data
    // invalid.
    selectWorld(SelectedWorld);
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::resetWorldSelection()
{
    // Without a recommended world in the list, both filters and the current choice stay as they
    // are.
    const WorldData* pWorld = findWorld(m_RecommendedWorld);
    if (!pWorld)
        return;
    // Copied, because the pointer leads into the model's list and the values are needed through
    // all the steps below.
    const WorldData world = *pWorld;
    // Both filters are set to the recommended world's own region and type, so that it is among the
    // visible rows. Filters and indexes must agree, or the page's boxes would name something other
    // than what the list shows.
    m_pProxyModel->setWorldRegionFilter(world.region);
    m_SelectedWorldRegionFilterIndex = static_cast<int>(m_WorldRegions.indexOf(world.region));
    m_pProxyModel->setWorldPvPTypeFilter(world.pvpType);
    // Looked up in the region's own list, the same one that updateWorldPvPTypeFilter counts in.
    m_SelectedWorldPvPTypeFilterIndex = static_cast<int>(m_PvPTypesByRegion[world.region].indexOf(world.pvpType));
    selectWorld(world.name);
    emit accountCreationDataChanged();
}

// Signals on every call, unlike setTermsAccepted below, which does so only when the value changes.
void TCreateAccountDialogController::setTermsAndServicesAccepted(bool Accepted)
{
    m_bTermsAndServicesAccepted = Accepted;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::startPlaying(QString Recaptcha2Token, QString Recaptcha3Token)
{
    // A second click while a request is under way is ignored, so it does not send a second
    // creation.
    if (asyncOperationInProgress())
        return;
    // Logs only whether each token is present, not the token itself.
    qCDebug(lcCreateAccountDialog).nospace()
        << "Start playing( V2:" << !Recaptcha2Token.isEmpty() << ", V3:" << !Recaptcha3Token.isEmpty() << " )";
    send(EAccountRequest::Creation, orvan::authentication::accountCreationRequest(
                                        Recaptcha2Token, Recaptcha3Token, m_AccountEmail, m_AccountPassword,
                                        m_CharacterName, m_bCharacterSexMale, m_SelectedWorld));
    // Set after the send: if that throws, the page is not left waiting for a reply that will not
    // come.
    setAsyncStartPlayingInProgress(true);
}

void TCreateAccountDialogController::setShowRecaptchaV2(bool value)
{
    storeAndNotify(this, m_bShowRecaptchaV2, value, &TCreateAccountDialogController::recaptchaDataChanged);
}

void TCreateAccountDialogController::setRecaptchaDisabled(bool value)
{
    storeAndNotify(this, m_bRecaptchaDisabled, value, &TCreateAccountDialogController::recaptchaDataChanged);
}

void TCreateAccountDialogController::setAsyncStartPlayingInProgress(bool value)
{
    storeAndNotify(this, m_bAsyncStartPlayingInProgress, value,
                   &TCreateAccountDialogController::asyncStartPlayingStatusChanged);
}

// Plain setters that store a value and signal a change. They send nothing to the service, unlike
// the update methods, so a value set this way is not checked.
#define ORVAN_ACCOUNT_SETTER(Name, Type, Member, Signal)                                                               \
    void TCreateAccountDialogController::Name(Type value)                                                              \
    {                                                                                                                  \
        storeAndNotify(this, Member, value, &TCreateAccountDialogController::Signal);                                  \
    }

// The signal must be the one that the value's property announces: the character name has its own,
// the others share accountCreationDataChanged.
ORVAN_ACCOUNT_SETTER(setAccountEmail, const QString&, m_AccountEmail, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setEMailDataValid, bool, m_bEMailDataValid, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setAccountPassword, const QString&, m_AccountPassword, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setAccountPasswordRepeat, const QString&, m_AccountPasswordRepeat, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setPasswordValid, bool, m_bPasswordValid, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setPasswordStrength, const QString&, m_PasswordStrength, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setPasswordStrengthColor, const QColor&, m_PasswordStrengthColor, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setCapsLock, bool, m_bCapsLock, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setTermsAccepted, bool, m_bTermsAndServicesAccepted, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setCharacterName, const QString&, m_CharacterName, characterNameChanged)
ORVAN_ACCOUNT_SETTER(setCharacterNameValid, bool, m_bCharacterNameValid, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setCharacterNameError, const QString&, m_CharacterNameError, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setCharacterSexMale, bool, m_bCharacterSexMale, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setRecommendedWorld, const QString&, m_RecommendedWorld, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setPasswordCriteria, const QJsonArray&, m_PasswordCriteria, accountCreationDataChanged)
ORVAN_ACCOUNT_SETTER(setSelectedWorld, const QString&, m_SelectedWorld, accountCreationDataChanged)

#undef ORVAN_ACCOUNT_SETTER

} // namespace orvan::gamewindow
