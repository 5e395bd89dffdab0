// The invoices to pay over 10,000 rows and the supplier balances over 3,000 rows, loaded from the
// in-process fake server, in their wide tables and their narrow cards, against a plain QTableView
// (or QListView for the cards) over a QSortFilterProxyModel of the same texts, loaded by the same
// read: from the answer asked for to the first painted frame, one letter typed into the balances'
// search (and erased) to the repainted window (the plain list then under plain widgets for what
// stands above ours: the bar, the notice, the totals), ticking an invoice (and unticking it) to the
// repainted frame, and scrolling each page end to end one page per repainted frame (the median of
// three passes: one pass on a busy machine says little).
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/purchase/suppliers_texts.h"
#include "plain_view.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/suppliers/supplier_balance_screen.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_invoices_screen.h"
#include "widgets/table.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Used by the generators alone; the verdict texts in main repeat both counts in words of their
// own.
constexpr int kInvoices = 10000;
constexpr int kBalances = 3000;
const QString kBase = BenchSignedIn::base;
const QSize kWide(1400, 900);
const QSize kNarrow(700, 900);

// Whole amounts with a fixed fraction, as the server sends money: 5000 becomes "5000.00", and a
// negative balance keeps its sign, -510 becomes "-510.00".
QString money(qint64 tenge) {
    return QStringLiteral("%1.00").arg(tenge);
}
QString supplierName(int i) {
    return QStringLiteral("ТОО «Поставщик %1»").arg(i);
}

// Built once and kept in a static. Kind, amount, dates and status all follow from the row index,
// so the benchmarks may rely on particular rows, as BM_InvoicesTick does with inv-1 and inv-2.
QJsonObject invoices() {
    static const QJsonObject all = [] {
        const char* const statuses[] = {"OPEN", "DUE_SOON", "OVERDUE", "PAID"};
        QJsonArray out;
        // A fixed day and not the clock's, so the rows are the same on every run.
        const QDate today(2026, 12, 31);
        for (int i = 0; i < kInvoices; ++i) {
            const int supplier = i % 60;
            // The advance is tested first, so a row divisible by both 97 and 31, such as 0 or
            // 3007, is an advance. Row 31 is an opening debt; rows 1 and 2 are documents.
            const QString kind = i % 97 == 0 ? "ADVANCE" : i % 31 == 0 ? "OPENING" : "DOCUMENT";
            // From 5000 to 304999, wrapping: row 5660 has 304980, row 5661 has 5033.
            const qint64 amount = 5000 + (i * 53) % 300000;
            // Every fifth invoice is half paid, rounded down; what remains is taken from the
            // difference, so the parts add up. Row 5 has an amount of 5265, 2632 paid and 2633
            // remaining.
            const qint64 paid = i % 5 == 0 ? amount / 2 : 0;
            QJsonObject row{{"id", QStringLiteral("inv-%1").arg(i)},
                            {"kind", kind},
                            {"supplierId", QStringLiteral("s%1").arg(supplier)},
                            {"supplierName", supplierName(supplier)},
                            {"title", kind == u"ADVANCE"   ? QStringLiteral("Аванс поставщику")
                                      : kind == u"OPENING" ? QStringLiteral("Долг на начало учёта")
                                                           : QStringLiteral("Приход товара")},
                            {"amount", money(amount)},
                            {"paid", money(paid)},
                            {"remaining", money(amount - paid)},
                            {"status", kind == u"ADVANCE" ? "OPEN" : statuses[i % 4]}};
            // An advance has neither day nor due date, which is why the plain table leaves its day
            // cell empty. For the others the due date is 30 days after the document's: row 1 is
            // dated 30 December 2026 and due 29 January 2027.
            if (kind != u"ADVANCE") {
                row.insert("date", today.addDays(-(i % 120)).toString(Qt::ISODate));
                row.insert("dueDate", today.addDays(30 - (i % 120)).toString(Qt::ISODate));
            }
            // Number and branch belong to documents alone, so advances and opening debts have no
            // detail line under their title.
            if (kind == u"DOCUMENT") {
                row.insert("externalNo", QStringLiteral("АФ-%1").arg(i));
                row.insert("restaurantName", i % 2 ? "Абая 52" : "Достык 91");
            }
            out.append(row);
        }
        // The totals are set figures and not sums of the rows above.
        return QJsonObject{{"items", out},
                           {"totalRemaining", "1000000.00"},
                           {"totalOverdue", "250000.00"},
                           {"totalAdvance", "15000.00"},
                           {"soonDays", 7}};
    }();
    return all;
}

