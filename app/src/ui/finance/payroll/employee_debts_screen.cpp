/*
 * Builds the screen that shows employees' debts and till surpluses, and the dialogs that record a
 * debt, settle one or keep a surplus. firstShow starts a load; fetchBody reads both lists and
 * _redraw turns them into two cards, with the debts as a table when wide or as self-painted rows
 * when narrow. Taps and buttons spawn coroutines that look the record up again in the loaded
 * lists, fetch what the dialog needs and wait for its result. A form keeps its values in a shared
 * draft that its fields write, its check reads and its submit sends. After a save, _saved loads
 * both lists afresh, so nothing is patched in place.
 */
#include "ui/finance/payroll/employee_debts_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/employee_debts_texts.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/pick_field.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/master_detail.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// _operations, _record, _resolve and _keep all run under this one key, so calls() sees them as the
// same action.
const QString kAction = u"action"_s;
constexpr int kMaxWidth = 960;
// The width of the operations dialog's content; showTabroDialog gets 48 more than this, 568 in
// all, to leave room for the frame around it.
constexpr int kOperationsWidth = 520;

// In an ink of the theme, taken again on every change of theme.
QLabel* line(const QString& text, double size, int weight, const ThemeInk& ink, const QString& key = {}) {
    QLabel* label = followTheme(moneyLine(text, size, weight, ink(TabroTheme::of())), size, weight, ink);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// A line that words itself again when the language changes.
QLabel* wordedLine(const std::function<QString()>& text, double size, int weight, const ThemeInk& ink,
                   const QString& key = {}) {
    // The function is called once here and again on each language change, long after the caller
    // has returned. Whatever it captures must therefore be held by value or outlive the label.
    QLabel* label = line(text(), size, weight, ink, key);
    retextOnLanguage(label, [label, text] { label->setText(text()); });
    return label;
}

// Above zero, read exactly; an unreadable amount is not.
bool aboveZero(const QString& amount) {
    // Works for typed text and for amounts from an answer alike: "1500" passes, while "0" and text
    // that tryInput cannot read do not.
    const std::optional<Money> read = Money::tryInput(amount);
    return read && read->isPositive();
}

const QString kJoin = u" · "_s;

// "Смена № 117, 30.05.2026".
QString shiftTitle(const EmployeeDebtTexts& t, const TillSurplus& surplus) {
    // A surplus without a number is worded with 0, and one without a business date with an empty
    // date, so the title can be built for any surplus.
    return t.shiftOf(surplus.number.value_or(0),
                     surplus.businessDate ? dmyDate(*surplus.businessDate) : QString());
}

} // namespace

// ---- Form pieces and picker rules

QLabel* debtNote(const QString& text) {
    return followTheme(moneyLine(text, 13, 400, TabroTheme::of().neutrals.muted), 13, 400, mutedInk);
}

namespace {
QWidget* fieldWithError(QLineEdit* field, const QString& label, const std::shared_ptr<FormErrors>& errors,
                        const QString& errorKey) {
    // Stacks the captioned field over its error line. The error line listens to errorKey in the
    // shared FormErrors, so the key has to be the one under which the form files errors for this
    // field.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(captioned(label, field));
    column->addWidget(new FormFieldError(errors, errorKey));
    return box;
}
} // namespace

// The field writes what is typed through the into pointer, so the string must live as long as the
// form does; the callers here point into a draft held by shared_ptr. The draft gets the start
// value before the field exists, so the form's check already sees a prefilled amount that nobody
// has touched.
QWidget* debtAmountField(QString* into, const QString& label, const std::shared_ptr<FormErrors>& errors,
                         const FormEdit& edit, const QString& key, const QString& start) {
    *into = start;
    QLineEdit* field = moneyField(key, start, into, &edit, 32);
    // QLineEdit does not take ownership of a validator, so the field is passed as its parent and
    // deletes it.
    field->setValidator(new AmountInputFormatter(field));
    // The hint only picks the on-screen keyboard; it is the validator above that limits what can
    // be typed.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return fieldWithError(field, label, errors, u"amount"_s);
}

QWidget* debtReasonField(QString* into, const QString& label, const std::shared_ptr<FormErrors>& errors,
                         const FormEdit& edit, const QString& key, const QString& start) {
    *into = start;
    // The same contract as debtAmountField: the start value is in the draft first and the string
    // must outlive the field. Any text may be typed; debtReasonReady judges its length.
    QLineEdit* field = moneyField(key, start, into, &edit, 500);
    return fieldWithError(field, label, errors, u"reason"_s);
}

bool debtReasonReady(const QString& reason) {
    // At least three characters must remain once the outer spaces are gone: "abc" passes, " ab "
    // counts as two and does not. The submit handlers send the trimmed text too, so what is
    // counted here is what is sent.
    return reason.trimmed().size() > 2;
}

bool debtAmountReady(const QString& amount) {
    // The submit handlers of the record and resolve forms dereference Money::tryInput without
    // looking, so they depend on this check having passed in the form's valid function.
    return aboveZero(amount);
}

// The accounts that money for a debt may leave or come back to, in the order they were given. The
// list works by exclusion: an account whose type or status is not named here stays on offer, a new
// type from the server included. The strings are compared exactly, case and all.
QList<TillAccount> debtAccounts(const QList<TillAccount>& accounts) {
    QList<TillAccount> kept;
    for (const TillAccount& account : accounts)
        if (account.type != u"EMPLOYEE_RECEIVABLE" && account.type != u"CASH_REGISTER" &&
            account.status != u"CLOSED")
            kept.append(account);
    return kept;
}

namespace {
// Names the kinds that are not an expense and lets the rest through, so an active category of a
// kind unknown here counts as an expense.
bool expenseCategory(const MoneyCategory& category) {
    return category.active && category.kind != u"REVENUE" && category.kind != u"CONTRA_REVENUE" &&
           category.kind != u"REFUND";
}
} // namespace

// Serves the write-off choice of the resolve form; the given order is kept, and an empty result
// leaves that picker with nothing to choose.
QList<MoneyCategory> debtCategories(const QList<MoneyCategory>& categories) {
    QList<MoneyCategory> kept;
    for (const MoneyCategory& category : categories)
        if (expenseCategory(category))
            kept.append(category);
    return kept;
}

