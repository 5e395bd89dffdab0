/*
 * Loads one supplier's ledger for a period and shows it as a table on a wide page or as cards on a
 * narrow one. The optional ledger in _answer steers everything: while it is empty the body is the
 * loading view and the export and print buttons are off. A newly picked day goes through showAnew,
 * which empties it and loads again; the answer then fills it, and the bar and body are drawn from
 * it. Table rows and cards both lead to open(), which chooses the target by the entry's entity
 * type.
 */
#include "ui/suppliers/supplier_operations_screen.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/stock/document_screen.h"
#include "ui/suppliers/opening_debts_screen.h"
#include "ui/suppliers/reconciliation_act_screen.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_print.h"
#include "widgets/charts.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/table.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {
// Calls are grouped under these keys. loading() asks about the load key alone, so a running export
// or an opening page does not count as loading. Export and print share the output key.
const QString kLoad = u"load"_s;
const QString kOutput = u"output"_s;
const QString kOpen = u"open"_s;

// The null action is what setBarButton takes as "disabled", so a button's state and its action are
// set in one go.
std::function<void()> enabledIf(bool on, std::function<void()> action) {
    return on ? std::move(action) : nullptr;
}
} // namespace

SupplierOperationsScreen::SupplierOperationsScreen(BusinessController& controller, QString supplierId,
                                                   QString name, QWidget* parent)
    : SupplierOperationsScreen(controller, std::move(supplierId), std::move(name), std::nullopt, std::nullopt,
                               parent) {}

// Builds the fixed frame: title bar, period bar and the line of merged names. No data is asked for
// here and no body is made; both come through load and redraw, once the base calls them.
SupplierOperationsScreen::SupplierOperationsScreen(BusinessController& controller, QString supplierId,
                                                   QString name, std::optional<QDate> from,
                                                   std::optional<QDate> to, QWidget* parent)
    : SupplierPeriodPage(controller, SupplierPeriod::of(from, to, documentToday()), parent),
      _supplierId(std::move(supplierId)), _name(std::move(name)) {
    // The supplier's id is part of the name, so the pages of two suppliers can be told apart.
    setObjectName(u"supplierOperations-"_s + _supplierId);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _bar = new TitledBar(_name, {}, nullptr, u"opsTitle"_s);
    outer->addWidget(_bar);
    QVBoxLayout* page = scrollingPage(outer, u"supplierOperations"_s);

    // The output buttons start with no action, as there is no ledger yet. Their lasting labels and
    // actions come from _showBar.
    _excelButton = barButton(u"opsExcel"_s, u"Excel"_s, TabroIcon::named(u"download"), nullptr);
    _printButton = barButton(u"opsPrint"_s, {}, TabroIcon::named(u"print"), nullptr);
    std::vector<QWidget*> after{_excelButton, _printButton};
    // The right to see the act is asked once, here. Without it _actButton stays null, which is why
    // _showBar tests the pointer before using it.
    if (SupplierDebtsApi(controller).canSeeReconciliationAct()) {
        _actButton = barButton(u"opsAct"_s, {}, TabroIcon::named(u"fact_check"), [this] { openAct(); });
        after.push_back(_actButton);
    }
    QWidget* bar = periodBar(u"ops"_s, {}, after);
    page->addWidget(bar);
    page->addSpacing(12);
    _merged = tabroMakeLabel(bar->parentWidget(), QString());
    _merged->setObjectName(u"opsMerged"_s);
    _merged->hide();
    page->addWidget(_merged);
    page->addStretch(1);
    // This has to stay last: it runs _showBar, which writes to the day buttons, the output buttons
    // and the merged line, so all of them must exist by now.
    retranslate();
}

bool SupplierOperationsScreen::loading() const {
    return calls().busy(kLoad);
}

void SupplierOperationsScreen::retranslate() {
    // The body is bound where it is made; the bar's words follow the period.
    _showBar();
}

