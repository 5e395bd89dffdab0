/*
 * Shows the supplier invoices and advances as a table on a wide page and as cards on a narrow one,
 * with totals, filters by supplier and by paid state, and an Excel export. load() puts the
 * server's answer into _answer and redraw() builds the body from it; a changed filter goes through
 * showAnew(), which drops the answer first. Ticks live in _selection as document ids, apart from
 * the rows, so they outlast a redraw, and load() prunes them against each new answer. Paying and
 * ordering both run through _settle(), which needs the ticked rows to belong to one supplier.
 */
#include "ui/suppliers/supplier_invoices_screen.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_desk.h"
#include "ui/suppliers/supplier_operations_screen.h"
#include "ui/suppliers/supplier_totals.h"
#include "widgets/charts.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {
// Names under which the page runs its calls. kLoad is also what loading() asks about, and kOpen is
// shared by the payment, order and advance dialogs and the operations page.
const QString kLoad = u"load"_s;
const QString kOutput = u"output"_s;
const QString kOpen = u"open"_s;
const QString kPick = u"pickSupplier"_s;

// Gives back an empty function when off; the Excel button gets its action this way, so it has none
// until an answer is there.
std::function<void()> enabledIf(bool on, std::function<void()> action) {
    return on ? std::move(action) : nullptr;
}

// Maps the server's status code to a colour tone. PAID and OVERPAID differ on purpose of display:
// success against info. A code not listed here falls through to neutral, so a new status still
// draws, only without a colour of its own.
TabroStatus statusTone(const QString& status) {
    if (status == u"DUE_SOON")
        return TabroStatus::attention;
    if (status == u"OVERDUE")
        return TabroStatus::problem;
    if (status == u"PAID")
        return TabroStatus::success;
    if (status == u"OVERPAID")
        return TabroStatus::info;
    return TabroStatus::neutral;
}

// An advance shares the list with invoices but is treated apart: its date is left blank in the
// table and the export, it cannot be ticked, its card has no line for the sum left, and only its
// menu can offer closing.
bool isAdvance(const SupplierInvoice& row) {
    return row.kind == u"ADVANCE";
}

QString dayOrEmpty(const std::optional<QString>& day) {
    return day ? dayText(*day) : QString();
}
} // namespace

