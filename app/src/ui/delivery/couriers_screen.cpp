/*
 * Shows couriers and the cash settlements awaiting confirmation, and lets a permitted user set a
 * courier's status or vehicle, accept cash, and confirm or reject settlements. _load reads both
 * lists into _couriers and _settlements, and _showLists turns them into painted cards. A card's
 * button spawns an action coroutine, which asks for input where it needs some and then goes
 * through _after: run the request, report it, load again. Loads also come from a timer, the
 * refresh button and key, and announced courier changes. Static registrations at the end offer the
 * page and its reconciliation window to the shell.
 */
#include "ui/delivery/couriers_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/page_ref.h"
#include "state/common/record_changes.h"
#include "state/control/journal_api.h"
#include "state/delivery/couriers_api.h"
#include "ui/common/area_registry.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/controller_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/journal/journal_common.h"
#include "widgets/card_column.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Key of each load of the lists, quiet or not. _load runs under it, so overlapping loads meet in
// one place.
const QString kLoad = u"load"_s;
// Busy while a load the user asked for runs.
const QString kAskedLoad = u"askedLoad"_s;
// Picks the journal area that decides whether a settlement card gets a history button, and is the
// object type that button opens.
const QString kSettlementType = u"courier_cash_settlement"_s;
// Used both in the window's spec and in its registration below; the two must be the same string,
// or a stored window would not find the code that builds it again.
const QString kReconciliationKind = u"COURIER_RECONCILIATION"_s;

// A task that ends at once. _load returns it when a poll is skipped, so its callers can spawn or
// await the result in either case.
QCoro::Task<void> nothing() {
    co_return;
}

// What one read brings. The lists travel as a pair so that the page can compare and replace them
// in one go.
struct Lists {
    QList<Courier> couriers;
    QList<CourierSettlement> settlements;
};

// One after the other, as the page shows them: both or neither.
QCoro::Task<Lists> readLists(BusinessController* c) {
    // The settlements are asked for once the couriers have arrived. An exception from either call
    // leaves the coroutine before a Lists exists, so a half-read pair cannot reach the page.
    auto couriersCall = CouriersApi(*c).couriers();
    QList<Courier> couriers = co_await std::move(couriersCall);
    auto settlementsCall = CouriersApi(*c).pendingSettlements();
    QList<CourierSettlement> settlements = co_await std::move(settlementsCall);
    co_return Lists{.couriers = std::move(couriers), .settlements = std::move(settlements)};
}

// HH:MM of the moment in the current branch's zone.
QString branchHhmm(const BusinessController& c, const QDateTime& moment) {
    // Without a current branch, or when the branch has no timezone, the clock gets nullopt in
    // place of a zone.
    return TabroFormat::time(BranchClock(c.currentBranch() ? c.currentBranch()->timezone : std::nullopt).of(moment));
}

// A tile's title and the muted line under it, as the kit's action tile shows them.
TabroCardLine tileTitle(const QString& text) {
    return {.texts = {{.text = text, .size = 16, .weight = 500, .ink = TabroCardInk::text}}};
}
TabroCardLine tileSubtitle(const QString& text) {
    return {.texts = {{.text = text, .size = 14, .ink = TabroCardInk::muted}}};
}

// A one-line input whose object name is its key. The limit of 200 characters holds for typing and
// for the starting text too: QLineEdit cuts a longer text when the limit is set.
QLineEdit* field(QWidget* parent, const QString& key, const QString& text = {}) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(key);
    edit->setText(text);
    edit->setMaxLength(200);
    return edit;
}

// The button row of both dialogs. Cancel dismisses the route without an answer; the other button
// calls answer() at the moment of the press, so it must read the fields then and not when the row
// is built. The cancel button's key is derived: "vehicleSave" gives "vehicleSaveCancel".
QWidget* footer(const QString& cancel, const QString& yes, const QString& yesKey, TabroRoute* route,
                std::function<QVariant()> answer) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(new TabroButton({.label = cancel,
                                    .action = [route] { route->dismiss(); },
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = yesKey + u"Cancel"_s}));
    row->addWidget(new TabroButton(
        {.label = yes, .action = [route, answer] { route->pop(answer()); }, .compact = true, .key = yesKey}));
    return box;
}

