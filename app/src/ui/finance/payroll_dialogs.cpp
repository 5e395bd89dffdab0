// The payroll page's dialogs: a new period, the sources window of a line's component, an
// adjustment of a line and the waiver of a fine. Each acts on the page's state and loads the
// page again where its change shows there.

#include "async/owner_watch.h"
#include "ui/finance/payroll_screen.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/finance.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/money.h"
#include "state/pay_rules_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/finance_windows.h"
#include "ui/finance/form_dialog.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/money_form_parts.h"
#include "ui/finance/plain_table.h"
#include "ui/staff/shift_pay_view.h"
#include "ui/stock/form_choices.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Runs four flows over the payroll page. Three of them (new period, adjustment, waiver) run
// through calls() under their own key and await step by step through the ticket: load what the
// dialog needs, ask the user, send the change, then refresh the page or tell the user. What is
// typed lives in a shared form struct that the dialog's body, check and submit lambdas hold
// together. The sources window is built in advance as a list of widgets, and its waive buttons
// lead back into the page, which closes that window and calculates the period again.
const QString kNewPeriod = u"newPeriod"_s;
const QString kSources = u"sources"_s;
const QString kAdjust = u"adjust"_s;
const QString kWaive = u"waive"_s;
// Serves twice: as the setting value that _proposal compares with, and as the fallback when no
// period kind is known.
const QString kHalfMonth = u"HALF_MONTH"_s;
// These two values are at once the segments of the kind choice, the form's state and the kind sent
// with the adjustment, so they have to stay the same in all three places.
const QString kDeduction = u"DEDUCTION"_s;
const QString kAddition = u"ADDITION"_s;

// Decides which components get waive buttons. _waive turns the same two kinds into EARLY and LATE
// and takes whatever is not FINE_EARLY as LATE, so a further fine kind added here needs its own
// case there.
bool isFine(const QString& kind) {
    return kind == u"FINE_LATE"_s || kind == u"FINE_EARLY"_s;
}

// Without a key the label gets no object name, as for the table cells, which repeat per row.
QLabel* textLine(const QString& text, const QString& key = {}, int weight = 400) {
    QLabel* label = moneyLine(text, 14, weight, TabroTheme::of().neutrals.text);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// A value with no decimal text gives an empty cell, so a missing quantity is not shown as zero.
QString quantityOf(const QJsonValue& value) {
    const QString text = jsonDecimalText(value);
    return text.isNull() ? QString() : decimalText(text);
}

// What the new-period dialog holds while it is open.
struct NewPeriodForm {
    // Both dates start from the proposal and are afterwards replaced as a pair by the range
    // picker. The check needs from to be no later than to, so a period of one day passes.
    QDate from;
    QDate to;
    QString name;
    // Set by submit once the server has answered; read after the dialog has closed to find the
    // period to show.
    std::optional<QJsonObject> created{};
};

// What the adjustment dialog holds while it is open.
struct AdjustmentForm {
    // Changed by the segmented choice or by picking a catalogue type, whichever came last.
    QString kind = kAddition;
    // Empty means a free adjustment. While it holds an id the kind choice is disabled, since the
    // type has fixed the kind.
    std::optional<QString> typeId{};
    // Kept as typed. It becomes money only through adjustmentAmount, in the check and again in
    // submit, so both read it by the same rule.
    QString amount{};
    QString reason{};
};

// The picker over the dialog; a picked range goes to picked, which looks for its dialog itself.
QCoro::Task<void> pickPeriodRange(QWidget* context, TabroDateRangeParams params,
                                  std::function<void(const QDate&, const QDate&)> picked) {
    const TabroOwnerWatch<QWidget> page(context);
    auto pickCall = showTabroDateRangePicker(context, params, periodPickerFramed(context));
    const std::optional<QPair<QDate, QDate>> range = co_await page.step(pickCall);
    // Closing the picker without a range never calls picked, so the form keeps its dates and the
    // row its title.
    if (range)
        picked(range->first, range->second);
}

// A catalogue amount as the field takes it: 1500.00 gives 1500, 1500.50 stays as it came.
QString catalogueAmount(const QString& amount) {
    // Cuts three characters, the point with both zeros, and only for that exact ending: 1500.0
    // would pass through unchanged.
    return amount.endsWith(u".00"_s) ? amount.chopped(3) : amount;
}

// A typed adjustment amount: its kind carries the sign, so only more than zero is one.
std::optional<Money> adjustmentAmount(const QString& typed) {
    // Text that is no amount stops here, before Money::parse sees it.
    const std::optional<QString> amount = amountOrNull(typed);
    if (!amount)
        return std::nullopt;
    const Money money = Money::parse(*amount);
    // Zero ends in the same empty result as unreadable text, which keeps the adjustment dialog's
    // check false.
    if (!money.isPositive())
        return std::nullopt;
    return money;
}

// The kind choice of the adjustment dialog, locked while a catalogue type decides the kind.
FitSegmentedButton* adjustmentKindChoice(const FinanceTexts& t, const std::shared_ptr<AdjustmentForm>& form,
                                         const FormEdit& edit) {
    // Reads form->kind and form->typeId once, while it is built. A later change of either from
    // elsewhere does not reach it, which is why the catalogue's callback builds a new one.
    auto* choice = new FitSegmentedButton(
        {.segments = {{.value = kAddition, .label = t.accrue(), .key = u"adjustmentKind-ADDITION"_s},
                      {.value = kDeduction, .label = t.withhold(), .key = u"adjustmentKind-DEDUCTION"_s}},
         .selected = form->kind,
         .onChanged = [form, edit](const QVariant& value) { edit([&] { form->kind = value.toString(); }); }});
    choice->setObjectName(u"adjustmentKind"_s);
    choice->setEnabled(!form->typeId);
    return choice;
}
} // namespace

