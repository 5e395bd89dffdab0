/*
 * Shows the reconciliation act for one supplier over a period and sends it to Excel or to the
 * printer. A picked supplier passes through showAnew, which drops the old act, redraws and loads.
 * The state rests on two optionals: without _supplier the body asks for one, without _act it shows
 * loading, and with both it shows the act. The bar follows the same state, so export and print
 * have actions only while an act is held. Both outputs work on a copy of the act taken when they
 * start.
 */
#include "ui/suppliers/reconciliation_act_screen.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/wrap_layout.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_print.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {
// Export and print share kOutput, apart from the load, which has its own key because loading()
// reports on it.
const QString kLoad = u"load"_s;
const QString kOutput = u"output"_s;
} // namespace

// Builds the bar and an empty page; no act is requested here. The period comes from the given
// dates and today's document date, and the supplier may be absent, in which case the user picks
// one.
ReconciliationActScreen::ReconciliationActScreen(BusinessController& controller, bool ownBar,
                                                 std::optional<SupplierRef> supplier,
                                                 std::optional<QDate> from, std::optional<QDate> to,
                                                 QWidget* parent)
    : SupplierPeriodPage(controller, SupplierPeriod::of(from, to, documentToday()), parent),
      _supplier(std::move(supplier)) {
    setObjectName(u"reconciliationActScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The title bar is made only on request, for a place where nothing else shows the page's
    // title.
    if (ownBar) {
        _bar = new TitledBar(QString(), {}, nullptr, u"actTitleBar"_s);
        boundTexts(this).text(_bar->title(), &SupplierTexts::pgAct);
        outer->addWidget(_bar);
    }
    QVBoxLayout* page = scrollingPage(outer, u"reconciliationAct"_s);

    _supplierButton =
        barButton(u"actSupplier"_s, {}, TabroIcon::named(u"storefront"), [this] { chooseSupplier(); });
    // Both output buttons start without an action. _showBar gives them one when an act has been
    // loaded.
    _excelButton = barButton(u"actExcel"_s, u"Excel"_s, TabroIcon::named(u"download"), nullptr);
    _printButton = barButton(u"actPrint"_s, {}, TabroIcon::named(u"print"), nullptr);
    QWidget* bar = periodBar(u"act"_s, {_supplierButton}, {_excelButton, _printButton});
    page->addWidget(bar);
    page->addSpacing(16);
    page->addStretch(1);
    // Comes last because _showBar writes to the bar's buttons, which must exist by then.
    retranslate();
}

bool ReconciliationActScreen::loading() const {
    return calls().busy(kLoad);
}

void ReconciliationActScreen::retranslate() {
    // The body and the title are bound where they are made; the bar's words follow the supplier
    // and the period.
    _showBar();
}

// Sets captions and actions of the whole bar from the current supplier, period and act. It has to
// be called after a change to any of the three, as nothing here watches them.
void ReconciliationActScreen::_showBar() {
    const SupplierTexts& t = Strings::of(this).suppliers();
    setBarButton(_supplierButton, _supplier ? _supplier->name : t.chooseSupplier(),
                 [this] { chooseSupplier(); });
    setBarButton(_fromButton, t.fromLabel() + u": "_s + dayText(ymd(_period.from)), [this] { pickFrom(); });
    setBarButton(_toButton, dayText(ymd(_period.to)), [this] { pickTo(); });
    const bool ready = _act.has_value();
    // The explicit std::function gives both branches of the conditional a common type; a bare
    // lambda and nullptr have none.
    setBarButton(_excelButton, t.excel(), ready ? std::function<void()>([this] { exportExcel(); }) : nullptr);
    setBarButton(_printButton, t.printAct(), ready ? std::function<void()>([this] { print(); }) : nullptr);
}

// The act goes first, so that the bar loses its output actions and the body leaves the old figures
// before the new load begins. With no supplier chosen, the body shows the prompt and load()
// returns at once.
void ReconciliationActScreen::showAnew() {
    _act.reset();
    _showBar();
    redraw();
    load();
}

// Requests the act for the current supplier and period. Does nothing without a supplier.
void ReconciliationActScreen::load() {
    if (!_supplier)
        return;
    // The id and both dates are copied before the call starts, so the request keeps the values it
    // was begun with even if the page's own change while it runs.
    const QString id = _supplier->id;
    const QDate from = _period.from;
    const QDate to = _period.to;
    calls().run(kLoad, [this, id, from, to](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A failure waits in the page's loading view with its retry, as the act is missing.
        auto actCall =
            guard(this, [c, id, from, to] { return SupplierDebtsApi(*c).reconciliationAct(id, from, to); });
        std::optional<SupplierLedger> act = co_await ticket.step(actCall);
        if (!act)
            co_return;
        // Stored before the bar and the body are refreshed, since both decide by _act what to
        // show. The loaded() signal follows only on success.
        _act = std::move(*act);
        _showBar();
        redraw();
        Q_EMIT loaded();
    });
}

// Lets the user pick a supplier under a key separate from the load, which showAnew then starts
// from inside this flow. Closing the picker without a choice leaves the supplier and the act as
// they were.
void ReconciliationActScreen::chooseSupplier() {
    calls().run(u"pick"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = pickSupplier(this, controller());
        const std::optional<SupplierRecord> picked = co_await ticket.step(pickCall);
        if (!picked)
            co_return;
        // The act shown is of the supplier before: it goes before the new one loads.
        _supplier = SupplierRef{.id = picked->id, .name = picked->name};
        showAnew(); // drops the act shown and loads the new one
    });
}