// Built once and kept, like invoices(). Debt and advance are made separately and the balance is
// their difference, so it can be negative.
QJsonObject balances() {
    static const QJsonObject all = [] {
        QJsonArray out;
        for (int i = 0; i < kBalances; ++i) {
            // Every tenth supplier is settled: hidden until the with-zero flag.
            const qint64 debt = i % 10 == 0 ? 0 : 1000 + (i * 71) % 500000;
            // Row 7 owes 1497 against an advance of 2007, a balance of -510. Rows divisible by 70
            // have an advance without a debt: row 0 stands at -2000 and is therefore not settled,
            // though its debt is zero.
            const qint64 advance = i % 7 == 0 ? 2000 + i : 0;
            QJsonObject row{{"supplierId", QStringLiteral("s%1").arg(i)},
                            {"name", supplierName(i)},
                            {"fromTill", i % 13 == 0},
                            {"debt", money(debt)},
                            {"advance", money(advance)},
                            {"balance", money(debt - advance)}};
            // Three suppliers of four have a tax id, always of twelve digits. The numbers do not
            // fit 32 bits, hence the LL suffixes.
            if (i % 4 != 3)
                row.insert("taxId", QStringLiteral("%1").arg(100000000000LL + i * 7919LL));
            out.append(row);
        }
        // The plain views show these figures as they are: the totals in the last table row and in
        // the cards above the list, the receipt count in the notice.
        return QJsonObject{{"date", "2026-12-31"},
                           {"items", out},
                           {"totalDebt", "1000000.00"},
                           {"totalAdvance", "50000.00"},
                           {"total", "950000.00"},
                           {"receiptsWithoutSupplier", 2}};
    }();
    return all;
}

// Made on the first call and never deleted, so its controller outlives the pages. Both routes are
// set up here, and the plain views read them through the same controller as the pages do.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn(
        {"supplier.debt.view", "supplier.reconciliation.view", "finance.transaction.create", "finance.adjust"},
        [](FakeServer& s) {
            s.on("GET", kBase + "/supplier-debt-invoices", FakeResponse::json(invoices()));
            s.on("GET", kBase + "/supplier-debts", FakeResponse::json(balances()));
        });
    return *made;
}

// The row pitch of our tables, read from the pages (made first): the plain tables' rows stand
// as tall.
std::map<std::string, int> gPitch;

// A page, made, loaded and painted once, at a width.
template <typename Page, bool Wide> struct Shown {
    // Owns the page through the widget tree; page and scroll point into it and are valid as long
    // as this object lives.
    QWidget window;
    Page* page;
    QScrollArea* scroll;
    Shown() {
        // The width decides between table and cards, so it is set before the page is first laid
        // out.
        window.resize(Wide ? kWide : kNarrow);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new Page(signedIn().controller(), &window);
        layout->addWidget(page);
        window.show();
        // An answer alone is not enough: the page also has to have finished loading before its
        // parts are looked up.
        benchWaitFor([this] { return loaded() && !page->loading(); });
        // The template keyword is needed because the type of page depends on a template parameter.
        scroll = page->template findChild<QScrollArea*>(scrollName());
        // The maximum is 0 until the rows are laid out beyond the viewport; a frame painted
        // earlier would not show the loaded page.
        benchWaitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        benchPaintFrame(&window);
        // Where the page has a table, its row pitch is noted after the first paint, when the
        // layout is done. A page without one leaves the earlier value alone.
        if (auto* table = page->template findChild<TabroTable*>())
            gPitch[std::is_same_v<Page, SupplierInvoicesScreen> ? "invoices" : "balances"] = table->linePitch();
    }
    // The test is made at compile time because the branch not taken is dropped, so a page type
    // needs to have just its own accessor.
    bool loaded() const {
        if constexpr (std::is_same_v<Page, SupplierInvoicesScreen>)
            return page->invoices().has_value();
        else
            return page->balances().has_value();
    }
    static QString scrollName() {
        return std::is_same_v<Page, SupplierInvoicesScreen> ? QStringLiteral("supplierInvoices")
                                                            : QStringLiteral("supplierBalance");
    }
};
using Invoices = Shown<SupplierInvoicesScreen, true>;
using InvoiceCards = Shown<SupplierInvoicesScreen, false>;
using Balances = Shown<SupplierBalanceScreen, true>;
using BalanceCards = Shown<SupplierBalanceScreen, false>;