// Builds the bar alone and starts no load. The buttons are made with empty or fixed captions, and
// the closing retranslate() gives them their words and actions through _showBar(), so it has to
// come after all four buttons exist.
SupplierInvoicesScreen::SupplierInvoicesScreen(BusinessController& controller, QWidget* parent)
    : SupplierPeriodPage(controller, {}, parent) {
    setObjectName(u"supplierInvoicesScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* page = scrollingPage(outer, u"supplierInvoices"_s);
    auto* bar = new QWidget;
    auto* wrap = new WrapLayout(bar, 10);
    wrap->setLineGap(10);
    wrap->setContentsMargins(0, 0, 0, 0);
    _supplierButton =
        barButton(u"invoicesSupplier"_s, {}, TabroIcon::named(u"store"), [this] { chooseSupplier(); }, bar);
    _allButton = barButton(u"invoicesAllSuppliers"_s, {}, TabroIcon::named(u"clear"), [this] { allSuppliers(); }, bar);
    _paidButton = barButton(u"invoicesPaid"_s, {}, TabroIcon::named(u"check_box_outline_blank"),
                            [this] { togglePaid(); }, bar);
    _excelButton = barButton(u"invoicesExcel"_s, u"Excel"_s, TabroIcon::named(u"download"), nullptr, bar);
    for (QWidget* w : {static_cast<QWidget*>(_supplierButton), static_cast<QWidget*>(_allButton),
                       static_cast<QWidget*>(_paidButton), static_cast<QWidget*>(_excelButton)})
        wrap->addWidget(w);
    page->addWidget(bar);
    page->addSpacing(12);
    page->addStretch(1);
    retranslate();
}

bool SupplierInvoicesScreen::loading() const {
    return calls().busy(kLoad);
}

// Decides which rows get a tick box: an invoice whose remaining sum is present, can be read as
// money and is above zero. A remaining of 0 or a negative one (overpaid) gives false, and so does
// a text that tryTiynOf cannot parse.
bool SupplierInvoicesScreen::selectable(const SupplierInvoice& row) {
    if (isAdvance(row) || !row.remaining)
        return false;
    const std::optional<Tiyn> left = tryTiynOf(*row.remaining);
    return left && *left > 0;
}

// Returns the ticked rows in the order of the list, not in the order of ticking. With rows A, B, C
// and ticks made on C and then A, the result is A, C. Without an answer it is empty even when
// _selection still holds ids.
QList<SupplierInvoice> SupplierInvoicesScreen::chosen() const {
    QList<SupplierInvoice> rows;
    if (!_answer)
        return rows;
    for (const SupplierInvoice& row : _answer->items)
        if (_selection.contains(row.id))
            rows << row;
    return rows;
}

void SupplierInvoicesScreen::retranslate() {
    // The body is bound where it is made; the bar's words follow the supplier and the filter.
    _showBar();
}

// Has to run after each change of _supplier, _showPaid or _answer, because the captions, the box
// glyph, the visibility of the reset button and the Excel action are all derived from them here.
void SupplierInvoicesScreen::_showBar() {
    const SupplierTexts& t = Strings::of(this).suppliers();
    setBarButton(_supplierButton, _supplier ? _supplier->name : t.allSuppliers(), [this] { chooseSupplier(); });
    setBarButton(_allButton, t.allSuppliers(), [this] { allSuppliers(); });
    _allButton->setVisible(_supplier.has_value());
    // Starts from the button's present parameters and changes only three, so the rest, such as its
    // key, stays as it was made.
    TabroButtonParams paid = _paidButton->params();
    paid.label = t.showPaid();
    paid.glyph = _showPaid ? TabroIcon::named(u"check_box") : TabroIcon::named(u"check_box_outline_blank");
    paid.action = [this] { togglePaid(); };
    _paidButton->setParams(paid);
    setBarButton(_excelButton, t.excel(), enabledIf(_answer.has_value(), [this] { exportExcel(); }));
}

// The filter changes only after the picker has answered, so the list behind it keeps its supplier
// until then. The ticks are dropped here, unlike in allSuppliers() and togglePaid(), where load()
// keeps those whose documents are still in the new list.
void SupplierInvoicesScreen::chooseSupplier() {
    calls().run(kPick, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickSupplier(this, controller());
        const std::optional<SupplierRecord> picked = co_await ticket.step(pickCall);
        // A closed picker answers none: all suppliers.
        _supplier = picked ? std::optional<SupplierRef>(SupplierRef{.id = picked->id, .name = picked->name})
                           : std::nullopt;
        _selection.clear();
        showAnew();
    });
}

void SupplierInvoicesScreen::allSuppliers() {
    _supplier.reset();
    showAnew();
}

void SupplierInvoicesScreen::togglePaid() {
    _showPaid = !_showPaid;
    showAnew();
}

// Called by the tick boxes of both the table and the cards. The check before adding keeps each id
// in _selection once, which matters because _selectedLine() shows the size of that list as the
// count.
void SupplierInvoicesScreen::setTicked(const QString& id, bool ticked) {
    if (ticked && !_selection.contains(id))
        _selection << id;
    else if (!ticked)
        _selection.removeAll(id);
    // Only the row and the selection card change: a list of thousands is not drawn again.
    const auto found = _rowOf.constFind(id);
    // Without a known row index or a drawn table or card list nothing can be updated in place, so
    // the whole body is built again. Past this check _answer is set, since redraw() fills _rowOf
    // only from an answer and showAnew() redraws right after dropping one.
    if (found == _rowOf.constEnd() || !_selectionHolder || (!_invoicesTable && !_invoicesCards)) {
        redraw();
        return;
    }
    if (_invoicesTable)
        _invoicesTable->rowChanged(*found);
    else
        _invoicesCards->setCard(*found, _card(_answer->items[*found]));
    _showSelection();
}

