/*
 * Shows one day's cash operations and book expenses grouped by branch, and a read-only sheet for a
 * tapped entry. A change of scope or day starts a load, which reads both lists, merges and groups
 * them and stores the result in _groups. _refresh then turns the groups into painted rows that
 * carry their group and entry indexes, and a tap uses these indexes to find the entry again. The
 * rows and _groups must therefore be replaced together. The sheet works on its own copy of the
 * entry, so a later load does not change it.
 */
#include "ui/finance/till/cash_screens.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/period_bar.h"
#include "ui/finance/finance_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_text.h"
#include "widgets/tabro_spinner.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPainterPath>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;

// A cash operation is named by its type. Another entry goes by its category, or by the general
// word for an expense when it has none.
QString titleOf(const DailyExpense& entry, const FinanceTexts& t) {
    if (entry.cash())
        return entry.typeName;
    return entry.categoryName.value_or(t.expense());
}

// "+" for a deposit, the minus sign U+2212 otherwise.
QString signOf(const DailyExpense& entry) {
    return entry.in() ? u"+"_s : u"\u2212"_s;
}

QString subtitleOf(const DailyExpense& entry, const FinanceTexts& t) {
    QStringList parts;
    if (entry.counterparty)
        parts.append(*entry.counterparty);
    if (const std::optional<QString> note = entry.note())
        parts.append(*note);
    if (!entry.counterparty && entry.accountName)
        parts.append(entry.in() ? t.fromAccountNamed(*entry.accountName) : t.toAccountNamed(*entry.accountName));
    if (entry.reversed())
        parts.append(t.reversed());
    return parts.join(u" · "_s);
}

} // namespace

// ---- loading

QList<DailyExpense> mergeDailyEntries(QList<DailyExpense> cash, const QList<DailyExpense>& expenses) {
    // The list was passed by value and is moved on, so marking the kinds below does not touch the
    // caller's entries.
    QList<DailyExpense> merged = std::move(cash);
    QSet<QString> cashIds;
    for (DailyExpense& entry : merged) {
        cashIds.insert(entry.id);
        entry.kind = u"CASH"_s;
    }
    for (const DailyExpense& entry : expenses) {
        // An id found in both lists keeps its cash entry. Listing the expense as well would show
        // the operation twice and could add its amount twice to the branch's total.
        if (cashIds.contains(entry.id) || entry.status == u"CANCELLED")
            continue;
        merged.append(entry);
        merged.last().kind = u"EXPENSE"_s;
    }
    return merged;
}

// Walks the entries once and opens a group when a branch is first met. Entries of A for 100, of no
// branch for 50 and of A again for 30, all spent, give two groups: A with 130, then the company
// with 50.
QList<DailyExpenseGroup> groupDailyEntries(const QList<DailyExpense>& entries) {
    QList<DailyExpenseGroup> groups;
    // Runs parallel to groups: spent[i] holds the amounts that make up the total of groups[i], so
    // the two lists must grow together.
    QList<QStringList> spent;
    for (const DailyExpense& entry : entries) {
        // Two absent ids compare equal, so entries without a branch share one group. An absent id
        // does not equal an empty string.
        const std::optional<QString>& branch = entry.restaurantId;
        qsizetype at = 0;
        while (at < groups.size() && groups[at].restaurantId != branch)
            ++at;
        if (at == groups.size()) {
            groups.append({.restaurantId = branch, .total = Money::zero, .entries = {}});
            spent.append(QStringList());
        }
        groups[at].entries.append(entry);
        // The entry has been listed by now; this decides only whether it counts towards the total.
        // An entry without an amount is shown but adds nothing.
        if (entry.amount && !entry.in() && !entry.reversed())
            spent[at].append(*entry.amount);
    }
    for (qsizetype i = 0; i < groups.size(); ++i)
        groups[i].total = Money::sum(spent[i]);
    return groups;
}

