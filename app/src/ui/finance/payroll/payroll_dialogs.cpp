/*
 * Opens four windows over a page: a form for a new payroll period, the list of control findings,
 * the sources behind one component, and a form for an adjustment. Each form keeps its values in a
 * shared struct that the fields fill, valid tests and submit sends through FinanceApi. The two
 * lists build all their parts first and pass them to listDialog; their language bindings belong to
 * the first part, so that part has to exist before any other line is bound. Each open() is a plain
 * function that returns the dialog's task, so the closures carry shared pointers or copies instead
 * of relying on the object that opened them.
 */
#include "ui/finance/payroll/payroll_dialogs.h"

#include "async/owner_watch.h"
#include "state/common/rights_table.h"
#include "ui/finance/payroll/payroll_breakdown.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "state/staff/pay_rules_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/plain_table.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/amount_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/staff/shift_pay_view.h"
#include "ui/stock/form_choices.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The one kind that proposal() splits in two; any other kind gets the whole month.
const QString kHalfMonth = u"HALF_MONTH"_s;
const QString kDeduction = u"DEDUCTION"_s;
const QString kAddition = u"ADDITION"_s;

// The two kinds whose sources can get a waive button in the sources window.
bool isFine(const QString& kind) {
    return kind == u"FINE_LATE"_s || kind == u"FINE_EARLY"_s;
}

