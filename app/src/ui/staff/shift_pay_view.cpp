/*
 * Shows what a shift earned as lines of text and offers the buttons that approve its waiting
 * minutes or cancel an approval. shiftPayLines() turns the pay into lines in a fixed order;
 * ShiftPayView builds its labels from them and calls it again on a change of language, picking
 * lines by position. shiftPayActions() makes a button for overtime or unplanned work that awaits a
 * decision and for each approval given. A button runs its own flow: it asks for the input, sends
 * it, shows a message and then runs the caller's onDone, which is where a reload belongs.
 */
#include "ui/staff/shift_pay_view.h"

#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// An absent value counts as 0, which drops the optional lines below but still prints the worked
// and paid time.
int minutes(const std::optional<qint64>& value) {
    return clampedInt(value.value_or(0));
}

// ". " and the approval text when there is an approval; nothing otherwise.
QString approvalOf(const PayTimeTexts& texts, const std::optional<ShiftPayApproval>& approval) {
    if (!approval)
        return QString();
    return u". "_s + texts.approvedBy(approval->who, minutes(approval->minutes), approval->reason);
}

} // namespace

// The first three lines are there for every shift: the plan or its absence, the worked time, the
// paid time. What follows depends on the pay alone and not on the language. ShiftPayView relies on
// both, since it addresses lines by index.
QStringList shiftPayLines(const PayTimeTexts& texts, const ShiftPay& pay) {
    QStringList lines;
    if (pay.plan)
        lines << texts.plan(pay.plan->start, pay.plan->end);
    else
        lines << texts.noPlan();
    lines << texts.fact(minutes(pay.factMinutes));
    lines << texts.paid(minutes(pay.paidMinutes));
    // Deviations are listed only when above zero: 7 minutes late give a line, 0 or no value gives
    // none.
    if (const int m = minutes(pay.earlyArrivalMinutes); m > 0)
        lines << texts.earlyArrived(m);
    if (const int m = minutes(pay.lateMinutes); m > 0)
        lines << texts.cameLate(m);
    if (const int m = minutes(pay.leftEarlyMinutes); m > 0)
        lines << texts.leftEarly(m);
    // Kept in a variable because the overtime line below may need it again.
    const int lateStay = minutes(pay.lateStayMinutes);
    if (lateStay > 0)
        lines << texts.leftLate(lateStay);
    const QString& overtime = pay.overtime;
    if (overtime != u"NONE") {
        // Waiting or refused overtime is the late stay itself; paid overtime is what was paid.
        const bool ofLateStay = overtime == u"AWAITING" || overtime == u"NOT_PAID";
        // With a late stay of 40 minutes and 30 minutes of overtime, "AWAITING" and "NOT_PAID"
        // show 40, other statuses show 30.
        const int m = ofLateStay ? lateStay : minutes(pay.overtimeMinutes);
        lines << texts.overtimeStatus(overtime, m) + approvalOf(texts, pay.overtimeApproval);
    }
    // No value means the shift has no such status, and then its approval is not shown either.
    if (pay.unplanned)
        lines << texts.unplannedStatus(*pay.unplanned) + approvalOf(texts, pay.unplannedApproval);
    return lines;
}

ShiftPayView::ShiftPayView(ShiftPay pay, QWidget* parent) : TabroControl(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // The pay is fixed, so are its lines and their tones; their words follow the language.
    const PayTimeTexts& texts = Strings::of(this).payTime();
    // Needed here for the number of lines and their tones; the labels get their words from the
    // binding below.
    const QStringList lines = shiftPayLines(texts, pay);
    BoundTexts& bound = boundTexts(this);
    const auto add = [&](qsizetype from, qsizetype count, bool waiting, const QString& key) {
        QLabel* label = _styles.make(this, 13, waiting ? 600 : 400,
                                     waiting ? TabroLabelStyles::Tone::problem : TabroLabelStyles::Tone::muted, key);
        // Each label keeps a copy of the pay and its range of lines. When the language changes it
        // builds all lines anew and cuts out its own, joined by a dot when there are several.
        bound.text(label, [pay, from, count](const Strings& s) {
            return shiftPayLines(s.payTime(), pay).mid(from, count).join(u" · "_s);
        });
        column->addWidget(label);
    };
    // The three fixed lines share one label and are never marked as waiting.
    add(0, 3, false, u"payLine-0"_s);
    for (qsizetype i = 3; i < lines.size(); ++i)
        add(i, 1, waitingLine(texts, pay, lines[i]), u"payLine-"_s + QString::number(i - 2));
}

// Finds the waiting line by its words, so texts must be in the language the line was made in. The
// test of the pay comes first; the words then single out the line, as the other lines of a waiting
// shift keep the muted tone.
bool ShiftPayView::waitingLine(const PayTimeTexts& texts, const ShiftPay& pay, const QString& line) {
    return pay.awaiting() && line.contains(texts.awaiting());
}