void SupplierInvoicesScreen::clearSelection() {
    _selection.clear();
    redraw();
}

// The order matters: with the answer gone first, _showBar() takes away the Excel action and
// redraw() draws the loading body in place of rows from the old filter; only then is the new list
// asked for. _selection is left alone for load() to prune.
void SupplierInvoicesScreen::showAnew() {
    _answer.reset();
    _showBar();
    redraw();
    load();
}

// Can be called with the old answer still shown, as after a payment: the rows then stay on screen
// until the new ones arrive. The filter is copied before the call starts, so the request keeps the
// values it was started with even if the fields change meanwhile.
void SupplierInvoicesScreen::load() {
    const bool showPaid = _showPaid;
    const std::optional<QString> supplierId = _supplier ? std::optional<QString>(_supplier->id) : std::nullopt;
    calls().run(kLoad, [this, showPaid, supplierId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto invoicesCall = guard(
            this, [c, showPaid, supplierId] { return SupplierDebtsApi(*c).supplierDebtInvoices(showPaid, supplierId); });
        std::optional<SupplierInvoices> answer = co_await ticket.step(invoicesCall);
        // With no answer nothing is touched: _answer, the selection and the drawn body stay as
        // they were, and loaded() is not emitted.
        if (!answer)
            co_return;
        _answer = std::move(*answer);
        // Documents paid meanwhile leave the selection.
        QStringList kept;
        // Goes through the old selection, not through the rows, so the order of ticking is kept.
        // With ticks 7, 3, 9 and a new list holding only 3 and 9, the selection becomes 3, 9. This
        // has to come before redraw(), which reads the selection for the rows and the selection
        // card.
        for (const QString& id : std::as_const(_selection))
            if (std::any_of(_answer->items.cbegin(), _answer->items.cend(),
                            [&](const SupplierInvoice& row) { return row.id == id; }))
                kept << id;
        _selection = kept;
        _showBar();
        redraw();
        Q_EMIT loaded();
    });
}

// Finds the supplier from the ticked rows themselves, not from the filter, since with all
// suppliers shown the ticks can be mixed. Three rows of suppliers A, A and B give two ids, so the
// message is shown and nothing is returned; no ticked rows at all end the same way. With one id,
// the first row's name serves for all.
std::optional<SupplierRef> SupplierInvoicesScreen::_oneSupplier() {
    const QList<SupplierInvoice> rows = chosen();
    QStringList ids;
    for (const SupplierInvoice& row : rows)
        if (!ids.contains(row.supplierId))
            ids << row.supplierId;
    if (ids.size() == 1)
        return SupplierRef{.id = ids.first(), .name = rows.first().supplierName};
    if (MessageArea* area = MessageArea::of(this))
        area->showMessage(PageMessage{.text = Strings::of(this).suppliers().oneSupplier(),
                                      .tone = PageMessage::Tone::error,
                                      .key = u"oneSupplierText"_s});
    return std::nullopt;
}

// Paying changes what is left on the documents, so the list is loaded again after it.
void SupplierInvoicesScreen::pay() {
    _settle(paySupplierDialog, true);
}

void SupplierInvoicesScreen::order() {
    // The documents stay unpaid until the order is paid: nothing to load again.
    _settle(paymentOrderDialog, false);
}

// Common path of pay() and order(), whose dialogs have the same signature and can be passed as a
// function. The supplier and the open items are copied before the dialog opens, so later changes
// of _answer or _selection do not reach it. A dialog that answers false leaves the ticks in place;
// true clears them, and then either load() or redraw() brings the page in line.
void SupplierInvoicesScreen::_settle(SettleDialog dialog, bool reload) {
    const std::optional<SupplierRef> supplier = _oneSupplier();
    if (!supplier)
        return;
    QList<SupplierOpenItem> items;
    for (const SupplierInvoice& row : chosen())
        items << row.openItem();
    calls().run(kOpen, [this, dialog, reload, supplier, items](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = dialog(this, controller(), items, supplier->id, supplier->name);
        if (!co_await ticket.step(dialogCall))
            co_return;
        _selection.clear();
        if (reload)
            load();
        else
            redraw();
    });
}