// Sets the whole bar from _period and _answer. It has to run after a change of either, and after a
// change of language, or the labels and the enabled state fall behind what the body shows.
void SupplierOperationsScreen::_showBar() {
    const SupplierTexts& t = Strings::of(this).suppliers();
    setBarButton(_fromButton, t.periodLabel() + u": "_s + dayText(ymd(_period.from)), [this] { pickFrom(); });
    setBarButton(_toButton, dayText(ymd(_period.to)), [this] { pickTo(); });
    // Export and print work on the loaded ledger, so they wait for it. The act button below needs
    // just the supplier and the period and stays enabled during a load.
    const bool ready = _answer.has_value();
    setBarButton(_excelButton, t.excel(), enabledIf(ready, [this] { exportExcel(); }));
    setBarButton(_printButton, t.print(), enabledIf(ready, [this] { print(); }));
    if (_actButton)
        setBarButton(_actButton, t.openAct(), [this] { openAct(); });
    // With no answer, or an answer without merged names, the list is empty and the line is hidden
    // and cleared, so names from the period before do not linger. Names A and B are passed on as
    // "A, B".
    const QStringList merged = _answer ? _answer->mergedNames : QStringList();
    _merged->setVisible(!merged.isEmpty());
    _merged->setText(merged.isEmpty() ? QString() : t.withMerged(merged.join(u", "_s)));
    // The colour is read from the theme again on each pass, not once in the constructor.
    tabroStyleLabel(_merged, 14, 400, theme().neutrals.muted);
    _merged->setContentsMargins(0, 0, 0, 8);
}

// The answer is dropped first because both _showBar and redraw read it: with it gone the output
// buttons go off and the loading view replaces the old ledger. Dropped later, the old sums would
// stand under the new days.
void SupplierOperationsScreen::showAnew() {
    _answer.reset();
    _showBar();
    redraw();
    load();
}

void SupplierOperationsScreen::load() {
    // The id and the days are copied before the call starts, so a request keeps the period it was
    // started for even if _period changes meanwhile.
    const QString id = _supplierId;
    const QDate from = _period.from;
    const QDate to = _period.to;
    calls().run(kLoad, [this, id, from, to](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The request captures this pointer and the copied values, not the page itself.
        BusinessController* c = &controller();
        // While nothing was loaded a failure waits in the page's loading view with its retry.
        auto operationsCall =
            guard(this, [c, id, from, to] { return SupplierDebtsApi(*c).supplierOperations(id, from, to); });
        std::optional<SupplierLedger> answer = co_await ticket.step(operationsCall);
        // Without an answer the bar and the body stay as they are and loaded() is not emitted.
        if (!answer)
            co_return;
        // The answer is stored before the two redraws, which read it. The signal goes last, so a
        // listener finds operations() filled and the body already drawn.
        _answer = std::move(*answer);
        _showBar();
        redraw();
        Q_EMIT loaded();
    });
}

// The columns must keep the order of the header in exportExcel: date, document, branch, increase,
// decrease, balance. The opening and closing rows are added to the operations, so a ledger of 3
// operations gives 5 rows and an empty one gives 2.
QList<QVariantList> SupplierOperationsScreen::excelRows(const SupplierLedger& ledger,
                                                        const SupplierTexts& t) {
    QList<QVariantList> rows;
    rows.reserve(ledger.items.size() + 2);
    // The empty values hold the places of four columns, so that the opening balance lands in the
    // sixth.
    rows << QVariantList{t.opening(), QVariant(), QVariant(),
                         QVariant(),  QVariant(), excelNumber(ledger.opening)};
    for (const SupplierLedgerEntry& e : ledger.items)
        rows << QVariantList{dayText(e.date),
                             e.title,
                             e.restaurantName.value_or(QString()),
                             excelNumber(e.increase),
                             excelNumber(e.decrease),
                             excelNumber(e.balance)};
    // Two empty values here, not four: the period's totals take the increase and decrease columns.
    rows << QVariantList{t.closing(),
                         QVariant(),
                         QVariant(),
                         excelNumber(ledger.totalIncrease),
                         excelNumber(ledger.totalDecrease),
                         excelNumber(ledger.closing)};
    return rows;
}