// The two reads run one after the other. A failure of the cash operations goes straight to the
// caller, since without them there is no page to show.
QCoro::Task<QList<DailyExpenseGroup>> dailyExpenses(BusinessController& controller, FinanceSpan span) {
    const FinanceApi finance(controller);
    auto cashCall = finance.cashOperations(span);
    QList<DailyExpense> cash = co_await std::move(cashCall);
    // Declared outside the try, so after a 403 it is still empty and the merge yields the cash
    // operations alone.
    QList<DailyExpense> expenses;
    try {
        auto expensesCall = finance.expensesOf(span);
        expenses = co_await std::move(expensesCall);
    } catch (const ApiException& refused) {
        // A user who may not see transactions still sees the till's operations.
        if (refused.statusCode != 403)
            throw;
    }
    co_return groupDailyEntries(mergeDailyEntries(std::move(cash), expenses));
}

// ---- the painted rows

DailyExpenseRows::DailyExpenseRows(std::function<void(int, int)> onTap, QWidget* parent)
    : TabroShapedRows(
          [onTap = std::move(onTap)](const Row& row) {
              // A heading gets neither a value nor a tap action. An entry's action reports its two
              // indexes and not the entry itself, so they hold only for the groups the rows were
              // built from.
              if (row.heading)
                  return TabroRowShape{.heading = true, .title = row.title};
              return TabroRowShape{.title = row.title,
                                   .subtitle = row.subtitle,
                                   .value = row.amount,
                                   .valueStruck = row.reversed,
                                   .onTap = [onTap, group = row.group, entry = row.entry] {
                                       if (onTap)
                                           onTap(group, entry);
                                   },
                                   .wrap = true};
          },
          parent) {
    setObjectName(u"expenseRows"_s);
}

// The -1 addresses the row itself and not a part of it. An unknown key or a row that cannot be
// pressed is ignored.
void DailyExpenseRows::tap(const QString& key) {
    const int row = indexOf(key);
    if (row >= 0 && pressable(row, -1))
        pressRow(row, -1);
}

// ---- the page

DailyExpensesScreen::DailyExpensesScreen(BusinessController& controller, Today today, QWidget* parent)
    : AppScreen(controller, parent),
      _today(today ? std::move(today) : Today([] { return QDate::currentDate(); })) {
    setObjectName(u"dailyExpensesScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"dailyExpensesScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* holder = new QWidget;
    auto* centred = new QHBoxLayout(holder);
    centred->setContentsMargins(16, 8, 16, 24);
    auto* content = new QWidget;
    content->setMaximumWidth(960);
    centred->addWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _barHolder = new QVBoxLayout;
    _barHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_barHolder);
    // The segments get their keys here and their words from the binding below, in the order today,
    // yesterday. The labels must stay in the order of the values 0 and 1.
    _day = new FitSegmentedButton(
        {.segments = {{.value = 0, .key = u"expensesDay-0"_s}, {.value = 1, .key = u"expensesDay-1"_s}},
         .selected = _dayOffset,
         .onChanged = [this](const QVariant& value) { setDayOffset(value.toInt()); }});
    _day->setObjectName(u"expensesDay"_s);
    BoundTexts& texts = boundTexts(this);
    texts.bind(_day, [day = _day](const Strings& s) { day->setLabels({s.finance().today(), s.finance().yesterday()}); });
    const std::optional<Branch>& branch = controller.currentBranch();
    _scopeBar = new ScopeBar({.network = _network,
                              .onNetwork = [this](bool network) { setNetwork(network); },
                              .onRefresh = [this] { _load(); },
                              .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                              .extra = {_day}});
    _barHolder->addWidget(_scopeBar);
    column->addSpacing(8);
    // The order of the pages is fixed: 0 the spinner, 1 the empty text, 2 the rows. apply() picks
    // them by these numbers.
    _state = new QStackedWidget;
    auto* loading = new QWidget;
    auto* loadingRow = new QHBoxLayout(loading);
    loadingRow->addWidget(new TabroSpinner(28), 0, Qt::AlignHCenter | Qt::AlignTop);
    loading->setObjectName(u"expensesLoading"_s);
    _state->addWidget(loading);
    QLabel* empty = texts.text(_styles.make(_state, 15, 400, TabroLabelStyles::Tone::muted, u"noDailyExpenses"_s),
                               &FinanceTexts::noDailyExpenses);
    empty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    _state->addWidget(empty);
    _rows = new DailyExpenseRows([this](int group, int entry) { _open(group, entry); });
    _state->addWidget(_rows);
    column->addWidget(_state);
    column->addStretch(1);
    scroll->setWidget(holder);
    // Puts the spinner page up before the first answer. The load starts last, because its result
    // goes to _rows and _state, which must exist by then.
    apply();
    _load();
}