QString dayOf(const std::optional<QString>& day) {
    return day ? supplier_common::dayText(*day) : QString();
}

// The plain invoices: the same nine cells as the table, a box on each row that can be paid, the
// document's number, branch and payment day under its title; narrow, the card's lines: the
// supplier, the title and that detail, the status, the amount and what is left.
template <bool Wide> struct PlainInvoices {
    // Initialised before the constructor's body, so shape() and the pitch it reads are settled
    // before any row is made.
    BenchPlainView plain{shape()};
    static BenchPlainShape shape() {
        const SupplierTexts& t = appStrings().suppliers();
        if (!Wide)
            return {.wrap = true, .size = kNarrow};
        // The first column has an empty header and holds the boxes, which makes 5, 6 and 7 the
        // amount, the paid part and the remainder. The row height comes from gPitch, which gives 0
        // for a key not yet set, so the invoices table has to have been shown earlier in the run.
        return {.headers = {QString(), t.colSupplier(), t.colDocument(), t.colDate(), t.colDue(), t.colAmount(),
                            t.colPaid(), t.colLeft(), t.colStatus()},
                .rowHeight = gPitch["invoices"],
                .rightAligned = {5, 6, 7},
                .size = kWide,
                .tickColumn = 0};
    }
    PlainInvoices() {
        using namespace supplier_common;
        const SupplierTexts& t = appStrings().suppliers();
        // Read through the same controller as the page, so both sides handle the same 10,000 rows.
        const SupplierInvoices answer =
            run(SupplierDebtsApi(signedIn().controller()).supplierDebtInvoices(false, std::nullopt));
        std::vector<QStringList> rows;
        rows.reserve(size_t(answer.items.size()));
        for (const SupplierInvoice& e : answer.items) {
            const bool advance = e.kind == u"ADVANCE";
            // The parts that exist are joined with commas, so a missing one leaves no stray
            // separator. Row 1 gives "№ АФ-1, Абая 52"; an advance gives an empty text.
            QStringList parts;
            if (e.externalNo && !e.externalNo->isEmpty())
                parts << QStringLiteral("№ ") + *e.externalNo;
            if (e.restaurantName && !e.restaurantName->isEmpty())
                parts << *e.restaurantName;
            if (e.paidOn)
                parts << t.colPaidOn().toLower() + u' ' + dayText(*e.paidOn);
            const QString detail = parts.join(QStringLiteral(", "));
            // A status without a text of its own is shown as its raw code.
            const QString status = t.invoiceStatus().value(e.status).value_or(e.status);
            // Decided at compile time: the wide form makes a row of nine cells, the narrow one a
            // list of lines, and both go into the same rows vector.
            if constexpr (Wide) {
                // Whether a row gets a box is asked of the page's own rule, so the plain table
                // offers boxes on the same invoices.
                rows.push_back({SupplierInvoicesScreen::selectable(e) ? QStringLiteral("tick") : QString(),
                                e.supplierName, detail.isEmpty() ? e.title : e.title + u'\n' + detail,
                                advance ? QString() : dayText(e.date), dayOf(e.dueDate), sumText(e.amount),
                                isZeroMoney(e.paid) ? QString() : sumText(e.paid), sumText(e.remaining), status});
            } else {
                // A document makes six lines, an opening debt five for want of a detail, and an
                // advance four, as it has no remainder line either.
                QStringList lines{e.supplierName, e.title};
                if (!detail.isEmpty())
                    lines << detail;
                lines << status << t.colAmount() + u' ' + sumText(e.amount);
                if (!advance)
                    lines << t.colLeft() + u' ' + sumText(e.remaining);
                rows.push_back(lines);
            }
        }
        // All texts are ready before the view gets them, in one call.
        plain.setRows(rows);
        plain.paint();
    }
};