// The nine values follow the order of the header in exportExcel(); a column added or moved in one
// has to be added or moved in the other. Missing numbers and days become empty strings so that the
// later cells do not shift, and an advance has no date here just as in the table.
QList<QVariantList> SupplierInvoicesScreen::excelRows(const SupplierInvoices& invoices) {
    QList<QVariantList> rows;
    rows.reserve(invoices.items.size());
    for (const SupplierInvoice& r : invoices.items)
        rows << QVariantList{r.supplierName,
                             r.title,
                             r.externalNo.value_or(QString()),
                             isAdvance(r) ? QString() : dayText(r.date),
                             dayOrEmpty(r.dueDate),
                             dayOrEmpty(r.paidOn),
                             excelNumber(r.amount),
                             excelNumber(r.paid),
                             excelNumber(r.remaining)};
    return rows;
}

void SupplierInvoicesScreen::exportExcel() {
    if (!_answer)
        return;
    // The export works on its own copy, because _answer can be dropped or replaced by a filter
    // change or a load while the call is waiting.
    const SupplierInvoices invoices = *_answer;
    calls().run(kOutput, [this, invoices](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SupplierTexts& t = Strings::of(this).suppliers();
        const QStringList header{t.colSupplier(), t.colDocument(), t.colIncoming(), t.colDate(), t.colDue(),
                                 t.colPaidOn(),   t.colAmount(),   t.colPaid(),     t.colLeft()};
        // The leading colons are needed: inside the class the plain name finds the member
        // function, which hides the free one.
        auto exportCall = ::exportExcel(this, controller(), t.pgInvoices(), header, excelRows(invoices));
        co_await ticket.step(exportCall);
    });
}

void SupplierInvoicesScreen::openOperations(const SupplierInvoice& row) {
    BusinessController* c = &controller();
    calls().run(kOpen, [this, c, row](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"supplierOperations"_s, [c, row](QWidget* holder) -> QWidget* {
            return new SupplierOperationsScreen(*c, row.supplierId, row.supplierName, holder);
        });
        co_await ticket.step(pageCall);
    });
}

// Works on a copy of the row held by each action, so an action stays valid if the list is replaced
// while the menu is open.
void SupplierInvoicesScreen::menu(const SupplierInvoice& row, const QPoint& globalPos) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    std::vector<TabroMenuItem> items{{.id = u"operations"_s,
                                .label = t.openOperations(),
                                .glyph = TabroIcon::named(u"receipt"),
                                .action = [this, row] { openOperations(row); }}};
    // Closing is offered only on an advance and only to a user with the right to it. The advance's
    // full amount is proposed to the dialog, or an empty text when the row has none, and the list
    // is loaded again only if the dialog reports success.
    if (isAdvance(row) && SupplierDebtsApi(controller()).canCloseAdvances())
        items.push_back(TabroMenuItem{.id = u"close"_s,
                               .label = t.closeAdvance(),
                               .glyph = TabroIcon::named(u"task_alt"),
                               .action = [this, row] {
                                   calls().run(kOpen, [this, row](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                       auto closeCall = closeAdvanceDialog(this, controller(),
                                                                           row.amount.value_or(QString()),
                                                                           row.supplierId, row.supplierName);
                                       if (co_await ticket.step(closeCall))
                                           load();
                                   });
                               }});
    showTabroMenu(this, items, globalPos, row.supplierName);
}

// Joins only the parts that are there, so no stray commas appear: number 17 and restaurant Centre
// without a payment day give "№ 17, Centre". With none of them the result is empty, which the
// cards use to leave the line out and the table to decide on one or two lines per row.
QString SupplierInvoicesScreen::_documentDetail(const SupplierInvoice& row) const {
    const SupplierTexts& t = Strings::of(this).suppliers();
    QStringList parts;
    if (row.externalNo && !row.externalNo->isEmpty())
        parts << u"№ "_s + *row.externalNo;
    if (row.restaurantName && !row.restaurantName->isEmpty())
        parts << *row.restaurantName;
    if (row.paidOn)
        parts << t.colPaidOn().toLower() + u' ' + dayText(*row.paidOn);
    return parts.join(u", "_s);
}