// The clock is asked at each call and not stored, so a page left open over midnight reads the new
// day at its next load. With today 1 March 2026 and offset 1 the result is 28 February 2026.
QDate DailyExpensesScreen::day() const {
    return _today().addDays(-_dayOffset);
}

QCoro::Task<void> DailyExpensesScreen::load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The day and scope are fixed here, before the wait. The same day is both ends of the
        // span, so one day is read.
        const QDate shownDay = day();
        const FinanceSpan span{.from = shownDay, .to = shownDay, .network = _network};
        BusinessController* c = &controller();
        auto groupsCall = guard(this, [c, span] { return dailyExpenses(*c, span); });
        const std::optional<QList<DailyExpenseGroup>> groups = co_await ticket.step(groupsCall);
        // A failed read leaves _groups as it was: rows from an earlier load stay on screen, and
        // loaded() is not emitted.
        if (!groups)
            co_return;
        _groups = *groups;
        _refresh();
        // Emitted after the rows are rebuilt, so a listener finds groups() and rows() already in
        // step.
        Q_EMIT loaded();
    });
}

void DailyExpensesScreen::_load() {
    spawn(load(), u"daily expenses"_s);
}

// The field is set first because load() reads it when it builds the span. Setting the value
// already held still reads the day again.
void DailyExpensesScreen::setNetwork(bool network) {
    _network = network;
    _load();
}

void DailyExpensesScreen::setDayOffset(int offset) {
    _dayOffset = offset;
    _load();
}

QString DailyExpensesScreen::groupName(const DailyExpenseGroup& group) const {
    if (group.restaurantId) {
        for (const Branch& branch : controller().branches())
            if (branch.id == *group.restaurantId)
                return branch.name;
    }
    return Strings::of(this).finance().company();
}

// Rebuilds the whole list from _groups, both after a load and after a change of language. It reads
// nothing from the server.
void DailyExpensesScreen::_refresh() {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<DailyExpenseRows::Row> rows;
    const QList<DailyExpenseGroup> groups = _groups.value_or(QList<DailyExpenseGroup>());
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const DailyExpenseGroup& group = groups[g];
        // The company's group has no id, so its key is the bare prefix. Branch ids keep the other
        // headings apart.
        rows.push_back({.key = u"expenseGroup-"_s + group.restaurantId.value_or(QString()),
                        .heading = true,
                        .title = groupName(group) + u" · "_s + tenge(group.total)});
        for (qsizetype e = 0; e < group.entries.size(); ++e) {
            const DailyExpense& entry = group.entries[e];
            rows.push_back({.key = u"expense-"_s + entry.id,
                            .title = titleOf(entry, t),
                            .subtitle = subtitleOf(entry, t),
                            .amount = signOf(entry) + money(entry.amount, &t),
                            .reversed = entry.reversed(),
                            .group = int(g),
                            .entry = int(e)});
        }
    }
    _rows->setRows(std::move(rows));
    apply();
}

// The indexes come from a painted row, so they are checked against the groups held now. Out of
// range, the tap does nothing.
void DailyExpensesScreen::_open(int group, int entry) {
    if (!_groups || group < 0 || group >= _groups->size())
        return;
    const DailyExpenseGroup& shown = (*_groups)[group];
    if (entry < 0 || entry >= shown.entries.size())
        return;
    // The operation's own branch shows its time in its own zone.
    const std::optional<QString> zone =
        shown.restaurantId ? zoneOf(controller().branches(), *shown.restaurantId) : std::nullopt;
    CashOperationSheet::show(this, shown.entries[entry], groupName(shown), zone);
}

void DailyExpensesScreen::retranslate() {
    // The rows are worded from the groups.
    if (_groups)
        _refresh();
}