// Each pair is the id first and the shown title second, the same order in which picker below
// builds its choices.
QList<std::pair<QString, QString>> employeeChoices(const QList<StaffEmployee>& employees) {
    QList<std::pair<QString, QString>> choices;
    for (const StaffEmployee& employee : employees)
        choices.append({employee.id, employee.title()});
    return choices;
}

// ---- Showing the answers

QString signedTenge(const QString& amount) {
    // The minus is cut off before formatting and a typographic one put in front, so tenge only
    // sees the bare number: "-1500" becomes U+2212 followed by tenge("1500"). An amount without a
    // minus gets a plus, zero included.
    if (amount.startsWith(u'-'))
        return QString(QChar(0x2212)) + tenge(amount.mid(1));
    return u"+"_s + tenge(amount);
}

// The start of the period shown for a debt's operations, three calendar months before today. From
// 31 May 2026 the month becomes February and 30 days are added to 1 February, which gives 3 March
// 2026, where addMonths would have given 28 February.
QDate operationsFrom(const QDate& today) {
    // QDate::addMonths clamps to the month's end; the calendar here carries the extra days over.
    int year = today.year();
    int month = today.month() - 3;
    // January to March give -2 to 0 here and belong to the year before: 15 January 2026 becomes
    // month -2, then 10 of 2025, so 15 October 2025.
    if (month < 1) {
        month += 12;
        --year;
    }
    return QDate(year, month, 1).addDays(today.day() - 1);
}

// An offset needs both sides: a cashier who is known as an employee and a debt of that cashier
// above zero. A missing debt is read as "0" and so offers nothing. _surplusCard relies on a true
// answer here to dereference employeeId.
bool offersOffset(const TillSurplus& surplus) {
    if (!surplus.employeeId || surplus.employeeId->isEmpty())
        return false;
    return aboveZero(surplus.cashierDebt.value_or(u"0"_s));
}

// ---- The narrow rows

QSize EmployeeDebtRows::sizeHint() const {
    // The height depends on how the texts wrap at a given width, so before the widget has a width
    // the hint is worked out for 600.
    const int w = width() > 0 ? width() : 600;
    return {w, heightForWidth(w)};
}

namespace {
// The debt's font, as the standard row draws its value.
const QFont& debtFont() {
    // widest() measures with this font, so it has to stay the one the row paints its value in, or
    // the column width would no longer fit the amounts. It is made once, on the first call.
    static const QFont font = tabroKitFont(14, 600);
    return font;
}
} // namespace

// The tap handler gets the row's id and not its index, so it stays right when the rows are
// replaced.
EmployeeDebtRows::EmployeeDebtRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapeList(parent), _onTap(std::move(onTap)) {}

int EmployeeDebtRows::widest(const QStringList& debts) {
    // One width for every debt, so the amounts stand in a column and a row is measured by its
    // texts alone.
    // Shaping thousands of amounts costs more than the rest of the list: their characters'
    // advances, summed, come within a few pixels of the shaped width, so only the texts that may
    // be the widest are shaped.
    const QFontMetrics metrics(debtFont());
    // The advance of each distinct character is measured once and reused; amounts are made of few
    // distinct characters, so nearly all lookups hit this table.
    QHash<QChar, int> advances;
    std::vector<int> estimates;
    estimates.reserve(size_t(debts.size()));
    int top = 0;
    for (const QString& debt : debts) {
        int estimate = 0;
        for (const QChar c : debt) {
            auto known = advances.constFind(c);
            if (known == advances.cend())
                known = advances.insert(c, metrics.horizontalAdvance(c));
            estimate += *known;
        }
        estimates.push_back(estimate);
        top = std::max(top, estimate);
    }
    // The allowance for the gap between the summed and the shaped width. With a top estimate of
    // 80, texts estimated at 74 or more are shaped and one at 73 is skipped. Raising it costs more
    // shaping, lowering it risks missing the text that is really the widest. An empty list ends
    // with 0.
    constexpr int kSlack = 6;
    int widest = 0;
    for (qsizetype i = 0; i < debts.size(); ++i)
        if (estimates[size_t(i)] >= top - kSlack)
            widest = std::max(widest, metrics.horizontalAdvance(debts[i]));
    return widest;
}

// Replaces the whole list. The number of debts sets the number of rows, and make is called later
// with indexes from 0 up to that number, at most once for each row until the next setDebts, so it
// must own all the data it reads.
void EmployeeDebtRows::setDebts(const QStringList& debts, std::function<EmployeeDebtRow(int)> make) {
    // The reserved width is the widest amount plus 16 pixels.
    _trailing = widest(debts) + 16;
    _rows.clear(); // the rows before are not kept as made ones
    _rows.resize(debts.size());
    _made.assign(size_t(debts.size()), false);
    // The new flags and the new maker go in before shapesChanged, since the base asks for rows
    // through makeShape, and that reaches _make by way of _row.
    _make = std::move(make);
    shapesChanged();
}

// Makes the row on its first use and keeps it, which is why a const method writes to _rows and
// _made. The index is not checked and must be below the number of debts. The reference points into
// _rows and does not survive the next setDebts.
const EmployeeDebtRow& EmployeeDebtRows::_row(int index) const {
    const size_t at = size_t(index);
    if (!_made[at]) {
        _rows[index] = _make(index);
        _made[at] = true;
    }
    return _rows[index];
}

// Forces the rows not made so far, so a call costs as much as building the list eagerly; painting
// goes through _row and does not need it.
const QList<EmployeeDebtRow>& EmployeeDebtRows::rows() const {
    for (size_t i = 0; i < _made.size(); ++i)
        _row(int(i));
    return _rows;
}

// Turns one debt into the shape that the base measures and paints. An old debt has its amount in
// the problem tone; std::optional is spelled out because the two branches of the conditional would
// otherwise have no common type. The tap captures copies of the handler and the id, so it holds no
// reference to the row.
TabroRowShape EmployeeDebtRows::makeShape(int index) const {
    const Row& row = _row(index);
    // trailing: the one width of every debt, so they stand in a column.
    return {.title = row.title,
            .subtitle = row.subtitle,
            .value = row.debt,
            .valueTone = row.old ? std::optional(TabroStatus::problem) : std::nullopt,
            .trailing = _trailing,
            .onTap = [onTap = _onTap, id = row.id] { onTap(id); },
            .wrap = true};
}