void ShiftPayView::restyle() {
    _styles.restyle(theme());
}

// Overtime can be approved up to the late stay, any other kind up to the whole worked time. A late
// stay of 45 gives 45; a missing value or 0 gives none, and the caller then offers no button.
std::optional<int> shiftPayMaximum(const ShiftPay& pay, const QString& kind) {
    const std::optional<qint64> whole = kind == u"OVERTIME" ? pay.lateStayMinutes : pay.factMinutes;
    if (!whole || *whole < 1)
        return std::nullopt;
    return clampedInt(*whole);
}

namespace {

// The minutes typed when they are a whole number from 1 to the maximum.
std::optional<int> approvedMinutes(const QString& typed, int maximum) {
    // At most nine digits, so the largest match, 999999999, still fits an int and toInt() cannot
    // overflow. Signs, decimals and an empty field do not match.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{1,9}"_s));
    const QString trimmed = typed.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    const int minutes = trimmed.toInt();
    // With a maximum of 45, "45" and "007" pass, while "0" and "46" do not.
    if (minutes < 1 || minutes > maximum)
        return std::nullopt;
    return minutes;
}

// The text as typed. The dialog's callbacks share one instance: the fields write to it, the check
// and the submit read from it.
struct ApprovalForm {
    QString minutes;
    QString reason;
};

// One approve or cancel button; its flows live with it, so nothing goes on once the sheet that
// shows it is gone.
class ShiftPayButton : public TabroButton {
public:
    ShiftPayButton(TabroButtonParams params, std::function<QString(const PayTimeTexts&)> labelOf,
                   BusinessController* c, QString shiftId, std::function<QCoro::Task<void>()> onDone)
        : TabroButton(std::move(params)), _labelOf(std::move(labelOf)), _c(c), _shiftId(std::move(shiftId)),
          _onDone(std::move(onDone)) {
        // The label is made anew from labelOf in each language, and approve() later takes its
        // title from it.
        boundTexts(this).bind(this, [this](const Strings& s) { setLabel(_labelOf(s.payTime())); });
    }

    void approve(QString kind, QString title, int maximum);
    void cancel(QString approvalId);

private:
    QCoro::Task<void> _done(QString message) const;