// Builds the whole body anew. The pointers into the old body and the row index are cleared first,
// so that setTicked() and _showSelection() do not reach widgets that are being replaced; while the
// answer is missing they stay null.
void SupplierInvoicesScreen::redraw() {
    _invoicesTable = nullptr;
    _invoicesCards = nullptr;
    _selectionHolder = nullptr;
    _selectedText = nullptr;
    _rowOf.clear();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (!_answer) {
        column->addWidget(new PageLoading(this));
    } else {
        column->addWidget(_totals());
        _selectionHolder = _selectionCard();
        column->addWidget(_selectionHolder);
        _showSelection();
        _rowOf.reserve(_answer->items.size());
        // Maps a document id to its place in the list, so a tick finds its row without a search.
        // The places are valid only for this _answer, which is why each redraw fills the map
        // again.
        for (int i = 0; i < _answer->items.size(); ++i)
            _rowOf.insert(_answer->items[i].id, i);
        if (_answer->items.isEmpty()) {
            QLabel* empty = boundTexts(this).text(tabroMakeLabel(body, QString()), &SupplierTexts::emptyInvoices);
            empty->setObjectName(u"invoicesEmpty"_s);
            empty->setContentsMargins(16, 16, 16, 16);
            tabroStyleLabel(empty, 14, 400, theme().neutrals.muted);
            column->addWidget(empty);
        } else {
            column->addWidget(wide() ? _table() : _cards());
        }
    }
    showBody(body);
}

QWidget* SupplierInvoicesScreen::_totals() {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QWidget* cards = supplierTotalCards(this,
                                        {{u"invoicesLeft"_s, &SupplierTexts::totalLeft, _answer->totalRemaining},
                                         {u"invoicesOverdue"_s, &SupplierTexts::overdueLabel, _answer->totalOverdue},
                                         {u"invoicesAdvance"_s, &SupplierTexts::totalAdvance, _answer->totalAdvance}},
                                        wide(), theme());
    column->addWidget(cards);
    QLabel* note = boundTexts(this).text(
        tabroPlainLabel(QString(), 13, 400, theme().neutrals.muted, u"invoicesSoonNote"_s),
        [days = int(_answer->soonDays)](const Strings& s) { return s.suppliers().soonNote(days); });
    note->setWordWrap(true);
    column->addWidget(note);
    return holder;
}

// Hides the card when nothing is ticked and leaves its old text as it is, since the text is set
// again before the card is next shown with ticks.
void SupplierInvoicesScreen::_showSelection() {
    // Made once per drawing of the page; a tick changes only its line.
    if (!_selectionHolder || !_selectedText)
        return;
    if (!_selection.isEmpty())
        _selectedText->setText(_selectedLine());
    _selectionHolder->setVisible(!_selection.isEmpty());
}

// Gives the count of ticks and the total still to pay: two rows with 1000 and 250 left give 2 and
// 1250. The sum comes from chosen(), so it covers the rows of the present answer.
QString SupplierInvoicesScreen::_selectedLine() const {
    QStringList left;
    for (const SupplierInvoice& row : chosen())
        left << row.remaining.value_or(QString());
    return Strings::of(this).suppliers().selected(int(_selection.size()), tenge(Money::sum(left).toApi()));
}