// An empty key leaves the label without an object name.
QLabel* textLine(const QString& text, const QString& key = {}, int weight = 400) {
    QLabel* label = moneyLine(text, 14, weight, TabroTheme::of().neutrals.text);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// A line worded from the texts, and again on a change of language.
QLabel* wordedLine(BoundTexts& texts, TextOf text, const QString& key = {}, int weight = 400) {
    // The label is made empty because its words come from the binding alone.
    return texts.text(textLine(QString(), key, weight), std::move(text));
}

// A plain table whose headings and empty line are worded from the texts, again on a change of
// language; its cells are the caller's.
using TableWords = std::function<QStringList(const FinanceTexts&)>;
// The parameters are taken by value because the headings and the empty line are filled in here;
// callers give only the rows and a key. A cell that needs words of its own has to be bound by the
// caller.
QWidget* wordedTable(BoundTexts& texts, PlainTableParams params, const TableWords& headings,
                     std::function<std::optional<QString>(const FinanceTexts&)> empty = {}) {
    const FinanceTexts& t = Strings::of().finance();
    params.headings = headings(t);
    // An unset function means a table without an empty line, both now and when the words are set
    // again.
    if (empty)
        params.empty = empty(t);
    QWidget* table = plainTable(std::move(params));
    // Through the window's set: the table's own set runs again whenever its words are set.
    if (auto* plain = qobject_cast<PlainTable*>(table))
        texts.bind(plain, [plain, headings, empty](const Strings& s) {
            const FinanceTexts& f = s.finance();
            plain->setWords(headings(f), empty ? empty(f) : std::nullopt);
        });
    return table;
}

using Amount = std::optional<QString>;

// None gives an empty cell, not a zero.
QString quantityOf(const Amount& text) {
    return text ? decimalText(*text) : QString();
}

QString dayOf(const Amount& date) {
    return date ? dmy(QVariant(*date)) : QString();
}

// A code's label; the empty text for a code outside the map.
QString labelOf(const TextMap& labels, const QString& code) {
    return labels.value(code).value_or(QString());
}

// Used for waived fines, till shifts and catalogue defaults; a component's sum and the amounts of
// its sources go through exact() instead.
QString whole(const Amount& value, const FinanceTexts& t) {
    return wholeAmountOf(value, t);
}

QString exact(const Amount& value, const FinanceTexts& t) {
    return exactAmountOf(value, t);
}

// What the adjustment dialog holds while it is open.
struct AdjustmentForm {
    // The kind starts as an addition. While typeId is set, the catalogue type has decided the kind
    // and the choice for it is disabled.
    QString kind = kAddition;
    std::optional<QString> typeId{};
    QString amount{};
    QString reason{};
};

// The picker over the dialog; a picked range goes to picked, which looks for its dialog itself.
QCoro::Task<void> pickPeriodRange(QWidget* context, TabroDateRangeParams params,
                                  std::function<void(const QDate&, const QDate&)> picked) {
    const TabroOwnerWatch<QWidget> page(context);
    auto pickCall = showTabroDateRangePicker(context, params, periodPickerFramed(context));
    const std::optional<QPair<QDate, QDate>> range = co_await page.step(pickCall);
    // A picker closed without a range calls nothing, so the form keeps the dates it had.
    if (range)
        picked(range->first, range->second);
}

// A catalogue amount as the field takes it: 1500.00 gives 1500, 1500.50 stays as it came.
QString catalogueAmount(const QString& amount) {
    // Only an ending of exactly ".00" is cut, so no part of a tenge is ever lost.
    return amount.endsWith(u".00"_s) ? amount.chopped(3) : amount;
}

// A typed adjustment amount: its kind carries the sign, so only more than zero is one.
std::optional<Money> adjustmentAmount(const QString& typed) {
    // Text that is no amount, zero and negative amounts all give none; "1500.50" passes and "0"
    // does not. Both valid and submit read the field through here, so what enables saving is also
    // what is sent.
    const std::optional<QString> amount = amountOrNull(typed);
    if (!amount)
        return std::nullopt;
    const Money money = Money::parse(*amount);
    if (!money.isPositive())
        return std::nullopt;
    return money;
}

// The kind choice of the adjustment dialog, locked while a catalogue type decides the kind.
FitSegmentedButton* adjustmentKindChoice(const FinanceTexts& t, const std::shared_ptr<AdjustmentForm>& form,
                                         const FormEdit& edit) {
    // Shows the kind the form holds at this moment. It does not follow later changes of the form,
    // which is why the catalogue handler makes a new one.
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

// What the new-period dialog holds while it is open.
struct PayrollNewPeriodDialog::Form {
    QDate from;
    QDate to;
    QString name;
    // Filled only after the server has answered; it is how the result gets from submit to
    // created().
    std::optional<PayrollPeriod> created{};
};

// ---- New period ---------------------------------------------------------------------------------

PayrollPeriodProposal PayrollNewPeriodDialog::proposal(const QDate& today, const QString& kind,
                                                       const FinanceTexts& t) {
    // The dates are inclusive. For 20 February 2025 a month gives 1 to 28 February, and HALF_MONTH
    // gives 16 to 28 February.
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), today.daysInMonth());
    if (kind != kHalfMonth)
        return {.from = first, .to = last, .name = t.monthPeriodName(ym(today))};
    // The 15th still belongs to the first half, so the halves meet without a gap or an overlap.
    const bool firstHalf = today.day() <= 15;
    const QDate from = firstHalf ? first : QDate(today.year(), today.month(), 16);
    const QDate to = firstHalf ? QDate(today.year(), today.month(), 15) : last;
    return {.from = from, .to = to, .name = t.halfMonthPeriodName(from, to)};
}

// The form lives behind a shared pointer: the dialog's closures and this object see the same one,
// so created() can read what submit stored.
PayrollNewPeriodDialog::PayrollNewPeriodDialog(BusinessController& controller,
                                               const PayrollPeriodProposal& proposal, const QDate& today)
    : _controller(&controller),
      _form(std::make_shared<Form>(Form{.from = proposal.from, .to = proposal.to, .name = proposal.name})),
      _today(today) {}

// None until a submit has succeeded, so also after a cancelled dialog. The answer is meant to be
// read once the task from open() has ended.
std::optional<PayrollPeriod> PayrollNewPeriodDialog::created() const {
    return _form->created;
}