// Lays the act out as a sheet of five columns: the opening balance, one row for each entry, and
// the closing row with the totals.
void ReconciliationActScreen::exportExcel() {
    if (!_act)
        return;
    // Copied because _act can be reset or replaced while the export is still running, for example
    // when another supplier is picked.
    const SupplierLedger act = *_act;
    calls().run(kOutput, [this, act](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SupplierTexts& t = Strings::of(this).suppliers();
        const QStringList header{t.colDate(), t.colDocument(), t.colIncrease(), t.colDecrease(),
                                 t.colSaldo()};
        QList<QVariantList> rows;
        // Two more than the entries, for the opening and closing rows: three entries make five
        // rows.
        rows.reserve(act.items.size() + 2);
        // The empty values hold the increase and decrease columns open, so that the opening
        // balance lands in the fifth column under the balance heading.
        rows << QVariantList{dayText(act.from), t.saldoStart(), QVariant(), QVariant(),
                             excelNumber(act.opening)};
        for (const SupplierLedgerEntry& e : act.items)
            rows << QVariantList{dayText(e.date), e.title, excelNumber(e.increase), excelNumber(e.decrease),
                                 excelNumber(e.balance)};
        rows << QVariantList{dayText(act.to), t.saldoEnd(), excelNumber(act.totalIncrease),
                             excelNumber(act.totalDecrease), excelNumber(act.closing)};
        // The leading :: is needed, as the member function of the same name would otherwise hide
        // the free one.
        auto exportCall = ::exportExcel(this, controller(), t.actFile(act.name), header, rows);
        co_await ticket.step(exportCall);
    });
}

void ReconciliationActScreen::print() {
    if (!_act)
        return;
    // The same copy as for the export, for the same reason: the act on the page may change before
    // printing ends.
    const SupplierLedger act = *_act;
    calls().run(kOutput, [this, act](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto printCall = printAct(this, controller(), act);
        co_await ticket.step(printCall);
    });
}

// Words the outcome by the sign of the closing balance: zero is settled, a minus means an advance,
// anything else is a debt. Zero is tested first, so that it reaches neither of the signed texts.
QString ReconciliationActScreen::resultText(const SupplierLedger& act, const SupplierTexts& t) {
    const QString day = dayText(act.to);
    const QString network = act.networkName.value_or(QString());
    if (isZeroMoney(act.closing))
        return t.settledOn(day);
    // The wording already says which way the money stands, so the sign is cut off: "-150.00" is
    // passed on as "150.00".
    if (act.closing->startsWith(u'-'))
        return t.advanceOn(day, act.name, sumText(act.closing->mid(1)));
    return t.debtOn(day, network, act.name, sumText(act.closing));
}

// Makes a fresh body for the present state and hands it to showBody. The supplier is tested before
// the act, because without one no load runs and a loading view would wait for nothing.
void ReconciliationActScreen::redraw() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!_supplier) {
        QLabel* empty = boundTexts(this).text(tabroMakeLabel(body, QString()), &SupplierTexts::chooseSupplier);
        empty->setObjectName(u"actEmpty"_s);
        tabroStyleLabel(empty, 14, 400, theme().neutrals.muted);
        column->addWidget(empty);
    } else if (!_act) {
        column->addWidget(new PageLoading(this, nullptr, body));
    } else {
        column->addWidget(_actView());
    }
    showBody(body);
}

