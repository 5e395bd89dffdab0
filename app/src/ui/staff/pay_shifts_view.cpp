// The shifts view of the pay rules tab: the lateness and early-leave fines, the labour-cost target
// with the pay period, the planned shifts by position, and the network's pay-time rules.
#include "ui/staff/pay_shifts_view.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/staff/pay_time_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/when_empty.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pay_rules_tab.h"
#include "ui/staff/pay_time_rules.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The tiers dialog offers its add button while it has fewer rows than this. A stored list that is
// already longer is still shown and sent whole, since the limit is applied to the button and
// nowhere else.
constexpr int kMostFineTiers = 10;

// Takes one to three digits and, after a comma or a point, one or two more: "25", "7,5" and
// "100.25" match, while "7,", ",5" and "-3" do not. A sign has no place in the pattern, so a
// negative share cannot be typed. The expression is static and is therefore built once.
const QRegularExpression& targetPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]{1,3}([.,][0-9]{1,2})?"_s));
    return pattern;
}

// Four digits at most keep the later toInt far from overflow. Zero matches here and is refused by
// _fineTierOk, which asks for more than 0.
const QRegularExpression& minutesPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]{1,4}"_s));
    return pattern;
}

// Builds one card with a title, a value and, when edit holds a function, a small edit button. An
// empty edit is how the caller asks for a read-only card. The title and value come as functions of
// the strings, not as finished text, so the labels start empty and get their words from the
// owner's bound texts.
QWidget* settingCard(QWidget* owner, const QString& key, TextOf title, TextOf value, std::function<void()> edit) {
    BoundTexts& bound = boundTexts(owner);
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(bound.text(inkedLabel(nullptr, QString(), 15, 600, LabelInk::text, u"settingTitle"_s), title));
    texts->addWidget(bound.text(inkedLabel(nullptr, QString(), 14, 400, LabelInk::text, u"settingValue"_s), value));
    row->addLayout(texts, 1);
    if (edit) {
        auto* button = new TabroButton({.action = std::move(edit),
                                        .glyph = TabroIcon::named(u"edit"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = u"edit-"_s + key});
        bound.tip(button, &StaffTexts::edit);
        row->addWidget(button, 0, Qt::AlignTop);
    }
    auto* card = new TabroCard({.child = inner});
    card->setObjectName(key);
    return card;
}

// A time of the server as hours and minutes.
QString hhmm(const QString& time) {
    // Cuts "10:00:00" to "10:00". A text of five characters or fewer comes back whole, so a time
    // that already lacks seconds is fine.
    return time.left(5);
}

// The working values of the new-plan dialog. The body, valid and submit callbacks of _newPlan
// share one instance, so what a picker stores is what gets checked and sent.
struct PlanForm {
    // The id of the chosen position. It stays unset when the tab has no positions, and valid then
    // keeps the plan from being saved.
    std::optional<QString> position;
    // Counts only when there is a current branch, and only for a user who may manage the rules.
    // For the others submit sets the branch whatever this holds.
    bool branchOnly = false;
    QString start = QStringLiteral("10:00");
    QString end = QStringLiteral("22:00");
    QString from;
};

// The borders are kept as typed, possibly with a comma or spaces around them. They are brought to
// the sent form in submit, not on each keystroke.
struct TargetForm {
    QString min;
    QString max;
    // Used when the stored settings name no period kind.
    QString periodKind = QStringLiteral("HALF_MONTH");
};
} // namespace

bool PayShiftsView::_fineTierOk(const QPair<QString, QString>& tier) {
    // Both fields blank must pass: _editTiers puts one such row in for an empty list, and submit
    // leaves it out. With one field filled the other is needed too: blank minutes beside an amount
    // fail the pattern, and "0" passes the pattern but fails the check above zero.
    const QString minutes = tier.first.trimmed();
    if (minutes.isEmpty() && tier.second.trimmed().isEmpty())
        return true;
    // A fine below zero would pay the late one.
    return minutesPattern().match(minutes).hasMatch() && minutes.toInt() > 0 && rateAmount(tier.second).has_value();
}