QCoro::Task<bool> PayrollNewPeriodDialog::open(QWidget* context) const {
    BusinessController* c = _controller;
    const std::shared_ptr<Form> form = _form;
    const FinanceTexts* t = &Strings::of(context).finance();
    auto errors = std::make_shared<FormErrors>();
    // The days the picker offers: from 1 January 2026 to 62 days after today, so on 10 March 2026
    // the last one is 11 May 2026.
    const TabroDateRangeParams picker{
        .title = t->newPayrollPeriod(), .first = QDate(2026, 1, 1), .last = _today.addDays(62)};
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"createPeriod"_s,
            .body = [t, form, errors, picker](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                // The field gets a pointer into the form; the shared pointer in the closure is
                // what keeps that target alive.
                QLineEdit* name = moneyField(u"periodName"_s, form->name, &form->name, &edit);
                auto* range = new TabroButton({.label = t->datesFromToTitle(ymd(form->from), ymd(form->to)),
                                               .glyph = TabroIcon::named(u"date_range"),
                                               .kind = TabroButtonKind::row,
                                               .key = u"periodRange"_s});
                // The action is set after the button is made because it needs a pointer to that
                // same button, to change its label once a range is picked.
                const QPointer<TabroButton> row(range);
                range->setAction(
                    [dialog = QPointer<QWidget>(dialog), row, t, form, edit, picker] {
                        // The guarded pointer is null once the dialog is destroyed, and then there
                        // is nothing to open the picker over.
                        if (!dialog)
                            return;
                        TabroDateRangeParams ask = picker;
                        // Set on a copy at each press, so a second opening starts from the range
                        // picked last and not from the proposed one.
                        ask.initial = std::pair(form->from, form->to);
                        const auto picked = [row, t, form, edit](const QDate& from, const QDate& to) {
                            // The picker runs as a task of its own and may end after the dialog's
                            // widgets are gone; then neither the form nor the label is touched.
                            if (!row)
                                return;
                            // Both dates change within one edit, so that the form is not judged
                            // with a new start and an old end.
                            edit([&] {
                                form->from = from;
                                form->to = to;
                            });
                            // The label is not tied to the form and has to be set by hand after
                            // each pick.
                            row->setLabel(t->datesFromToTitle(ymd(from), ymd(to)));
                        };
                        spawn(pickPeriodRange(dialog, ask, picked), u"payroll"_s);
                    });
                // One button fills two fields, so the messages for startDate and endDate both
                // stand under it.
                return {captioned([](const Strings& s) { return s.finance().name(); }, name),
                        new FormFieldError(errors, u"name"_s), range,
                        new FormFieldError(errors, u"startDate"_s), new FormFieldError(errors, u"endDate"_s)};
            },
            .valid = [form] { return form->name.trimmed().size() >= 2 && form->from <= form->to; },
            .errors = errors,
            .submit = [c, form]() -> QCoro::Task<void> {
                // The name is trimmed here as in valid, so the length that was tested is the
                // length that is sent.
                auto createCall = FinanceApi(*c).createPayrollPeriod(
                    {.name = form->name.trimmed(), .startDate = form->from, .endDate = form->to});
                // A failed call throws before the assignment and leaves created empty. The form is
                // used after the wait, so this closure has to stay alive until the call has ended.
                form->created = co_await std::move(createCall);
            },
            .texts =
                [](const Strings& s) {
                    const FinanceTexts* t = &s.finance();
                    return FormDialogTexts{.title = t->newPayrollPeriod(), .actionLabel = t->create()};
                }});
}

// ---- Control -----------------------------------------------------------------------------------

QCoro::Task<void> PayrollControlWindow::open(QWidget* context, const PayrollControl& control) {
    // The findings are read while the parts are built, and the bindings copy what they need; the
    // caller's control does not have to outlive this call.
    return listDialog(context, _parts(control), u"control"_s, [](const Strings& s) { return s.finance().controlTitle(); });
}