// ---- New period ---------------------------------------------------------------------------------

PayrollPeriodProposal PayrollScreen::_proposal(const QDate& today, const QString& kind,
                                               const FinanceTexts& t) {
    // The end of the month comes from daysInMonth, so leap years need no case of their own: in
    // February 2028 last is the 29th.
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), today.daysInMonth());
    // Any kind other than HALF_MONTH proposes the whole month, including one this code does not
    // know. An empty kind has to be replaced by the caller first, as _newPeriod does.
    if (kind != kHalfMonth)
        return {.from = first, .to = last, .name = t.monthPeriodName(ym(today))};
    // The 15th still belongs to the first half. On 15 April 2026 the proposal is 1 to 15 April; on
    // 16 April it is 16 to 30 April.
    const bool firstHalf = today.day() <= 15;
    const QDate from = firstHalf ? first : QDate(today.year(), today.month(), 16);
    const QDate to = firstHalf ? QDate(today.year(), today.month(), 15) : last;
    return {.from = from, .to = to, .name = t.halfMonthPeriodName(from, to)};
}

// Loads the pay settings, opens the dialog on the proposed dates and, after a period is created,
// loads the page again and switches to the new period.
QCoro::Task<void> PayrollScreen::_newPeriod() {
    return calls().runAwaited(kNewPeriod, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // One reading of the clock serves both the proposal and the picker's last day, so the two
        // cannot fall on different sides of midnight.
        const QDateTime now = financeNow();
        // The lambdas copy this pointer, so submit needs the controller but not the page.
        BusinessController* c = &controller();
        // A failure is shown and the dialog opens all the same, with half months.
        auto settingsCall = guard(this, [c] { return PayRulesApi(*c).payrollSettings(); });
        const std::optional<QJsonObject> settings = co_await ticket.step(settingsCall);
        // A reply without periodKind, or with one that is not a string, reads as empty and takes
        // the same fallback as a failed load.
        QString kind = settings ? settings->value(u"periodKind"_s).toString() : QString();
        if (kind.isEmpty())
            kind = kHalfMonth;
        const FinanceTexts* t = &Strings::of(this).finance();
        const PayrollPeriodProposal proposal = _proposal(now.date(), kind, *t);
        // Shared because the dialog's lambdas and this coroutine all use it: submit stores the
        // created period in it, and the coroutine reads that after the dialog is gone.
        auto form = std::make_shared<NewPeriodForm>(
            NewPeriodForm{.from = proposal.from, .to = proposal.to, .name = proposal.name});
        auto errors = std::make_shared<FormErrors>();
        // The last day moves with today: on 10 March 2026 the picker ends at 11 May 2026, 62 days
        // later.
        const TabroDateRangeParams picker{
            .title = t->newPayrollPeriod(), .first = QDate(2026, 1, 1), .last = now.date().addDays(62)};
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"createPeriod"_s,
                .body = [t, form, errors, picker](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    // The field is given the address of form->name, so the form has to live as
                    // long as the field does. The body's own copy of the shared pointer sees to
                    // that while the dialog holds it.
                    QLineEdit* name = moneyField(u"periodName"_s, form->name, &form->name, &edit);
                    auto* range =
                        new TabroButton({.label = t->datesFromToTitle(ymd(form->from), ymd(form->to)),
                                         .glyph = TabroIcon::named(u"date_range"),
                                         .kind = TabroButtonKind::row,
                                         .key = u"periodRange"_s});
                    // The picker answers later, when the row may already be deleted; the weak
                    // pointer lets picked notice that.
                    const QPointer<TabroButton> row(range);
                    // The action is set after construction because it refers to the button itself,
                    // which does not exist while its parameters are written.
                    range->setAction([dialog = QPointer<QWidget>(dialog), row, t, form, edit, picker] {
                        if (!dialog)
                            return;
                        // A copy for each opening, so the initial range can follow the form: a
                        // second opening starts from the dates picked last, not from the proposal.
                        TabroDateRangeParams ask = picker;
                        ask.initial = std::pair(form->from, form->to);
                        const auto picked = [row, t, form, edit](const QDate& from, const QDate& to) {
                            if (!row)
                                return;
                            // Both dates change in a single edit. With two edits the form could be
                            // checked halfway: going from 16–30 to 1–15 with the end set first
                            // would give 16–15, which fails the check.
                            edit([&] {
                                form->from = from;
                                form->to = to;
                            });
                            // The row's title was worded from the dates it was built with, so it
                            // has to be set again by hand.
                            row->setLabel(t->datesFromToTitle(ymd(from), ymd(to)));
                        };
                        // A button's action is a plain callback and cannot await, so the picker's
                        // coroutine is spawned on its own.
                        spawn(pickPeriodRange(dialog, ask, picked), u"payroll"_s);
                    });
                    // The error lines are bound by the same names as the request's fields: name,
                    // startDate and endDate. Renaming one side alone would leave an error without
                    // its line.
                    return {captioned([](const Strings& s) { return s.finance().name(); }, name), new FormFieldError(errors, u"name"_s), range,
                            new FormFieldError(errors, u"startDate"_s),
                            new FormFieldError(errors, u"endDate"_s)};
                },
                .valid = [form] { return form->name.trimmed().size() >= 2 && form->from <= form->to; },
                .errors = errors,
                .submit = [c, form]() -> QCoro::Task<void> {
                    // Trimmed just as the check trims it, so the name that was measured at two
                    // characters or more is the one sent.
                    auto createCall = FinanceApi(*c).createPayrollPeriod(
                        {.name = form->name.trimmed(), .startDate = form->from, .endDate = form->to});
                    form->created = co_await std::move(createCall);
                },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts* t = &s.finance();
                        return FormDialogTexts{.title = t->newPayrollPeriod(), .actionLabel = t->create()};
                    }});
        const bool created = co_await ticket.step(dialogCall);
        // A dialog closed without creating ends here, and so does one with no stored reply, which
        // the next step would dereference.
        if (!created || !form->created)
            co_return;
        // An empty id does not stop the reload below, since the period was created; it only leaves
        // the page without a switch to it.
        const QString id = str(form->created->value(u"id"_s).toVariant());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
        if (id.isEmpty())
            co_return;
        auto showCall = _show(id);
        co_await ticket.step(showCall);
    });
}