// The vehicle drop-down's value: the select shows what its owner holds, so a pick is kept here
// and shown once the pick is over. Lives as long as the select.
struct VehicleChoice : QObject {
    // The select becomes the QObject parent and so deletes this object with itself; nobody else
    // has to own it. The first show() fills the select, which was created with empty parameters.
    VehicleChoice(TabroSelect* select, std::vector<std::pair<QVariant, QString>> options, QString value)
        : QObject(select), select(select), options(std::move(options)), value(std::move(value)) {
        show();
    }
    void show() {
        select->setParams({.value = value, .options = options, .onChanged = [this](const QVariant& picked) {
                               // The pick is stored at once, so a save pressed straight afterwards
                               // already reads the new value, even if the select has not been told
                               // yet.
                               value = picked.toString();
                               // Queued because show() gives the select new parameters, among them
                               // a new onChanged, and this runs inside the old one. With this
                               // object as the context, the call is dropped if the dialog is gone
                               // by then.
                               QMetaObject::invokeMethod(this, [this] { show(); }, Qt::QueuedConnection);
                           }});
    }
    TabroSelect* select;
    std::vector<std::pair<QVariant, QString>> options;
    QString value;
};

// The two texts a dialog's answer holds, in the order it put them.
std::optional<std::pair<QString, QString>> twoTexts(const std::optional<QVariant>& answer) {
    // No answer and an invalid one both count as cancelled. An answer with empty texts does not:
    // {"CAR", ""} comes back as the pair CAR and an empty plate. value(0) and value(1) give an
    // empty string where the list is shorter.
    if (!answer || !answer->isValid())
        return std::nullopt;
    const QStringList texts = answer->toStringList();
    return std::pair(texts.value(0), texts.value(1));
}