QWidget* SupplierInvoicesScreen::_selectionCard() {
    BoundTexts& texts = boundTexts(this);
    auto* card = new QWidget;
    auto* wrap = new WrapLayout(card, 10);
    wrap->setLineGap(10);
    wrap->setContentsMargins(0, 0, 0, 0);
    // Its line follows each tick (_showSelection) and the language.
    _selectedText = texts.text(
        tabroPlainLabel(QString(), 14, 600, theme().neutrals.text, u"invoicesSelectedText"_s),
        [this](const Strings&) { return _selection.isEmpty() ? QString() : _selectedLine(); });
    wrap->addWidget(_selectedText);
    // Paying and ordering need the right to create money operations; the button that clears the
    // ticks is there for everyone. The right is read when the card is built, that is, at each
    // redraw with an answer.
    if (RightsTable::allowsAction(controller(), u"money/createOperation"_s)) {
        wrap->addWidget(texts.text(new TabroButton({.action = [this] { pay(); }, .key = u"invoicesPay"_s}),
                                   &SupplierTexts::paySelected));
        wrap->addWidget(texts.text(new TabroButton({.action = [this] { order(); },
                                                    .kind = TabroButtonKind::secondary,
                                                    .key = u"invoicesOrder"_s}),
                                   &SupplierTexts::ordersLabel));
    }
    wrap->addWidget(texts.text(new TabroButton({.action = [this] { clearSelection(); },
                                                .kind = TabroButtonKind::secondary,
                                                .key = u"invoicesClear"_s}),
                               &AccountantTexts::clearSelection));
    auto* panel = new TabroPanel({.child = card, .padding = QMargins(16, 12, 16, 12)});
    panel->setObjectName(u"invoicesSelection"_s);
    return panel;
}

// Prepares what all rows share before any row is made: the detail texts and one label per status
// code. The row maker holds copies of these and of the rows, so it does not depend on _answer;
// only _selection is read live through the page.
TabroTable::Params SupplierInvoicesScreen::_tableParams(const Strings& strings) {
    const SupplierTexts& t = strings.suppliers();
    const QList<SupplierInvoice> rows = _answer->items;
    const TabroTheme th = theme();
    QList<QString> details;
    details.reserve(rows.size());
    for (const SupplierInvoice& r : rows)
        details << _documentDetail(r);
    QHash<QString, QString> statusLabels;
    for (const SupplierInvoice& r : rows)
        statusLabels.insert(r.status, codeWords::supplierInvoiceStatuses.of(t, r.status));
    // The selection is read when a row is made, so that a tick remakes only its row.
    auto makeRow = [this, rows, details, th, statusLabels](int index) -> TabroTableRow {
        const SupplierInvoice& r = rows[index];
        // The nine cells, the nine styles below and the nine columns at the end are matched by
        // position, and the style code addresses them by number: 1 supplier, 2 document, 5 amount,
        // 6 paid, 7 left, 8 status. The first cell is empty because its column holds the tick box.
        // A paid sum of zero is left blank.
        TabroTableRow row{.cells = {QString(), r.supplierName, r.title, isAdvance(r) ? QString() : dayText(r.date),
                                    dayOrEmpty(r.dueDate), sumText(r.amount),
                                    isZeroMoney(r.paid) ? QString() : sumText(r.paid), sumText(r.remaining),
                                    statusLabels.value(r.status)},
                          .onTap = [this, r] { openOperations(r); },
                          .onMenu = [this, r](QPoint at) { menu(r, at); },
                          .selected = _selection.contains(r.id),
                          .key = u"invoice-"_s + r.id};
        row.styles.resize(9);
        row.styles[1].weight = 600;
        row.styles[2].detail = details[index];
        // The three money columns may shrink, and a negative sum in one of them takes the problem
        // colour; an overpaid invoice, for instance, shows its negative remainder that way.
        for (int column : {5, 6, 7}) {
            row.styles[size_t(column)].shrink = true;
            if (isNegative(column == 5 ? r.amount : column == 6 ? r.paid : r.remaining))
                row.styles[size_t(column)].color = th.problem.foreground;
        }
        row.styles[7].weight = 600;
        row.styles[8].badge = statusTone(r.status);
        // Rows that cannot be chosen get neither a tick state nor a handler. The handler holds the
        // id, not the index, so it still names the same document after the list has changed.
        if (selectable(r)) {
            row.ticked = _selection.contains(r.id);
            row.onTick = [this, id = r.id](bool ticked) { setTicked(id, ticked); };
        }
        return row;
    };
    // One row with a detail is enough to give the whole table two-line rows; with no details at
    // all the rows stay single.
    const bool twoLines = std::any_of(details.cbegin(), details.cend(), [](const QString& d) { return !d.isEmpty(); });
    return {.columns = {{.caption = QString(), .share = 0.45, .tick = true},
                                              {.caption = t.colSupplier(), .share = 2.2},
                                              {.caption = t.colDocument(), .share = 2.2},
                                              {.caption = t.colDate(), .share = 1.1},
                                              {.caption = t.colDue(), .share = 1.1},
                                              {.caption = t.colAmount(), .share = 1.2, .numeric = true},
                                              {.caption = t.colPaid(), .share = 1.2, .numeric = true},
                                              {.caption = t.colLeft(), .share = 1.2, .numeric = true},
                                              {.caption = t.colStatus(), .share = 1.4}},
                                  .fitRows = true,
                                  .rowCount = int(rows.size()),
                                  .makeRow = std::move(makeRow),
                                  .twoLines = twoLines};
}