// ---- The page

EmployeeDebtsScreen::EmployeeDebtsScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"employeeDebtsScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"edScroll"_s);
    // The page takes the width of the viewport, so its texts wrap to the window instead of asking
    // for a sideways scroll.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(pagePadding(this));
    auto* inner = new QWidget(page);
    // Up to 960 pixels the column takes the whole width. Beyond that, the stretch added after it
    // takes the rest and the column stays on the left.
    inner->setMaximumWidth(kMaxWidth);
    row->addWidget(inner, 1);
    row->addStretch(0);
    _column = new QVBoxLayout(inner);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(12);
    scroll->setWidget(page);

    auto* record = new TabroButton({.action = [this] { spawn(_record(), u"employee debt"_s); },
                                    .glyph = TabroIcon::named(u"person_add"),
                                    .kind = TabroButtonKind::secondary,
                                    .key = u"edRecord"_s},
                                   inner);
    // Kept as a member because apply shows or hides it by the user's rights.
    _recordButton = record;
    BoundTexts& texts = boundTexts(this);
    _column->addWidget(texts.text(record, &EmployeeDebtTexts::record), 0, Qt::AlignLeft);
    _column->addWidget(texts.text(_styles.make(inner, 13, 400, TabroLabelStyles::Tone::muted), &EmployeeDebtTexts::note));
    // The place that fetchBody and _redraw fill later, through showFailed and showRows; until then
    // it stands in its loading state.
    _column->addWidget(pageBody(u"edLoading"_s));
    _column->addStretch(1);
    // Comes last, as apply dereferences _recordButton.
    apply();
}

bool EmployeeDebtsScreen::loading() const {
    return loadingBody();
}

bool EmployeeDebtsScreen::_manages() const {
    // Asked anew at each use. The record button follows in apply, but the buttons on the surplus
    // card keep the answer they were built with until the next _redraw.
    return RightsTable::allowsAction(controller(), u"employeeDebt/manage"_s);
}

bool EmployeeDebtsScreen::_wideNow() const {
    return wideWidth();
}

// The cards word themselves.
void EmployeeDebtsScreen::apply() {
    _recordButton->setVisible(_manages());
}

void EmployeeDebtsScreen::firstShow() {
    // Set before the load starts, because _redraw chooses between table and rows by this flag and
    // widthChanged does nothing before the first show.
    _wide = _wideNow();
    spawn(_load(), u"employee debts"_s);
}

void EmployeeDebtsScreen::widthChanged(WidthClass) {
    // Rebuilds the cards only when the table limit is crossed, not on each change of width class.
    // If the lists are not there yet, the flag still turns and _redraw returns at once, so the
    // load that follows draws the right layout.
    if (firstShown() && _wideNow() != _wide) {
        _wide = !_wide;
        _redraw();
    }
}

QCoro::Task<void> EmployeeDebtsScreen::_load() {
    return loadBody();
}

// Reads the debts and then the surpluses, and stores them only when both have arrived. New debts
// are thus never paired with old surpluses, and after a failure the members still hold the earlier
// lists.
QCoro::Task<void> EmployeeDebtsScreen::fetchBody(TabroCallTicket& ticket) {
    // Cleared before the requests, since _redraw refuses to draw as long as an error is held.
    _error = nullptr;
    try {
        auto debtsCall = FinanceApi(controller()).employeeDebts();
        EmployeeDebtList debts = co_await ticket.step(debtsCall);
        auto surplusesCall = FinanceApi(controller()).tillSurpluses();
        TillSurplusList surpluses = co_await ticket.step(surplusesCall);
        _debts = std::move(debts);
        _surpluses = std::move(surpluses);
    } catch (const TabroFlowEnded&) {
        // The end of the flow is not a failed read. It is passed on before the general handler can
        // store it as an error, so nothing is drawn and loaded() is not emitted.
        throw;
    } catch (...) {
        // Only stored here and shown after the handler, so that success and failure meet at one
        // place and both reach the signal below.
        _error = std::current_exception();
    }
    // A failed read shows in place of both cards, also over older lists.
    if (_error)
        showFailed(_error);
    else
        _redraw();
    // Emitted after a failed read as well as a good one; a listener that needs to know which has
    // to look further.
    Q_EMIT loaded();
}

PageRefresh EmployeeDebtsScreen::_refresh() {
    // The form dialogs keep this function, so it holds the page by QPointer and has nothing to
    // load once the page is gone. The lambda is not a coroutine itself but returns a task, so its
    // capture need not outlive the call.
    return [page = QPointer(this)]() -> QCoro::Task<void> {
        if (!page)
            return doneTask();
        return page->_load();
    };
}

void EmployeeDebtsScreen::_saved() {
    showInfo(this, Strings::of(this).employeeDebts().posted());
    // The saved change is not worked into the lists; both are read again, and the old ones stay on
    // screen until the answers arrive.
    spawn(_load(), u"employee debts"_s);
}