// The plain balances: the name with its tax id (and "from the till") below, debt, advance and
// balance, settled rows left out, the total as the last row; the search looks in the name
// column, as ours looks in the names and tax ids.
template <bool Wide> struct PlainBalances {
    // The view is declared before the answer and is made first; the answer is filled in the
    // constructor's body. It is kept as a member because PlainBalancePage takes the totals and the
    // receipt count from it.
    BenchPlainView plain;
    SupplierBalances answer;
    // The search column is 0 in both forms, because the first cell holds the name together with
    // the tax id. The wide row height needs the balances table to have been shown before, as with
    // the invoices.
    static BenchPlainShape shape() {
        const SupplierTexts& t = appStrings().suppliers();
        if (!Wide)
            return {.wrap = true, .size = kNarrow, .searchColumn = 0};
        return {.headers = {t.colSupplier(), t.colDebt(), t.colAdvance(), t.colBalance()},
                .rowHeight = gPitch["balances"],
                .rightAligned = {1, 2, 3},
                .size = kWide,
                .searchColumn = 0};
    }
    // page: the page the list stands in, which shows it; none for a window of its own, painted now.
    explicit PlainBalances(QWidget* page = nullptr) : plain(shape(), page) {
        using namespace supplier_common;
        const SupplierTexts& t = appStrings().suppliers();
        answer = run(SupplierDebtsApi(signedIn().controller()).supplierBalances(std::nullopt));
        std::vector<QStringList> rows;
        for (const SupplierBalanceRow& e : answer.items) {
            // The balance decides, not the debt: of the 300 suppliers without a debt, 43 have an
            // advance and stay. That leaves 2,743 rows of the 3,000.
            if (isZeroMoney(e.balance))
                continue;
            QStringList parts;
            if (e.taxId)
                parts << t.bin() + u' ' + *e.taxId;
            if (e.fromTill)
                parts << t.fromTill();
            // The tax id is put into the name's own cell, so a search in that one column finds
            // either. Without any part the name stands alone, with no empty second line.
            const QString name = parts.isEmpty() ? e.name : e.name + u'\n' + parts.join(QStringLiteral(", "));
            // In the table a zero debt or advance is an empty cell and the balance is always
            // written. The narrow form has one amount, and its label follows the sign: supplier 7
            // at -510 is labelled as an advance.
            if constexpr (Wide)
                rows.push_back({name, isZeroMoney(e.debt) ? QString() : sumText(e.debt),
                                isZeroMoney(e.advance) ? QString() : sumText(e.advance), sumText(e.balance)});
            else
                rows.push_back({name, (isNegative(e.balance) ? t.colAdvance() : t.colDebt()) + u' ' +
                                          sumText(e.balance)});
        }
        // The table gets one row more than there are suppliers shown; the narrow list has no total
        // row.
        if constexpr (Wide)
            rows.push_back(
                {t.total(), sumText(answer.totalDebt), sumText(answer.totalAdvance), sumText(answer.total)});
        plain.setRows(rows);
        // Inside a page the list is not yet in a layout here and its window is not shown, so the
        // first paint is left to PlainBalancePage.
        if (!page)
            plain.paint();
    }
};