// Returns the parts from top to bottom: the ready line, then a heading with its table or list for
// each kind of finding. A kind without entries leaves no heading either.
QList<QWidget*> PayrollControlWindow::_parts(const PayrollControl& control) {
    const TabroTheme& th = TabroTheme::of();
    const auto cell = [&th](const QString& text) { return tabroPlainLabel(text, 14, 400, th.neutrals.text); };
    const QList<PayrollProblemShift>& problemShifts = control.problemShifts;
    const QList<PayrollMissingRule>& missingRules = control.missingRules;
    const QList<PayrollMissingKpi>& missingKpi = control.missingKpi;
    const QList<PayrollChange>& changes = control.changesAfterClose;
    QList<QWidget*> controls;
    // The window's own words follow a change of language while it is open: one set of bindings
    // for the window, held by its first part (the ready line or the first heading).
    BoundTexts* texts = nullptr;
    // The first call creates the bindings on its part and later calls reuse them. The pointer is
    // captured by reference, so the code below sees it as soon as one part has been worded.
    const auto worded = [&texts](QWidget* part, QLabel* label, TextOf text) {
        if (!texts)
            texts = &boundTexts(part);
        texts->text(label, std::move(text));
        return part;
    };
    const auto heading = [&](TextOf text) {
        QWidget* title = sectionTitle(QString());
        controls << worded(title, title->findChild<QLabel*>(), std::move(text));
    };
    // This line does not end the method: the lists below are still looked at, each by its own
    // content.
    if (control.ready()) {
        QLabel* ready = tabroPlainLabel(QString(), 14, 400, th.neutrals.text, u"controlReady"_s);
        controls << worded(ready, ready, &FinanceTexts::readyToCalculate);
    }
    if (!problemShifts.isEmpty()) {
        // The heading has to come before the rows: it makes sure that the bindings exist, and the
        // status cells below use that pointer without a test.
        heading(&FinanceTexts::problemShifts);
        QList<QList<QWidget*>> rows;
        for (const PayrollProblemShift& shift : problemShifts) {
            QLabel* status = cell(QString());
            // The status is the one cell in this row with translated words, so it alone is bound,
            // and the shift is copied for later. The other cells show names and a date as they
            // came.
            texts->text(status, [shift](const Strings& s) -> QString {
                const FinanceTexts& t = s.finance();
                QString shown = labelOf(t.shiftStatuses(), shift.status);
                if (shift.problem)
                    shown += u" · "_s + labelOf(t.shiftProblems(), *shift.problem);
                return shown;
            });
            // The order of the cells has to match the order of the headings given to the table
            // below; nothing else ties them together.
            rows.append({cell(shift.employeeName), cell(shift.restaurantName),
                         cell(dayOf(shift.businessDate)), status});
        }
        controls << wordedTable(*texts, {.rows = rows, .key = u"controlProblemShifts"_s},
                                [](const FinanceTexts& t) -> QStringList {
                                    return {t.employee(), t.branch(), t.day(), t.status()};
                                });
    }
    if (!missingRules.isEmpty()) {
        heading(&FinanceTexts::noPayRule);
        QList<QList<QWidget*>> rows;
        // The shifts and deliveries are optional quantities; a missing one leaves its cell empty.
        for (const PayrollMissingRule& entry : missingRules)
            rows.append({cell(entry.employeeName), cell(entry.positionName), cell(entry.restaurantName),
                         cell(quantityOf(entry.shifts)), cell(quantityOf(entry.deliveries))});
        controls << wordedTable(*texts, {.rows = rows, .key = u"controlMissingRules"_s},
                                [](const FinanceTexts& t) -> QStringList {
                                    return {t.employee(), t.position(), t.branch(), t.shiftsColumn(),
                                            t.deliveriesColumn()};
                                });
    }
    if (!missingKpi.isEmpty()) {
        heading(&FinanceTexts::kpiWithoutData);
        QList<QList<QWidget*>> rows;
        for (const PayrollMissingKpi& entry : missingKpi)
            rows.append(
                {cell(entry.restaurantName), cell(entry.label), cell(entry.bonusRules.join(u", "_s))});
        controls << wordedTable(*texts, {.rows = rows, .key = u"controlMissingKpi"_s},
                                [](const FinanceTexts& t) -> QStringList {
                                    return {t.branch(), t.metric(), t.bonusRules()};
                                });
    }
    if (!changes.isEmpty()) {
        // The rows are the server's words and dates: only the heading is the window's own.
        heading(&FinanceTexts::changedAfterClose);
        std::vector<TabroRowValues> rows;
        // The size is read before the row is added, so the keys count from zero: "change-0",
        // "change-1". They name a place in the list, not a particular change.
        for (const PayrollChange& change : changes)
            rows.push_back({.key = u"change-"_s + QString::number(rows.size()),
                            .title = change.employeeName + u": "_s + change.message,
                            .subtitle = dayOf(change.at)});
        auto* list = new TabroRowList(std::move(rows));
        list->setObjectName(u"controlChanges"_s);
        controls << list;
    }
    return controls;
}