// ---- Sources of a component ---------------------------------------------------------------------

QString PayrollScreen::_sourceLabel(const QJsonObject& component, const QJsonObject& source,
                                    const FinanceTexts& t) {
    // The source's own label wins whenever it is a string, even an empty one. Otherwise the type's
    // wording is used, and a type without wording gives an empty label, not its raw code.
    const QJsonValue own = source.value(u"label"_s);
    QString label = own.isString()
                        ? own.toString()
                        : t.sourceTypes().value(source.value(u"sourceType"_s).toString()).value_or(QString());
    // Only a delivery component has orders behind its sources; for the other kinds the label is
    // finished here.
    if (component.value(u"kind"_s).toString() != u"DELIVERY"_s)
        return label;
    const QHash<QString, QJsonObject> orders = _orders(component);
    // The source's id is the key into the component's orders. A source with no matching order
    // keeps its plain label.
    const auto order = orders.constFind(str(source.value(u"sourceId"_s).toVariant()));
    if (order == orders.cend())
        return label;
    const QJsonValue zone = order->value(u"zone"_s).toObject().value(u"name"_s);
    // A missing zone reads as an empty object, so its name is no string and nothing is added. An
    // undelivered order with a zone gets both: label, zone name, mark.
    if (zone.isString())
        label += u", "_s + zone.toString();
    if (order->value(u"status"_s).toString() == u"NOT_DELIVERED"_s)
        label += u", "_s + t.notDeliveredMark();
    return label;
}

