/*
 * Shows one budget version as a grid of plan against fact and runs the changes made to it. The
 * range, the scope and the selected version are plain fields: a pick writes the field and starts
 * _load, which reads the versions and the grid, stores both and redraws when they differ from what
 * is held. _activate, _newVersion and _plan each wait for their request or dialog and then await
 * _load, so the page shows the server's state after the write. _redraw passes the frame a flag and
 * the bar's key, and the frame builds the page through the _bar and _body callbacks it was given.
 */
#include "ui/finance/planning/budget_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/pick_field.h"
#include "ui/common/plain_table.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/settings/reference_page.h"
#include "ui/stock/form_choices.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Each _load runs under this one key, whether a pick, the refresh button, a language change or a
// finished dialog started it.
const QString kLoad = u"load"_s;
constexpr int kPickerWidth = 360;

// A month cell that takes a press: the plan dialog of its category and month.
class PlanCell : public QLabel {
public:
    // An empty onTap makes an ordinary label: no hand cursor, no keyboard focus, and both handlers
    // below fall through to QLabel. The total column and the cells of a grid that takes no plan
    // are made that way.
    PlanCell(const QString& text, std::function<void()> onTap) : QLabel(text), _onTap(std::move(onTap)) {
        setTextFormat(Qt::PlainText);
        if (_onTap) {
            setCursor(Qt::PointingHandCursor);
            // A QLabel takes no focus by default, and without focus keyPressEvent would never be
            // reached from the keyboard.
            setFocusPolicy(Qt::StrongFocus);
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acts on release and only inside the cell, so a press that is dragged off and let go
        // elsewhere cancels the tap.
        if (_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTap();
        // The cell is still used after the tap, so a tap must not delete it before returning.
        QLabel::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Return is the main key and Enter the keypad's. The early return leaves the key event
        // accepted, so it does not travel on to the parent.
        if (_onTap && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space))
            return _onTap();
        QLabel::keyPressEvent(event);
    }

private:
    std::function<void()> _onTap;
};

// The two reads of one load travel together, so a failure of either leaves both of the page's old
// values in place.
struct BudgetAnswers {
    QList<BudgetVersion> versions;
    BudgetGrid grid;
};

// The query is taken by value because the coroutine goes on after the caller's expression has
// ended. The grid is asked for only once the versions have come; a throw from the first read means
// the second is never sent.
QCoro::Task<BudgetAnswers> loadBudget(BusinessController* c, BudgetQuery query) {
    const FinanceApi api(*c);
    auto versionsCall = api.budgetVersions();
    // Each answer in a named local first: GCC 12 mishandles an await inside an aggregate's braces.
    const QList<BudgetVersion> versions = co_await std::move(versionsCall);
    auto gridCall = api.budget(query);
    const BudgetGrid grid = co_await std::move(gridCall);
    co_return BudgetAnswers{.versions = versions, .grid = grid};
}

// The zero timer fires when control is back in the event loop. The field is also the timer's
// context, so the callback is dropped if the field is deleted first. The starting text comes
// through the constructor and does not count as an edit.
QLineEdit* focusedField(const QString& key, const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(key);
    // Focused once the dialog stands on screen.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    return field;
}

} // namespace

// "2025-03" splits into 2025 and 3 and is worded by the kit. "2025-13" fails the range check and
// "2025" has no second part, so both come back unchanged; a third part, as in "2025-03-01", is
// ignored.
QString budgetMonth(const QString& month, const TabroStrings& kit) {
    const QStringList parts = month.split(u'-');
    bool yearRead = false;
    bool monthRead = false;
    const int year = parts.value(0).toInt(&yearRead);
    const int number = parts.size() > 1 ? parts[1].toInt(&monthRead) : 0;
    if (!yearRead || !monthRead || number < 1 || number > 12)
        return month;
    return kit.monthYear(year, number);
}