bool PayShiftsView::_targetOk(const QString& typed) {
    // Spaces around the number are allowed, as submit trims them again before sending. A blank
    // field does not match, so the dialog can be saved only with both borders filled.
    return targetPattern().match(typed.trimmed()).hasMatch();
}

QString PayShiftsView::_tiersText(const QList<FineTier>& tiers) const {
    // Looks the strings up at every call, which lets the cards' value functions ignore the strings
    // they are given and still get the tab's current language. The tiers are worded in list order
    // and are not sorted here; a tier without minutes is shown with 0.
    const Strings& strings = Strings::of(&_tab);
    const StaffTexts& t = strings.staff();
    if (tiers.isEmpty())
        return t.notFined();
    QStringList parts;
    for (const FineTier& tier : tiers)
        parts << t.tier(tier.minutes ? tier.minutes->toInt() : 0,
                        moneyWhole(tier.amount, &strings.finance()));
    return parts.join(u", "_s);
}

QList<QWidget*> PayShiftsView::_shiftsView(bool wide) {
    // Puts the parts together in display order: the setting cards, the law note, the heading, the
    // plans and last the pay-time block. Every call makes new widgets except for that block, which
    // the tab keeps. The wide flag changes the arrangement, cards in a row and a table against a
    // column and a list, and not the data.
    QWidget* owner = &_tab;
    BoundTexts& texts = boundTexts(owner);
    const bool manage = _tab._manage();
    // Before the settings have arrived an empty record stands in, so the cards show no tiers and
    // blank targets instead of reading an unset optional. The text functions below copy what they
    // need from this local, as they can run after this method has returned.
    const PayrollSettings settings = _tab._settings.value_or(PayrollSettings());
    QList<QWidget*> out;

    // Without the manage right the action is swapped for an empty function, and settingCard then
    // builds no button. The right is read once, so all the cards agree.
    const auto editAction = [this, manage](std::function<void()> action) {
        return manage ? std::move(action) : std::function<void()>();
    };
    // The dialog's title in the language of the press.
    QWidget* cards[] = {
        settingCard(owner, u"lateTiers"_s, &StaffTexts::lateTitle,
                    [this, tiers = settings.lateTiers](const Strings&) { return _tiersText(tiers); },
                    editAction([this] {
                        spawn(_editTiers(u"lateTiers"_s, Strings::of(&_tab).staff().lateFine()), u"late tiers"_s);
                    })),
        settingCard(owner, u"earlyTiers"_s, &StaffTexts::early,
                    [this, tiers = settings.earlyTiers](const Strings&) { return _tiersText(tiers); },
                    editAction([this] {
                        spawn(_editTiers(u"earlyTiers"_s, Strings::of(&_tab).staff().earlyFine()), u"early tiers"_s);
                    })),
        settingCard(owner, u"laborTarget"_s, &StaffTexts::targetTitle,
                    [min = decimalText(settings.laborTargetMinPct.value_or(QString())),
                     max = decimalText(settings.laborTargetMaxPct.value_or(QString())),
                     month = settings.periodKind == u"MONTH"_s](const Strings& s) {
                        // An unset period kind does not equal MONTH, so month is false here, in
                        // line with the HALF_MONTH that the target dialog starts from.
                        return s.staff().targetValue(min, max, month);
                    },
                    editAction([this] { spawn(_editTarget(), u"labour target"_s); }))};
    auto* cardBox = new QWidget;
    cardBox->setObjectName(u"settingCards"_s);
    // One arm is cast to the common base because pointers to QHBoxLayout and QVBoxLayout do not
    // convert to each other, and the conditional operator needs one type for both.
    QBoxLayout* cardLine = wide ? static_cast<QBoxLayout*>(new QHBoxLayout(cardBox)) : new QVBoxLayout(cardBox);
    cardLine->setContentsMargins(0, 0, 0, 0);
    cardLine->setSpacing(wide ? 12 : 10);
    // The equal stretch shares the width among the cards of a row. Aligning to the top there
    // leaves each card at its own height instead of pulling it to the tallest; in the column no
    // alignment is set, so a card fills the width.
    for (QWidget* card : cards)
        cardLine->addWidget(card, 1, wide ? Qt::AlignTop : Qt::Alignment());
    out << cardBox;

    auto* law = texts.text(new TabroNote(QString()), [](const Strings& s) { return s.payTime().finesLaw(); });
    law->setObjectName(u"finesLaw"_s);
    out << law;

    auto* headingLine = new QWidget;
    auto* heading = new QHBoxLayout(headingLine);
    heading->setContentsMargins(0, 8, 0, 0);
    heading->addWidget(texts.text(inkedLabel(nullptr, QString(), 17, 700, LabelInk::text, u"plannedShifts"_s),
                                  &StaffTexts::plannedShifts),
                       1);
    // The button is also there for a user who cannot manage the rules but may mark days. _newPlan
    // ties the plan of such a user to the current branch.
    if (manage || PayRulesApi(_tab.controller()).canMarkDays())
        heading->addWidget(texts.text(new TabroButton({.action = [this] { spawn(_newPlan(), u"new plan"_s); },
                                                       .glyph = TabroIcon::named(u"add"),
                                                       .kind = TabroButtonKind::secondary,
                                                       .key = u"newPlan"_s}),
                                      &StaffTexts::newPlan));
    out << headingLine;
    out << texts.text(new TabroNote(QString()), &StaffTexts::personPlanNote);

    // A plan without a restaurant name is worded as one for the whole network. Table and list both
    // use this function, so they cannot differ on it.
    const auto where = [](const ShiftPlan& plan, const StaffTexts& t) {
        return plan.restaurantName.value_or(t.wholeNetwork());
    };
    // A copy of the tab's list, because the table's wording function keeps it and can run again
    // after the tab has loaded another one.
    const QList<ShiftPlan> plans = _tab._shiftPlans;
    if (plans.isEmpty()) {
        auto* none = texts.text(new TabroNote(QString()), &StaffTexts::noPlans);
        none->setObjectName(u"noPlans"_s);
        out << none;
    } else if (wide) {
        // The rows are made inside the wording function along with the captions, since the place,
        // the time range and the validity span depend on the language as well. The cells of a row
        // go by position, so their order must stay that of the columns below: position, place,
        // shift, validity.
        auto* table = wordedPart<TabroTable>(owner, [plans, where](const Strings& s) -> TabroTable::Params {
            const StaffTexts& t = s.staff();
            const TabroStrings& kit = s.common();
            std::vector<TabroTableRow> rows;
            for (const ShiftPlan& plan : plans)
                rows.push_back({.cells = {plan.positionName, where(plan, t),
                                          kit.fromTo(hhmm(plan.startTime), hhmm(plan.endTime)),
                                          PayRulesTab::_span(plan.effectiveFrom, plan.effectiveTo, t)},
                                .key = u"plan-"_s + plan.id,
                                .styles = {{.weight = 600}}});
            return {.columns = {{.caption = t.position(), .share = 1.6},
                                {.caption = t.where(), .share = 1.4},
                                {.caption = t.shift(), .share = 1.2},
                                {.caption = t.colValid(), .share = 1.8}},
                    .rows = std::move(rows),
                    .fitRows = true};
        });
        table->setObjectName(u"plansTable"_s);
        out << new TabroPanel({.child = table});
    } else {
        auto* list = new QWidget;
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (qsizetype i = 0; i < plans.size(); ++i) {
            // The row's function takes its own copy of the plan and works out the last flag now,
            // because it outlives this turn of the loop. With three plans the flag is true for i =
            // 2.
            auto* row = wordedRow(owner, [plan = plans[i], where, last = i == plans.size() - 1](const Strings& s) {
                const StaffTexts& t = s.staff();
                return TabroListRowParams{
                    .title = plan.positionName + u": "_s + s.common().fromTo(hhmm(plan.startTime), hhmm(plan.endTime)),
                    .subtitle = where(plan, t) + u" · "_s + PayRulesTab::_span(plan.effectiveFrom, plan.effectiveTo, t),
                    .last = last};
            });
            const ShiftPlan& plan = plans[i];
            row->setObjectName(u"plan-"_s + plan.id);
            column->addWidget(row);
        }
        auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
        card->setObjectName(u"plansList"_s);
        out << card;
    }
    // One block for as long as the view shows: it keeps its own rules across the tab's redraws.
    QList<Position> positions = _tab._positions.value_or(QList<Position>());
    // A kept block gets the fresh settings and positions and holds on to the overrides it has
    // loaded. A new one also gets the tab's load as a callback, which it runs after the network's
    // own rules are saved.
    if (_tab._payTime)
        _tab._payTime->setInputs(settings.timeRules, positions);
    else
        _tab._payTime = new PayTimeRules(_tab.controller(), settings.timeRules, std::move(positions),
                                         [this] { return _tab._load(); });
    out << _tab._payTime;
    return out;
}