void DailyExpensesScreen::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

// The spinner stands only until the first answer. A later reload keeps the list or the empty text
// in view, as _groups still holds the previous result.
void DailyExpensesScreen::apply() {
    if (!_groups)
        _state->setCurrentIndex(0);
    else
        _state->setCurrentIndex(_groups->isEmpty() ? 1 : 2);
}

// ---- the operation sheet

namespace {

// A label and its value, side by side or the value under the label, as the row's width allows.
class FactRow : public TabroControl {
public:
    FactRow(const QString& label, const QString& value, TabroLabelStyles& styles) {
        setObjectName(u"operationFact"_s);
        _line = new QBoxLayout(QBoxLayout::LeftToRight, this);
        _line->setContentsMargins(0, 10, 0, 10);
        _name = styles.make(this, 14, 400, TabroLabelStyles::Tone::muted);
        _value = styles.make(this, 14, 500, TabroLabelStyles::Tone::text);
        _value->setObjectName(u"operationFactValue"_s);
        _value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // An ignored width hint keeps a long word or value from widening the row. The width is
        // shared by the stretch factors 2 and 3, and the text wraps inside its part.
        for (QLabel* l : {_name, _value}) {
            l->setWordWrap(true);
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        setTexts(label, value);
        _line->addWidget(_name, 2);
        _line->addWidget(_value, 3);
        arrange(width());
    }
    void setTexts(const QString& label, const QString& value) {
        _name->setText(label);
        _value->setText(value);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        TabroControl::resizeEvent(event);
        arrange(width());
    }

private:
    // Runs on every resize, so it leaves early while the direction is unchanged. Touching the
    // layout each time would invalidate it again from inside the resize.
    void arrange(int rowWidth) {
        const bool side = CashOperationSheet::sideBySide(rowWidth, TabroTextScale::factor());
        const auto direction = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (_line->direction() == direction)
            return;
        _line->setDirection(direction);
        _line->setSpacing(side ? 12 : 2);
    }
    QBoxLayout* _line;
    QLabel* _name;
    QLabel* _value;
};

} // namespace

CashOperationSheet::CashOperationSheet(DailyExpense entry, QString branchName, std::optional<QString> zone,
                                       QWidget* parent)
    : TabroControl(parent), _entry(std::move(entry)), _branchName(std::move(branchName)),
      _zone(std::move(zone)) {
    setObjectName(u"expenseOperation"_s);
    const bool reversed = _entry.reversed();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    BoundTexts& texts = boundTexts(this);
    QLabel* title = _styles.make(this, 18, 700, TabroLabelStyles::Tone::text, u"expenseOperationTitle"_s);
    title->setWordWrap(true);
    texts.text(title, [this](const Strings& s) { return titleOf(_entry, s.finance()); });
    column->addWidget(title);

    auto* amountRow = new QHBoxLayout;
    amountRow->setSpacing(10);
    _amount =
        _styles.make(this, 24, 700, reversed ? TabroLabelStyles::Tone::muted : TabroLabelStyles::Tone::text,
                     u"expenseOperationAmount"_s);
    texts.text(_amount, [this](const Strings& s) -> QString {
        return signOf(_entry) + money(_entry.amount, &s.finance());
    });
    amountRow->addWidget(_amount);
    if (reversed) {
        auto* badge = new StatusBadge(TabroStatus::neutral, QString());
        badge->setObjectName(u"expenseOperationReversed"_s);
        texts.text(badge->label(), &FinanceTexts::reversed);
        amountRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    amountRow->addStretch(1);
    column->addLayout(amountRow);

    // Which rows show depends on the operation alone, so a new language only re-texts them.
    _facts = _factsIn(Strings::of(this).finance());
    auto* card = new QWidget;
    card->setObjectName(u"expenseOperationFacts"_s);
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(16, 4, 16, 4);
    rows->setSpacing(0);
    std::vector<FactRow*> made;
    for (qsizetype i = 0; i < _facts.size(); ++i) {
        auto* row = new FactRow(_facts[i].first, _facts[i].second, _styles);
        made.push_back(row);
        rows->addWidget(row);
        // A divider goes between two facts and not after the last: five facts get four dividers.
        if (i + 1 < _facts.size()) {
            rows->addWidget(new TabroDivider);
        }
    }
    // Re-texts the rows by position instead of making them again. The loop stops at the shorter of
    // the two lists, so a row is not read past the end of either.
    texts.bind(card, [this, made](const Strings& s) {
        _facts = _factsIn(s.finance());
        for (qsizetype i = 0; i < _facts.size() && i < qsizetype(made.size()); ++i)
            made[size_t(i)]->setTexts(_facts[i].first, _facts[i].second);
    });
    column->addWidget(card);
    column->addStretch(1);
    // Called once everything is built, because it strikes the amount out and looks the card up by
    // name.
    restyle();
}

// Which pairs appear may depend on the entry but not on the language, because the rows are matched
// by index. A cash withdrawal with just an account and a till balance gives six: branch,
// direction, account, when, status and the till afterwards.
QList<QPair<QString, QString>> CashOperationSheet::_factsIn(const FinanceTexts& t) const {
    const bool cash = _entry.cash();
    const bool in = _entry.in();
    QList<QPair<QString, QString>> facts;
    const auto add = [&facts](const QString& label, const QString& value) { facts.append({label, value}); };
    add(t.branch(), _branchName);
    if (cash)
        add(t.direction(), codeWords::directions.of(t, in ? u"IN"_s : u"OUT"_s));
    if (_entry.categoryName)
        add(t.category(), *_entry.categoryName);
    // For cash the label tells the way the money went: "from" for a deposit, "where" for a
    // withdrawal. Another entry gets the neutral word for an account.
    if (_entry.accountName)
        add(cash ? (in ? t.from() : t.where()) : t.account(), *_entry.accountName);
    if (_entry.counterparty)
        add(t.whoOrFromWhom(), *_entry.counterparty);
    if (const auto note = _entry.note())
        add(t.comment(), *note);
    if (_entry.createdByName)
        add(t.whoPosted(), *_entry.createdByName);
    add(t.when(), dmyHm(_entry.occurredAt ? QVariant(*_entry.occurredAt) : QVariant(), _zone));
    add(t.status(), codeWords::transactionStatuses.of(t, _entry.status));
    if (cash && _entry.tillBalance)
        add(t.tillAfter(), money(_entry.tillBalance, &t));
    return facts;
}

void CashOperationSheet::restyle() {
    const TabroTheme& t = theme();
    _styles.restyle(t);
    // The strike-out is set after the styles pass, so a font set there cannot take it away.
    // _amount is null until the constructor has made it.
    if (_amount) {
        QFont font = _amount->font();
        font.setStrikeOut(_entry.reversed());
        _amount->setFont(font);
    }
    // The card is found by its object name, so the name here must match the one given in the
    // constructor; otherwise it stays without fill and border.
    if (auto* card = findChild<QWidget*>(u"expenseOperationFacts"_s))
        tabroSetBox(card, {.fill = t.neutrals.surface, .border = t.neutrals.border, .borderWidth = 1, .radius = 16});
}

// 0.4 is the label's share in the 2 : 3 split. At scale 1 a row 360 wide gives the label 144 and
// stays side by side, while 340 gives 136 and stacks. At scale 1.5 the label needs 210, so 360
// stacks too.
bool CashOperationSheet::sideBySide(int rowWidth, double textScale) {
    return rowWidth * 0.4 >= 140 * textScale;
}

QList<QPair<QString, QString>> CashOperationSheet::facts() const {
    return _facts;
}

TabroRoute* CashOperationSheet::show(QWidget* context, DailyExpense entry, QString branchName,
                                     std::optional<QString> zone) {
    // The builder keeps its own entry, branch name and zone, so the sheet does not depend on the
    // list it was opened from.
    return showTabroSheet(
        context,
        [entry = std::move(entry), branchName = std::move(branchName), zone](TabroRoute*) -> QWidget* {
            return new CashOperationSheet(entry, branchName, zone);
        },
        560);
}

#include "moc_cash_screens.cpp"