// _frame is declared last in the class, so the fields its callbacks read are already initialised
// when it is built. The callbacks hold this and read the fields at the time they are called.
BudgetScreen::BudgetScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _frame(this, {.loadingKey = u"budgetLoading"_s,
                                                   .listKey = u"budgetList"_s,
                                                   .keepScroll = false,
                                                   .bar = [this] { return _bar(); },
                                                   .body = [this](QVBoxLayout* column) { _body(column); },
                                                   .keptChoices = [this] { return _versionChoice(); }}) {
    setObjectName(u"budgetScreen"_s);
    // _to comes first because _from is counted back from it, and both must be set before _redraw,
    // since the bar is made from them.
    _to = monthStart(financeNow().date());
    _from = firstOfPreviousMonths(_to.date(), 2);
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"budget"_s); });
    // There is no grid yet, so the frame is told so, while the bar can already show the range and
    // the scope.
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"budget"_s); });
}

// Asked afresh on each call instead of being kept in a field. The answer decides the bar's
// buttons, the wording of the note and whether cells take a tap, and it is part of _barKey.
bool BudgetScreen::_manages() const {
    return RightsTable::allowsAction(controller(), u"budget/manage"_s);
}

// The version the drawn grid belongs to, which is not the same as _versionId: after a pick the two
// differ until the answer arrives. Null means either that nothing has loaded or that the answer
// named no version.
std::optional<BudgetVersion> BudgetScreen::_shownVersion() const {
    return _grid ? _grid->version : std::nullopt;
}

// A plan line is saved for one branch, so the network view and a page without a current branch
// take no input. An archived version is read only even for those who manage budgets.
bool BudgetScreen::_editable() const {
    const std::optional<BudgetVersion> version = _shownVersion();
    return _manages() && !_network && controller().currentBranch() && version && !version->archived();
}

QString BudgetScreen::_scenario(const QString& code) const {
    const FinanceTexts& t = Strings::of(this).finance();
    return codeWords::budgetScenarios.of(t, code);
}

// The query copies the fields when the call starts, so a pick made while it is under way does not
// alter it; that pick starts a _load of its own.
QCoro::Task<void> BudgetScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const BudgetQuery query{
            .from = _from.date(), .to = _to.date(), .versionId = _versionId, .network = _network, .byMonth = true};
        auto loadCall = guard(this, [c, query] { return loadBudget(c, query); });
        const std::optional<BudgetAnswers> answers = co_await ticket.step(loadCall);
        // On a failed read the earlier versions and grid stay on the page, and loaded is not
        // emitted.
        if (!answers)
            co_return;
        // The same records again (a re-read in a new language): the page stands as drawn and
        // words itself.
        const bool same = _grid == answers->grid && _versions == answers->versions;
        // The comparison above has to come before these writes. After them it would compare the
        // answer with itself, and new figures would never be drawn.
        _versions = answers->versions;
        _grid = answers->grid;
        // With nothing selected yet, the version the server answered with becomes the selection,
        // so the picker shows it and later queries name it. An empty id is not taken, and an
        // earlier choice is never replaced here.
        if (!_versionId && _grid->version && !_grid->version->id.isEmpty())
            _versionId = _grid->version->id;
        if (!same)
            _redraw();
        // Emitted after every successful load, including one that brought the same records and
        // redrew nothing.
        Q_EMIT loaded();
    });
}

// The range is kept in whole months: 17 March to 9 May becomes March to May. The bar is redrawn at
// once with the new range, while the old figures stay until the load answers.
void BudgetScreen::_pickPeriod(const QDateTime& from, const QDateTime& to) {
    _from = monthStart(from.date());
    _to = monthStart(to.date());
    _redraw();
    spawn(_load(), u"budget"_s);
}

// The redraw before the load already uses the new scope, so on switching to the network _editable
// turns false without waiting for the answer.
void BudgetScreen::_setNetwork(bool network) {
    _network = network;
    _redraw();
    spawn(_load(), u"budget"_s);
}