QString PayrollScreen::_bonusText(const QJsonObject& evaluation, const FinanceTexts& t,
                                  const TabroStrings& kit) {
    // The verdict on the whole bonus comes first, then one part per condition, joined by middle
    // dots.
    QStringList parts{t.conditionsMet(evaluation.value(u"met"_s).toBool())};
    for (const QJsonValue& value : evaluation.value(u"conditions"_s).toObject().value(u"items"_s).toArray()) {
        const QJsonObject item = value.toObject();
        const QString metric = item.value(u"metric"_s).toString();
        const QString actual = jsonDecimalText(item.value(u"actual"_s));
        // Stays empty when the condition has no actual value, so the wording can tell that from a
        // real zero. Average delivery minutes are worded as a duration, other metrics as a plain
        // decimal.
        std::optional<QString> shown;
        if (!actual.isNull())
            shown = metric == u"EMPLOYEE_AVG_DELIVERY_MINUTES"_s ? kit.durationDecimal(actual)
                                                                 : decimalText(actual);
        parts << t.bonusCondition(t.bonusMetrics().value(metric).value_or(QString()), shown,
                                  item.value(u"met"_s).toBool());
    }
    return parts.join(u" · "_s);
}

// Builds the window's content from top to bottom: the sum, the sources table, then the buttons and
// lines that the component's kind and details call for. It also fills window, by which a waiver
// later finds what to close.
QList<QWidget*> PayrollScreen::_sourceParts(const QJsonObject& component,
                                            const std::shared_ptr<QPointer<QWidget>>& window) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString kind = component.value(u"kind"_s).toString();
    const QJsonObject details = component.value(u"details"_s).toObject();
    QList<QWidget*> parts;
    // This label doubles as the handle to the window: _waive looks up the route it stands in and
    // dismisses that. It is a fitting choice because it is made for each component, whatever its
    // kind.
    QLabel* sum =
        textLine(_componentNote(component, t) + u" = "_s + exactAmount(component.value(u"amount"_s), t),
                 u"sourcesSum"_s, 600);
    *window = sum;
    parts << sum;
    // The evaluation is worded only for a bonus and only when it is an object; a bonus without one
    // shows just its sum and sources.
    const QJsonValue evaluation = details.value(u"evaluation"_s);
    if (kind == u"BONUS"_s && evaluation.isObject())
        parts << textLine(_bonusText(evaluation.toObject(), t, Strings::of(this).common()), u"bonusText"_s);

    const QJsonArray sources = component.value(u"sources"_s).toArray();
    QList<QList<QWidget*>> rows;
    for (const QJsonValue& value : sources) {
        const QJsonObject source = value.toObject();
        rows.append({textLine(dmy(source.value(u"businessDate"_s).toVariant())),
                     textLine(_sourceLabel(component, source, t)),
                     textLine(quantityOf(source.value(u"quantity"_s))),
                     textLine(exactAmount(source.value(u"amount"_s), t))});
    }
    parts << plainTable({.headings = {t.day(), t.source(), t.quantity(), t.amount()},
                         .rows = rows,
                         .empty = t.noSources(),
                         .key = u"sourcesTable"_s});

    // The window outlives the page when the page closes first: its buttons look for the page.
    const QPointer<PayrollScreen> page(this);
    // Three conditions meet here: the component is a fine, the user may waive fines and _open()
    // holds for the page. They are checked once, as the window is built.
    if (isFine(kind) && PayRulesApi(controller()).canWaiveFines() && _open()) {
        for (const QJsonValue& value : sources) {
            const QJsonObject source = value.toObject();
            // The action copies the component and the source, since both locals are gone by the
            // time the button is pressed. The holder of the window is shared and read at the
            // press.
            parts << new TabroButton(
                {.label = t.waiveFineOn(dmy(source.value(u"businessDate"_s).toVariant())),
                 .action =
                     [page, component, source, window] {
                         if (page)
                             spawn(page->_waive(component, source, *window), u"payroll"_s);
                     },
                 .glyph = TabroIcon::named(u"remove_circle_outline"),
                 .kind = TabroButtonKind::row,
                 .key = u"waive-"_s + str(source.value(u"sourceId"_s).toVariant())});
        }
    }
    for (const QJsonValue& value : details.value(u"waived"_s).toArray()) {
        const QJsonObject waived = value.toObject();
        // The key takes the number of parts so far, not the waiver's own index. With only the sum
        // and the table before it the first is waived-2; one waive button in between makes it
        // waived-3. As the list grows with each line, the keys do not repeat.
        parts << textLine(t.waived(dmy(waived.value(u"date"_s).toVariant()),
                                   wholeAmount(waived.value(u"amount"_s), t),
                                   waived.value(u"reason"_s).toString()),
                          u"waived-"_s + QString::number(parts.size()));
    }
    // Tests for the array itself, not its length: an empty shifts list still counts and holds back
    // the early arrivals below.
    const bool hasShifts = details.value(u"shifts"_s).isArray();
    const QJsonArray shifts = details.value(u"shifts"_s).toArray();
    // The same shifts array is read by two branches with different fields: here each entry goes
    // whole to ShiftPayView, while the overtime branch takes its minutes and planned end.
    if (kind == u"BASE_HOUR"_s || kind == u"BASE_SHIFT"_s) {
        for (const QJsonValue& value : shifts) {
            const QJsonObject shift = value.toObject();
            auto* block = new QWidget;
            block->setObjectName(u"shiftPay-"_s + str(shift.value(u"shiftId"_s).toVariant()));
            auto* column = new QVBoxLayout(block);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            column->addWidget(textLine(dmy(shift.value(u"date"_s).toVariant()), {}, 600));
            column->addWidget(new ShiftPayView(shift));
            parts << block;
        }
    }
    // Early arrivals get lines of their own only when the details carry no shifts array.
    if (!hasShifts) {
        for (const QJsonValue& value : details.value(u"earlyArrivals"_s).toArray()) {
            const QJsonObject early = value.toObject();
            parts << textLine(t.earlyArrival(dmy(early.value(u"date"_s).toVariant()),
                                             early.value(u"minutes"_s).toVariant(),
                                             early.value(u"planStart"_s).toString()),
                              u"early-"_s + str(early.value(u"shiftId"_s).toVariant()));
        }
    }
    // Not tied to a kind: any component whose details list returned deductions shows them.
    for (const QJsonValue& value : details.value(u"returns"_s).toArray()) {
        const QJsonObject returned = value.toObject();
        parts << textLine(t.deductionReturned(returned.value(u"withheldIn"_s).toString(),
                                              dmy(returned.value(u"cancelledOn"_s).toVariant()),
                                              returned.value(u"reason"_s).toString()),
                          u"return-"_s + str(returned.value(u"deductionId"_s).toVariant()));
    }
    // The till shifts open in their own window, so the buttons appear only for a user with
    // till.accept.
    if (kind == u"TILL_SHORTAGE"_s && FinanceApi(controller()).has(u"till.accept"_s)) {
        for (const QJsonValue& value : details.value(u"sessions"_s).toArray()) {
            const QJsonObject session = value.toObject();
            const QString id = str(session.value(u"tillSessionId"_s).toVariant());
            // Without an id there is no till shift to open, so the entry gets no button.
            if (id.isEmpty())
                continue;
            parts << new TabroButton(
                {.label = t.tillShiftOf(dmy(session.value(u"date"_s).toVariant()),
                                        wholeAmount(session.value(u"amount"_s), t)),
                 .action =
                     [page, id] {
                         if (page)
                             spawn(openWindow(page, tillSessionWindow(page->controller(), id)), u"payroll"_s);
                     },
                 .glyph = TabroIcon::named(u"point_of_sale"),
                 .kind = TabroButtonKind::row,
                 .key = u"tillSession-"_s + id});
        }
    }
    if (kind == u"OVERTIME"_s) {
        for (const QJsonValue& value : shifts) {
            const QJsonObject shift = value.toObject();
            parts << textLine(t.overtimeOf(dmy(shift.value(u"date"_s).toVariant()),
                                           shift.value(u"minutes"_s).toVariant(),
                                           shift.value(u"planEnd"_s).toString()),
                              u"overtime-"_s + str(shift.value(u"shiftId"_s).toVariant()));
        }
    }
    return parts;
}

