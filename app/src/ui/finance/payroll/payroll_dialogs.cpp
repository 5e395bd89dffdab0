// The payroll page's dialogs: a new period, the sources window of a line's component, an
// adjustment of a line and the waiver of a fine. Each acts on the page's state and loads the
// page again where its change shows there.

#include "async/owner_watch.h"
#include "state/rights_table.h"
#include "ui/finance/payroll/payroll_screen.h"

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
#include "ui/finance/amount_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/form_dialog.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/money_form_parts.h"
#include "ui/finance/plain_table.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/staff/shift_pay_view.h"
#include "ui/stock/form_choices.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kNewPeriod = u"newPeriod"_s;
const QString kSources = u"sources"_s;
const QString kAdjust = u"adjust"_s;
const QString kWaive = u"waive"_s;
const QString kHalfMonth = u"HALF_MONTH"_s;
const QString kDeduction = u"DEDUCTION"_s;
const QString kAddition = u"ADDITION"_s;

bool isFine(const QString& kind) {
    return kind == u"FINE_LATE"_s || kind == u"FINE_EARLY"_s;
}

QLabel* textLine(const QString& text, const QString& key = {}, int weight = 400) {
    QLabel* label = moneyLine(text, 14, weight, TabroTheme::of().neutrals.text);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

using Amount = std::optional<QString>;

QString quantityOf(const Amount& text) {
    return text ? decimalText(*text) : QString();
}

QString dayOf(const Amount& date) {
    return date ? dmy(QVariant(*date)) : QString();
}

QString whole(const Amount& value, const FinanceTexts& t) {
    return wholeAmountOf(value, t);
}

QString exact(const Amount& value, const FinanceTexts& t) {
    return exactAmountOf(value, t);
}

// What the new-period dialog holds while it is open.
struct NewPeriodForm {
    QDate from;
    QDate to;
    QString name;
    std::optional<PayrollPeriod> created{};
};

// What the adjustment dialog holds while it is open.
struct AdjustmentForm {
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
    if (range)
        picked(range->first, range->second);
}

// A catalogue amount as the field takes it: 1500.00 gives 1500, 1500.50 stays as it came.
QString catalogueAmount(const QString& amount) {
    return amount.endsWith(u".00"_s) ? amount.chopped(3) : amount;
}

// A typed adjustment amount: its kind carries the sign, so only more than zero is one.
std::optional<Money> adjustmentAmount(const QString& typed) {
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
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), today.daysInMonth());
    if (kind != kHalfMonth)
        return {.from = first, .to = last, .name = t.monthPeriodName(ym(today))};
    const bool firstHalf = today.day() <= 15;
    const QDate from = firstHalf ? first : QDate(today.year(), today.month(), 16);
    const QDate to = firstHalf ? QDate(today.year(), today.month(), 15) : last;
    return {.from = from, .to = to, .name = t.halfMonthPeriodName(from, to)};
}