// The plain balances page for a keystroke: what stands above the list on ours as plain widgets
// (the day, the search field, the with-zero box, Excel and print; the notice of receipts without
// a supplier; the three totals), the list under them, filtered as the field is typed into.
template <bool Wide> struct PlainBalancePage {
    // Has to stay ahead of balances, which takes its address as the parent. Balances is loaded
    // while the members are initialised, so the answer is ready when the constructor's body builds
    // the notice and the totals.
    QWidget window;
    QLineEdit* search;
    PlainBalances<Wide> balances{&window};
    PlainBalancePage() {
        using namespace supplier_common;
        const SupplierTexts& t = appStrings().suppliers();
        window.resize(Wide ? kWide : kNarrow);
        auto* column = new QVBoxLayout(&window);
        auto* bar = new QHBoxLayout;
        // The widgets of the bar are made without a parent; adding the bar to the window's layout
        // below hands them to the window, which then owns them.
        bar->addWidget(new QPushButton(t.onDate() + QStringLiteral(": ") + t.today().toLower()));
        search = new QLineEdit;
        search->setPlaceholderText(t.searchHint());
        search->setClearButtonEnabled(true);
        // Connected straight to the proxy, so the filter runs within the text change itself, with
        // no delay. An emptied field matches every row again.
        QObject::connect(search, &QLineEdit::textChanged, &balances.plain.proxy(),
                         &QSortFilterProxyModel::setFilterFixedString);
        bar->addWidget(search, 1);
        bar->addWidget(new QCheckBox(t.withZero()));
        bar->addWidget(new QPushButton(t.excel()));
        bar->addWidget(new QPushButton(t.print()));
        column->addLayout(bar);
        auto* notice = new QLabel(t.unlinked(int(balances.answer.receiptsWithoutSupplier)));
        // Keeps the label from treating the text as rich text.
        notice->setTextFormat(Qt::PlainText);
        notice->setWordWrap(true);
        column->addWidget(notice);
        auto* totals = new QHBoxLayout;
        totals->addWidget(benchPlainCard({t.totalDebt(), sumText(balances.answer.totalDebt)}));
        totals->addWidget(benchPlainCard({t.totalAdvance(), sumText(balances.answer.totalAdvance)}));
        totals->addWidget(benchPlainCard({t.colBalance(), sumText(balances.answer.total)}));
        totals->addStretch(1);
        column->addLayout(totals);
        // The stretch gives the list all the height that the bar, the notice and the totals leave.
        column->addWidget(balances.plain.view(), 1);
        window.show();
        // The window is laid out and painted once here, so the first keystroke does not pay for
        // the first layout.
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
};

// Signs in ahead of the measurement, so that the first page made does not carry the cost of
// setting up the server and the session.
template <typename T> void firstFrames(benchmark::State& state, const char* name) {
    (void)signedIn();
    benchFirstFrames<T>(state, name);
}
// The name is the key under which the time is kept; main asks for it again in its verdicts.
void BM_InvoicesFirstFrame(benchmark::State& s) { firstFrames<Invoices>(s, "invoices first frame"); }
void BM_PlainInvoicesFirstFrame(benchmark::State& s) { firstFrames<PlainInvoices<true>>(s, "plain invoices first frame"); }
void BM_InvoiceCardsFirstFrame(benchmark::State& s) { firstFrames<InvoiceCards>(s, "invoice cards first frame"); }
void BM_PlainInvoiceCardsFirstFrame(benchmark::State& s) {
    firstFrames<PlainInvoices<false>>(s, "plain invoice cards first frame");
}
void BM_BalancesFirstFrame(benchmark::State& s) { firstFrames<Balances>(s, "balances first frame"); }
void BM_PlainBalancesFirstFrame(benchmark::State& s) { firstFrames<PlainBalances<true>>(s, "plain balances first frame"); }
void BM_BalanceCardsFirstFrame(benchmark::State& s) { firstFrames<BalanceCards>(s, "balance cards first frame"); }
void BM_PlainBalanceCardsFirstFrame(benchmark::State& s) {
    firstFrames<PlainBalances<false>>(s, "plain balance cards first frame");
}

// One letter typed into the empty search field, then erased, each to the window's repainted
// frame once what the keystroke left pending is done (a list view lays its rows out after it),
// alike on both sides.
void typeInto(benchmark::State& state, const char* name, QLineEdit* field, QWidget* window) {
    // Work left over from building the page is finished first and is not counted with the first
    // keystroke.
    benchSettle();
    // The letter finds rows by name and by tax id: supplier 1 has no 7 in its name, but its id
    // 100000007919 matches. Clearing the field brings the full list back, so each round starts
    // from the same state.
    benchKeystroke(
        state, name, [field] { field->setText(QStringLiteral("7")); }, [field] { field->clear(); },
        [window] {
            // Settled before the paint, so a layout that the keystroke queued is in the frame that
            // ends the time.
            benchSettle();
            benchPaintFrame(window);
        });
}
template <typename T> void keystroke(benchmark::State& state, const char* name) {
    // Loaded and painted before anything is timed; it stays alive here while the field and the
    // window are in use.
    T shown;
    typeInto(state, name, shown.page->template findChild<QLineEdit*>(QStringLiteral("balanceSearch")),
             &shown.window);
}
void BM_BalancesKeystroke(benchmark::State& s) { keystroke<Balances>(s, "balances keystroke"); }
void BM_BalanceCardsKeystroke(benchmark::State& s) { keystroke<BalanceCards>(s, "balance cards keystroke"); }
// The same typing as for our pages, on the page built of plain widgets; the bare list would have
// no search field.
template <bool Wide> void plainKeystroke(benchmark::State& state, const char* name) {
    PlainBalancePage<Wide> page;
    typeInto(state, name, page.search, &page.window);
}
void BM_PlainBalancesKeystroke(benchmark::State& s) { plainKeystroke<true>(s, "plain balances keystroke"); }
void BM_PlainBalanceCardsKeystroke(benchmark::State& s) {
    plainKeystroke<false>(s, "plain balance cards keystroke");
}

// An invoice to pay ticked, then unticked, each to its repainted frame, beside one ticked
// before: the selection card stays, as a plain view shows no card at all.
void BM_InvoicesTick(benchmark::State& state) {
    Invoices shown;
    // inv-2 is a document and stays ticked throughout; inv-1 is the one that is timed.
    shown.page->setTicked(QStringLiteral("inv-2"), true);
    benchSettle();
    // Made after our page, so the row pitch is already known even when this benchmark runs alone.
    PlainInvoices<true> shownPlain;
    // Rows are addressed through the proxy, as the view shows them, and not through the model
    // behind it.
    QSortFilterProxyModel& proxy = shownPlain.plain.proxy();
    // The first row that has a box.
    int row = 0;
    // Counts on the data holding a row with a box; the fixture's documents provide plenty for this
    // search and the next.
    while (!(proxy.flags(proxy.index(row, 0)) & Qt::ItemIsUserCheckable))
        ++row;
    // The next row with a box is ticked outside the timing and left so, the counterpart of inv-2
    // on our page.
    int before = row + 1;
    while (!(proxy.flags(proxy.index(before, 0)) & Qt::ItemIsUserCheckable))
        ++before;
    proxy.setData(proxy.index(before, 0), Qt::Checked, Qt::CheckStateRole);
    // Each turn adds two times to its side, one for ticking and one for unticking.
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            // On and then off, so every turn leaves the page as it found it.
            for (const bool on : {true, false}) {
                const auto start = std::chrono::steady_clock::now();
                shown.page->setTicked(QStringLiteral("inv-1"), on);
                // Inside the timed span, so work that the tick puts off until later is counted
                // too.
                benchSettle();
                benchPaintFrame(&shown.window);
                oursTimes.push_back(since(start));
            }
        },
        [&] {
            // The mark goes through the proxy to the model, and the view's frame is painted
            // straight after.
            for (const Qt::CheckState mark : {Qt::Checked, Qt::Unchecked}) {
                const auto start = std::chrono::steady_clock::now();
                proxy.setData(proxy.index(row, 0), mark, Qt::CheckStateRole);
                benchPaintFrame(shownPlain.plain.view());
                plainTimes.push_back(since(start));
            }
        });
    // One median over ticks and unticks together for each side, so a single slow frame does not
    // decide the result.
    record(state, "invoices tick", median(oursTimes), 1);
    record(state, "plain invoices tick", median(plainTimes), 1);
}