void PayrollScreen::_sources(const QJsonObject& line, const QJsonObject& component) {
    const FinanceTexts& t = Strings::of(this).finance();
    // Filled by _sourceParts and afterwards kept alive only by the waive buttons' actions. A
    // component without such buttons lets it go when this method returns.
    auto window = std::make_shared<QPointer<QWidget>>();
    QList<QWidget*> parts = _sourceParts(component, window);
    const QString title =
        line.value(u"employeeName"_s).toString() + u": "_s + _componentTitle(component, t).toLower();
    // The parts and the title are captured by copy because this method returns while the window is
    // still open.
    calls().run(kSources, [this, parts, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = listDialog(this, parts, u"payrollSources"_s, title);
        co_await ticket.step(windowCall);
    });
}

// ---- Adjustments and waivers --------------------------------------------------------------------

QCoro::Task<void> PayrollScreen::_adjust(QJsonObject line) {
    // The line is held by value: the dialog may stay open long after the caller's object is gone.
    return calls().runAwaited(kAdjust, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A catalogue that failed to load is shown once and leaves a free adjustment.
        auto typesCall = guard(this, [c] { return PayRulesApi(*c).adjustmentTypes(); });
        const std::optional<QList<QJsonObject>> types = co_await ticket.step(typesCall);
        // Only active types are offered, and one without the active flag counts as inactive. A
        // failed load leaves the list empty, and the dialog then has no catalogue drop-down.
        QList<QJsonObject> active;
        for (const QJsonObject& type : types.value_or(QList<QJsonObject>()))
            if (type.value(u"active"_s).toBool())
                active << type;
        // Read before the dialog opens and then fixed in submit, so the adjustment goes to the
        // period shown at that moment even if the page moves to another one.
        const std::optional<QString> periodId = _id();
        if (!periodId)
            co_return;
        const FinanceTexts* t = &Strings::of(this).finance();
        auto form = std::make_shared<AdjustmentForm>();
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveAdjustment"_s,
                .body = [t, form, errors, active](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    // The box keeps the choice's place in the dialog, so a new choice can take
                    // over from the old one without touching the fields around it.
                    auto* kindBox = new QWidget;
                    auto* kindRow = new QVBoxLayout(kindBox);
                    kindRow->setContentsMargins(0, 0, 0, 0);
                    kindRow->addWidget(adjustmentKindChoice(*t, form, edit));
                    QLineEdit* amount = moneyField(u"adjustmentAmount"_s, QString(), &form->amount, &edit);
                    // Only a hint for on-screen keyboards; what counts as an amount is decided by
                    // adjustmentAmount.
                    amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    if (!active.isEmpty()) {
                        // The first option has an empty id and stands for no catalogue type; it is
                        // also the value the drop-down starts with.
                        std::vector<std::pair<QVariant, QString>> options{{QString(), t->withoutCatalogue()}};
                        for (const QJsonObject& type : active)
                            options.push_back(
                                {str(type.value(u"id"_s).toVariant()),
                                 t->catalogueItem(type.value(u"kind"_s).toString() == u"PENALTY"_s,
                                                  type.value(u"name"_s).toString(),
                                                  wholeAmount(type.value(u"defaultAmount"_s), *t))});
                        const QPointer<QWidget> box(kindBox);
                        const QPointer<QLineEdit> field(amount);
                        TabroSelect* select = followingSelect(
                            {.value = QVariant(QString()),
                             .options = options,
                             .onChanged =
                                 [t, form, edit, active, box, field](const QVariant& value) {
                                     // An owned copy of the picked id, used through the whole edit
                                     // below.
                                     const QString id = value.toString();
                                     edit([&] {
                                         form->typeId.reset();
                                         for (const QJsonObject& type : active) {
                                             // The empty choice matches nothing, not even a type
                                             // that came without an id. The type was reset just
                                             // before, so the adjustment becomes free again and
                                             // keeps the kind and amount it had.
                                             if (id.isEmpty() || str(type.value(u"id"_s).toVariant()) != id)
                                                 continue;
                                             form->typeId = id;
                                             // PENALTY becomes a deduction and any other catalogue
                                             // kind an addition. Picking a penalty with a default
                                             // of 1500.00 leaves the form at DEDUCTION and 1500,
                                             // with the kind choice locked.
                                             form->kind = type.value(u"kind"_s).toString() == u"PENALTY"_s
                                                              ? kDeduction
                                                              : kAddition;
                                             // A type without an amount leaves the typed one.
                                             const std::optional<QString> amount =
                                                 jsonText(type, u"defaultAmount"_s);
                                             if (amount && field) {
                                                 // The form and the field change together, so the
                                                 // amount that is checked and sent is the one on
                                                 // screen.
                                                 form->amount = catalogueAmount(*amount);
                                                 field->setText(form->amount);
                                             }
                                         }
                                     });
                                     if (!box)
                                         return;
                                     // The choice is made again: it shows the kind and whether it is free.
                                     if (QLayoutItem* old = box->layout()->itemAt(0)) {
                                         // The choice is looked up at position 0 on each pick, so
                                         // the old one has to leave the layout before the next
                                         // pick or the wrong widget would be replaced.
                                         QWidget* shown = old->widget();
                                         dropLater(shown);
                                     }
                                     // Built after the edit, because it takes the kind and the
                                     // lock from the form as they are now.
                                     box->layout()->addWidget(adjustmentKindChoice(*t, form, edit));
                                 },
                             .label = t->fromCatalogue()},
                            u"adjustmentType"_s);
                        out << captioned([](const Strings& s) { return s.finance().fromCatalogue(); }, select);
                    }
                    out << kindBox << captioned([](const Strings& s) { return s.finance().amountTenge(); }, amount)
                        << new FormFieldError(errors, u"amount"_s)
                        << captioned([](const Strings& s) { return s.finance().payrollReason(); },
                                     moneyField(u"adjustmentReason"_s, QString(), &form->reason, &edit))
                        << new FormFieldError(errors, u"reason"_s);
                    return out;
                },
                .valid =
                    [form] { return adjustmentAmount(form->amount) && form->reason.trimmed().size() >= 3; },
                .errors = errors,
                // The dialog's own key: a retry after no answer cannot add a second adjustment.
                .submit = [c, form, line, id = *periodId, key = uuidV7()]() -> QCoro::Task<void> {
                    // A line without a restaurantId sends no restaurant at all, which differs from
                    // sending an empty one.
                    const std::optional<QString> restaurant =
                        line.contains(u"restaurantId"_s)
                            ? std::optional(str(line.value(u"restaurantId"_s).toVariant()))
                            : std::nullopt;
                    // The check already asks for an amount above zero, so the default Money is
                    // there only to unwrap the optional. The reason is trimmed as in the check,
                    // where it needs three characters.
                    auto saveCall = FinanceApi(*c).payrollAdjustment(
                        id, {.employeeId = str(line.value(u"employeeId"_s).toVariant()),
                             .kind = form->kind,
                             .amount = adjustmentAmount(form->amount).value_or(Money()),
                             .reason = form->reason.trimmed(),
                             .typeId = form->typeId,
                             .restaurantId = restaurant},
                        key);
                    co_await std::move(saveCall);
                },
                .texts =
                    [line](const Strings& s) {
                        const FinanceTexts* t = &s.finance();
                        return FormDialogTexts{.title =
                                                   t->adjustmentOf(line.value(u"employeeName"_s).toString()),
                                               .actionLabel = t->save()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The line changes only under the breakdown: the user is told the adjustment went in.
        showInfo(this, Strings::of(this).finance().saved());
        // Comes after the message, so the user hears of the saved adjustment without waiting for
        // the page to load.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// Asks for a reason, waives the fine, closes the sources window and then recalculates the period
// if the user may. The arguments are copies because the button and the window they came from can
// disappear during the waits.
QCoro::Task<void> PayrollScreen::_waive(QJsonObject component, QJsonObject source, QPointer<QWidget> window) {
    return calls().runAwaited(
        kWaive, [this, component, source, window](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const FinanceTexts& asked = Strings::of(this).finance();
            auto askCall = askReason(this, {.title = asked.waiveFine(), .hint = asked.whyWaived()});
            const std::optional<QString> reason = co_await ticket.step(askCall);
            // Leaving the question without an answer sends nothing, and the sources window stays
            // as it is.
            if (!reason)
                co_return;
            BusinessController* c = &controller();
            // For a fine the source's id is the id of the shift, which together with the kind
            // names the fine to waive.
            const QString shiftId = str(source.value(u"sourceId"_s).toVariant());
            const QString kind =
                component.value(u"kind"_s).toString() == u"FINE_EARLY"_s ? u"EARLY"_s : u"LATE"_s;
            auto waiveCall = guard(this, [c, shiftId, kind, reason = *reason] {
                return PayRulesApi(*c).waiveFine(shiftId, kind, reason);
            });
            const std::optional<QJsonObject> waived = co_await ticket.step(waiveCall);
            // After a failed waiver the sources window stays open, so the user can try again from
            // it.
            if (!waived)
                co_return;
            // Closed only after the waiver has succeeded, since its table and buttons were built
            // before it. The pointer is empty if the user closed the window in the meantime.
            if (window)
                if (TabroRoute* route = TabroRoute::of(window))
                    route->dismiss();
            // Fetched again and not taken from asked: the language may have changed while the
            // question and the call were pending.
            const FinanceTexts& texts = Strings::of(this).finance();
            const std::optional<QString> periodId = _id();
            // The line changes only when the period is calculated again.
            if (!FinanceApi(*c).has(u"payroll.manage"_s) || !periodId) {
                showInfo(this, texts.fineWaived());
                co_return;
            }
            // The period id is copied into the call, so the recalculation stays with that period
            // whatever the page shows later.
            _act([c, id = *periodId] { return FinanceApi(*c).calculatePayroll(id); },
                 texts.fineWaivedRecalculated());
        });
}