// Builds both cards from nothing out of the stored lists and hands them to the body. It runs after
// a good load and when the layout switches between wide and narrow.
void EmployeeDebtsScreen::_redraw() {
    if (_error || !_debts)
        return;  // the body shows the failure or the first load
    auto* body = new QWidget;
    body->setObjectName(u"edBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(_debtsCard());
    column->addWidget(_surplusCard());
    showRows(body);
}

QWidget* EmployeeDebtsScreen::_debtsCard() {
    // Fetches the texts at every call instead of keeping a reference, so the callbacks that run
    // after a language change get the new language.
    const auto words = [this]() -> const EmployeeDebtTexts& { return Strings::of(this).employeeDebts(); };
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(wordedLine([words] { return words().tabDebts(); }, 16, 600, textInk));
    // A copy for the callbacks, which go on using it after a reload has replaced _debts. QList
    // shares its data, so the copy costs little.
    const QList<EmployeeDebtEntry> rows = _debts->items;
    const QString colon = u": "_s;
    if (rows.isEmpty()) {
        // Stands in for the table or the rows alone; the totals line below is added for an empty
        // list too.
        column->addWidget(wordedLine([words] { return words().noDebts(); }, 14, 400, mutedInk, u"edEmpty"_s));
    } else if (_wide) {
        // A function and not a value, because a language change needs the captions, the ages and
        // the amounts worded again; the retext hook below calls it for a full new set.
        const auto params = [this, words, rows]() -> TabroTable::Params {
            const EmployeeDebtTexts& t = words();
            std::vector<TabroTableRow> lines;
            lines.reserve(size_t(rows.size()));
            for (const EmployeeDebtEntry& row : rows) {
                const QString id = row.employeeId;
                TabroTableRow tableRow{.cells = {row.name, money(row.debt), money(row.toWithhold),
                                                 money(row.open),
                                                 row.ageDays ? t.ageDays(*row.ageDays) : QString()},
                                       .onTap = [this, id] { spawn(_operations(id), u"debt operations"_s); },
                                       .key = u"edRow-"_s + id};
                // One style for each of the five cells, so that index 4 is the age. The cells, the
                // styles and the columns below go by position and have to change together.
                tableRow.styles.resize(5);
                // Without an age the last cell is empty and gets no badge. With one, the badge
                // shows a problem for an old debt and is neutral otherwise.
                if (row.ageDays)
                    tableRow.styles[4].badge = row.old ? TabroStatus::problem : TabroStatus::neutral;
                lines.push_back(std::move(tableRow));
            }
            return {.columns = {{.caption = t.colEmployee(), .share = 1.6},
                                {.caption = t.colDebt(), .share = 0.9, .numeric = true},
                                {.caption = t.colToWithhold(), .share = 0.9, .numeric = true},
                                {.caption = t.colOpen(), .share = 0.9, .numeric = true},
                                {.caption = t.colAge(), .share = 0.8}},
                    .rows = std::move(lines),
                    .fitRows = true};
        };
        auto* table = new TabroTable(params());
        table->setObjectName(u"edTable"_s);
        retextOnLanguage(table, [table, params] { table->setParams(params()); });
        column->addWidget(table);
    } else {
        // The debts are read up front for the width they take; a row's other texts when it is
        // first measured or painted.
        const auto fill = [words, rows, colon](EmployeeDebtRows* painted) {
            QStringList debts;
            debts.reserve(rows.size());
            for (const EmployeeDebtEntry& row : rows)
                debts << money(row.debt);
            // The function owns copies of the rows and the debts, as it runs when a row is first
            // measured or painted. It takes the amount from debts, so the text shown is the very
            // one that was measured for the column.
            painted->setDebts(debts, [words, rows, debts, colon](int index) {
                const EmployeeDebtTexts& t = words();
                const EmployeeDebtEntry& row = rows[index];
                // The subtitle always has the sum to withhold and the open sum; the age follows
                // only when it is known, so no separator is left hanging.
                QStringList parts{t.colToWithhold() + colon + money(row.toWithhold),
                                  t.colOpen() + colon + money(row.open)};
                if (row.ageDays)
                    parts << t.ageDays(*row.ageDays);
                return EmployeeDebtRow{.key = u"edRow-"_s + row.employeeId,
                                       .id = row.employeeId,
                                       .title = row.name,
                                       .subtitle = parts.join(kJoin),
                                       .debt = debts[index],
                                       .old = row.old};
            });
        };
        auto* painted =
            new EmployeeDebtRows([this](const QString& id) { spawn(_operations(id), u"debt operations"_s); });
        painted->setObjectName(u"edRows"_s);
        fill(painted);
        // Filling again drops the rows already made and measures the amounts anew, so both the
        // texts and the column width follow the language.
        retextOnLanguage(painted, [painted, fill] { fill(painted); });
        column->addWidget(painted);
    }
    // The totals come with the answer and are not summed from the rows here. They are copied for
    // the same reason as the rows.
    const EmployeeDebtTotals totals = _debts->totals;
    column->addWidget(wordedLine(
        [words, totals, colon]() -> QString {
            const EmployeeDebtTexts& t = words();
            return t.colDebt() + colon + money(totals.debt) + kJoin + t.colToWithhold() + colon +
                   money(totals.toWithhold) + kJoin + t.colOpen() + colon + money(totals.open);
        },
        14, 600, textInk, u"edTotals"_s));
    auto* card = new TabroCard({.child = inside});
    card->setObjectName(u"edDebts"_s);
    return card;
}

QWidget* EmployeeDebtsScreen::_surplusCard() {
    const auto words = [this]() -> const EmployeeDebtTexts& { return Strings::of(this).employeeDebts(); };
    const EmployeeDebtTexts& t = words();
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(wordedLine([words] { return words().tabSurpluses(); }, 16, 600, textInk));
    QLabel* note = debtNote(t.surplusNote());
    // debtNote follows the theme but not the language, so the note gets its own hook.
    retextOnLanguage(note, [note, words] { note->setText(words().surplusNote()); });
    column->addWidget(note);
    // Without an answer the list counts as empty, and the card then says that there are no
    // surpluses.
    const QList<TillSurplus> surpluses = _surpluses ? _surpluses->items : QList<TillSurplus>();
    if (surpluses.isEmpty())
        column->addWidget(
            wordedLine([words] { return words().noSurpluses(); }, 14, 400, mutedInk, u"edNoSurpluses"_s));
    // Read once for the whole card: a user without the right sees the surpluses with no buttons
    // under them.
    const bool manages = _manages();
    const QString colon = u": "_s;
    for (const TillSurplus& surplus : surpluses) {
        const QString id = surplus.tillSessionId;
        auto* block = new QWidget;
        block->setObjectName(u"edSurplus-"_s + id);
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 4, 0, 4);
        lines->setSpacing(4);
        lines->addWidget(wordedLine(
            [words, surplus] {
                // Title, restaurant and cashier in one line; the cashier is left out when the name
                // is missing or empty.
                QStringList head{shiftTitle(words(), surplus), surplus.restaurantName};
                if (surplus.cashierName && !surplus.cashierName->isEmpty())
                    head << *surplus.cashierName;
                return head.join(kJoin);
            },
            14, 600, textInk));
        lines->addWidget(wordedLine(
            [words, surplus, colon] {
                const EmployeeDebtTexts& w = words();
                QStringList sums{w.surplusOf(money(surplus.surplus)),
                                 w.surplusOpen() + colon + money(surplus.left)};
                // The cashier's debt is shown whenever the answer has one, even zero, while the
                // offset button below needs it above zero.
                if (surplus.cashierDebt)
                    sums << w.cashierDebt() + colon + money(surplus.cashierDebt);
                return sums.join(kJoin);
            },
            13, 400, mutedInk));
        if (manages) {
            auto* buttons = new QWidget;
            auto* row = new QHBoxLayout(buttons);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            // Stays null when there is nothing to offset; the language hook below checks for that
            // before it relabels the button.
            TabroButton* offset = nullptr;
            if (offersOffset(surplus)) {
                // offersOffset has just made sure that the id is there. It is copied because the
                // action runs long after this loop is over.
                const QString employee = *surplus.employeeId;
                offset = new TabroButton({.label = t.offset(),
                                          .action =
                                              [this, employee, id] {
                                                  // Without the cashier's debt row there is nothing to
                                                  // settle.
                                                  if (_row(employee))
                                                      spawn(_resolve(employee, id), u"employee debt offset"_s);
                                              },
                                          .kind = TabroButtonKind::row,
                                          .compact = true,
                                          .key = u"edOffset-"_s + id});
                row->addWidget(offset);
            }
            // Offered for every surplus in the list, with or without a debt of the cashier.
            auto* keep = new TabroButton({.label = t.keep(),
                                          .action = [this, id] { spawn(_keep(id), u"surplus keep"_s); },
                                          .kind = TabroButtonKind::row,
                                          .compact = true,
                                          .key = u"edKeep-"_s + id});
            row->addWidget(keep);
            row->addStretch(1);
            // One hook on the container serves both buttons. They are its children, so the
            // captured pointers live as long as the hook's own widget.
            retextOnLanguage(buttons, [words, offset, keep] {
                if (offset)
                    offset->setLabel(words().offset());
                keep->setLabel(words().keep());
            });
            lines->addWidget(buttons);
        }
        column->addWidget(block);
    }
    auto* card = new TabroCard({.child = inside});
    card->setObjectName(u"edSurpluses"_s);
    return card;
}