    std::function<QString(const PayTimeTexts&)> _labelOf;
    // Not owned: the controller has to outlive the button.
    BusinessController* _c;
    QString _shiftId;
    // May be empty; _done() then finishes right after the message.
    std::function<QCoro::Task<void>()> _onDone;
    TabroScreenCalls _calls;
};

// Shows the message at once and returns the caller's task for the flow to await, or a finished
// one. The cast is there because showInfo() takes a widget it may change, while this method is
// const.
QCoro::Task<void> ShiftPayButton::_done(QString message) const {
    showInfo(const_cast<ShiftPayButton*>(this), message);
    return _onDone ? _onDone() : doneTask();
}

// Runs as the button's "approve" call: the dialog, then the message, then onDone.
void ShiftPayButton::approve(QString kind, QString title, int maximum) {
    _calls.run(u"approve"_s, [this, kind, title, maximum](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Starts with the full maximum typed in, so approving everything needs only a reason. It
        // is shared because the dialog's callbacks use it after this statement has ended.
        auto form =
            std::make_shared<ApprovalForm>(ApprovalForm{.minutes = QString::number(maximum), .reason = {}});
        BusinessController* c = _c;
        const QString shiftId = _shiftId;
        auto dialogCall = formDialog(
            this, FormDialogParams{
                      .actionKey = u"saveShiftPay"_s,
                      .body = [form, maximum](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                          QLineEdit* minutes = payField(
                              u"shiftPayMinutes"_s, form->minutes, edit,
                              [form](const QString& typed) { form->minutes = typed; }, true);
                          QLineEdit* reason =
                              payField(u"shiftPayReason"_s, form->reason, edit,
                                       [form](const QString& typed) { form->reason = typed; });
                          reason->setMaxLength(500);
                          return {payLabelled([](const Strings& s) { return s.payTime().minutesLabel(); }, minutes),
                                  payNote([maximum](const Strings& s) { return s.payTime().notMore(maximum); }, u"shiftPayMaximum"_s),
                                  payLabelled([](const Strings& s) { return s.payTime().approvalReasonLabel(); }, reason)};
                      },
                      .valid =
                          [form, maximum] {
                              // The reason needs three characters after trimming, so spaces alone
                              // do not count.
                              return approvedMinutes(form->minutes, maximum).has_value() &&
                                     form->reason.trimmed().size() >= 3;
                          },
                      .submit = [c, shiftId, kind, form, maximum]() -> QCoro::Task<void> {
                          // Parsed again from the text by the same function as in the check above,
                          // so both agree on what counts as a valid number.
                          const int minutes = approvedMinutes(form->minutes, maximum).value_or(0);
                          auto approveCall =
                              PayRulesApi(*c).approveShiftPay(shiftId, kind, minutes, form->reason.trimmed());
                          // There is no guard here, unlike in cancel(): an error of the call
                          // passes on to the dialog that runs this submit.
                          co_await std::move(approveCall);
                      },
                      .texts =
                          [title](const Strings& s) {
                              const Strings& strings = s;
                              // The title stays as it was when the button was pressed; the
                              // action's label is taken from the language given.
                              return FormDialogTexts{.title = title, .actionLabel = strings.confirm()};
                          }});
        const bool approved = co_await ticket.step(dialogCall);
        // The dialog was closed without an approval, so there is neither a message nor a reload.
        if (!approved)
            co_return;
        // Read after the wait, so the message is in the language in use now and not in that of the
        // press.
        const PayTimeTexts& t = Strings::of(this).payTime();
        auto doneCall = _done(t.approved() + u". "_s + t.recalculate());
        co_await ticket.step(doneCall);
    });
}

// Asks for a reason first and sends only when one is given; closing the question leaves the
// approval as it is.
void ShiftPayButton::cancel(QString approvalId) {
    _calls.run(u"cancel"_s, [this, approvalId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ReasonAsk{.title = Strings::of(this).payTime().cancelApproval()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // The request gets copies of all its values. A failed call ends the flow below before the
        // message and onDone.
        auto cancelCall = guard(this, [c = _c, shiftId = _shiftId, approvalId, reason = *reason] {
            return PayRulesApi(*c).cancelShiftPay(shiftId, approvalId, reason);
        });
        const bool cancelled = co_await ticket.step(cancelCall);
        if (!cancelled)
            co_return;
        const PayTimeTexts& t = Strings::of(this).payTime();
        auto doneCall = _done(t.cancelled() + u". "_s + t.recalculate());
        co_await ticket.step(doneCall);
    });
}

} // namespace

// Returns the buttons in display order: approve overtime, approve unplanned work, then the
// cancellations. They are made without a parent, so the caller has to place them in a widget that
// will own them. The list is empty when the user may not approve or nothing is waiting or
// approved.
QList<QWidget*> shiftPayActions(QWidget* context, BusinessController& controller, const QString& shiftId,
                                const ShiftPay& pay, std::function<QCoro::Task<void>()> onDone) {
    QList<QWidget*> out;
    if (!PayRulesApi(controller).canApproveShiftPay())
        return out;
    const PayTimeTexts& t = Strings::of(context).payTime();
    BusinessController* c = &controller;
    // Both can wait at once, and then each gets its own button.
    const std::pair<QString, bool> kinds[] = {{u"OVERTIME"_s, pay.overtime == u"AWAITING"},
                                              {u"UNPLANNED"_s, pay.unplanned == u"AWAITING"_s}};
    for (const auto& [kind, awaiting] : kinds) {
        if (!awaiting)
            continue;
        // Without minutes to give there is nothing to approve; the next timesheet asks again.
        const std::optional<int> maximum = shiftPayMaximum(pay, kind);
        if (!maximum)
            continue;
        const bool overtime = kind == u"OVERTIME";
        // Used for the first label and again for each change of language, so it captures the kind
        // and not a finished text.
        const auto titleOf = [overtime](const PayTimeTexts& texts) {
            return overtime ? texts.approveOvertime() : texts.approveUnplanned();
        };
        auto* button =
            new ShiftPayButton({.label = titleOf(t),
                                .glyph = TabroIcon::named(u"check"),
                                .kind = TabroButtonKind::secondary,
                                .compact = true,
                                .key = (overtime ? u"approveOvertime-"_s : u"approveUnplanned-"_s) + shiftId},
                               titleOf, c, shiftId, onDone);
        // The action needs the button's pointer, which exists only after construction, so it is
        // added in a second step. The button itself holds the action, so the pointer stays valid
        // as long as the action can run.
        TabroButtonParams params = button->params();
        // The form's title is the button's, in the language of the moment.
        params.action = [button, kind, maximum = *maximum] {
            button->approve(kind, button->params().label, maximum);
        };
        button->setParams(std::move(params));
        out << button;
    }
    // Does not depend on the waiting status: a shift with both approvals gets two cancel buttons.
    for (const std::optional<ShiftPayApproval>& approval : {pay.overtimeApproval, pay.unplannedApproval}) {
        if (!approval)
            continue;
        const QString approvalId = approval->id;
        auto* button = new ShiftPayButton(
            {.label = t.cancelApproval(),
             .glyph = TabroIcon::named(u"undo"),
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = u"cancelShiftPay-"_s + approvalId},
            [](const PayTimeTexts& texts) { return texts.cancelApproval(); }, c, shiftId, onDone);
        TabroButtonParams params = button->params();
        params.action = [button, approvalId] { button->cancel(approvalId); };
        button->setParams(std::move(params));
        out << button;
    }
    return out;
}

#include "moc_shift_pay_view.cpp"