void SupplierOperationsScreen::exportExcel() {
    // The method is public and can be called while the button is disabled, so it checks for a
    // ledger itself.
    if (!_answer)
        return;
    // The call works on its own copies: a day picked while the export runs empties _answer, but
    // not this ledger.
    const SupplierLedger ledger = *_answer;
    const QString name = _name;
    calls().run(kOutput, [this, ledger, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SupplierTexts& t = Strings::of(this).suppliers();
        const QStringList header{t.colDate(),     t.colDocument(), t.colBranch(),
                                 t.colIncrease(), t.colDecrease(), t.colSaldo()};
        // The leading colons are needed: the bare name would find this class's own method, not the
        // free function.
        auto exportCall =
            ::exportExcel(this, controller(), t.operationsFile(name), header, excelRows(ledger, t));
        co_await ticket.step(exportCall);
    });
}

void SupplierOperationsScreen::print() {
    if (!_answer)
        return;
    // Copied for the same reason as in the export. The printed days also come from the ledger's
    // own from and to, not from _period.
    const SupplierLedger ledger = *_answer;
    calls().run(kOutput, [this, ledger](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto printCall = printOperations(this, controller(), ledger);
        co_await ticket.step(printCall);
    });
}

// Opens the act for the same supplier and days as this page. The values are copied at the click,
// so the page builder does not reach back into this page.
void SupplierOperationsScreen::openAct() {
    BusinessController* c = &controller();
    const SupplierRef supplier{.id = _supplierId, .name = _name};
    const SupplierPeriod period = _period;
    calls().run(kOpen, [this, c, supplier, period](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall =
            openFullPage(this, u"reconciliationAct"_s, [c, supplier, period](QWidget* holder) -> QWidget* {
                return new ReconciliationActScreen(*c, true, supplier, period.from, period.to, holder);
            });
        co_await ticket.step(pageCall);
    });
}

// Two entity types have a page of their own; every other type is taken for a financial transaction
// and looked up by its id. A new kind of record in the ledger therefore needs its own branch
// before the last one.
void SupplierOperationsScreen::open(const SupplierLedgerEntry& entry) {
    if (entry.entityType == u"stock_document") {
        pushWindowPage(this, new DocumentScreen(controller(), entry.entityId));
    } else if (entry.entityType == u"supplier_opening_debt") {
        // The id is copied because entry is a reference, which may be gone before the call gets to
        // run.
        const QString id = entry.entityId;
        calls().run(kOpen, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto pageCall = openOpeningDebt(this, controller(), id);
            co_await ticket.step(pageCall);
        });
    } else {
        _transaction(entry);
    }
}

void SupplierOperationsScreen::menu(const SupplierLedgerEntry& entry, const QPoint& globalPos) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    // The action keeps its own copy of the entry, since it runs when the item is chosen, not while
    // this method does.
    showTabroMenu(this,
                  {{.id = u"open"_s,
                    .label = t.openDocument(),
                    .glyph = TabroIcon::named(u"description"),
                    .action = [this, entry] { open(entry); }}},
                  globalPos, entry.title);
}