std::optional<EmployeeDebtEntry> EmployeeDebtsScreen::_row(const QString& employeeId) const {
    // Returns a copy, so a dialog flow can go on using the row across its awaits even if a reload
    // replaces _debts meanwhile. Before the first load there is no row for anyone.
    return _debts ? _debts->of(employeeId) : std::nullopt;
}

// ---- The operations of a debt

QCoro::Task<void> EmployeeDebtsScreen::_operations(QString employeeId) {
    // Shows what happened to one debt over the last three months and may lead on to settling it.
    // The id is captured by value, because the task runs on after the tap that started it.
    return calls().runAwaited(kAction, [this, employeeId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The row is looked up now and not taken from the tap, as the list may have been read
        // again since it was drawn. A debt that is no longer there opens nothing.
        const std::optional<EmployeeDebtEntry> row = _row(employeeId);
        if (!row)
            co_return;
        const QDate today = financeNow().date();
        // For a dialog opened on 15 January 2026 the span runs from 15 October 2025 to that day.
        const FinanceSpan span{.from = operationsFrom(today), .to = today};
        BusinessController* c = &controller();
        auto operationsCall = guard(
            this, [c, employeeId, span] { return FinanceApi(*c).employeeDebtOperations(employeeId, span); });
        // guard gives no value when the request fails, and the flow then ends without a dialog.
        const std::optional<EmployeeDebtOperations> answer = co_await ticket.step(operationsCall);
        if (!answer)
            co_return;
        const EmployeeDebtTexts& t = Strings::of(this).employeeDebts();
        const FinanceTexts& f = Strings::of(this).finance();
        const bool manages = _manages();
        const QString name = row->name;
        const EmployeeDebtOperations ops = *answer;
        TabroRoute* route = showTabroDialog(
            this,
            [&t, &f, manages, name, ops](TabroRoute* opened) -> QWidget* {
                auto* content = new QWidget;
                content->setObjectName(u"edOperations"_s);
                content->setFixedWidth(kOperationsWidth);
                auto* column = new QVBoxLayout(content);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(10);
                column->addWidget(line(t.openingDebt() + u": "_s + money(ops.opening, &f), 13, 400,
                                       mutedInk, u"edOpening"_s));
                // Numbers the object names by position, as "edOp-0", "edOp-1" and so on, in the
                // order of the answer.
                int position = 0;
                for (const EmployeeDebtOperation& op : ops.items) {
                    auto* item = new QWidget;
                    item->setObjectName(u"edOp-"_s + QString::number(position++));
                    auto* row = new QHBoxLayout(item);
                    row->setContentsMargins(0, 0, 0, 0);
                    auto* texts = new QVBoxLayout;
                    texts->setSpacing(2);
                    // A kind without a wording is shown by its raw code, so a new kind from the
                    // server is still visible.
                    texts->addWidget(line((op.date ? dmyDate(*op.date) : QString()) + kJoin +
                                              t.kinds().value(op.kind).value_or(op.kind),
                                          14, 600, textInk, u"edOpTitle"_s));
                    // The label and the restaurant, each only when present and not empty. With
                    // neither, the line is still added, just with no text.
                    QStringList where;
                    for (const std::optional<QString>& part : {op.label, op.restaurantName})
                        if (part && !part->isEmpty())
                            where << *part;
                    texts->addWidget(line(where.join(kJoin), 13, 400, mutedInk, u"edOpWhere"_s));
                    row->addLayout(texts, 1);
                    row->addWidget(line(signedTenge(op.amount.value_or(QString())), 14, 600, textInk,
                                        u"edOpAmount"_s),
                                   0, Qt::AlignRight | Qt::AlignVCenter);
                    column->addWidget(item);
                }
                column->addWidget(line(t.closingDebt() + u": "_s + money(ops.closing, &f), 14, 600,
                                       textInk, u"edClosing"_s));
                auto* footer = new QWidget;
                auto* actions = new QHBoxLayout(footer);
                actions->setContentsMargins(0, 0, 0, 0);
                actions->addStretch(1);
                // The value given to pop is the dialog's result: false here and from the frame's
                // own close, true only from the resolve button.
                actions->addWidget(new TabroButton({.label = f.close(),
                                                    .action = [opened] { opened->pop(false); },
                                                    .kind = TabroButtonKind::row,
                                                    .key = u"edOperationsClose"_s}));
                if (manages)
                    actions->addWidget(new TabroButton({.label = t.resolve(),
                                                        .action = [opened] { opened->pop(true); },
                                                        .key = u"edResolveFromOps"_s}));
                return new TabroDialogFrame({.title = t.operations() + u": "_s + name,
                                             .content = content,
                                             .footer = footer,
                                             .onClose = [opened] { opened->pop(false); }});
            },
            kOperationsWidth + 48);
        auto closedCall = TabroRoute::result(route);
        const std::optional<QVariant> closed = co_await ticket.step(closedCall);
        // Only the true of the resolve button leads on; a missing result counts as closing. The
        // form is spawned and not awaited, so this flow ends without waiting for it. No surplus is
        // passed, so the form opens on the returned outcome.
        if (closed && closed->toBool())
            spawn(_resolve(employeeId, std::nullopt), u"employee debt resolve"_s);
    });
}

