/*
 * Holds the supplier period rules, builds the ledger table and gives the supplier pages their
 * shared base. A ledger becomes table parameters whose rows are made on demand: an opening
 * balance, the entries or one line of empty text, then the closing totals. The page base keeps the
 * period, its two day buttons and the scrolling column, and a picked day changes the period before
 * the page is shown anew. The column has to be built with scrollingPage before showBody can place
 * anything in it.
 */
#include "ui/suppliers/supplier_ledger.h"

#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/record_changes.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/wrap_layout.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace supplier_common;

// With neither day given and today the 17th of May, the period is 1 May to 17 May. A given end day
// of 10 March with no start gives 1 March to 10 March.
SupplierPeriod SupplierPeriod::of(std::optional<QDate> from, std::optional<QDate> to, const QDate& today) {
    // The end day first: the default start day is of its month.
    SupplierPeriod period;
    period.to = to.value_or(today);
    period.from = from.value_or(QDate(period.to.year(), period.to.month(), 1));
    return period;
}

// The picked day wins and the other end follows it, so the start is not left after the end. With 1
// to 10 May, picking the 15th as start gives 15 to 15 May.
void SupplierPeriod::pickFrom(const QDate& day) {
    from = day;
    if (to < day)
        to = day;
}

// The mirror of pickFrom: with 10 to 20 May, picking the 5th as end pulls the start back to the
// 5th.
void SupplierPeriod::pickTo(const QDate& day) {
    to = day;
    if (from > day)
        from = day;
}

namespace {

// A money cell's text and look: blank at zero when asked, bold, below zero in the problem colour.
void sumCell(TabroTableRow& row, int column, const SupplierMoney& value, bool bold, bool blankZero,
             const TabroTheme& theme) {
    row.cells[column] = blankZero && isZeroMoney(value) ? QString() : sumText(value);
    // Indexed without a check, so the row must come from blankRow, which sizes the styles.
    TabroTableCellStyle& style = row.styles[size_t(column)];
    style.weight = bold ? 600 : 400;
    style.shrink = true;
    if (isNegative(value))
        style.color = theme.problem.foreground;
}

// Five cells and five styles, matching the five columns set in ledgerParams; a new column has to
// be added in both places, and the fixed indexes in makeRow moved with it.
TabroTableRow blankRow(QString key) {
    TabroTableRow row{.cells = {QString(), QString(), QString(), QString(), QString()},
                      .key = std::move(key)};
    row.styles.resize(5);
    return row;
}

TabroTable::Params ledgerParams(const SupplierLedger& ledger, SupplierLedgerTable parts, const SupplierTexts& t,
                                const TabroTheme& theme) {
    const int items = int(ledger.items.size());
    const bool emptyRow = items == 0 && parts.emptyText;
    // Index of the first entry row. Three entries give first 1 and count 5: opening at 0, entries
    // at 1 to 3, closing at 4. No entries but an empty text give first 2 and count 3, with the
    // text at 1. Without that text, count is 2 and the closing row follows the opening one
    // directly.
    const int first = emptyRow ? 2 : 1;
    const int count = first + items + 1;
    // The table keeps its own copy: rows are made as they are painted, after this call.
    auto makeRow = [ledger, parts, theme, first, count](int index) -> TabroTableRow {
        if (index == 0) {
            TabroTableRow row = blankRow(parts.openingKey);
            row.highlighted = true;
            row.cells[0] = parts.fromDay;
            row.cells[1] = parts.openingCaption;
            row.styles[1].weight = 600;
            sumCell(row, 4, ledger.opening, true, false, theme);
            return row;
        }
        if (index == count - 1) {
            TabroTableRow row = blankRow(parts.closingKey);
            row.highlighted = true;
            row.cells[0] = parts.toDay;
            row.cells[1] = parts.closingCaption;
            row.styles[1].weight = 600;
            sumCell(row, 2, ledger.totalIncrease, true, false, theme);
            sumCell(row, 3, ledger.totalDecrease, true, false, theme);
            sumCell(row, 4, ledger.closing, true, false, theme);
            return row;
        }
        // Only index 1 gets here, and only when first is 2, which already means that emptyText has
        // a value; hence it is dereferenced without another test.
        if (index < first) {
            TabroTableRow row = blankRow(u"ledgerEmpty"_s);
            row.cells[1] = *parts.emptyText;
            return row;
        }
        const SupplierLedgerEntry& entry = ledger.items[index - first];
        TabroTableRow row = blankRow(parts.rowKey(entry));
        row.cells[0] = dayText(entry.date);
        row.cells[1] = entry.title;
        if (parts.detail)
            row.styles[1].detail = parts.detail(entry);
        // Movements of zero stay blank so that an entry shows just the side it changes, while the
        // balance below is written even at zero.
        sumCell(row, 2, entry.increase, false, true, theme);
        sumCell(row, 3, entry.decrease, false, true, theme);
        sumCell(row, 4, entry.balance, false, false, theme);
        // The handler and the entry are copied into the row's callback, because the row can be
        // used after this call has returned. Without a handler the row's callback stays unset.
        if (parts.onTap)
            row.onTap = [onTap = parts.onTap, entry] { onTap(entry); };
        if (parts.onMenu)
            row.onMenu = [onMenu = parts.onMenu, entry](QPoint at) { onMenu(entry, at); };
        return row;
    };
    // Settled over all entries up front, since rows are made one at a time and none of them knows
    // whether another has a detail. One non-empty detail is enough. The handler is tested first
    // because calling an empty std::function throws.
    const bool twoLines =
        parts.detail && std::any_of(ledger.items.cbegin(), ledger.items.cend(),
                                   [&](const SupplierLedgerEntry& e) { return !parts.detail(e).isEmpty(); });
    return {.columns = {{.caption = t.colDate(), .share = 1.1},
                        {.caption = t.colDocument(), .share = 3},
                        {.caption = t.colIncrease(), .share = 1.4, .numeric = true},
                        {.caption = t.colDecrease(), .share = 1.6, .numeric = true},
                        {.caption = t.colSaldo(), .share = 1.4, .numeric = true}},
            .fitRows = true,
            .rowCount = count,
            .makeRow = std::move(makeRow),
            .twoLines = twoLines};
}

} // namespace