QCoro::Task<void> PayShiftsView::_newPlan() {
    // Opens the dialog for a new plan. The positions, the branch and the manage right are read
    // once before it opens and copied into the callbacks, so a change of branch meanwhile does not
    // move the plan elsewhere.
    const Strings& strings = Strings::of(&_tab);
    const StaffTexts& t = strings.staff();
    // The callbacks take pointers to the strings, as capturing the references by value would copy
    // the whole objects.
    const StaffTexts* texts = &t;
    const Strings* all = &strings;
    const QList<Position> positions = _tab._positions.value_or(QList<Position>());
    auto form = std::make_shared<PlanForm>();
    // The first position is chosen in advance. With an empty list there is nothing to choose, and
    // the plan cannot be saved.
    if (!positions.isEmpty())
        form->position = positions.first().id;
    form->from = PayRulesTab::_tomorrow();
    BusinessController* c = &_tab.controller();
    const std::optional<Branch> branch = c->currentBranch();
    const bool manage = _tab._manage();
    auto errors = std::make_shared<FormErrors>();
    // The method awaits nothing itself and returns the task of this call, so its locals are gone
    // before the dialog is done. This is why each callback owns a copy or a shared pointer and
    // none refers to a local.
    return _tab._chain._formThenLoad(
        u"newPlan"_s,
        FormDialogParams{
            .actionKey = u"savePlan"_s,
            .body = [texts, all, form, positions, branch, manage,
                     errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                auto* planNote = new TabroNote(t.planNote(), true);
                retextOnLanguage(planNote, [planNote] { planNote->setText(Strings::of(planNote).staff().planNote()); });
                out << planNote;
                std::vector<std::pair<QVariant, QString>> options;
                for (const Position& position : positions)
                    options.emplace_back(position.id, position.name);
                auto* select = new TabroSelect({.value = form->position ? std::optional<QVariant>(*form->position) : std::nullopt,
                                                .options = options,
                                                .onChanged = [form, edit](const QVariant& v) {
                                                    // Changes to the form are made inside edit, the
                                                    // function the dialog hands to the body for this,
                                                    // and not directly.
                                                    edit([&] { form->position = v.toString(); });
                                                },
                                                .label = t.position()});
                select->setObjectName(u"planPosition"_s);
                out << payCaption([](const Strings& s) { return s.staff().position(); })
                    << new WhenEmpty(select, all->emptyChoice(u"positions"_s), qsizetype(options.size()));
                // Without a current branch there is nothing to limit the plan to, so the switch is
                // left out and the plan of a manager is for the whole network.
                if (branch) {
                    auto* only = new TabroSwitchRow({.title = t.branchOnly(branch->name),
                                                     .note = t.otherwiseNetwork(),
                                                     .value = form->branchOnly,
                                                     .onChanged = [form, edit](bool on) {
                                                         edit([&] { form->branchOnly = on; });
                                                     }});
                    only->setObjectName(u"planBranchOnly"_s);
                    only->setEnabled(manage);
                    out << only;
                }
                auto* equal = new TabroNote(t.startEqualsEnd(), true);
                equal->setObjectName(u"startEqualsEnd"_s);
                retextOnLanguage(equal, [equal] { equal->setText(Strings::of(equal).staff().startEqualsEnd()); });
                // Shows the note under the same comparison that makes valid refuse the form, so
                // the user can see why saving is not possible. Equal times, such as 10:00 and
                // 10:00, bring it up. A shift from 22:00 to 06:00 does not, and passes: the end
                // may come before the start.
                const auto follow = [form, equal] { equal->setVisible(form->start == form->end); };
                out << new FieldPair({new TimePickField({.label = t.start(),
                                                         .value = form->start,
                                                         .onChanged = [form, edit, follow](const QString& v) {
                                                             // The new time has to be in the form before follow
                                                             // runs, because follow reads both times from there.
                                                             edit([&] { form->start = v; });
                                                             follow();
                                                         },
                                                         .key = u"planStart"_s}),
                                      new TimePickField({.label = t.end(),
                                                         .value = form->end,
                                                         .onChanged = [form, edit, follow](const QString& v) {
                                                             edit([&] { form->end = v; });
                                                             follow();
                                                         },
                                                         .key = u"planEnd"_s})});
                // Gives the note its first state. With the default times it is hidden explicitly,
                // and Qt then leaves it hidden when the dialog around it is shown.
                follow();
                out << equal;
                out << new DatePickField({.label = t.validFrom(),
                                          .value = form->from,
                                          .onChanged = [form, edit](const QString& day) {
                                              edit([&] { form->from = day; });
                                          },
                                          .key = u"planFrom"_s});
                out << new FormFieldError(errors, u"positionId"_s);
                return out;
            },
            // Without the right a plan is only for the current branch: none, no plan.
            .valid =
                [form, branch, manage] {
                    // The times are compared as text, which holds as long as both pickers give the
                    // same form as the defaults, like "10:00".
                    return form->position && !form->position->isEmpty() && form->start != form->end &&
                           (manage || branch);
                },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, form, branch, manage]() -> QCoro::Task<void> {
                ShiftPlanDraft plan{.positionId = form->position.value_or(QString()),
                                    .startTime = form->start,
                                    .endTime = form->end,
                                    .effectiveFrom = form->from};
                // The branch is set in two cases: a manager turned the switch on, or the user has
                // no manage right. A manager who leaves the switch off sends no restaurant, which
                // makes a plan for the whole network.
                if (branch && (form->branchOnly || !manage))
                    plan.restaurantId = branch->id;
                auto createCall = PayRulesApi(*c).createShiftPlan(plan);
                co_await std::move(createCall);
            },
            .texts =
                [](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = t.planTitle(), .actionLabel = t.saveFromDate()};
                }},
        [this] { return Strings::of(&_tab).staff().planSaved(); });
}