// ---- Recording, settling and keeping

QCoro::Task<QList<DebtEmployee>> EmployeeDebtsScreen::_employees() {
    // The staff list is a help: without it the debt list names the employees.
    QList<DebtEmployee> fallback;
    // The fallback is gathered before the request is sent, from the list as it stands now. It
    // names only employees who already have a row there, and is empty if no list was loaded.
    if (_debts)
        for (const EmployeeDebtEntry& row : _debts->items)
            fallback.append({.id = row.employeeId, .fullName = row.name});
    BusinessController* c = &controller();
    // The coroutine is a lambda without captures that takes its data as parameters. Parameters are
    // moved or copied into the coroutine's frame, while captures would die with the temporary
    // lambda at the first suspension. It does not touch the page either.
    return [](BusinessController* c, QList<DebtEmployee> fallback) -> QCoro::Task<QList<DebtEmployee>> {
        try {
            auto staffCall = answerAs<DebtEmployee>(StaffApi(*c).staffEmployees());
            co_return co_await std::move(staffCall);
        } catch (...) {
            // Any failure ends here without a message, so recording a debt stays possible when the
            // staff list cannot be read.
            co_return fallback;
        }
    }(c, std::move(fallback));
}

namespace {
// What the record form has gathered so far. The ids are unset until something is picked; the
// amount and the reason are kept as typed and are only read or trimmed on submit.
struct RecordDraft {
    std::optional<QString> employeeId;
    std::optional<QString> accountId;
    QString amount;
    QString reason;
};

// A drop-down of records, each valued by its id and worded by itemLabel.
template <typename Record>
QWidget* picker(const QString& label, const QList<Record>& items, std::optional<QString> selected,
                const std::function<QString(const Record&)>& itemLabel,
                const std::function<QString(const Record&)>& idOf, const QString& key,
                std::function<void(const QString&)> onChanged) {
    // The labels are worked out here at once, so itemLabel and idOf are needed only during the
    // call; onChanged is handed on and runs later.
    QList<std::pair<QString, QString>> choices;
    choices.reserve(items.size());
    for (const Record& item : items)
        choices.append({idOf(item), itemLabel(item)});
    return labeledPick({.label = label,
                        .selected = std::move(selected),
                        .onChanged = std::move(onChanged),
                        .key = key,
                        .choices = std::move(choices)});
}

// The short form for records that have an id member. TillSurplus is known by its tillSessionId, so
// the resolve form calls the longer one with its own idOf.
template <typename Record>
QWidget* picker(const QString& label, const QList<Record>& items, std::optional<QString> selected,
                const std::function<QString(const Record&)>& itemLabel, const QString& key,
                std::function<void(const QString&)> onChanged) {
    return picker<Record>(
        label, items, std::move(selected), itemLabel, [](const Record& r) { return r.id; }, key,
        std::move(onChanged));
}

QString employeeTitle(const DebtEmployee& e) {
    return e.title();
}
QString categoryName(const MoneyCategory& c) {
    return c.name;
}
QString accountTitle(const TillAccount& a) {
    return a.title();
}
} // namespace

QCoro::Task<void> EmployeeDebtsScreen::_record() {
    // Gathers the employees and accounts, opens the form and reloads the page after a save. The
    // two sources differ in weight: a failed staff list is replaced by the names at hand, but
    // without accounts there is no form.
    return calls().runAwaited(kAction, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto employeesCall = _employees();
        const QList<DebtEmployee> employees = co_await ticket.step(employeesCall);
        BusinessController* c = &controller();
        auto accountsCall = guard(this, [c] { return FinanceApi(*c).accounts(); });
        const std::optional<QList<TillAccount>> accounts = co_await ticket.step(accountsCall);
        if (!accounts)
            co_return;
        const EmployeeDebtTexts& t = Strings::of(this).employeeDebts();
        const FinanceTexts& f = Strings::of(this).finance();
        const QList<TillAccount> offered = debtAccounts(*accounts);
        // Shared, because the fields, the check and the submit each hold the draft and all of them
        // run after this point. The errors are shared for the same reason.
        auto d = std::make_shared<RecordDraft>();
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this, FormDialogParams{
                      .actionKey = u"edRecordSave"_s,
                      .body = [&t, &f, d, errors, employees,
                               offered](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                          // Both pickers start with nothing chosen, so the form cannot be sent
                          // before an employee and an account are picked. Changes pass through
                          // edit and not straight into the draft, so that the form learns of them.
                          return {debtNote(t.recordNote()),
                                  picker<DebtEmployee>(
                                      t.employee(), employees, std::nullopt, employeeTitle, u"edEmployee"_s,
                                      [d, edit](const QString& id) { edit([&] { d->employeeId = id; }); }),
                                  picker<TillAccount>(
                                      t.fromAccount(), offered, std::nullopt, accountTitle, u"edAccount"_s,
                                      [d, edit](const QString& id) { edit([&] { d->accountId = id; }); }),
                                  debtAmountField(&d->amount, f.amount(), errors, edit, u"edAmount"_s),
                                  debtReasonField(&d->reason, t.reason(), errors, edit, u"edReason"_s)};
                      },
                      .valid =
                          [d] {
                              // Keeps the rules that submit depends on: it dereferences both ids
                              // and the amount without checks of its own.
                              return d->employeeId && d->accountId && debtAmountReady(d->amount) &&
                                     debtReasonReady(d->reason);
                          },
                      .errors = errors,
                      .refresh = _refresh(),
                      .submit = [c, d]() -> QCoro::Task<void> {
                          // Holds only the controller and the draft, not the page. The amount is
                          // read again from the typed text, and the reason goes out trimmed.
                          auto recordCall =
                              FinanceApi(*c).recordEmployeeDebt({.employeeId = *d->employeeId,
                                                                 .accountId = *d->accountId,
                                                                 .amount = *Money::tryInput(d->amount),
                                                                 .reason = d->reason.trimmed()});
                          co_await std::move(recordCall);
                      },
                      .texts =
                          [](const Strings& s) {
                              const EmployeeDebtTexts& t = s.employeeDebts();
                              return FormDialogTexts{.title = t.record(), .actionLabel = t.record()};
                          }});
        const bool saved = co_await ticket.step(dialogCall);
        if (saved)
            _saved();
    });
}

