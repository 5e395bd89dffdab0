/*
 * Moves a branch to another time zone in two steps: a check of the chosen zone, then the change
 * itself with a reason. Choosing a zone runs _check(), whose answer fills the callouts and brings
 * up the reason field; confirming runs _change(), which sends through runBranchRequest so the
 * result outlives the dialog. A refusal that names what keeps the branch busy is shown as blockers
 * and starts a fresh check. All of this is held in a few fields that apply() draws from, so each
 * step changes them first and calls apply() after.
 */
#include "ui/settings/branch_timezone_dialog.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/settings/branches_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_status_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/orders/order_rows.h"
#include "ui/settings/branch_close_dialog.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDialogWidth = 560;
const QString kCheck = u"check"_s;

} // namespace

// The zones on offer, in the order the drop-down lists them. apply() leaves out the branch's
// present zone: with Asia/Almaty set, 11 of the 12 remain, while a branch whose zone is not listed
// here sees all 12.
const QStringList& branchZones() {
    static const QStringList zones{u"Asia/Almaty"_s,    u"Asia/Qostanay"_s, u"Asia/Aqtobe"_s,
                                   u"Asia/Aqtau"_s,     u"Asia/Atyrau"_s,   u"Asia/Oral"_s,
                                   u"Asia/Qyzylorda"_s, u"Asia/Tashkent"_s, u"Asia/Bishkek"_s,
                                   u"Europe/Moscow"_s,  u"Asia/Omsk"_s,     u"Asia/Novosibirsk"_s};
    return zones;
}

// One line for each thing in the way, in a fixed order, and an empty list when there is none.
// Example: 2 orders numbered 14 and 15, no open tills and 1 person on shift give two lines, the
// orders with "14, 15" and then the staff.
QStringList busyBlockers(const TimezoneBusy& busy, const BranchesTexts& texts) {
    QStringList lines;
    if (busy.orders > 0)
        lines << texts.busyOrders(busy.orders, busy.orderNumbers.join(u", "_s));
    if (busy.tillSessions > 0)
        lines << texts.busyTills(busy.tillSessions);
    if (busy.staffOnShift > 0)
        lines << texts.busyStaff(busy.staffOnShift);
    if (busy.edgeNotSent)
        lines << texts.busyEdge();
    return lines;
}