QCoro::Task<void> PayShiftsView::_editTarget() {
    // Edits the two borders of the labour-cost target together with the pay period. All three
    // start from the stored settings and are sent together, so a value the user did not touch goes
    // back as it was shown.
    const StaffTexts& t = Strings::of(&_tab).staff();
    const StaffTexts* texts = &t;
    const PayrollSettings settings = _tab._settings.value_or(PayrollSettings());
    auto form = std::make_shared<TargetForm>();
    form->min = decimalText(settings.laborTargetMinPct.value_or(QString()));
    form->max = decimalText(settings.laborTargetMaxPct.value_or(QString()));
    if (settings.periodKind)
        form->periodKind = *settings.periodKind;
    BusinessController* c = &_tab.controller();
    auto errors = std::make_shared<FormErrors>();
    return _tab._chain._formThenLoad(
        u"editTarget"_s,
        FormDialogParams{
            .actionKey = u"saveTarget"_s,
            .body = [texts, form, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                return {new FieldPair({payLabelled([](const Strings& s) { return s.staff().laborFrom(); }, payField(u"targetMin"_s, form->min, edit,
                                                                         [form](const QString& v) { form->min = v; }, true)),
                                       payLabelled([](const Strings& s) { return s.staff().laborTo(); }, payField(u"targetMax"_s, form->max, edit,
                                                                       [form](const QString& v) { form->max = v; }, true))}),
                        kindChoice(u"periodKind"_s, {{u"HALF_MONTH"_s, t.twiceMonth()}, {u"MONTH"_s, t.onceMonth()}},
                                   form->periodKind, edit, [form](const QString& v) { form->periodKind = v; }),
                        new FormFieldError(errors, u"laborTargetMinPct"_s)};
            },
            .valid = [form] { return _targetOk(form->min) && _targetOk(form->max); },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, form]() -> QCoro::Task<void> {
                // The pattern lets in a comma and outer spaces, while the value is sent with a
                // point: " 7,5" goes out as "7.5".
                const auto sent = [](QString text) { return text.trimmed().replace(u',', u'.'); };
                // Only these three fields are named. The fine tiers and the time rules stay unset
                // in this change.
                auto updateCall = PayRulesApi(*c).updatePayrollSettings({.laborTargetMinPct = sent(form->min),
                                                                         .laborTargetMaxPct = sent(form->max),
                                                                         .periodKind = form->periodKind});
                co_await std::move(updateCall);
            },
            .texts =
                [](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = t.targetTitle(),
                                           .actionLabel = TabroStrings::of().save()};
                }},
        [this] { return Strings::of(&_tab).staff().settingsSaved(); });
}