QCoro::Task<void> PayrollScreen::_newPeriod() {
    return calls().runAwaited(kNewPeriod, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDateTime now = financeNow();
        BusinessController* c = &controller();
        // A failure is shown and the dialog opens all the same, with half months.
        auto settingsCall = guard(this, [c] { return PayRulesApi(*c).settings(); });
        const std::optional<PayrollSettings> settings = co_await ticket.step(settingsCall);
        QString kind = settings ? settings->periodKind.value_or(QString()) : QString();
        if (kind.isEmpty())
            kind = kHalfMonth;
        const FinanceTexts* t = &Strings::of(this).finance();
        const PayrollPeriodProposal proposal = _proposal(now.date(), kind, *t);
        auto form = std::make_shared<NewPeriodForm>(
            NewPeriodForm{.from = proposal.from, .to = proposal.to, .name = proposal.name});
        auto errors = std::make_shared<FormErrors>();
        const TabroDateRangeParams picker{
            .title = t->newPayrollPeriod(), .first = QDate(2026, 1, 1), .last = now.date().addDays(62)};
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"createPeriod"_s,
                .body = [t, form, errors, picker](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    QLineEdit* name = moneyField(u"periodName"_s, form->name, &form->name, &edit);
                    auto* range =
                        new TabroButton({.label = t->datesFromToTitle(ymd(form->from), ymd(form->to)),
                                         .glyph = TabroIcon::named(u"date_range"),
                                         .kind = TabroButtonKind::row,
                                         .key = u"periodRange"_s});
                    const QPointer<TabroButton> row(range);
                    range->setAction([dialog = QPointer<QWidget>(dialog), row, t, form, edit, picker] {
                        if (!dialog)
                            return;
                        TabroDateRangeParams ask = picker;
                        ask.initial = std::pair(form->from, form->to);
                        const auto picked = [row, t, form, edit](const QDate& from, const QDate& to) {
                            if (!row)
                                return;
                            edit([&] {
                                form->from = from;
                                form->to = to;
                            });
                            row->setLabel(t->datesFromToTitle(ymd(from), ymd(to)));
                        };
                        spawn(pickPeriodRange(dialog, ask, picked), u"payroll"_s);
                    });
                    return {captioned([](const Strings& s) { return s.finance().name(); }, name), new FormFieldError(errors, u"name"_s), range,
                            new FormFieldError(errors, u"startDate"_s),
                            new FormFieldError(errors, u"endDate"_s)};
                },
                .valid = [form] { return form->name.trimmed().size() >= 2 && form->from <= form->to; },
                .errors = errors,
                .submit = [c, form]() -> QCoro::Task<void> {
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
        if (!created || !form->created)
            co_return;
        const QString id = form->created->id;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
        if (id.isEmpty())
            co_return;
        auto showCall = _show(id);
        co_await ticket.step(showCall);
    });
}

// ---- Sources of a component ---------------------------------------------------------------------

QString PayrollScreen::_sourceLabel(const PayrollComponent& component, const PayrollSource& source,
                                    const FinanceTexts& t) {
    QString label = source.label ? *source.label : t.sourceTypes().value(source.sourceType).value_or(QString());
    if (component.kind != u"DELIVERY"_s)
        return label;
    const QHash<QString, PayrollOrder> orders = _orders(component);
    const auto order = orders.constFind(source.sourceId);
    if (order == orders.cend())
        return label;
    if (order->zoneName)
        label += u", "_s + *order->zoneName;
    if (order->status == u"NOT_DELIVERED"_s)
        label += u", "_s + t.notDeliveredMark();
    return label;
}

QString PayrollScreen::_bonusText(const PayrollBonusEvaluation& evaluation, const FinanceTexts& t,
                                  const TabroStrings& kit) {
    QStringList parts{t.conditionsMet(evaluation.met)};
    for (const PayrollBonusCondition& item : evaluation.conditions) {
        std::optional<QString> shown;
        if (item.actual)
            shown = item.metric == u"EMPLOYEE_AVG_DELIVERY_MINUTES"_s ? kit.durationDecimal(*item.actual)
                                                                      : decimalText(*item.actual);
        parts << t.bonusCondition(t.bonusMetrics().value(item.metric).value_or(QString()), shown, item.met);
    }
    return parts.join(u" · "_s);
}