// ---- Sources of a component ---------------------------------------------------------------------

PayrollSourcesWindow::PayrollSourcesWindow(BusinessController& controller, QPointer<QWidget> page, bool open,
                                           Waive waive)
    : _controller(&controller), _page(std::move(page)), _open(open), _waive(std::move(waive)) {}

// Starts from the source's own label, or else from the word for its type. For a delivery the
// matching order adds its zone and a mark: label "A-12" and zone "North" give "A-12, North", with
// the mark after another comma if the status is NOT_DELIVERED.
QString PayrollSourcesWindow::sourceLabel(const PayrollComponent& component, const PayrollSource& source,
                                          const FinanceTexts& t) {
    QString label = source.label ? *source.label : codeWords::sourceTypes.of(t, source.sourceType);
    if (component.kind != u"DELIVERY"_s)
        return label;
    const QHash<QString, PayrollOrder> orders = PayrollBreakdown::orders(component);
    const auto order = orders.constFind(source.sourceId);
    // A source without an order under its id keeps the plain label.
    if (order == orders.cend())
        return label;
    if (order->zoneName)
        label += u", "_s + *order->zoneName;
    if (order->status == u"NOT_DELIVERED"_s)
        label += u", "_s + t.notDeliveredMark();
    return label;
}

// The overall result comes first and then each condition with its own, joined by dots. A bonus
// that was not met thus still shows which conditions failed.
QString PayrollSourcesWindow::bonusText(const PayrollBonusEvaluation& evaluation, const FinanceTexts& t,
                                        const TabroStrings& kit) {
    QStringList parts{t.conditionsMet(evaluation.met)};
    for (const PayrollBonusCondition& item : evaluation.conditions) {
        std::optional<QString> shown;
        // The one metric measured in minutes is worded as a duration, the others as plain
        // decimals. Without an actual value nothing is passed, which keeps "no data" apart from
        // zero.
        if (item.actual)
            shown = item.metric == u"EMPLOYEE_AVG_DELIVERY_MINUTES"_s ? kit.durationDecimal(*item.actual)
                                                                      : decimalText(*item.actual);
        parts << t.bonusCondition(codeWords::bonusMetrics.of(t, item.metric), shown, item.met);
    }
    return parts.join(u" · "_s);
}