// The page is loaded and painted before the scrolling; the bar and the viewport are those of its
// own scroll area.
template <typename T> void scrolls(benchmark::State& state, const char* name) {
    T shown;
    benchScrolls(state, name, shown.scroll->verticalScrollBar(), shown.scroll->viewport());
}
// The plain structs keep their view inside the plain member, so the bar and the painted widget are
// asked of it.
template <typename T> void plainScrolls(benchmark::State& state, const char* name) {
    T plain;
    benchScrolls(state, name, plain.plain.scrollBar(), plain.plain.painted());
}
void BM_InvoicesScroll(benchmark::State& s) { scrolls<Invoices>(s, "invoices scroll"); }
void BM_PlainInvoicesScroll(benchmark::State& s) { plainScrolls<PlainInvoices<true>>(s, "plain invoices scroll"); }
void BM_InvoiceCardsScroll(benchmark::State& s) { scrolls<InvoiceCards>(s, "invoice cards scroll"); }
void BM_PlainInvoiceCardsScroll(benchmark::State& s) {
    plainScrolls<PlainInvoices<false>>(s, "plain invoice cards scroll");
}
void BM_BalancesScroll(benchmark::State& s) { scrolls<Balances>(s, "balances scroll"); }
void BM_PlainBalancesScroll(benchmark::State& s) { plainScrolls<PlainBalances<true>>(s, "plain balances scroll"); }
void BM_BalanceCardsScroll(benchmark::State& s) { scrolls<BalanceCards>(s, "balance cards scroll"); }
void BM_PlainBalanceCardsScroll(benchmark::State& s) {
    plainScrolls<PlainBalances<false>>(s, "plain balance cards scroll");
}
} // namespace