namespace {
// The rows of the tiers dialog, rebuilt whole when a row is added.
class FineTierRows : public QWidget {
public:
    // The list is the one that the valid and submit callbacks of _editTiers hold, so typed text
    // reaches them with no copying back. The texts are not owned and must outlive the widget.
    FineTierRows(std::shared_ptr<QList<QPair<QString, QString>>> rows, const StaffTexts* texts, FormEdit edit)
        : _rows(std::move(rows)), _texts(texts), _edit(std::move(edit)) {
        _column = new QVBoxLayout(this);
        _column->setContentsMargins(0, 0, 0, 0);
        build();
    }

private:
    // Makes a new content widget from the list: a pair of fields for each row, then the add
    // button. It does not remove an earlier one, so a caller that rebuilds must delete that first.
    void build() {
        const StaffTexts& t = *_texts;
        _content = new QWidget(this);
        auto* column = new QVBoxLayout(_content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        for (int i = 0; i < _rows->size(); ++i) {
            const QString n = QString::number(i);
            // The field callbacks hold the shared list and an index, not a reference to the row,
            // because appending can move the rows in memory. The index stays right since rows are
            // added at the end and not removed.
            auto rows = _rows;
            column->addWidget(new FieldPair(
                {payLabelled(t.fromMinute(), payField(u"tierMinutes-"_s + n, (*_rows)[i].first, _edit,
                                                    [rows, i](const QString& v) { (*rows)[i].first = v; }, true)),
                 payLabelled(t.fineAmount(), payField(u"tierAmount-"_s + n, (*_rows)[i].second, _edit,
                                                    [rows, i](const QString& v) { (*rows)[i].second = v; }, true))}));
        }
        // With nine rows the button is still built; pressing it makes ten, and the next build
        // leaves it out.
        if (_rows->size() < kMostFineTiers) {
            auto* add = new TabroButton({.label = t.moreTier(), .glyph = TabroIcon::named(u"add"),
                                         .kind = TabroButtonKind::text, .compact = true, .key = u"addTier"_s});
            add->setAction([this] {
                // The new blank pair counts as valid, so adding a row does not in itself stop the
                // user from saving.
                _edit([&] { _rows->append({QString(), QString()}); });
                // After the press is handled: the button goes with the old rows.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Deleting the old content also takes it out of the layout. No typed text
                        // is lost, as it sits in the shared list. The queued call has this widget
                        // as its context, so Qt drops it if the dialog is destroyed first.
                        delete _content;
                        build();
                        // Takes the user to the new row: after going from one row to two, the
                        // field looked for is "tierMinutes-1".
                        if (auto* field = findChild<QLineEdit*>(u"tierMinutes-"_s + QString::number(_rows->size() - 1)))
                            field->setFocus();
                    },
                    Qt::QueuedConnection);
            });
            auto* line = new QHBoxLayout;
            line->addWidget(add);
            line->addStretch(1);
            column->addLayout(line);
        }
        _column->addWidget(_content);
        // A child added to a parent that is already visible stays hidden until shown. Without this
        // the rows would vanish after a rebuild.
        _content->show();
    }