// The parts are built before the window exists, so the waive buttons cannot be given the window
// itself. They share a holder that is pointed at the first line here and read only when a button
// is pressed.
QList<QWidget*> PayrollSourcesWindow::_parts(const PayrollComponent& component,
                                             const std::shared_ptr<QPointer<QWidget>>& window) const {
    const FinanceTexts& t = Strings::of().finance();
    const QString& kind = component.kind;
    QList<QWidget*> parts;
    // Every line is worded from the texts over what it shows, again on a change of language
    // while the window is open: one set of bindings for the window, held by its first line.
    QLabel* sum = textLine(QString(), u"sourcesSum"_s, 600);
    BoundTexts& texts = boundTexts(sum);
    // The component is copied into the binding, since the caller's reference may be gone when the
    // language changes.
    texts.text(sum, [component](const Strings& s) -> QString {
        return PayrollBreakdown::componentNote(component, s.finance()) + u" = "_s + exact(component.amount, s.finance());
    });
    *window = sum;
    parts << sum;
    if (kind == u"BONUS"_s && component.evaluation)
        parts << wordedLine(texts,
            [evaluation = *component.evaluation](const Strings& s) -> QString {
                return bonusText(evaluation, s.finance(), s.common());
            },
            u"bonusText"_s);

    const QList<PayrollSource>& sources = component.sources;
    QList<QList<QWidget*>> rows;
    // Four cells per source in the order of the headings below. Only the label and the amount
    // depend on the language and are bound.
    for (const PayrollSource& source : sources)
        rows.append({textLine(dayOf(source.businessDate)),
                     wordedLine(texts, [component, source](const Strings& s) -> QString {
                         return sourceLabel(component, source, s.finance());
                     }),
                     textLine(quantityOf(source.quantity)),
                     wordedLine(texts, [amount = source.amount](const Strings& s) -> QString {
                         return exact(amount, s.finance());
                     })});
    // The table is added even without sources; it then shows its empty line.
    parts << wordedTable(
        texts, {.rows = rows, .key = u"sourcesTable"_s},
        [](const FinanceTexts& f) -> QStringList { return {f.day(), f.source(), f.quantity(), f.amount()}; },
        [](const FinanceTexts& f) -> std::optional<QString> { return f.noSources(); });

    // The window outlives the page when the page closes first: its buttons look for the page.
    const QPointer<QWidget> page = _page;
    BusinessController* c = _controller;
    // All three conditions are needed: a fine, the right to waive fines, and the open flag given
    // to the constructor. Otherwise the waivers already made are still listed below, only without
    // buttons.
    if (isFine(kind) && PayRulesApi(*c).canWaiveFines() && _open) {
        for (const PayrollSource& source : sources) {
            auto* waive = new TabroButton({.label = t.waiveFineOn(dayOf(source.businessDate)),
                                           .action =
                                               [page, waive = _waive, component, source, window] {
                                                   // The holder is read at the press and not at build
                                                   // time. Its guarded pointer is null if the first
                                                   // line has been destroyed by then, so the waive
                                                   // function has to allow for that.
                                                   if (page)
                                                       waive(component, source, *window);
                                               },
                                           .glyph = TabroIcon::named(u"remove_circle_outline"),
                                           .kind = TabroButtonKind::row,
                                           .key = u"waive-"_s + source.sourceId});
            parts << texts.text(waive, [day = dayOf(source.businessDate)](const Strings& s) {
                return s.finance().waiveFineOn(day);
            });
        }
    }
    // The key takes the number of parts already in the list: after the sum, the table and one
    // waive button the first waiver is "waived-3". The number therefore moves with the parts
    // before it.
    for (const PayrollWaiver& waived : component.waived)
        parts << wordedLine(texts,
            [waived](const Strings& s) -> QString {
                return s.finance().waived(dayOf(waived.date), whole(waived.amount, s.finance()), waived.reason);
            },
            u"waived-"_s + QString::number(parts.size()));
    // For the base kinds each shift gets a block of its own: the day in bold and the pay details
    // under it.
    if (kind == u"BASE_HOUR"_s || kind == u"BASE_SHIFT"_s) {
        for (const PayrollShift& shift : component.shifts) {
            auto* block = new QWidget;
            block->setObjectName(u"shiftPay-"_s + shift.shiftId);
            auto* column = new QVBoxLayout(block);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            column->addWidget(textLine(dayOf(shift.date), {}, 600));
            column->addWidget(new ShiftPayView(shift.pay));
            parts << block;
        }
    }
    // Early arrivals are listed only for a component that does not carry shifts.
    if (!component.hasShifts) {
        for (const PayrollShift& early : component.earlyArrivals)
            parts << wordedLine(texts,
                [early](const Strings& s) -> QString {
                    return s.finance().earlyArrival(dayOf(early.date), early.minutes, early.planStart);
                },
                u"early-"_s + early.shiftId);
    }
    for (const PayrollReturn& returned : component.returns)
        parts << wordedLine(texts,
            [returned](const Strings& s) -> QString {
                return s.finance().deductionReturned(returned.withheldIn, dayOf(returned.cancelledOn),
                                                     returned.reason);
            },
            u"return-"_s + returned.deductionId);
    // The button opens the till shift's window, so it is offered only to those who have the right
    // to that action.
    if (kind == u"TILL_SHORTAGE"_s && RightsTable::allowsAction(*c, u"till/accept"_s)) {
        for (const PayrollTillSession& session : component.sessions) {
            const QString id = session.tillSessionId;
            // Without an id there is no till shift to open, so such a session gets no button.
            if (id.isEmpty())
                continue;
            auto* till = new TabroButton({.label = t.tillShiftOf(dayOf(session.date), whole(session.amount, t)),
                                          .action =
                                              [page, c, id] {
                                                  if (page)
                                                      spawn(openWindow(page, tillSessionWindow(*c, id)),
                                                            u"payroll"_s);
                                              },
                                          .glyph = TabroIcon::named(u"point_of_sale"),
                                          .kind = TabroButtonKind::row,
                                          .key = u"tillSession-"_s + id});
            parts << texts.text(till, [session](const Strings& s) {
                return s.finance().tillShiftOf(dayOf(session.date), whole(session.amount, s.finance()));
            });
        }
    }
    // Overtime reads the same shifts as the base kinds but shows one line for each: its day, its
    // minutes and the planned end.
    if (kind == u"OVERTIME"_s) {
        for (const PayrollShift& shift : component.shifts)
            parts << wordedLine(texts,
                [shift](const Strings& s) -> QString {
                    return s.finance().overtimeOf(dayOf(shift.date), shift.minutes, shift.planEnd);
                },
                u"overtime-"_s + shift.shiftId);
    }
    return parts;
}