namespace {
// What the resolve form has gathered. The ids of outcomes that are not chosen may still hold
// earlier picks; submit sends only the one that belongs to the outcome.
struct ResolveDraft {
    QString outcome;
    std::optional<QString> accountId;
    std::optional<QString> categoryId;
    std::optional<QString> tillSessionId;
    QString amount;
    QString reason;
    // The outcome's own fields, shown only for it.
    QList<QPair<QString, QPointer<QWidget>>> own;
    void show() const {
        // The outcome of the pair hides the member of the same name inside the loop, hence this->
        // in the comparison.
        for (const auto& [outcome, widget] : own)
            if (widget)
                widget->setVisible(outcome == this->outcome);
    }
};
} // namespace

// Settles a debt in one of up to four ways. surplusOf names the till session when the offset
// button starts it, and is empty when it comes from the operations dialog.
QCoro::Task<void> EmployeeDebtsScreen::_resolve(QString employeeId, std::optional<QString> surplusOf) {
    return calls().runAwaited(
        kAction, [this, employeeId, surplusOf](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const std::optional<EmployeeDebtEntry> row = _row(employeeId);
            if (!row)
                co_return;
            BusinessController* c = &controller();
            // The request needs a branch: the current one, or else the first of the list. With no
            // branch at all the form does not open.
            std::optional<QString> branch;
            if (c->currentBranch())
                branch = c->currentBranch()->id;
            else if (!c->branches().isEmpty())
                branch = c->branches().first().id;
            if (!branch)
                co_return;
            auto accountsCall = guard(this, [c] { return FinanceApi(*c).accounts(); });
            const std::optional<QList<TillAccount>> accounts = co_await ticket.step(accountsCall);
            if (!accounts)
                co_return;
            auto categoriesCall = guard(this, [c] { return FinanceApi(*c).categories(); });
            const std::optional<QList<MoneyCategory>> categories = co_await ticket.step(categoriesCall);
            if (!categories)
                co_return;
            // The surpluses of this employee in the list already loaded. A surplus without an
            // employee never matches, since an empty optional is not equal to a string.
            QList<TillSurplus> own;
            if (_surpluses)
                for (const TillSurplus& surplus : _surpluses->items)
                    if (surplus.employeeId == employeeId)
                        own.append(surplus);
            auto d = std::make_shared<ResolveDraft>();
            // Coming from a surplus, the form opens on the surplus outcome with that shift picked;
            // otherwise on the returned one.
            d->outcome = surplusOf ? u"SURPLUS"_s : u"RETURNED"_s;
            d->tillSessionId = surplusOf;
            // Even when another outcome is shown first, the employee's first surplus is picked in
            // advance, so switching to the surplus outcome finds a shift already chosen.
            if (!d->tillSessionId && !own.isEmpty())
                d->tillSessionId = own.first().tillSessionId;
            const std::optional<QString> open = row->open;
            // The whole open sum is offered as the amount. If it is missing, zero or below zero,
            // the field starts empty and the user has to enter one.
            const QString start = open && aboveZero(*open) ? amountInputText(*open) : QString();
            const EmployeeDebtTexts& t = Strings::of(this).employeeDebts();
            const FinanceTexts& f = Strings::of(this).finance();
            const QList<TillAccount> offered = debtAccounts(*accounts);
            const QList<MoneyCategory> expense = debtCategories(*categories);
            const QList<TillSurplus> shifts = own;
            auto errors = std::make_shared<FormErrors>();
            const QString name = row->name;
            const QString branchId = *branch;
            auto dialogCall = formDialog(
                this,
                FormDialogParams{
                    .actionKey = u"edResolveSave"_s,
                    .body = [&t, &f, d, errors, offered, expense, shifts, start,
                             open](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                        std::vector<TabroSegment> segments{
                            {.value = u"RETURNED"_s, .label = t.returned(), .key = u"edOutcome-RETURNED"_s},
                            {.value = u"DEDUCT"_s, .label = t.deduct(), .key = u"edOutcome-DEDUCT"_s},
                            {.value = u"WRITE_OFF"_s,
                             .label = t.writeOff(),
                             .key = u"edOutcome-WRITE_OFF"_s}};
                        // An employee without surpluses is not offered this outcome, as there
                        // would be no shift to pick.
                        if (!shifts.isEmpty())
                            segments.push_back(
                                {.value = u"SURPLUS"_s, .label = t.surplus(), .key = u"edOutcome-SURPLUS"_s});
                        auto* outcome = new TabroSegmented({.segments = std::move(segments),
                                                            .selected = d->outcome,
                                                            .onChanged =
                                                                [d, edit](const QVariant& v) {
                                                                    // The new outcome has to be in the draft before show
                                                                    // runs, because show compares each widget's outcome
                                                                    // with it.
                                                                    edit([&] { d->outcome = v.toString(); });
                                                                    d->show();
                                                                },
                                                            .wrap = true});
                        outcome->setObjectName(u"edOutcome"_s);
                        // The fields of all outcomes are built together and only shown or hidden,
                        // so a pick made for one outcome is still there after switching away and
                        // back.
                        QWidget* account = picker<TillAccount>(
                            t.toAccount(), offered, d->accountId, accountTitle, u"edResolveAccount"_s,
                            [d, edit](const QString& id) { edit([&] { d->accountId = id; }); });
                        QWidget* category = picker<MoneyCategory>(
                            t.category(), expense, d->categoryId, categoryName, u"edResolveCategory"_s,
                            [d, edit](const QString& id) { edit([&] { d->categoryId = id; }); });
                        QWidget* shift = picker<TillSurplus>(
                            t.shift(), shifts, d->tillSessionId,
                            [](const TillSurplus& s) -> QString {
                                const EmployeeDebtTexts& t = appStrings().employeeDebts();
                                return shiftTitle(t, s) + kJoin + t.surplusOf(money(s.left));
                            },
                            [](const TillSurplus& s) { return s.tillSessionId; }, u"edResolveShift"_s,
                            [d, edit](const QString& id) { edit([&] { d->tillSessionId = id; }); });
                        // Deducting needs no field of its own, so a note takes that place.
                        QLabel* deduct = debtNote(t.deductNote());
                        // Assigned as a whole, so if the body is built again the pointers to the
                        // earlier widgets are replaced and not added to.
                        d->own = {{u"RETURNED"_s, account},
                                  {u"WRITE_OFF"_s, category},
                                  {u"SURPLUS"_s, shift},
                                  {u"DEDUCT"_s, deduct}};
                        d->show();
                        // An empty open sum is turned into a missing one, so money words both
                        // cases the same way.
                        return {line(t.openOf(money(open && !open->isEmpty() ? open : std::nullopt)), 14, 600,
                                     textInk, u"edResolveOpen"_s),
                                outcome,
                                account,
                                category,
                                shift,
                                deduct,
                                debtAmountField(&d->amount, f.amount(), errors, edit, u"edResolveAmount"_s,
                                                start),
                                debtReasonField(&d->reason, t.reason(), errors, edit, u"edResolveReason"_s)};
                    },
                    .valid =
                        [d] {
                            // The amount and the reason are needed for every outcome; after them
                            // only the id of the chosen outcome counts. A write-off without a
                            // category fails even if an account was picked earlier.
                            if (!debtAmountReady(d->amount) || !debtReasonReady(d->reason))
                                return false;
                            if (d->outcome == u"RETURNED")
                                return d->accountId.has_value();
                            if (d->outcome == u"WRITE_OFF")
                                return d->categoryId.has_value();
                            if (d->outcome == u"SURPLUS")
                                return d->tillSessionId.has_value();
                            // This leaves the deduction, which asks for nothing beyond the amount
                            // and the reason.
                            return true;
                        },
                    .errors = errors,
                    .refresh = _refresh(),
                    .submit = [c, d, employeeId, branchId]() -> QCoro::Task<void> {
                        DebtResolution r{.outcome = d->outcome,
                                         .amount = *Money::tryInput(d->amount),
                                         .restaurantId = branchId,
                                         .reason = d->reason.trimmed()};
                        // Only the id that fits the outcome is copied, so a leftover pick from
                        // another one is not sent. A deduction goes out with none of the three.
                        if (d->outcome == u"RETURNED")
                            r.accountId = d->accountId;
                        else if (d->outcome == u"WRITE_OFF")
                            r.categoryId = d->categoryId;
                        else if (d->outcome == u"SURPLUS")
                            r.tillSessionId = d->tillSessionId;
                        auto resolveCall = FinanceApi(*c).resolveEmployeeDebt(employeeId, std::move(r));
                        co_await std::move(resolveCall);
                    },
                    .texts =
                        [name](const Strings& s) {
                            const EmployeeDebtTexts& t = s.employeeDebts();
                            return FormDialogTexts{.title = t.resolve() + u": "_s + name,
                                                   .actionLabel = t.resolve()};
                        }});
            const bool saved = co_await ticket.step(dialogCall);
            if (saved)
                _saved();
        });
}