// Builds everything once, including parts that start out hidden; apply() decides what shows. The
// operation key is drawn here, so it belongs to this one opening of the dialog.
TimezoneDialog::TimezoneDialog(BusinessController& controller, Given given, TabroRoute* route,
                               std::shared_ptr<BranchDialogEnd> end, QWidget* parent)
    : AppScreen(controller, parent), _given(std::move(given)), _route(route), _end(std::move(end)),
      _operationKey(uuidV7()) {
    setObjectName(u"branchTimezoneScreen"_s);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    BoundTexts& texts = boundTexts(this);
    column->addWidget(texts.text(
        inkedLabel(content, {}, 14, QFont::Normal, LabelInk::muted, u"branchTimezoneNow"_s),
        [zone = _given.zone](const Strings& s) { return s.branches().timezoneNow(s.branches().zoneName(zone)); }));
    column->addWidget(texts.text(inkedLabel(content, {}, 13, QFont::Medium, LabelInk::muted),
                                 &BranchesTexts::timezoneNew));
    _zones = new TabroSelect({}, content);
    _zones->setObjectName(u"branchTimezoneZone"_s);
    column->addWidget(_zones);
    _spinner = new TabroSpinner(24, content);
    _spinner->setObjectName(u"branchTimezoneSpinner"_s);
    column->addWidget(_spinner, 0, Qt::AlignHCenter);
    // The callouts are made again for each answer: their lines come from it.
    _callouts = new QVBoxLayout;
    _callouts->setContentsMargins(0, 0, 0, 0);
    _callouts->setSpacing(12);
    column->addLayout(_callouts);
    // Groups the caption with the field so that both are shown or hidden together.
    _reasonGroup = new QWidget(content);
    auto* reasonColumn = new QVBoxLayout(_reasonGroup);
    reasonColumn->setContentsMargins(0, 0, 0, 0);
    reasonColumn->setSpacing(4);
    reasonColumn->addWidget(texts.text(inkedLabel(_reasonGroup, {}, 13, QFont::Medium, LabelInk::muted),
                                       &BranchesTexts::timezoneReason));
    _reason = new QLineEdit(_reasonGroup);
    _reason->setObjectName(u"branchTimezoneReason"_s);
    _reason->setMaxLength(500);
    connect(_reason, &QLineEdit::textChanged, this, [this] { apply(); });
    reasonColumn->addWidget(_reason);
    column->addWidget(_reasonGroup);
    _errorLine =
        inkedLabel(content, {}, 14, QFont::Normal, LabelInk::problem, u"branchTimezoneError"_s);
    _errorLine->setWordWrap(true);
    column->addWidget(_errorLine);

    _back = new TabroButton({.kind = TabroButtonKind::secondary, .key = u"branchTimezoneBack"_s});
    _confirm = new TabroButton({.key = u"branchTimezoneConfirm"_s});
    auto* footer = new TabroButtonRow({.buttons = {_back, _confirm}, .flexes = {1, 1}, .breakpoint = 440});
    _frame = new TabroDialogFrame({.content = content,
                                   .footer = footer,
                                   .onClose = whileOwnerLives(this,
                                                              [this] {
                                                                  // An invalid value means no result from the dialog
                                                                  // itself; if a change is running,
                                                                  // branchDialogOutcome waits for it.
                                                                  if (_route && !_route->isClosed())
                                                                      _route->pop(QVariant());
                                                              })},
                                  this);
    _frame->setObjectName(u"branchTimezoneDialog"_s);
    texts.text(_frame->titleLabel(),
               [name = _given.name](const Strings& s) { return s.branches().timezoneTitle(name); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    // The drop-down's options and the button labels are first set by this call, which is why it
    // comes after _frame is in place.
    retranslate();
}

TabroRoute* TimezoneDialog::show(QWidget* context, BusinessController& controller, Given given,
                                 std::shared_ptr<BranchDialogEnd> end) {
    BusinessController* c = &controller;
    return showTabroDialog(
        context,
        [c, given = std::move(given), end](TabroRoute* route) -> QWidget* {
            return new TimezoneDialog(*c, given, route, end);
        },
        kDialogWidth);
}

// The same name goes out on every attempt from this dialog, as the key is fixed in the
// constructor. That lets a repeat be matched with a change already recorded under it; a dialog
// opened anew has another key and so another name.
QString TimezoneDialog::operationName() const {
    return u"restaurant-timezone:"_s + _given.branchId + u':' + _operationKey;
}

// A refusal of the change outranks the check's answer. While the check after a refusal runs,
// _answer is empty, but these lines stay on screen.
QStringList TimezoneDialog::_blockers() const {
    if (_refusalDetails)
        return busyBlockers(*_refusalDetails, Strings::of(this).branches());
    return _answer ? _answer->blockers : QStringList();
}

// Goes from the earliest step to the last. Without an answer, be it because no zone is chosen, the
// check is running or it failed, the zone text is given. With an answer that allows the change and
// no refusal, the trimmed reason needs at least 3 characters. In the remaining cases blockers
// stand in the way. After a refusal this holds even if the new check allows the change, until a
// zone is chosen again.
std::optional<QString> TimezoneDialog::missing() const {
    const BranchesTexts& b = Strings::of(this).branches();
    if (!_chosen || !_answer)
        return b.timezoneMissingZone();
    if (_answer->canChange && !_refusalDetails) {
        if (_reason->text().trimmed().size() < 3)
            return b.timezoneMissingReason();
        return std::nullopt;
    }
    return b.timezoneMissingDay();
}

void TimezoneDialog::choose(const QString& zone) {
    _check(zone, false);
}

// Drops the previous answer before asking, so the confirm button cannot act on the answer for
// another zone. refused is true only when called after a refused change, and then the refusal's
// details are kept.
void TimezoneDialog::_check(const QString& zone, bool refused) {
    _chosen = zone;
    _answer.reset();
    if (!refused)
        _refusalDetails.reset();
    _error.reset();
    _checking = true;
    // Draws the waiting state before the call starts: the spinner shows and the old answer's
    // callout goes.
    apply();
    calls().run(kCheck, [this, zone](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto checkCall = BranchStatusApi::checkTimezone(controller(), _given.branchId, zone);
        try {
            const TimezoneCheck answer = co_await ticket.step(checkCall);
            // Checks may overlap. If Asia/Omsk is chosen and then Europe/Moscow before the first
            // answer is in, the Omsk answer finds _chosen changed and is dropped.
            if (_chosen == zone)
                _answer = answer;
        } catch (const TabroFlowEnded&) {
            // Passed on ahead of the catch-all below, which would otherwise show the end of the
            // flow as an error and go on to apply().
            throw;
        } catch (...) {
            if (_chosen == zone)
                _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        // Only the check for the current zone ends the waiting state; an outdated one leaves the
        // spinner for the check still under way.
        if (_chosen == zone)
            _checking = false;
        apply();
    });
}

// Needs a finished check, a change that is allowed and a reason, and no change already under way;
// otherwise it does nothing.
void TimezoneDialog::_change() {
    if (_sending || _checking || missing() || !_chosen)
        return;
    _sending = true;
    _error.reset();
    _refusalDetails.reset();
    apply();
    // A copy, used both for the request and as the success value, so the opener is told the very
    // zone that was sent.
    const QString zone = *_chosen;
    auto changeCall = BranchStatusApi::changeTimezone(controller(), _given.branchId, zone,
                                                      _reason->text().trimmed(), operationName());
    // On success the route closes and _sending stays set; only a failure reaches _refused(), and
    // only while this dialog lives.
    runBranchRequest(_end, QPointer<QWidget>(this), _route, std::move(changeCall), zone,
                     whileOwnerLives(this, [this](std::exception_ptr failure) { _refused(failure); }));
}

// Rethrows the failure to sort it by type. A refusal with busy details becomes blockers, another
// API refusal gives its own message, and anything else goes through errorMessage.
void TimezoneDialog::_refused(std::exception_ptr failure) {
    const Strings& s = Strings::of(this);
    _sending = false;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        if (std::optional<TimezoneBusy> busy = BranchStatusApi::busyOf(refusal)) {
            // Stored before the new check, which is told to keep it. The check brings a current
            // answer for the warning callout, while these details go on blocking the confirm
            // button.
            _refusalDetails = std::move(busy);
            apply();
            if (_chosen)
                _check(*_chosen, true);
            return;
        }
        _error = refusal.userMessage(s);
    } catch (...) {
        _error = errorMessage(failure, s);
    }
    apply();
}

// Storing the blockers in the new language makes them equal to what _showCallouts() compares
// against, so the callouts are kept and not built again.
void TimezoneDialog::retranslate() {
    if (!_frame)
        return;
    // The callouts re-word themselves; a refusal's lines now read in the new language.
    if (_shownBlockers)
        _shownBlockers = _blockers();
    apply();
}

// Redraws every part from the fields. It runs on each keystroke in the reason as well, so it must
// not reset what the user has typed.
void TimezoneDialog::apply() {
    if (!_frame)
        return;
    const Strings& s = Strings::of(this);
    const BranchesTexts& b = s.branches();
    std::vector<std::pair<QVariant, QString>> options;
    for (const QString& zone : branchZones())
        if (zone != _given.zone)
            options.emplace_back(zone, b.zoneName(zone));
    // No value until a zone is chosen. While a change is being sent the callback is empty, so
    // _chosen cannot move away from the zone in the request.
    _zones->setParams({.value = _chosen ? std::optional<QVariant>(*_chosen) : std::nullopt,
                       .options = std::move(options),
                       .onChanged = _sending
                                        ? std::function<void(const QVariant&)>()
                                        : [this](const QVariant& zone) {
                                                 // After the drop-down's callback: the check redraws it.
                                                 QTimer::singleShot(0, this, [this, chosen = zone.toString()] {
                                                     // Tested again, because a change may have started
                                                     // between the choice and this deferred call.
                                                     if (!_sending)
                                                         _check(chosen, false);
                                                 });
                                             },
                       .label = QString()});
    _spinner->setVisible(_checking);

    _showCallouts(b);
    // Hidden during a check, as _answer is then empty. The typed reason is not cleared and is
    // there again with the next answer.
    _reasonGroup->setVisible(_answer.has_value());
    _reason->setEnabled(!_sending);
    _errorLine->setText(_error.value_or(QString()));
    _errorLine->setVisible(_error.has_value());

    // Out of use only while a change is being sent; a running check does not hold the user.
    _back->setParams({.label = s.common().back(),
                      .action = _sending ? std::function<void()>()
                                         : [this] {
                                               if (_route && !_route->isClosed())
                                                   _route->pop(QVariant());
                                           },
                      .kind = TabroButtonKind::secondary,
                      .key = u"branchTimezoneBack"_s});
    const std::optional<QString> problem = missing();
    // Compares texts because missing() returns only the text. Focus goes to the reason field in
    // this case alone; in the others that field may be hidden or is not what is lacking.
    const bool reasonOnly = problem && *problem == b.timezoneMissingReason();
    _confirm->setParams(
        {.label = b.timezoneChange(),
         .action = _sending || _checking ? std::function<void()>() : [this] { _change(); },
         .missing = _sending || _checking ? std::nullopt : problem,
         .onMissing = reasonOnly ? std::function<void()>([this] { _reason->setFocus(Qt::OtherFocusReason); })
                                 : std::function<void()>(),
         .key = u"branchTimezoneConfirm"_s});
}

// Shows up to two callouts, the blockers above and the warning below, and remembers in
// _shownBlockers and _shownAnswer what they were made from.
void TimezoneDialog::_showCallouts(const BranchesTexts& b) {
    // Made again only when what they show changes: a keystroke in the reason leaves them.
    const QStringList blockers = _blockers();
    // The default value only stands in while there is no answer; its fields are read solely in the
    // branch where _answer is set.
    const TimezoneCheck answer = _answer.value_or(TimezoneCheck());
    if (_shownBlockers == blockers && _shownAnswer == _answer)
        return;
    _shownBlockers = blockers;
    _shownAnswer = _answer;
    // takeAt hands over the layout item but deleting that does not delete its widget, so both are
    // deleted. It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = _callouts->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!blockers.isEmpty()) {
        std::vector<QWidget*> lines;
        std::vector<QPointer<QLabel>> labels;
        for (const QString& line : blockers) {
            labels.emplace_back(TabroCallout::textLine(u"• "_s + line));
            lines.push_back(labels.back());
        }
        auto* callout = new TabroCallout(
            {.tone = TabroStatus::problem, .caption = b.timezoneBlockers(), .lines = std::move(lines)});
        callout->setObjectName(u"branchTimezoneBlockers"_s);
        retextOnLanguage(callout, [this, callout, labels] {
            callout->setCaption(Strings::of(this).branches().timezoneBlockers());
            const QStringList now = _blockers();
            // The labels were made one per line. If the number of lines differs they can no longer
            // be paired by index, so none is changed.
            if (now.size() != qsizetype(labels.size()))
                return;
            for (qsizetype i = 0; i < now.size(); ++i)
                if (labels[size_t(i)])
                    labels[size_t(i)]->setText(u"• "_s + now[i]);
        });
        _callouts->addWidget(callout);
    }
    // Shown for every answer, also one that allows the change; the list of preorders is added only
    // when there are some.
    if (_answer) {
        std::vector<QWidget*> lines;
        if (!answer.preorders.isEmpty()) {
            QLabel* caption = TabroCallout::textLine(b.timezonePreorders());
            QFont font = caption->font();
            font.setWeight(QFont::DemiBold);
            caption->setFont(font);
            lines.push_back(caption);
            retextOnLanguage(caption, [this, caption] {
                caption->setText(Strings::of(this).branches().timezonePreorders());
            });
            for (const TimezonePreorder& preorder : answer.preorders) {
                const QString number = preorder.orderNo;
                // Holds its own copy of the preorder, since it runs again on a language change,
                // long after the local answer is gone.
                const auto text = [this, preorder]() -> QString {
                    return Strings::of(this).branches().timezonePreorder(preorder.orderNo, preorder.before,
                                                                         preorder.after);
                };
                QLabel* line = TabroCallout::textLine(text());
                line->setObjectName(u"branchTimezonePreorder-"_s + number);
                retextOnLanguage(line, [line, text] { line->setText(text()); });
                lines.push_back(line);
            }
        }
        auto* callout = new TabroCallout(
            {.tone = TabroStatus::attention, .caption = answer.warning, .lines = std::move(lines)});
        callout->setObjectName(u"branchTimezoneWarning"_s);
        _callouts->addWidget(callout);
    }
}

#include "moc_branch_timezone_dialog.cpp"