QWidget* SupplierInvoicesScreen::_table() {
    // Made without rows: the binding gives it its captions and rows, and again in a new language.
    auto* table = new TabroTable({});
    table->setObjectName(u"invoicesTable"_s);
    boundTexts(this).bind(table, [this, table](const Strings& s) {
        // A table on its way out after the answer went keeps what it showed.
        if (_answer)
            table->setParams(_tableParams(s));
    });
    // The page keeps the table itself, not the panel returned around it, because setTicked() calls
    // rowChanged() on it.
    _invoicesTable = table;
    return new TabroPanel({.child = table, .padding = QMargins(18, 14, 18, 14)});
}

// Builds one card from the same texts, status words and tones as a table row. It is used both for
// the full list and by setTicked() for a single card, so everything that depends on the tick has
// to be read here. An advance shows its amount without a line for the sum left.
SupplierCard SupplierInvoicesScreen::_card(const SupplierInvoice& r) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    SupplierCard card{.key = u"invoice-"_s + r.id,
                      .lines = {{.text = r.supplierName, .weight = 600}, {.text = r.title}},
                      .onTap = [this, r] { openOperations(r); },
                      .onMenu = [this, r](QPoint at) { menu(r, at); }};
    if (const QString detail = _documentDetail(r); !detail.isEmpty())
        card.lines.push_back({.text = detail, .size = 12, .muted = true});
    card.lines.push_back({.text = QString(),
                          .pill = std::pair(codeWords::supplierInvoiceStatuses.of(t, r.status), statusTone(r.status)),
                          .gapBefore = 4});
    card.lines.push_back(sumCardLine(t.colAmount(), r.amount));
    if (!isAdvance(r))
        card.lines.push_back(sumCardLine(t.colLeft(), r.remaining, true));
    if (selectable(r)) {
        card.ticked = _selection.contains(r.id);
        card.onTick = [this, id = r.id](bool ticked) { setTicked(id, ticked); };
    }
    return card;
}

QWidget* SupplierInvoicesScreen::_cards() {
    // The boxes' column: a 40-px blank on the cards that cannot be chosen.
    auto* list = new SupplierCards({.tickRoom = 40});
    list->setObjectName(u"invoicesCards"_s);
    // The binding makes all the cards, now and again in a new language. Without an answer it
    // returns early, so a list that is about to be replaced keeps its cards.
    boundTexts(this).bind(list, [this, list](const Strings&) {
        if (!_answer)
            return;
        std::vector<SupplierCard> cards;
        cards.reserve(size_t(_answer->items.size()));
        for (const SupplierInvoice& r : _answer->items)
            cards.push_back(_card(r));
        list->setCards(std::move(cards));
    });
    _invoicesCards = list;
    // The region around the list passes the point of a menu request on to the list, which finds
    // the card there; _invoicesCards still points to the list inside, where setTicked() replaces
    // single cards.
    return new TabroMenuRegion(list, [list](const QPoint& at) { list->menuAt(at); });
}

#include "moc_supplier_invoices_screen.cpp"