// Builds the act's view: heading, period, parties, the movements and the closing sentence. Must be
// called only while _act is set, as it is dereferenced without a test.
QWidget* ReconciliationActScreen::_actView() {
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    const SupplierLedger& act = *_act;
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* heading = texts.text(tabroMakeLabel(view, QString()), &SupplierTexts::actTitle);
    heading->setObjectName(u"actHeading"_s);
    tabroStyleLabel(heading, 18, 600, th.neutrals.text);
    column->addWidget(heading);
    // The dates are captured as finished texts. The binding runs again when the language changes,
    // and it must not depend on _act, which may have been reset by then.
    QLabel* period = texts.text(tabroMakeLabel(view, QString()), [from = dayText(act.from), to = dayText(act.to)](
                                                                     const Strings& s) {
        return s.suppliers().actPeriod(from, to);
    });
    period->setObjectName(u"actPeriod"_s);
    tabroStyleLabel(period, 14, 400, th.neutrals.text);
    column->addWidget(period);
    QLabel* parties = texts.text(tabroMakeLabel(view, QString()),
                                 [network = act.networkName.value_or(QString()), name = act.name](const Strings& s) {
                                     return s.suppliers().actBetween(network, name);
                                 });
    parties->setObjectName(u"actParties"_s);
    tabroStyleLabel(parties, 14, 400, th.neutrals.text);
    column->addWidget(parties);
    column->addSpacing(8);
    QWidget* operations = nullptr;
    // The form is chosen once, when the view is made, so switching between table and cards takes
    // another redraw. Both forms use the same keys for the list, the opening and the closing.
    if (wide()) {
        operations = supplierLedgerTable(
            this, act,
            [from = dayText(act.from), to = dayText(act.to)](const SupplierTexts& t) {
                return SupplierLedgerTable{.key = u"actTable"_s,
                                           .openingKey = u"actOpening"_s,
                                           .closingKey = u"actClosing"_s,
                                           .openingCaption = t.saldoStart(),
                                           .closingCaption = t.saldoEnd(),
                                           .fromDay = from,
                                           .toDay = to,
                                           .rowKey = [](const SupplierLedgerEntry& e) -> QString {
                                               // Joining the entity's id and the kind keeps two
                                               // entries of one entity apart as long as their kinds
                                               // differ.
                                               return u"act-"_s + e.entityId + u'-' + e.kind;
                                           }};
            },
            th);
    } else {
        // One column of lines: a movement of zero has no line of its own.
        auto* list = new SupplierCards({.framed = false, .gap = 6});
        list->setObjectName(u"actTable"_s);
        // Holds its own copy of the act, since the cards are built again from it in a new
        // language.
        texts.bind(list, [list, act](const Strings& s) {
            const SupplierTexts& t = s.suppliers();
            std::vector<SupplierCard> lines;
            lines.reserve(size_t(act.items.size()) + 3);
            lines.push_back({.key = u"actOpening"_s,
                             .lines = {sumCardLine(t.saldoStart(), act.opening, true),
                                       {.kind = SupplierCardLine::Kind::divider}}});
            // The key here is the position in the act, where the table uses the entity and the
            // kind.
            for (int i = 0; i < act.items.size(); ++i) {
                const SupplierLedgerEntry& e = act.items[i];
                SupplierCard card{
                    .key = u"actLine-"_s + QString::number(i),
                    .lines = {{.text = dayText(e.date) + u", "_s + e.title, .size = 13, .muted = true}}};
                // An entry with a decrease of 500 and an increase of zero therefore gets its
                // caption and the decrease line, nothing more.
                if (!isZeroMoney(e.increase))
                    card.lines.push_back(sumCardLine(t.colIncrease(), e.increase));
                if (!isZeroMoney(e.decrease))
                    card.lines.push_back(sumCardLine(t.colDecrease(), e.decrease));
                lines.push_back(std::move(card));
            }
            // The totals carry no zero test, unlike the entries above: they are listed even when
            // nothing moved in the period.
            lines.push_back({.key = u"actClosing"_s,
                             .lines = {{.kind = SupplierCardLine::Kind::divider},
                                       sumCardLine(t.turnover(), act.totalIncrease),
                                       sumCardLine(t.colDecrease(), act.totalDecrease),
                                       sumCardLine(t.saldoEnd(), act.closing, true)}});
            list->setCards(std::move(lines));
        });
        operations = list;
    }
    column->addWidget(new TabroPanel({.child = operations, .padding = QMargins(18, 14, 18, 14)}));
    column->addSpacing(12);
    // Bound to a copy of the act as well; resultText needs nothing from the screen, so the lambda
    // does not capture it.
    QLabel* result = texts.text(tabroMakeLabel(view, QString()),
                                [act](const Strings& s) { return resultText(act, s.suppliers()); });
    result->setObjectName(u"actResult"_s);
    tabroStyleLabel(result, 14, 600, th.neutrals.text);
    column->addWidget(result);
    return view;
}

#include "moc_reconciliation_act_screen.cpp"