// Keeps a surplus without setting it against a debt. The form asks for a reason alone, and the
// request carries the session and the reason but no amount.
QCoro::Task<void> EmployeeDebtsScreen::_keep(QString tillSessionId) {
    return calls().runAwaited(kAction, [this, tillSessionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Looked up at the time of the tap; if a reload has dropped the surplus, nothing opens.
        const std::optional<TillSurplus> surplus = _surpluses ? _surpluses->of(tillSessionId) : std::nullopt;
        if (!surplus)
            co_return;
        const EmployeeDebtTexts& t = Strings::of(this).employeeDebts();
        // The field writes through the raw pointer taken from this. The body, the check and the
        // submit each hold the shared_ptr, so the string lives as long as the form keeps them.
        auto reason = std::make_shared<QString>();
        auto errors = std::make_shared<FormErrors>();
        BusinessController* c = &controller();
        // Worded before the dialog opens, so the form shows the sum as it was at the tap, whatever
        // a later reload brings.
        const QString left = money(surplus->left);
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"edKeepSave"_s,
                .body = [&t, reason, errors, left](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    return {line(t.surplusOf(left), 14, 600, textInk, u"edKeepLeft"_s),
                            debtReasonField(reason.get(), t.reason(), errors, edit, u"edKeepReason"_s)};
                },
                .valid = [reason] { return debtReasonReady(*reason); },
                .errors = errors,
                .refresh = _refresh(),
                .submit = [c, reason, tillSessionId]() -> QCoro::Task<void> {
                    auto keepCall = FinanceApi(*c).keepSurplus(tillSessionId, reason->trimmed());
                    co_await std::move(keepCall);
                },
                .texts =
                    [](const Strings& s) {
                        const EmployeeDebtTexts& t = s.employeeDebts();
                        return FormDialogTexts{.title = t.keep(), .actionLabel = t.keep()};
                    }});
        // A form that was closed without saving gives false, and then the page is neither reloaded
        // nor told of a posting.
        const bool saved = co_await ticket.step(dialogCall);
        if (saved)
            _saved();
    });
}

#include "moc_employee_debts_screen.cpp"