// Fetches the transaction behind an entry and shows it in a sheet of captions and values. The
// title and the branch come from the ledger entry, the rest from the fetched record. The entry is
// taken by value because it is used again after the wait.
void SupplierOperationsScreen::_transaction(SupplierLedgerEntry entry) {
    calls().run(kOpen, [this, entry](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = entry.entityId;
        auto transactionCall = guard(this, [c, id] { return FinanceApi(*c).financialTransaction(id); });
        const std::optional<MoneyTransaction> transaction = co_await ticket.step(transactionCall);
        if (!transaction)
            co_return;
        const SupplierTexts& t = Strings::of(this).suppliers();
        const FinanceTexts& f = Strings::of(this).finance();
        QList<std::pair<QString, QString>> lines;
        lines << std::pair(f.amount(), money(transaction->amount, &f));
        // The date line stays even when there is no date, with an empty value. Branch,
        // counterparty and comment are left out when missing, so the shortest sheet has three
        // lines: amount, date and status.
        lines << std::pair(f.when(),
                           transaction->occurredAt ? dmy(QVariant(*transaction->occurredAt)) : QString());
        if (entry.restaurantName)
            lines << std::pair(t.colBranch(), *entry.restaurantName);
        if (transaction->counterparty)
            lines << std::pair(f.counterparty(), *transaction->counterparty);
        if (transaction->reason)
            lines << std::pair(t.commentLabel(), *transaction->reason);
        lines << std::pair(t.colStatus(),
                           codeWords::transactionStatuses.of(f, transaction->status));
        const QString title = entry.title;
        // The builder captures finished strings and not the page, so the sheet's content does not
        // depend on this screen or its ledger.
        TabroRoute* route = showTabroSheet(
            this,
            [title, lines](TabroRoute*) -> QWidget* {
                const TabroTheme& th = TabroTheme::of();
                auto* body = new QWidget;
                body->setObjectName(u"supplierTransactionBody"_s);
                auto* column = new QVBoxLayout(body);
                column->setContentsMargins(16, 16, 16, 16);
                column->setSpacing(8);
                column->addWidget(tabroPlainLabel(title, 18, 600, th.neutrals.text, u"transactionTitle"_s));
                auto* grid = new QGridLayout;
                grid->setContentsMargins(0, 0, 0, 0);
                grid->setVerticalSpacing(12);
                grid->setHorizontalSpacing(12);
                // Spare width is shared one to two between captions and values, as values such as
                // comments tend to be longer.
                grid->setColumnStretch(0, 1);
                grid->setColumnStretch(1, 2);
                // The object names carry the position, not the meaning: txValue-2 is the branch
                // when there is one, else the next line that is present.
                for (int i = 0; i < lines.size(); ++i) {
                    QLabel* caption = tabroMakeLabel(body, lines[i].first);
                    caption->setObjectName(u"txCaption-"_s + QString::number(i));
                    tabroStyleLabel(caption, 14, 400, th.neutrals.muted);
                    QLabel* value = tabroMakeLabel(body, lines[i].second);
                    value->setObjectName(u"txValue-"_s + QString::number(i));
                    tabroStyleLabel(value, 14, 400, th.neutrals.text);
                    grid->addWidget(caption, i, 0);
                    grid->addWidget(value, i, 1);
                }
                column->addLayout(grid);
                column->addStretch(1);
                return body;
            },
            560);
        // The route may be null, so it is named only when there is one.
        if (route)
            route->setObjectName(u"supplierTransaction"_s);
    });
}

// The muted second line of an operation. The supplier is named only when it differs from the
// page's: on the page of Alpha, an entry of Beta in branch North gives "North, Beta", while
// Alpha's own entry there gives "North". With neither part the text is empty and no line is shown.
QString SupplierOperationsScreen::_detail(const SupplierLedgerEntry& entry) const {
    QStringList parts;
    if (entry.restaurantName && !entry.restaurantName->isEmpty())
        parts << *entry.restaurantName;
    if (!entry.supplierName.isEmpty() && entry.supplierName != _name)
        parts << entry.supplierName;
    return parts.join(u", "_s);
}

// Draws from what is already held and asks for nothing, so a change of width can switch between
// table and cards without a new request.
void SupplierOperationsScreen::redraw() {
    QWidget* body = _answer ? (wide() ? _table() : _cards()) : new PageLoading(this);
    showBody(body);
}