// The vehicle dialog: the chosen type and the plate as typed; none when cancelled.
QCoro::Task<std::optional<std::pair<QString, QString>>> askVehicle(QWidget* context, QString title, QString type, QString plate) {
    // Title, type and plate are taken by value because a coroutine keeps its parameters across the
    // wait, while a reference to a caller's temporary would dangle once the dialog is open.
    const TabroOwnerWatch<QWidget> page(context);
    const DeliveryTexts& d = Strings::of(context).delivery();
    std::vector<std::pair<QVariant, QString>> options;
    for (const QString& code : d.vehicleCodes())
        options.emplace_back(code, d.vehicle(code));
    // Copied out as strings before the dialog opens: the builder below captures by value and so
    // holds its own words, not the reference to the texts.
    const QString plateLabel = d.plate();
    const QString cancel = TabroStrings::of(context).cancel();
    const QString save = TabroStrings::of(context).save();
    TabroRoute* route = showTabroDialog(
        context,
        [=](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            auto* select = new TabroSelect({}, content);
            select->setObjectName(u"vehicleType"_s);
            // Starts at the given type. It is a child of the select, which is a child of the
            // content, so the footer's raw pointers to it and to the plate field last as long as
            // the dialog's content.
            auto* choice = new VehicleChoice(select, options, type);
            column->addWidget(select);
            QLineEdit* plateField = field(content, u"vehiclePlate"_s, plate);
            column->addWidget(new LabeledField(plateLabel, plateField, content));
            return new TabroDialogFrame(
                {.title = title,
                 .content = content,
                 .footer = footer(cancel, save, u"vehicleSave"_s, r, [choice, plateField] {
                     // The order, type and then plate, is what twoTexts and _vehicle rely on. The
                     // plate goes out untrimmed; _vehicle trims it.
                     return QVariant(QStringList{choice->value, plateField->text()});
                 })});
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    co_return twoTexts(answer);
}

// The cash dialog: the amount and the reference as typed; none when cancelled.
QCoro::Task<std::optional<std::pair<QString, QString>>> askCash(QWidget* context, QString title, std::optional<QString> onHand) {
    const TabroOwnerWatch<QWidget> page(context);
    const DeliveryTexts& d = Strings::of(context).delivery();
    const QString amountLabel = d.cashAmountLabel();
    const QString referenceLabel = d.referenceLabel();
    // A courier without a known amount on hand gets neither the hint nor a prefilled amount: the
    // label is left out and the field starts empty.
    const std::optional<QString> hint = onHand ? std::optional(d.onHand(tenge(*onHand))) : std::nullopt;
    const QString prefill = onHand ? courierCashPrefill(*onHand) : QString();
    const QString cancel = TabroStrings::of(context).cancel();
    const QString accept = d.acceptCashButton();
    TabroRoute* route = showTabroDialog(
        context,
        [=](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            content->setObjectName(u"cashDialog"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            QLineEdit* amount = field(content, u"cashAmount"_s, prefill);
            amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            // The hint stands under the field, close to it.
            auto* amountBox = new QWidget(content);
            auto* amountColumn = new QVBoxLayout(amountBox);
            amountColumn->setContentsMargins(0, 0, 0, 0);
            amountColumn->setSpacing(4);
            amountColumn->addWidget(new LabeledField(amountLabel, amount, amountBox));
            if (hint)
                amountColumn->addWidget(
                    tabroPlainLabel(*hint, 12, QFont::Normal, TabroTheme::of().neutrals.muted, u"cashOnHand"_s));
            column->addWidget(amountBox);
            QLineEdit* reference = field(content, u"cashReference"_s);
            column->addWidget(new LabeledField(referenceLabel, reference, content));
            // Focus is asked for on the next pass of the event loop, after this builder has
            // returned and its widgets have a place in the dialog. The field is the timer's
            // context, so nothing runs if it is deleted before that.
            QTimer::singleShot(0, amount, [amount] { amount->setFocus(); });
            return new TabroDialogFrame(
                {.title = title,
                 .content = content,
                 .footer = footer(cancel, accept, u"cashAccept"_s, r, [amount, reference] {
                     // Amount first, reference second, both as typed. _acceptCash checks the one
                     // and trims the other after the dialog has closed.
                     return QVariant(QStringList{amount->text(), reference->text()});
                 })});
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    co_return twoTexts(answer);
}

} // namespace

// ---- the page ----------------------------------------------------------------------------

CouriersScreen::CouriersScreen(BusinessController& controller, std::chrono::milliseconds period, QWidget* parent)
    : AppScreen(controller, parent), _period(period) {
    // Builds the frame and a loading part only; the lists are added by _showLists once a load has
    // succeeded. The first load is not quiet, so polls stay back while it runs, and the timer
    // starts after it has been spawned.
    setObjectName(u"couriersScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* refresh = new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(), QString(),
                                         [this] { spawn(_load(), u"couriers"_s); });
    boundTexts(this).toolTip(refresh, &DeliveryTexts::refresh);
    refresh->setObjectName(u"couriersRefresh"_s);
    root->addWidget(new PageTitle(refresh));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"couriersScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(pagePadding(this));
    _column->setSpacing(4);
    _pageLoading = new PageLoading(this, nullptr, body);
    _pageLoading->setObjectName(u"couriersLoading"_s);
    _column->addWidget(_pageLoading);
    // Takes the spare height so that the content keeps to the top. The lists are later inserted at
    // index 0, which keeps them above this stretch.
    _column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    // The desktop's pull to refresh: the refresh key anywhere on the page.
    auto* again = new QShortcut(QKeySequence::Refresh, this);
    // The key works while the focus is on the page or on a widget inside it, so another page in
    // the same window does not react to it.
    again->setContext(Qt::WidgetWithChildrenShortcut);
    connect(again, &QShortcut::activated, this, [this] { spawn(_load(), u"couriers"_s); });

    _pollTimer = new QTimer(this);
    _pollTimer->setInterval(_period);
    // Quiet, unlike the loads from the button and the key: a poll does not mark itself as asked
    // for, and may be skipped by _load.
    connect(_pollTimer, &QTimer::timeout, this, [this] { spawn(_load(true), u"couriers poll"_s); });
    // A courier changed on the dispatch board (a delivery assigned, a breakdown) shows here now.
    RecordChanges::listen(this, controller, {RecordKind::courier},
                          [this] { spawn(_load(true), u"couriers after a change"_s); });
    spawn(_load(), u"couriers"_s);
    _pollTimer->start();
}

QCoro::Task<void> CouriersScreen::_load(bool quiet) {
    // A poll leaves a load the user asked for alone, unless that load waits on the page's first
    // failure: then a poll that succeeds brings the lists. Polls do not wait for each other: of
    // those that overlap, the newest gives the lists.
    const bool waitsOnFailure = _pageLoading && _pageLoading->error();
    // For example, the user presses refresh and that load is still running when the timer fires:
    // kAskedLoad is busy, so the poll ends here. Once the first lists are shown _pageLoading is
    // null, so the exception for a failed first load no longer applies.
    if (quiet && calls().busy(kAskedLoad) && !waitsOnFailure)
        return nothing();
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Declared outside the if so that the ticket lives as long as the coroutine. Inside the if
        // it would end at once, and polls would not see that an asked load is running.
        std::optional<TabroCallTicket> asked;
        if (!quiet)
            asked.emplace(calls().begin(kAskedLoad));
        BusinessController* c = &controller();
        // The read captures the controller and not the page, so it does not depend on this widget
        // while it waits. An empty result means there is nothing to show, and the lists on the
        // page are left as they are.
        auto listsCall = loadGuarded(this, [c] { return readLists(c); }, quiet);
        std::optional<Lists> lists = co_await ticket.step(listsCall);
        // The same records as shown: the page stays as it is (scroll, focus, the card in hand).
        if (!lists || (_couriers == lists->couriers && _settlements == lists->settlements))
            co_return;
        // On the first load _couriers is unset and so equals no list, not even an empty one. An
        // empty first answer therefore gets here as well, removes the loading part and brings up
        // the text for no couriers.
        _couriers = std::move(lists->couriers);
        _settlements = std::move(lists->settlements);
        if (_pageLoading) {
            tabroDropLater(_pageLoading);
            // Cleared at once because _load reads this pointer to tell whether the page still
            // waits for its first lists.
            _pageLoading = nullptr;
        }
        _showLists();
        Q_EMIT listsChanged();
    });
}

// The common path of every change made here: run the action under guard, show the done text if
// there is one, tell other listeners that couriers changed, then load. The text and the
// announcement need a success; the load does not. The caller's key must differ from that of the
// call it is awaited in.
QCoro::Task<void> CouriersScreen::_after(QString key, std::function<QCoro::Task<void>()> action, bool withRefresh,
                                         std::optional<QString> done) {
    return calls().runAwaited(key, [this, action, withRefresh, done](TabroCallTicket& ticket) -> QCoro::Task<void> {
        PageRefresh refresh;
        // Handed to guard as its way to bring the page up to date; without withRefresh guard gets
        // an empty function. The load at the end runs in both cases.
        if (withRefresh)
            refresh = [this] { return _load(false); };
        auto actionCall = guard(this, action, refresh);
        const bool went = co_await ticket.step(actionCall);
        if (went && done)
            showInfo(this, *done);
        if (went)
            RecordChanges::of(controller()).announce(RecordKind::courier, QString(), this);
        // Also after a failure: the page shows what the server holds now.
        auto loadCall = _load(false);
        // Awaited as part of the action, so the action's key is held until the lists have been
        // read again. The load is not quiet, so polls leave it alone.
        co_await ticket.step(loadCall);
    });
}

// UNAVAILABLE is switched back without a question; for any other status a reason is asked first,
// and giving none ends the call with nothing sent. The courier is a copy taken when the card was
// made, so the choice follows what the card showed.
QCoro::Task<void> CouriersScreen::_status(Courier courier) {
    return calls().runAwaited(u"status-"_s + courier.userId, [this, courier](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        if (courier.status == u"UNAVAILABLE") {
            // A second key, since the outer call still runs under "status-" plus the id while it
            // waits for this one.
            auto backCall = _after(u"statusSet-"_s + courier.userId, [c, id = courier.userId] {
                return CouriersApi(*c).setCourierStatus(id, true);
            });
            co_await ticket.step(backCall);
            co_return;
        }
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto reasonCall = askReason(this, {.title = d.unavailableTitle(courier.name), .hint = d.reasonHint()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // The lambda gets its own copies of the id and the reason: _after keeps it in another
        // coroutine and runs it later.
        auto offCall = _after(u"statusSet-"_s + courier.userId, [c, id = courier.userId, why = *reason] {
            return CouriersApi(*c).setCourierStatus(id, false, why);
        });
        co_await ticket.step(offCall);
    });
}

// Asks for type and plate, then saves both. A courier without a type starts the dialog at CAR, one
// without a plate starts with an empty field.
QCoro::Task<void> CouriersScreen::_vehicle(Courier courier) {
    return calls().runAwaited(u"vehicle-"_s + courier.userId, [this, courier](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto askCall = askVehicle(this, d.vehicleTitle(courier.name), courier.vehicleType.value_or(u"CAR"_s),
                                  courier.vehiclePlate.value_or(QString()));
        const std::optional<std::pair<QString, QString>> answer = co_await ticket.step(askCall);
        if (!answer)
            co_return;
        const QString type = answer->first;
        const QString plate = answer->second.trimmed();
        BusinessController* c = &controller();
        // A plate that is empty after trimming is sent as no plate: "   " becomes nullopt, while "
        // 123 " becomes "123".
        auto saveCall = _after(u"vehicleSet-"_s + courier.userId,
                               [c, id = courier.userId, type, plate = plate.isEmpty() ? std::nullopt : std::optional(plate)] {
                                   return CouriersApi(*c).setVehicle(id, type, plate);
                               });
        co_await ticket.step(saveCall);
    });
}

// Asks for amount and reference and sends them only if the amount passes. The dialog is already
// closed when the check is made, so a refused amount shows the error and ends the call without a
// request or a new load.
QCoro::Task<void> CouriersScreen::_acceptCash(Courier courier) {
    return calls().runAwaited(u"cash-"_s + courier.userId, [this, courier](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto askCall = askCash(this, d.acceptCashTitle(courier.name), courier.cashOnHand);
        const std::optional<std::pair<QString, QString>> answer = co_await ticket.step(askCall);
        if (!answer)
            co_return;
        // Only a plain decimal above zero, sent as typed: no exponent, no third decimal, no blank inside.
        const std::optional<QString> amount = courierCashAmount(answer->first);
        if (!amount) {
            showError(this, std::make_exception_ptr(UserTextException(d.amountPositive())));
            co_return;
        }
        const QString typed = answer->second.trimmed();
        // A blank reference is sent as none, not as an empty string.
        const std::optional<QString> reference = typed.isEmpty() ? std::nullopt : std::optional(typed);
        BusinessController* c = &controller();
        auto acceptCall = _after(
            u"cashSet-"_s + courier.userId,
            [c, id = courier.userId, amount = *amount, reference] {
                return CouriersApi(*c).acceptCourierCash(id, amount, reference);
            },
            true, TabroStrings::of(this).done());
        co_await ticket.step(acceptCall);
    });
}

// Needs no input, so it hands back the task of _after directly, without an outer call of its own.
// The lambda copies the id, because the settlement parameter is gone once this returns.
QCoro::Task<void> CouriersScreen::_confirm(CourierSettlement settlement) {
    BusinessController* c = &controller();
    return _after(
        u"settle-"_s + settlement.id, [c, id = settlement.id] { return CouriersApi(*c).confirmSettlement(id); },
        false, TabroStrings::of(this).done());
}

QCoro::Task<void> CouriersScreen::_reject(CourierSettlement settlement) {
    return calls().runAwaited(u"reject-"_s + settlement.id, [this, settlement](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const DeliveryTexts& d = Strings::of(this).delivery();
        auto reasonCall = askReason(
            this, {.title = d.rejectSettlement(d.settlementMethod(settlement.method), tenge(settlement.amount),
                                               settlement.courierName),
                   .hint = d.reasonHint()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        // The same "settle-" key as in _confirm, so confirming and rejecting one settlement count
        // as the same call. The question before it runs under "reject-".
        auto rejectCall = _after(u"settle-"_s + settlement.id, [c, id = settlement.id, why = *reason] {
            return CouriersApi(*c).rejectSettlement(id, why);
        });
        co_await ticket.step(rejectCall);
    });
}

QColor CouriersScreen::_color(const QString& status, const TabroTheme& theme) {
    if (status == u"AVAILABLE")
        return theme.isDark() ? theme.palette.darkAccent : theme.palette.color;
    if (status == u"BUSY")
        return theme.info.foreground;
    if (status == u"UNAVAILABLE")
        return theme.problem.foreground;
    // OFFLINE and any status not named above get the neutral colour, so a new status still has a
    // dot.
    return theme.neutral.foreground;
}

// The lists stay: their titles are bound, and the painted cards take the new words from the
// state (a card under the pointer or the focus stays).
void CouriersScreen::retranslate() {
    // Before the first successful load there are no cards to word again. After it, either column
    // may be missing, when its list is empty.
    if (!_couriers)
        return;
    if (_settlementsColumn)
        _settlementsColumn->setCards(_settlementCards());
    if (_couriersColumn)
        _couriersColumn->setCards(_courierCards());
}

std::vector<TabroCardValues> CouriersScreen::_settlementCards() {
    std::vector<TabroCardValues> values;
    values.reserve(size_t(_settlements.size()));
    for (const CourierSettlement& settlement : _settlements)
        values.push_back(_settlementCard(settlement));
    return values;
}

// Needs _couriers to be set; the callers check it. The cards come in the order of the list, which
// restyle uses to pair card i with courier i.
std::vector<TabroCardValues> CouriersScreen::_courierCards() {
    std::vector<TabroCardValues> values;
    values.reserve(size_t(_couriers->size()));
    for (const Courier& courier : *_couriers)
        values.push_back(_courierCard(courier));
    return values;
}

// The lists stay: their labels follow the theme, and of the cards only the couriers' status dots
// hold a theme's colours, so only they are given again (the settlements keep the pointer's card).
void CouriersScreen::restyle() {
    // The dots are set by index, so the cards and the couriers must be equal in number; otherwise
    // the cards are left alone. The cards are copied, given their new dots and set again as a
    // whole.
    if (_couriersColumn && _couriers && _couriersColumn->cards().size() == size_t(_couriers->size())) {
        std::vector<TabroCardValues> cards = _couriersColumn->cards();
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i].dot = _color(_couriers->at(qsizetype(i)).status, theme());
        _couriersColumn->setCards(std::move(cards));
    }
    AppScreen::restyle();
}

// The parts stand in a fixed order and are left out when unknown: status, reason, shift start,
// vehicle, deliveries, cash. Status and deliveries are always there. A vehicle without a plate
// would end in a blank, which trimmed() takes off.
QString CouriersScreen::_subtitle(const Courier& courier) const {
    const DeliveryTexts& d = Strings::of(this).delivery();
    QStringList parts{d.courierStatus(courier.status)};
    if (courier.unavailableReason)
        parts << *courier.unavailableReason;
    if (courier.checkInAt)
        parts << d.onShiftSince(branchHhmm(controller(), *courier.checkInAt));
    if (courier.vehicleType && !courier.vehicleType->isEmpty())
        parts << QString(d.vehicle(*courier.vehicleType) + u' ' + courier.vehiclePlate.value_or(QString())).trimmed();
    parts << d.deliveriesInHand(int(courier.activeDeliveries));
    if (courier.cashOnHand)
        parts << d.cashOnHand(tengeWholeOrAsIs(*courier.cashOnHand));
    return parts.join(u" · "_s);
}

TabroCardValues CouriersScreen::_settlementCard(const CourierSettlement& s) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    BusinessController& c = controller();
    TabroCardValues card{.key = u"settlement-"_s + s.id,
                         .icon = s.method == u"CASH_TO_TILL" ? TabroIcon::named(u"point_of_sale")
                                                             : TabroIcon::named(u"send_to_mobile")};
    // Buttons appear in the order of these calls: history, reject, confirm. The lambda writes into
    // card, so it must be used before card is returned.
    const auto button = [&](const QString& label, const QString& key, bool main, std::function<void()> press) {
        card.actions.push_back({.key = key,
                                .kind = TabroPartKind::button,
                                .text = label,
                                .tone = main ? TabroStatus::info : TabroStatus::neutral,
                                .onPress = std::move(press)});
    };
    if (JournalApi::readsJournalArea(c, JournalHistorySection::areaOf(kSettlementType)))
        button(Strings::of(this).journal().history(), u"history-"_s + s.id, false,
               [this, id = s.id] { showObjectHistory(this, controller(), kSettlementType, id); });
    // History depends on the right to read the journal area, the two decisions on canAssign; a
    // user may see one without the other. Each press holds a copy of the settlement, as the next
    // load may replace the list it came from.
    if (CouriersApi::canAssign(c)) {
        button(d.rejectSettlementButton(), u"reject-"_s + s.id, false,
               [this, s] { spawn(_reject(s), u"reject settlement"_s); });
        button(d.confirmButton(), u"confirm-"_s + s.id, true,
               [this, s] { spawn(_confirm(s), u"confirm settlement"_s); });
    }
    QString subtitle = d.createdAt(branchHhmm(c, s.createdAt));
    if (s.reference && !s.reference->isEmpty())
        subtitle += u" · "_s + *s.reference;
    card.lines = {tileTitle(s.courierName + u" · "_s + d.settlementMethod(s.method) + u" · "_s + tengeWholeOrAsIs(s.amount)),
                  tileSubtitle(subtitle)};
    return card;
}

// Reconciliation is offered to everyone who sees the card; cash, vehicle and status need
// canAssign. The presses capture the courier by copy, since the reference points into a list that
// a later load replaces.
TabroCardValues CouriersScreen::_courierCard(const Courier& courier) {
    const DeliveryTexts& d = Strings::of(this).delivery();
    BusinessController* c = &controller();
    TabroCardValues card{.key = u"courier-"_s + courier.userId,
                         .lines = {tileTitle(courier.name), tileSubtitle(_subtitle(courier))},
                         .dot = _color(courier.status, theme())};
    const auto round = [&](TabroIcon icon, const QString& tip, const QString& key, std::function<void()> press) {
        card.actions.push_back({.key = key,
                                .kind = TabroPartKind::button,
                                .icon = icon,
                                .tooltip = tip,
                                .tone = TabroStatus::neutral,
                                .onPress = std::move(press)});
    };
    round(TabroIcon::named(u"fact_check"), d.reconciliation(), u"reconcile-"_s + courier.userId,
          [this, c, courier] { openCourierReconciliation(this, *c, courier); });
    if (CouriersApi::canAssign(*c)) {
        round(TabroIcon::named(u"payments"), d.acceptCash(), u"acceptCash-"_s + courier.userId,
              [this, courier] { spawn(_acceptCash(courier), u"accept cash"_s); });
        round(TabroIcon::named(u"two_wheeler"), d.vehicleLabel(), u"vehicle-"_s + courier.userId,
              [this, courier] { spawn(_vehicle(courier), u"vehicle"_s); });
        // An OFFLINE courier gets no status button. The test for UNAVAILABLE below matches the one
        // in _status, so the label names what the press will do.
        if (courier.status != u"OFFLINE")
            card.actions.push_back({.key = u"status-"_s + courier.userId,
                                    .kind = TabroPartKind::button,
                                    .text = courier.status == u"UNAVAILABLE" ? d.makeAvailable() : d.makeUnavailable(),
                                    .tone = TabroStatus::neutral,
                                    .onPress = [this, courier] { spawn(_status(courier), u"courier status"_s); }});
    }
    return card;
}

// Makes an empty column ready for setCards. The threshold for moving actions under the texts is
// the column's own width, so the page's padding is taken off the window's 600: with 16 on each
// side it would be 568.
TabroCardColumn* CouriersScreen::_cardColumn(const QString& key, bool actionsInColumns) {
    const QMargins padding = pagePadding(this);
    auto* list = new TabroCardColumn;
    list->setObjectName(key);
    // The tiles' actions stand under their texts in a window narrower than 600.
    list->setLook({.framed = false,
                   .padding = {16, 8, 16, 8},
                   .gap = 4,
                   .actionsUnder = 600 - padding.left() - padding.right(),
                   .actionsInColumns = actionsInColumns});
    // At the width it will stand at: the layout's first ask (its size hint) measures every
    // card, and at the hint's narrow default their lines wrap and are laid out in full.
    if (const int width = _column->parentWidget()->width() - padding.left() - padding.right(); width > 0)
        list->resize(width, list->height());
    return list;
}

// Brings the widgets in line with the lists and may run after each load. Containers are made once
// and kept; only the parts whose list turned empty or stopped being empty are dropped or made, and
// the rest just get new cards.
void CouriersScreen::_showLists() {
    if (!_column || !_couriers)
        return;
    // The cards are painted: a load makes no widget per courier or settlement.
    BoundTexts& texts = boundTexts(this);
    if (!_lists) {
        _lists = new QWidget;
        _lists->setObjectName(u"couriersLists"_s);
        auto* column = new QVBoxLayout(_lists);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        _column->insertWidget(0, _lists);
    }
    auto* column = qobject_cast<QVBoxLayout*>(_lists->layout());

    if (_settlements.isEmpty()) {
        dropLater(_settlementsPart);
        // The column lies inside the dropped part and goes with it, so its pointer is cleared
        // here; retranslate and the setCards below test it.
        _settlementsColumn = nullptr;
    } else if (!_settlementsPart) {
        _settlementsPart = new QWidget;
        auto* part = new QVBoxLayout(_settlementsPart);
        part->setContentsMargins(0, 0, 0, 0);
        part->setSpacing(4);
        part->addWidget(texts.text(themedLabel(QString(), 16, QFont::DemiBold, textInk, u"awaitingConfirmation"_s),
                                   &DeliveryTexts::awaitingConfirmation));
        _settlementsColumn = _cardColumn(u"settlements"_s, false);
        part->addWidget(_settlementsColumn);
        auto* divider = new TabroDivider;
        divider->setObjectName(u"settlementsDivider"_s);
        part->addSpacing(8);
        part->addWidget(divider);
        part->addSpacing(8);
        // At index 0, because the couriers may already be there: settlements that appear in a
        // later load still go above them.
        column->insertWidget(0, _settlementsPart);
    }
    if (_settlementsColumn)
        _settlementsColumn->setCards(_settlementCards());

    if (_couriers->isEmpty()) {
        tabroDropLater(_couriersColumn);
        _couriersColumn = nullptr;
        // The text and the couriers' column exclude each other. Polls that find no couriers again
        // keep the label that is already there.
        if (!_noCouriers) {
            _noCouriers = texts.text(themedLabel(QString(), 14, QFont::Normal, mutedInk, u"noCouriers"_s),
                                     &DeliveryTexts::noCouriers);
            column->addWidget(_noCouriers);
        }
    } else {
        tabroDropLater(_noCouriers);
        _noCouriers = nullptr;
        // A courier's status button stands on some cards only, and its text differs: in columns,
        // the round buttons stand under each other from card to card.
        if (!_couriersColumn) {
            _couriersColumn = _cardColumn(u"couriers"_s, true);
            column->addWidget(_couriersColumn);
        }
        _couriersColumn->setCards(_courierCards());
    }
    // Shown now, not on the next pass of the loop: what a load brought is there at once.
    _lists->show();
}

// ---- the reconciliation's window ---------------------------------------------------------

WindowSpec courierReconciliationWindow(BusinessController& controller, QString userId, QString name) {
    // The spec's functions run later, so they hold the controller as a pointer and the id and name
    // by value. The controller must outlive the window.
    BusinessController* c = &controller;
    const QString title = name.isEmpty() ? stringsOf(controller).delivery().reconciliation()
                                         : stringsOf(controller).delivery().reconciliationTitle(name);
    return WindowSpec{
        .kind = kReconciliationKind,
        .ref = PageRef{.userId = userId},
        .title = title,
        .liveTitle = [name](const QWidget* context) -> std::optional<QString> {
            // Worked out anew from the context's texts, so the title can follow a change of
            // language, which the fixed title above cannot.
            const DeliveryTexts& d = Strings::of(context).delivery();
            return name.isEmpty() ? d.reconciliation() : d.reconciliationTitle(name);
        },
        .heightShare = 0.85,
        .page = [c, userId, name](QWidget* window) -> QWidget* {
            auto* page = new QWidget(window);
            page->setObjectName(u"courierReconciliationPage"_s);
            auto* column = new QVBoxLayout(page);
            column->setContentsMargins(0, 0, 0, 0);
            const DeliveryTexts& d = Strings::of(window).delivery();
            column->addWidget(new TitledBar(name.isEmpty() ? d.reconciliation() : d.reconciliationTitle(name)));
            column->addWidget(new CourierReconciliation(*c, userId), 1);
            return page;
        }};
}

// Opens the window with the courier's name in the title. The spec copies the id and the name, so
// the courier need not outlast this call.
void openCourierReconciliation(QWidget* context, BusinessController& controller, const Courier& courier) {
    spawn(openWindow(context, courierReconciliationWindow(controller, courier.userId, courier.name)),
          u"courier reconciliation"_s);
}

namespace {

// The section's page, keyed by the shell per branch; the reconciliation's window comes back
// from its stored reference (a pinned one after a restart) without the courier's name.
[[maybe_unused]] const bool couriersSection = AreaRegistry::addSection(
    u"couriers"_s, [](BusinessController& c) -> QWidget* { return new CouriersScreen(c, 15s); });

// The constant exists for its initializer, which registers the kind while the program starts.
// kReconciliationKind is defined earlier in the same source, so it is already set when this runs.
[[maybe_unused]] const bool reconciliationKind =
    AreaRegistry::addWindowKind(kReconciliationKind, [](BusinessController& c, const WindowRef& ref) {
        // With an empty name the window takes the general title; the id is all it needs to load
        // its content.
        return courierReconciliationWindow(c, ref.as<PageRef>().userId, QString());
    });

} // namespace

#include "moc_couriers_screen.cpp"