QList<QWidget*> PayrollScreen::_sourceParts(const PayrollComponent& component,
                                            const std::shared_ptr<QPointer<QWidget>>& window) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString& kind = component.kind;
    QList<QWidget*> parts;
    QLabel* sum = textLine(_componentNote(component, t) + u" = "_s + exact(component.amount, t), u"sourcesSum"_s, 600);
    *window = sum;
    parts << sum;
    if (kind == u"BONUS"_s && component.evaluation)
        parts << textLine(_bonusText(*component.evaluation, t, Strings::of(this).common()), u"bonusText"_s);

    const QList<PayrollSource>& sources = component.sources;
    QList<QList<QWidget*>> rows;
    for (const PayrollSource& source : sources)
        rows.append({textLine(dayOf(source.businessDate)), textLine(_sourceLabel(component, source, t)),
                     textLine(quantityOf(source.quantity)), textLine(exact(source.amount, t))});
    parts << plainTable({.headings = {t.day(), t.source(), t.quantity(), t.amount()},
                         .rows = rows,
                         .empty = t.noSources(),
                         .key = u"sourcesTable"_s});

    // The window outlives the page when the page closes first: its buttons look for the page.
    const QPointer<PayrollScreen> page(this);
    if (isFine(kind) && PayRulesApi(controller()).canWaiveFines() && _open()) {
        for (const PayrollSource& source : sources) {
            parts << new TabroButton(
                {.label = t.waiveFineOn(dayOf(source.businessDate)),
                 .action =
                     [page, component, source, window] {
                         if (page)
                             spawn(page->_waive(component, source, *window), u"payroll"_s);
                     },
                 .glyph = TabroIcon::named(u"remove_circle_outline"),
                 .kind = TabroButtonKind::row,
                 .key = u"waive-"_s + source.sourceId});
        }
    }
    for (const PayrollWaiver& waived : component.waived)
        parts << textLine(t.waived(dayOf(waived.date), whole(waived.amount, t), waived.reason),
                          u"waived-"_s + QString::number(parts.size()));
    if (kind == u"BASE_HOUR"_s || kind == u"BASE_SHIFT"_s) {
        for (const PayrollShift& shift : component.shifts) {
            auto* block = new QWidget;
            block->setObjectName(u"shiftPay-"_s + shift.shiftId);
            auto* column = new QVBoxLayout(block);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            column->addWidget(textLine(dayOf(shift.date), {}, 600));
            column->addWidget(new ShiftPayView(shift.raw));
            parts << block;
        }
    }
    if (!component.hasShifts) {
        for (const PayrollShift& early : component.earlyArrivals)
            parts << textLine(t.earlyArrival(dayOf(early.date), early.minutes, early.planStart),
                              u"early-"_s + early.shiftId);
    }
    for (const PayrollReturn& returned : component.returns)
        parts << textLine(t.deductionReturned(returned.withheldIn, dayOf(returned.cancelledOn), returned.reason),
                          u"return-"_s + returned.deductionId);
    if (kind == u"TILL_SHORTAGE"_s && RightsTable::allowsAction(controller(), u"till/accept"_s)) {
        for (const PayrollTillSession& session : component.sessions) {
            const QString id = session.tillSessionId;
            if (id.isEmpty())
                continue;
            parts << new TabroButton(
                {.label = t.tillShiftOf(dayOf(session.date), whole(session.amount, t)),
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
        for (const PayrollShift& shift : component.shifts)
            parts << textLine(t.overtimeOf(dayOf(shift.date), shift.minutes, shift.planEnd),
                              u"overtime-"_s + shift.shiftId);
    }
    return parts;
}

void PayrollScreen::_sources(const PayrollLine& line, const PayrollComponent& component) {
    const FinanceTexts& t = Strings::of(this).finance();
    auto window = std::make_shared<QPointer<QWidget>>();
    QList<QWidget*> parts = _sourceParts(component, window);
    const QString title =
        line.employeeName + u": "_s + _componentTitle(component, t).toLower();
    calls().run(kSources, [this, parts, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = listDialog(this, parts, u"payrollSources"_s, title);
        co_await ticket.step(windowCall);
    });
}

// ---- Adjustments and waivers --------------------------------------------------------------------

QCoro::Task<void> PayrollScreen::_adjust(PayrollLine line) {
    return calls().runAwaited(kAdjust, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A catalogue that failed to load is shown once and leaves a free adjustment.
        auto typesCall = guard(this, [c] { return PayRulesApi(*c).catalogueTypes(); });
        const std::optional<QList<AdjustmentType>> types = co_await ticket.step(typesCall);
        QList<AdjustmentType> active;
        for (const AdjustmentType& type : types.value_or(QList<AdjustmentType>()))
            if (type.active == true)
                active << type;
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
                    auto* kindBox = new QWidget;
                    auto* kindRow = new QVBoxLayout(kindBox);
                    kindRow->setContentsMargins(0, 0, 0, 0);
                    kindRow->addWidget(adjustmentKindChoice(*t, form, edit));
                    QLineEdit* amount = moneyField(u"adjustmentAmount"_s, QString(), &form->amount, &edit);
                    amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    if (!active.isEmpty()) {
                        std::vector<std::pair<QVariant, QString>> options{{QString(), t->withoutCatalogue()}};
                        for (const AdjustmentType& type : active)
                            options.push_back(
                                {type.id, t->catalogueItem(type.penalty(), type.name, whole(type.defaultAmount, *t))});
                        const QPointer<QWidget> box(kindBox);
                        const QPointer<QLineEdit> field(amount);
                        TabroSelect* select = followingSelect(
                            {.value = QVariant(QString()),
                             .options = options,
                             .onChanged =
                                 [t, form, edit, active, box, field](const QVariant& value) {
                                     const QString id = value.toString();
                                     edit([&] {
                                         form->typeId.reset();
                                         for (const AdjustmentType& type : active) {
                                             if (id.isEmpty() || type.id != id)
                                                 continue;
                                             form->typeId = id;
                                             form->kind = type.penalty() ? kDeduction : kAddition;
                                             // A type without an amount leaves the typed one.
                                             const std::optional<QString>& amount = type.defaultAmount;
                                             if (amount && field) {
                                                 form->amount = catalogueAmount(*amount);
                                                 field->setText(form->amount);
                                             }
                                         }
                                     });
                                     if (!box)
                                         return;
                                     // The choice is made again: it shows the kind and whether it is free.
                                     if (QLayoutItem* old = box->layout()->itemAt(0)) {
                                         QWidget* shown = old->widget();
                                         dropLater(shown);
                                     }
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
                    auto saveCall = FinanceApi(*c).payrollAdjustment(
                        id, {.employeeId = line.employeeId,
                             .kind = form->kind,
                             .amount = adjustmentAmount(form->amount).value_or(Money()),
                             .reason = form->reason.trimmed(),
                             .typeId = form->typeId,
                             .restaurantId = line.restaurantId},
                        key);
                    co_await std::move(saveCall);
                },
                .texts =
                    [line](const Strings& s) {
                        const FinanceTexts* t = &s.finance();
                        return FormDialogTexts{.title =
                                                   t->adjustmentOf(line.employeeName),
                                               .actionLabel = t->save()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The line changes only under the breakdown: the user is told the adjustment went in.
        showInfo(this, Strings::of(this).finance().saved());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

QCoro::Task<void> PayrollScreen::_waive(PayrollComponent component, PayrollSource source, QPointer<QWidget> window) {
    return calls().runAwaited(
        kWaive, [this, component, source, window](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const FinanceTexts& asked = Strings::of(this).finance();
            auto askCall = askReason(this, {.title = asked.waiveFine(), .hint = asked.whyWaived()});
            const std::optional<QString> reason = co_await ticket.step(askCall);
            if (!reason)
                co_return;
            BusinessController* c = &controller();
            const QString shiftId = source.sourceId;
            const QString kind = component.kind == u"FINE_EARLY"_s ? u"EARLY"_s : u"LATE"_s;
            auto waiveCall = guard(this, [c, shiftId, kind, reason = *reason] {
                return PayRulesApi(*c).waiveFine(shiftId, kind, reason);
            });
            const bool waived = co_await ticket.step(waiveCall);
            if (!waived)
                co_return;
            if (window)
                if (TabroRoute* route = TabroRoute::of(window))
                    route->dismiss();
            const FinanceTexts& texts = Strings::of(this).finance();
            const std::optional<QString> periodId = _id();
            // The line changes only when the period is calculated again.
            if (!RightsTable::allowsAction(*c, u"payroll/manage"_s) || !periodId) {
                showInfo(this, texts.fineWaived());
                co_return;
            }
            _act([c, id = *periodId] { return FinanceApi(*c).calculatePayroll(id); },
                 texts.fineWaivedRecalculated());
        });
}