QWidget* SupplierOperationsScreen::_table() {
    TabroTable* table = supplierLedgerTable(
        this, *_answer,
        [this, from = dayText(ymd(_period.from)), to = dayText(ymd(_period.to))](const SupplierTexts& t) {
            return SupplierLedgerTable{.key = u"supplierOperationsTable"_s,
                                       .openingKey = u"opsOpening"_s,
                                       .closingKey = u"opsClosing"_s,
                                       .openingCaption = t.opening(),
                                       .closingCaption = t.closing(),
                                       .fromDay = from,
                                       .toDay = to,
                                       .emptyText = t.noOperations(),
                                       .rowKey = [](const SupplierLedgerEntry& e) -> QString {
                                           // The kind is joined to the id so that two rows of one
                                           // record stay apart when their kinds differ: id 7 of
                                           // kind x gives "op-7-x". The cards use the same form.
                                           return u"op-"_s + e.entityId + u'-' + e.kind;
                                       },
                                       .detail = [this](const SupplierLedgerEntry& e) { return _detail(e); },
                                       .onTap = [this](const SupplierLedgerEntry& e) { open(e); },
                                       .onMenu = [this](const SupplierLedgerEntry& e, QPoint at) { menu(e, at); }};
        },
        theme());
    return new TabroPanel({.child = table, .padding = QMargins(18, 14, 18, 14)});
}

// Cards in ledger order: opening, operations, closing. An empty period gets a note in the middle,
// so it makes 3 cards, and 3 operations make 5. The closing card shows the balance without the
// period's totals.
std::vector<SupplierCard> SupplierOperationsScreen::_cardList(const SupplierLedger& ledger, const SupplierTexts& t) {
    std::vector<SupplierCard> cards;
    cards.reserve(size_t(ledger.items.size()) + 3);
    cards.push_back({.key = u"opsOpening"_s, .lines = {sumCardLine(t.opening(), ledger.opening, true)}});
    if (ledger.items.isEmpty())
        cards.push_back({.key = u"opsEmpty"_s, .lines = {{.text = t.noOperations()}}});
    for (const SupplierLedgerEntry& e : ledger.items) {
        // Both actions hold a copy of the entry, as they run long after this loop.
        SupplierCard card{.key = u"op-"_s + e.entityId + u'-' + e.kind,
                          .lines = {{.text = dayText(e.date), .size = 12, .muted = true}, {.text = e.title}},
                          .onTap = [this, e] { open(e); },
                          .onMenu = [this, e](QPoint at) { menu(e, at); }};
        if (const QString detail = _detail(e); !detail.isEmpty())
            card.lines.push_back({.text = detail, .size = 12, .muted = true});
        const size_t firstSum = card.lines.size();
        if (!isZeroMoney(e.increase))
            card.lines.push_back(sumCardLine(t.colIncrease(), e.increase));
        if (!isZeroMoney(e.decrease))
            card.lines.push_back(sumCardLine(t.colDecrease(), e.decrease));
        card.lines.push_back(sumCardLine(t.colSaldo(), e.balance, true));
        card.lines[firstSum].gapBefore = 4;
        cards.push_back(std::move(card));
    }
    cards.push_back({.key = u"opsClosing"_s, .lines = {sumCardLine(t.closing(), ledger.closing, true)}});
    return cards;
}

QWidget* SupplierOperationsScreen::_cards() {
    auto* list = new SupplierCards({});
    list->setObjectName(u"supplierOperationsCards"_s);
    // The cards' words follow the language in place.
    boundTexts(this).bind(list, [this, list, ledger = *_answer](const Strings& s) {
        list->setCards(_cardList(ledger, s.suppliers()));
    });
    // The region passes the point of a menu request to the list, which finds the card there. The
    // region, not the list, is the body.
    auto* region = new TabroMenuRegion(list, [list](const QPoint& at) { list->menuAt(at); });
    return region;
}

#include "moc_supplier_operations_screen.cpp"