// An empty id and the version already selected start no request. There is no redraw here because
// _barKey holds no version id; _load redraws when the answer differs.
void BudgetScreen::_selectVersion(const QString& id) {
    if (id.isEmpty() || _versionId == id)
        return;
    _versionId = id;
    spawn(_load(), u"budget"_s);
}

QCoro::Task<void> BudgetScreen::_activate() {
    return calls().runAwaited(u"activate"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Activates the version on the screen and not one that has merely been picked and is still
        // loading.
        const QString id = _shownVersion().value_or(BudgetVersion()).id;
        BusinessController* c = &controller();
        auto activateCall = guard(this, [c, id] { return FinanceApi(*c).activateBudgetVersion(id); });
        const bool done = co_await ticket.step(activateCall);
        if (!done)
            co_return;
        // The version's status is worded in the picker and decides whether the activate button
        // exists, so both are read again. When the shown version is no longer a draft, _barKey
        // changes and the bar is made anew without the button.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// The form's values live in shared pointers because the body, the validity check and the submit
// are separate closures that must see the same text. The dialog itself returns only whether it
// saved, so the new version's id comes out through created.
QCoro::Task<void> BudgetScreen::_newVersion() {
    return calls().runAwaited(u"newVersion"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        const FinanceTexts* texts = &t;
        auto name = std::make_shared<QString>();
        // A scenario is set from the start, so the name is the only thing the user has to fill in.
        auto scenario = std::make_shared<QString>(u"BASE"_s);
        auto copyFrom = std::make_shared<std::optional<QString>>();
        auto created = std::make_shared<QString>();
        auto errors = std::make_shared<FormErrors>();
        // Taken once before the dialog opens: a reload behind it does not change the list of
        // versions to copy from.
        QList<std::pair<QString, QString>> versions;
        for (const BudgetVersion& v : _versions)
            versions.append({v.id, v.name + u" ("_s +
                                       codeWords::budgetScenarios.of(t, v.scenario) +
                                       u")"_s});
        BusinessController* c = &controller();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"createVersion"_s,
                .body = [texts, name, scenario, copyFrom, errors,
                         versions](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    out << fieldCaption([](const Strings& s) { return s.finance().name(); });
                    QLineEdit* field = focusedField(u"versionName"_s, *name);
                    QObject::connect(field, &QLineEdit::textEdited, field,
                                     [edit, name](const QString& typed) { edit([&] { *name = typed; }); });
                    out << field << new FormFieldError(errors, u"name"_s);
                    std::vector<std::pair<QVariant, QString>> scenarios;
                    for (const auto& [code, label] : texts->budgetScenarios())
                        scenarios.push_back({code, label});
                    out << fieldCaption([](const Strings& s) { return s.finance().scenario(); });
                    out << followingSelect({.value = QVariant(*scenario),
                                            .options = scenarios,
                                            .onChanged =
                                                [scenario, edit](const QVariant& value) {
                                                    // An empty value is ignored, so a scenario is always
                                                    // set when the form is sent.
                                                    if (!value.toString().isEmpty())
                                                        edit([&] { *scenario = value.toString(); });
                                                },
                                            .label = texts->scenario()},
                                           u"versionScenario"_s);
                    // With no versions there is nothing to copy: the field is left out and
                    // copyFrom stays null.
                    if (!versions.isEmpty()) {
                        out << fieldCaption([](const Strings& s) { return s.finance().copyPlanFrom(); });
                        out << new PickField({.labelOf =
                                                  [](const Strings& s) { return s.finance().copyPlanFrom(); },
                                              .onChanged =
                                                  [copyFrom, edit](const QString& id) {
                                                      edit([&] {
                                                          *copyFrom = id.isEmpty() ? std::nullopt : std::optional(id);
                                                      });
                                                  },
                                              .key = u"versionCopyFrom"_s,
                                              .choices = versions});
                    }
                    return out;
                },
                .valid = [name] { return name->trimmed().size() >= 2; },
                .errors = errors,
                .refresh = [this] { return _load(); },
                .submit =
                    [c, name, scenario, copyFrom, created]() -> QCoro::Task<void> {
                        // Trimmed as in the validity check, so the two agree on length: "  Q1 " is
                        // sent as "Q1", while " A " counts as one character and fails the check.
                        auto createCall = FinanceApi(*c).createBudgetVersion(
                            {.name = name->trimmed(), .scenario = *scenario, .copyFromVersionId = *copyFrom});
                        const BudgetVersion version = co_await std::move(createCall);
                        *created = version.id;
                    },
                .texts = [](const Strings& s) {
                    return FormDialogTexts{.title = s.finance().newPlanVersion(), .actionLabel = s.finance().create()};
                }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // Selected before the reload, so the query already asks for the new version. An empty id
        // leaves the former selection in place.
        if (!created->isEmpty())
            _versionId = *created;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// The row and the cell are taken by value: a reload can replace the grid they came from while the
// dialog is open. The key names category and month, as in "plan:RENT:2025-03", so each cell's
// dialog is a separate call.
QCoro::Task<void> BudgetScreen::_plan(BudgetRow row, BudgetCell cell) {
    const QString key = u"plan:"_s + row.code + u':' + cell.month;
    return calls().runAwaited(key, [this, row, cell](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        const FinanceTexts* texts = &t;
        const QString month = cell.month;
        const std::optional<QString> plan = cell.plan;
        // A missing or zero plan opens an empty field, so the user need not delete a 0 first. A
        // plan that moneySign cannot read is shown as it is. A null plan sets zero before
        // moneySign is asked, so the dereference below always has a value.
        bool zero = true;
        try {
            zero = !plan || moneySign(*plan) == 0;
        } catch (const std::exception&) {
            zero = false;
        }
        auto typed = std::make_shared<QString>(zero ? QString() : *plan);
        auto errors = std::make_shared<FormErrors>();
        const QString fact = moneyWhole(cell.fact, &t);
        // Version, branch, category and month are fixed before the dialog opens, so a switch made
        // on the page meanwhile does not send the amount elsewhere.
        const QString versionId = _versionId.value_or(_shownVersion().value_or(BudgetVersion()).id);
        const QString branchId = controller().currentBranch() ? controller().currentBranch()->id : QString();
        const QString categoryId = row.categoryId;
        BusinessController* c = &controller();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"savePlan"_s,
                .body = [texts, typed, errors, fact](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QLabel* note = tabroMakeLabel(nullptr, texts->factFixed(fact));
                    note->setObjectName(u"planFact"_s);
                    retextOnLanguage(note, [note, fact] { note->setText(Strings::of(note).finance().factFixed(fact)); });
                    followTheme(note, 14, 400, mutedInk);
                    QLineEdit* field = focusedField(u"planAmount"_s, *typed);
                    // This is only a hint to on-screen keyboards and keeps no character out; the
                    // validity check below decides what counts as an amount.
                    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    QObject::connect(field, &QLineEdit::textEdited, field,
                                     [edit, typed](const QString& text) { edit([&] { *typed = text; }); });
                    return {note, fieldCaption([](const Strings& s) { return s.finance().planTenge(); }), field,
                            new FormFieldError(errors, u"lines"_s)};
                },
                .valid = [typed] { return amountOrNull(*typed).has_value(); },
                .errors = errors,
                .refresh = [this] { return _load(); },
                .submit = [c, typed, versionId, branchId, categoryId, month]() -> QCoro::Task<void> {
                    const QString amount = amountOrNull(*typed).value_or(QString());
                    // A list of exactly one line: this branch, this category, this month. The
                    // other cells of the version are not sent.
                    auto saveCall = FinanceApi(*c).setBudgetLines(
                        versionId, {BudgetLine{.restaurantId = branchId,
                                               .categoryId = categoryId,
                                               .month = month,
                                               .amount = Money::parse(amount)}});
                    co_await std::move(saveCall);
                },
                .texts =
                    [name = row.name, month](const Strings& s) {
                        return FormDialogTexts{.title =
                                                   s.finance().planOf(name, budgetMonth(month, s.common())),
                                               .actionLabel = s.finance().savePlan()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // Totals and deviations come from the server, so the grid is read again instead of
        // patching the one cell.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

bool BudgetScreen::_shownDraft() const {
    const std::optional<BudgetVersion> version = _shownVersion();
    return version && version->draft();
}

// A value is given only when the selected id is among the options: with "v3" selected and only v1
// and v2 loaded, the picker shows its hint. That check also makes the dereference of _versionId
// below valid.
TabroSelectParams BudgetScreen::_versionChoice() {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<std::pair<QVariant, QString>> options;
    bool known = false;
    for (const BudgetVersion& v : _versions) {
        known = known || (_versionId && *_versionId == v.id);
        options.push_back({v.id, v.name + u" · "_s + _scenario(v.scenario) + u" · "_s +
                                     codeWords::budgetVersionStatuses.of(t, v.status)});
    }
    return {.value = known ? std::optional<QVariant>(*_versionId) : std::nullopt,
            .options = options,
            .onChanged = [this](const QVariant& value) { _selectVersion(value.toString()); },
            .hint = t.planVersion(),
            .label = t.planVersion()};
}

// Anything new that _bar depends on must be added here, or the old bar stays up. The draft flag is
// the one fact about the version in the key, because it decides whether the activate button
// exists.
QStringList BudgetScreen::_barKey() const {
    const auto& branch = controller().currentBranch();
    return {_from.toString(Qt::ISODate),  _to.toString(Qt::ISODate),
            _network ? u"1"_s : u"0"_s,   branch ? branch->name : QString(),
            _manages() ? u"1"_s : u"0"_s, _shownDraft() ? u"draft"_s : QString()};
}

QWidget* BudgetScreen::_bar() {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<QWidget*> extra;
    auto* picker = new TabroSelect(_versionChoice());
    picker->setObjectName(u"versionPicker"_s);
    // The versions are not in _barKey, so a bar that stays gets its new options through the frame,
    // which was given _versionChoice for this.
    _frame.keepSelect(picker);
    retextOnLanguage(picker, [this, picker] { picker->setParams(_versionChoice()); });
    picker->setMaximumWidth(kPickerWidth);
    picker->setMinimumWidth(240);
    extra.push_back(picker);
    if (_manages()) {
        auto* add = new TabroButton({.label = t.newVersion(),
                                     .action = [this] { spawn(_newVersion(), u"budget version"_s); },
                                     .glyph = TabroIcon::named(u"add"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"newVersion"_s});
        retextOnLanguage(add, [this, add] { add->setLabel(Strings::of(this).finance().newVersion()); });
        extra.push_back(add);
        if (_shownDraft()) {
            auto* activate = new TabroButton({.label = t.makeActive(),
                                              .action = [this] { spawn(_activate(), u"budget activate"_s); },
                                              .compact = true,
                                              .key = u"activateVersion"_s});
            retextOnLanguage(activate,
                             [this, activate] { activate->setLabel(Strings::of(this).finance().makeActive()); });
            extra.push_back(activate);
        }
    }
    const auto& branch = controller().currentBranch();
    // The current time is passed as a function and not as a value, so the bar can ask for it
    // whenever it needs it.
    return new PeriodBar({.from = _from,
                          .to = _to,
                          .onPeriod = [this](const QDateTime& from, const QDateTime& to) { _pickPeriod(from, to); },
                          .onRefresh = [this] { spawn(_load(), u"budget"_s); },
                          .network = _network,
                          .onNetwork = [this](bool network) { _setNetwork(network); },
                          .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                          .extra = extra,
                          .now = financeNow});
}

// Needs a loaded grid: _grid is dereferenced without a check.
QWidget* BudgetScreen::_table() {
    BoundTexts& texts = boundTexts(this);
    // The cells' and the headings' words, again on each change of language.
    const auto cellText = [](const BudgetCell& cell) {
        return [cell](const Strings& s) -> QString {
            const FinanceTexts& t = s.finance();
            QString text = moneyWhole(cell.plan, &t) + u" / "_s + moneyWhole(cell.fact, &t) + u'\n' +
                           moneyWhole(cell.varianceAmount, &t);
            if (cell.variancePct)
                text += u" ("_s + pct(cell.variancePct, &t) + u")"_s;
            return text;
        };
    };
    const QList<BudgetRow>& rows = _grid->rows;
    // The column titles come from the first row alone and cells are never matched by month, so
    // each row must carry the same months in the same order.
    QStringList months;
    if (!rows.isEmpty())
        for (const BudgetCell& cell : rows.first().months)
            months << cell.month;
    const auto headings = [months](const Strings& s) {
        QStringList out{s.finance().category()};
        for (const QString& month : months)
            out << budgetMonth(month, s.common());
        out << s.finance().total();
        return out;
    };
    // Read once so that all cells agree on colour, weight, tap and object name.
    const bool editable = _editable();
    const ThemeInk link = [](const TabroTheme& th) { return th.palette.color; };
    QList<QList<QWidget*>> cells;
    for (const BudgetRow& row : rows) {
        QList<QWidget*> line;
        QLabel* name = tabroMakeLabel(nullptr, row.name);
        name->setTextFormat(Qt::PlainText);
        followTheme(name, 14, 500, textInk);
        line << name;
        for (const BudgetCell& cell : row.months) {
            std::function<void()> tap;
            // The tap keeps copies because it may run long after this loop's references are gone.
            if (editable)
                tap = [this, row, cell] { spawn(_plan(row, cell), u"budget plan"_s); };
            auto* shown = texts.text(new PlanCell(QString(), tap), cellText(cell));
            followTheme(shown, 13, editable ? 500 : 400, editable ? link : ThemeInk(textInk));
            if (editable)
                shown->setObjectName(u"plan-"_s + row.code + u'-' + cell.month);
            line << shown;
        }
        // The total takes no tap: a plan is entered for one month at a time. With three months a
        // line has five widgets, matching the five headings.
        auto* total = texts.text(new PlanCell(QString(), {}), cellText(row.total));
        followTheme(total, 13, 600, textInk);
        line << total;
        cells << line;
    }
    const Strings& now = Strings::of(this);
    auto* table = new PlainTable(
        {.headings = headings(now), .rows = cells, .empty = now.finance().noCategories(), .key = u"budgetGrid"_s});
    // The first call finds made true and skips, since the table was built with these very words.
    // The exchange clears the flag, so each later call sets the headings again; the lambda is
    // mutable for that.
    texts.bind(table, [table, headings, made = true](const Strings& s) mutable {
        if (!std::exchange(made, false))
            table->setWords(headings(s), s.finance().noCategories());
    });
    return table;
}

void BudgetScreen::_redraw() {
    // The bar stays while what it is made from does.
    _frame.draw(_grid.has_value(), _barKey());
}

// The flags are captured when the page is drawn, so a language change rewords the same statement
// and a change of rights shows only after a redraw. The table is added even without a version.
void BudgetScreen::_body(QVBoxLayout* column) {
    const bool noVersion = !_shownVersion();
    QLabel* note = boundTexts(this).text(
        tabroMakeLabel(nullptr, QString()),
        [noVersion, manages = _manages(), editable = _editable()](const Strings& s) {
            return noVersion ? s.finance().noPlanYet(manages) : s.finance().cellNote(editable);
        });
    note->setObjectName(u"budgetNote"_s);
    followTheme(note, 14, 400, mutedInk);
    column->addWidget(note);
    column->addWidget(_table());
}

#include "moc_budget_screen.cpp"