// Everything is built before listDialog is called, and the closures copy the name and the
// component. Neither argument has to outlive the call.
QCoro::Task<void> PayrollSourcesWindow::open(QWidget* context, const PayrollLine& line,
                                             const PayrollComponent& component) const {
    // Starts empty; _parts() fills it, and the waive buttons keep it alive through their own
    // copies of the shared pointer.
    auto window = std::make_shared<QPointer<QWidget>>();
    QList<QWidget*> parts = _parts(component, window);
    const auto title = [name = line.employeeName, component](const Strings& s) -> QString {
        // Reads, for instance, as the employee's name, a colon and the component's title in lower
        // case, since the title continues the line.
        return name + u": "_s + PayrollBreakdown::componentTitle(component, s.finance()).toLower();
    };
    return listDialog(context, parts, u"payrollSources"_s, title);
}

// ---- Adjustments --------------------------------------------------------------------

PayrollAdjustDialog::PayrollAdjustDialog(BusinessController& controller, PayrollLine line, QString periodId,
                                         QList<AdjustmentType> active)
    : _controller(&controller), _line(std::move(line)), _periodId(std::move(periodId)),
      _active(std::move(active)) {}

// Runs at once up to the returned task. The references below are only shorthands: capturing them
// by value copies the line and the types, so the open form does not need this object.
QCoro::Task<bool> PayrollAdjustDialog::open(QWidget* context, PageRefresh refresh) const {
    BusinessController* c = _controller;
    const PayrollLine& line = _line;
    const QList<AdjustmentType>& active = _active;
    const FinanceTexts* t = &Strings::of(context).finance();
    auto form = std::make_shared<AdjustmentForm>();
    auto errors = std::make_shared<FormErrors>();
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveAdjustment"_s,
            .body = [t, form, errors, active](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> out;
                // The box holds the place of the kind choice in the form, so that the choice can
                // be replaced without moving the fields around it.
                auto* kindBox = new QWidget;
                auto* kindRow = new QVBoxLayout(kindBox);
                kindRow->setContentsMargins(0, 0, 0, 0);
                kindRow->addWidget(adjustmentKindChoice(*t, form, edit));
                // Made before the catalogue picker although it is shown after it: the picker's
                // handler writes the default amount into this field.
                QLineEdit* amount = moneyField(u"adjustmentAmount"_s, QString(), &form->amount, &edit);
                // Only a hint for on-screen keyboards; it filters nothing. What counts as an
                // amount is decided by adjustmentAmount().
                amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                // With no active types there is no picker, and the kind stays free to choose.
                if (!active.isEmpty()) {
                    // The first option has the empty id, which is also the starting value: an
                    // adjustment without a catalogue type.
                    std::vector<std::pair<QVariant, QString>> options{{QString(), t->withoutCatalogue()}};
                    for (const AdjustmentType& type : active)
                        options.push_back({type.id, t->catalogueItem(type.penalty(), type.name,
                                                                     whole(type.defaultAmount, *t))});
                    // Guarded pointers, since the handler may run when the form's widgets are
                    // already being taken down.
                    const QPointer<QWidget> box(kindBox);
                    const QPointer<QLineEdit> field(amount);
                    TabroSelect* select =
                        followingSelect(
                            {.value = QVariant(QString()),
                             .options = options,
                             .onChanged =
                                 [t, form, edit, active, box, field](const QVariant& value) {
                                     const QString id = value.toString();
                                     // Type, kind and amount change within one edit, so that the
                                     // form is judged once with all of them and not halfway.
                                     edit([&] {
                                         // Cleared first, so the empty option simply leaves it
                                         // unset. The kind and amount of the type chosen before
                                         // stay: after a penalty of 2000.00 the form still holds
                                         // DEDUCTION and 2000, but the kind can be changed again.
                                         form->typeId.reset();
                                         for (const AdjustmentType& type : active) {
                                             if (id.isEmpty() || type.id != id)
                                                 continue;
                                             form->typeId = id;
                                             // The type decides the kind, and with it the sign;
                                             // the amount itself stays positive.
                                             form->kind = type.penalty() ? kDeduction : kAddition;
                                             // A type without an amount leaves the typed one.
                                             const std::optional<QString>& amount = type.defaultAmount;
                                             if (amount && field) {
                                                 // The form is written first and the field is then
                                                 // set from it, so both hold the same text: a default
                                                 // of 2000.00 becomes 2000 in each.
                                                 form->amount = catalogueAmount(*amount);
                                                 field->setText(form->amount);
                                             }
                                         }
                                     });
                                     if (!box)
                                         return;
                                     // The choice is made again: it shows the kind and whether it is free.
                                     if (QLayoutItem* old = box->layout()->itemAt(0)) {
                                         // The choice shown so far sits at the first place of the
                                         // box. It goes through dropLater() before its successor
                                         // is added.
                                         QWidget* shown = old->widget();
                                         dropLater(shown);
                                     }
                                     // Made after the edit above, because it reads the kind and
                                     // the typeId from the form as they are now.
                                     box->layout()->addWidget(adjustmentKindChoice(*t, form, edit));
                                 },
                             .label = t->fromCatalogue()},
                            u"adjustmentType"_s);
                    out << captioned([](const Strings& s) { return s.finance().fromCatalogue(); }, select);
                }
                // This is the order on screen, which differs from the order in which the widgets
                // were made. Each message stands directly under the field that it belongs to.
                out << kindBox
                    << captioned([](const Strings& s) { return s.finance().amountTenge(); }, amount)
                    << new FormFieldError(errors, u"amount"_s)
                    << captioned([](const Strings& s) { return s.finance().payrollReason(); },
                                 moneyField(u"adjustmentReason"_s, QString(), &form->reason, &edit))
                    << new FormFieldError(errors, u"reason"_s);
                return out;
            },
            .valid = [form] { return adjustmentAmount(form->amount) && form->reason.trimmed().size() >= 3; },
            .errors = errors,
            .refresh = std::move(refresh),
            .submit = [c, form, line, id = _periodId]() -> QCoro::Task<void> {
                // Sends the amount without a sign, as the kind says which way it goes. An amount
                // that cannot be read would be sent as an empty Money, but valid has already ruled
                // that out; the reason is trimmed just as valid measured it.
                auto saveCall = FinanceApi(*c).payrollAdjustment(
                    id,
                    {.employeeId = line.employeeId,
                     .kind = form->kind,
                     .amount = adjustmentAmount(form->amount).value_or(Money()),
                     .reason = form->reason.trimmed(),
                     .typeId = form->typeId,
                     .restaurantId = line.restaurantId});
                co_await std::move(saveCall);
            },
            .texts =
                [line](const Strings& s) {
                    const FinanceTexts* t = &s.finance();
                    return FormDialogTexts{.title = t->adjustmentOf(line.employeeName),
                                           .actionLabel = t->save()};
                },
            .kept = FormKept{.api = &c->api(),
                             .subject = FinanceApi::payrollAdjustmentSubject(_periodId, line.employeeId)}});
}