// The binding keeps copies of the ledger and theme, so later changes to the caller's ledger don't
// reach this table. Each run of the binding calls parts again with the current texts, which renews
// the captions along with the column headings.
TabroTable* supplierLedgerTable(QWidget* owner, const SupplierLedger& ledger,
                                std::function<SupplierLedgerTable(const SupplierTexts&)> parts,
                                const TabroTheme& theme) {
    auto* table = new TabroTable({});
    // Has to come before the binding, which moves parts away. The key is read once here, so the
    // object name does not follow later text changes.
    table->setObjectName(parts(Strings::of(owner).suppliers()).key);
    boundTexts(owner).bind(table, [table, ledger, parts = std::move(parts), theme](const Strings& s) {
        table->setParams(ledgerParams(ledger, parts(s.suppliers()), s.suppliers(), theme));
    });
    return table;
}

SupplierCardLine sumCardLine(const QString& caption, const SupplierMoney& value, bool bold) {
    return {.kind = SupplierCardLine::Kind::sum, .text = caption, .value = value, .bold = bold};
}

// Starts from the button's present parameters, so whatever else was set on it, such as its icon,
// survives the new label and action.
void setBarButton(TabroButton* button, const QString& label, std::function<void()> action) {
    TabroButtonParams params = button->params();
    params.label = label;
    params.action = std::move(action);
    button->setParams(params);
}

// Changes that arrive before the first show are passed over, as firstShow loads the data itself;
// so are changes without an owner.
SupplierPeriodPage::SupplierPeriodPage(BusinessController& controller, SupplierPeriod period, QWidget* parent)
    : AppScreen(controller, parent), _period(period) {
    // A supplier's document posted or paid in another screen (a stock document, a goods receipt,
    // another supplier page) changes the debts shown here.
    RecordChanges::listen(
        this, controller, {RecordKind::supply},
        [this](const RecordChange& change) { return firstShown() && !change.owner.isEmpty(); }, [this] { load(); });
}

// Returns the column for the caller to fill, and keeps it for showBody. The caller must end it
// with a stretch or another closing item, because showBody inserts just before the last one.
QVBoxLayout* SupplierPeriodPage::scrollingPage(QVBoxLayout* outer, const QString& key) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll, 1);
    auto* page = new QWidget;
    _page = new QVBoxLayout(page);
    _page->setContentsMargins(pagePadding(this));
    _page->setSpacing(0);
    scroll->setWidget(page);
    return _page;
}

// The day buttons start with empty labels and are kept in fields so their text can be set later.
// The bar runs from the before widgets through the start and end days to the after widgets,
// wrapping when the width is short.
QWidget* SupplierPeriodPage::periodBar(const QString& prefix, const std::vector<QWidget*>& before,
                                       const std::vector<QWidget*>& after) {
    auto* bar = new QWidget;
    auto* wrap = new WrapLayout(bar, 10);
    wrap->setLineGap(10);
    wrap->setContentsMargins(0, 0, 0, 0);
    _fromButton =
        barButton(prefix + u"From"_s, {}, TabroIcon::named(u"event"), [this] { pickPeriodDay(true); });
    _toButton = barButton(prefix + u"To"_s, {}, TabroIcon::named(u"event"), [this] { pickPeriodDay(false); });
    for (QWidget* button : before)
        wrap->addWidget(button);
    wrap->addWidget(_fromButton);
    wrap->addWidget(_toButton);
    for (QWidget* button : after)
        wrap->addWidget(button);
    return bar;
}

void SupplierPeriodPage::pickPeriodDay(bool start) {
    calls().run(u"pick"_s, [this, start](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Kept in a named local so that it lives across the suspension below.
        auto dayCall = pickDay(this, start ? _period.from : _period.to);
        // No day comes back when nothing was picked; the period then stays as it was and the page
        // is not shown anew.
        const std::optional<QDate> day = co_await ticket.step(dayCall);
        if (!day)
            co_return;
        if (start)
            _period.pickFrom(*day);
        else
            _period.pickTo(*day);
        showAnew();
    });
}

// The body frame enters the column on the first call only; later calls find it there and just
// replace the rows. In a column of a title, a bar and a stretch, count is 3 and the frame goes in
// at index 2.
void SupplierPeriodPage::showBody(QWidget* body) {
    if (QWidget* frame = pageBody(); _page->indexOf(frame) < 0)
        // Before the stretch that ends the column.
        _page->insertWidget(_page->count() - 1, frame);
    // Remembered for widthChanged, which compares against the layout last drawn.
    _drawnWide = wide();
    showRows(body);
}

// Draws first, so the page has its content in place before the load begins.
void SupplierPeriodPage::firstShow() {
    redraw();
    load();
}

// Redraws only when the wide or narrow layout really flips, so a change of width class that keeps
// the same layout costs nothing. Before the first show there is nothing to redraw.
void SupplierPeriodPage::widthChanged(WidthClass) {
    if (firstShown() && wide() != _drawnWide)
        redraw();
}

#include "moc_supplier_ledger.cpp"