// Benchmarks run in the order they are registered, and that order matters: the invoices table
// comes before its plain counterpart, which takes the row height from it. The balances pair below
// needs the same order.
BENCHMARK(BM_InvoicesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainInvoicesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InvoiceCardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainInvoiceCardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BalancesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBalancesFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BalanceCardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBalanceCardsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
// By now the balances table has been shown by its first-frame benchmark, so the plain page finds
// its row height.
BENCHMARK(BM_BalancesKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainBalancesKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BalanceCardsKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainBalanceCardsKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
// A single registration for both sides: this benchmark times them in turn and records two names.
BENCHMARK(BM_InvoicesTick)->Unit(benchmark::kMillisecond)->Iterations(5);
// The pages are made anew for scrolling and again come ahead of the plain ones.
BENCHMARK(BM_InvoicesScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainInvoicesScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InvoiceCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainInvoiceCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BalancesScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBalancesScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BalanceCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBalanceCardsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Every verdict pairs one of our names with its plain one. Both strings must equal those given
    // by the benchmarks, so a renamed benchmark has to be renamed here as well.
    return benchMain(argc, argv, [] {
        benchVerdict("10,000 invoices to pay in the table, the answer to the first painted frame",
                     "invoices first frame", "plain invoices first frame", kBenchLimit);
        benchVerdict("10,000 invoices to pay in the cards, the answer to the first painted frame",
                     "invoice cards first frame", "plain invoice cards first frame", kBenchLimit);
        benchVerdict("3,000 supplier balances in the table, the answer to the first painted frame",
                     "balances first frame", "plain balances first frame", kBenchLimit);
        benchVerdict("3,000 supplier balances in the cards, the answer to the first painted frame",
                     "balance cards first frame", "plain balance cards first frame", kBenchLimit);
        benchVerdict("3,000 supplier balances in the table, a search keystroke to the repainted frame",
                     "balances keystroke", "plain balances keystroke", kBenchLimit);
        benchVerdict("3,000 supplier balances in the cards, a search keystroke to the repainted frame",
                     "balance cards keystroke", "plain balance cards keystroke", kBenchLimit);
        benchVerdict("10,000 invoices to pay, ticking an invoice to the repainted frame", "invoices tick",
                     "plain invoices tick", kBenchLimit);
        // Scrolling is judged against a limit of its own, kBenchScrollLimit; the first frames,
        // keystrokes and ticks share kBenchLimit.
        benchVerdict("10,000 invoices to pay in the table, scrolling end to end", "invoices scroll",
                     "plain invoices scroll", kBenchScrollLimit);
        benchVerdict("10,000 invoices to pay in the cards, scrolling end to end", "invoice cards scroll",
                     "plain invoice cards scroll", kBenchScrollLimit);
        benchVerdict("3,000 supplier balances in the table, scrolling end to end", "balances scroll",
                     "plain balances scroll", kBenchScrollLimit);
        benchVerdict("3,000 supplier balances in the cards, scrolling end to end", "balance cards scroll",
                     "plain balance cards scroll", kBenchScrollLimit);
    });
}