    std::shared_ptr<QList<QPair<QString, QString>>> _rows;
    const StaffTexts* _texts;
    FormEdit _edit;
    QVBoxLayout* _column;
    QWidget* _content = nullptr;
};
} // namespace

QCoro::Task<void> PayShiftsView::_editTiers(QString key, QString title) {
    // One dialog serves both lists of fines. The key "earlyTiers" picks the early-leave list and
    // any other value the lateness list, for reading and for sending alike, and it also names the
    // field whose error is shown. The title is passed in ready, since it depends on the list too.
    const StaffTexts& t = Strings::of(&_tab).staff();
    const StaffTexts* texts = &t;
    auto rows = std::make_shared<QList<QPair<QString, QString>>>();
    const PayrollSettings settings = _tab._settings.value_or(PayrollSettings());
    for (const FineTier& tier : key == u"earlyTiers" ? settings.earlyTiers : settings.lateTiers)
        rows->append({tier.minutes.value_or(QString()), PayRulesTab::_plain(tier.amount)});
    // An empty list gets one blank row so that there is something to type into. Saved untouched,
    // that row is skipped and an empty list is sent.
    if (rows->isEmpty())
        rows->append({QString(), QString()});
    BusinessController* c = &_tab.controller();
    auto errors = std::make_shared<FormErrors>();
    return _tab._chain._formThenLoad(
        u"editTiers"_s,
        FormDialogParams{
            .actionKey = u"saveTiers"_s,
            .body = [texts, rows, errors, key](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                auto* note = new TabroNote(texts->tiersNote(), true);
                retextOnLanguage(note, [note] { note->setText(Strings::of(note).staff().tiersNote()); });
                return {note, new FineTierRows(rows, texts, edit), new FormFieldError(errors, key)};
            },
            .valid =
                [rows] {
                    return std::all_of(rows->begin(), rows->end(),
                                       [](const auto& row) { return _fineTierOk(row); });
                },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, rows, key]() -> QCoro::Task<void> {
                QList<FineTierDraft> tiers;
                // Goes by the minutes alone. That loses no typed amount, because valid lets blank
                // minutes through only with a blank amount. The rows ("5", "500") and ("", "")
                // send a single tier.
                for (const auto& [minutes, amount] : *rows)
                    if (!minutes.trimmed().isEmpty())
                        tiers << FineTierDraft{.minutes = minutes.trimmed().toInt(),
                                               .amount = amountOrNull(amount).value_or(QString())};
                // Only the list picked by the key is filled in; the other one stays unset in the
                // change.
                PayrollSettingsChange change;
                (key == u"earlyTiers" ? change.earlyTiers : change.lateTiers) = tiers;
                auto updateCall = PayRulesApi(*c).updatePayrollSettings(change);
                co_await std::move(updateCall);
            },
            .texts =
                [title](const Strings&) {
                    return FormDialogTexts{.title = title, .actionLabel = TabroStrings::of().save()};
                }},
        [this] { return Strings::of(&_tab).staff().tiersSaved(); });
}
