/*
 * Shows the purchases of a report period, either as supplier prices or as purchases grouped by
 * supplier, product or day. A change of view or grouping is stored first and then the loader
 * fetches; its changed signal copies the answer into one of two optional members and redraws. From
 * these members come the tiles, the table rows and the spreadsheet. Rows of the main table are
 * made one at a time by index, so the row methods need the answer of their own view in place.
 */
#include "ui/reports/purchases_report.h"

#include "api/api_exception.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/reports/analytics_api.h"
#include "state/reports/report_filter.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_json.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
#include "ui/reports/report_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using report::dayOfText;
using report::dayText;
using report::nameCell;
using report::nameCellRight;
using report::numCell;

namespace {
// Wraps either endpoint's answer in the variant, so that both branches of the fetch return the
// same task type and one loader can serve both views. The call is moved in and awaited here, and
// an exception from it passes on to whoever awaits the result.
template <typename Answer> QCoro::Task<PurchasesLoad> loadOf(QCoro::Task<Answer> call) {
    co_return PurchasesLoad(co_await std::move(call));
}
} // namespace

PurchasesReport::PurchasesReport(BusinessController& c, QWidget* parent) : DrawnReport(c, parent) {
    setObjectName(u"purchasesReport"_s);
    // The fetch holds a pointer because capturing c by value would copy the controller itself.
    BusinessController* controller = &c;
    // The fetch reads the view and grouping of the moment it starts: the loader keeps only the
    // newest answer, so a switch never shows the answer of the view before it.
    _loader = new ReportLoaderOf<PurchasesLoad>(this, c, [this, controller](ReportFilter filter) {
        // The prices call takes no grouping, so _by matters only to the purchases view and keeps
        // its value while prices are shown.
        if (_view == u"prices"_s)
            return loadOf(AnalyticsApi::purchasePrices(*controller, filter));
        return loadOf(AnalyticsApi::purchases(*controller, filter, _by));
    });
    // These three containers stay for the life of the report; a redraw empties and refills the
    // layouts inside them. The page therefore never has to be rebuilt, and the loader's
    // placeholder keeps its place between the switch and the body.
    auto* bar = new QWidget;
    _barBox = new QVBoxLayout(bar);
    _barBox->setContentsMargins(0, 0, 0, 0);
    auto* switches = new QWidget;
    _switchBox = new QVBoxLayout(switches);
    _switchBox->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    _body = new QVBoxLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(12);
    auto* page = new ReportPage({.children = {bar, switches, _loader->placeholder(), body},
                                 .onRefresh = [this] { _loader->reload(); },
                                 .listKey = u"purchasesReport"_s});
    page->setObjectName(u"purchasesPage"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    connect(_loader, &ReportLoader::changed, this, [this] {
        // Both records are cleared before one is filled, so at most one of them is ever set.
        // rowCount, drawBody and excelRows tell the view by which one holds a value. When the
        // loader reports a change without data, both stay empty and the body is drawn without
        // content.
        _pricesAnswer.reset();
        _purchasesAnswer.reset();
        if (const std::optional<PurchasesLoad>& data = _loader->data()) {
            if (const auto* prices = std::get_if<PurchasePricesAnswer>(&*data))
                _pricesAnswer = *prices;
            else
                _purchasesAnswer = std::get<PurchasesAnswer>(*data);
        }
        _redraw();
    });
    // The first drawing happens before any answer is in: it puts up the filter bar and the view
    // switch, while the body stays empty until the loader signals a change.
    _redraw();
}

// Counts the rows of whichever answer is held, and 0 when there is none. This is the upper bound
// for the index given to priceRow or purchaseRow.
int PurchasesReport::rowCount() const {
    if (_pricesAnswer)
        return int(_pricesAnswer->rows.size());
    return _purchasesAnswer ? int(_purchasesAnswer->rows.size()) : 0;
}

void PurchasesReport::setView(const QString& view) {
    if (view == _view)
        return;
    // Stored before the reload because the fetch reads _view when it starts; the other order could
    // ask for the old view again. Choosing the view already shown returns above and costs no
    // request.
    _view = view;
    _loader->reload();
}

void PurchasesReport::setGrouping(const QString& by) {
    if (by == _by)
        return;
    // As with the view, the new grouping must be in place before the fetch reads it. The row,
    // column and spreadsheet methods read _by too, so it has to describe the answer they are
    // drawing.
    _by = by;
    _loader->reload();
}

QString PurchasesReport::decimalTextOf(const std::optional<QString>& value, const ReportsTexts& t) {
    if (!value)
        return t.none();
    QString p = report::percent(value, &t);
    // Cuts the last two characters, the space and the percent sign: "12,3 %" becomes "12,3". It
    // relies on percent() ending in exactly those two, so a change to that format must be followed
    // here.
    p.chop(2);
    return p;
}

// Takes the sign from the text itself, without going through a floating-point number. "-5" loses
// its hyphen, is worded as "5 %" and gets the true minus sign U+2212 in front; a positive value
// gets a plus; zero passes both tests and stays unsigned.
QString PurchasesReport::signedChange(const std::optional<QString>& v, const ReportsTexts& t) {
    if (!v)
        return t.none();
    if (v->startsWith(u'-'))
        return QChar(0x2212) + report::percent(std::optional(v->mid(1)), &t);
    if (report::moneySignPlus(*v))
        return u'+' + report::percent(v, &t);
    return report::percent(v, &t);
}

// The bar and the view switch stay (focus); they take the new words here.
void PurchasesReport::rewordAround() {
    // Both pointers are QPointers, which turn null when their widget is destroyed, so a change of
    // language that comes between two drawings finds either a live control or nothing.
    if (_bar)
        _bar->setNote(Strings::of(this).reports().purchasesNote());
    if (_viewSwitch)
        _viewSwitch->setParams(_viewParams());
}

// Used both to build the switch and to reword it, so a change of language keeps the selected view
// and the callback along with the new labels. The codes are the values setView stores and the
// fetch compares with.
TabroSegmented::Params PurchasesReport::_viewParams() {
    const ReportsTexts& t = Strings::of(this).reports();
    std::vector<TabroSegment> views;
    for (const QString& code : {u"prices"_s, u"purchases"_s})
        views.push_back({.value = code, .label = t.purchasesView(code), .key = u"purchasesView-"_s + code});
    return {.segments = std::move(views),
            .selected = _view,
            .onChanged = [this](const QVariant& v) { setView(v.toString()); },
            .compact = true};
}
void PurchasesReport::widthChanged(WidthClass) {
    // Redraws only when the width crosses the border between the narrow list and the wide table,
    // not on each change of width class. _shownWide is what the last drawing used; without data no
    // table has been drawn and there is nothing to swap.
    if (_loader->data() && reportWide(this) != _shownWide)
        _redraw();
}

// Builds the bar, the switch and the body anew from the current state. Each layout is emptied
// before it is filled, otherwise the new controls would be added next to the old ones.
void PurchasesReport::_redraw() {
    const ReportsTexts& t = Strings::of(this).reports();
    tabroEmptyLayout(_barBox);
    const bool loaded = _loader->data().has_value();
    ReportFilterBarParams bar{.controller = &controller(), .note = t.purchasesNote()};
    // The Excel action is given only once an answer is loaded, since the sheet's rows are taken
    // from that answer.
    if (loaded)
        bar.onExcel = [this] { exportSheet(); };
    _bar = new ReportFilterBar(std::move(bar));
    _barBox->addWidget(_bar);

    tabroEmptyLayout(_switchBox);
    _viewSwitch = new TabroSegmented(_viewParams());
    _viewSwitch->setObjectName(u"purchasesView"_s);
    _switchBox->addWidget(_viewSwitch, 0, Qt::AlignLeft);

    tabroEmptyLayout(_body);
    drawBodyAfresh();
}

void PurchasesReport::drawBody() {
    const ReportsTexts& t = Strings::of(this).reports();
    if (!_pricesAnswer && !_purchasesAnswer)
        return;
    // Recorded here, at the moment the table's form is chosen, so that widthChanged compares with
    // what is really on screen.
    _shownWide = reportWide(this);
    try {
        if (_pricesAnswer)
            _prices(*_pricesAnswer);
        else
            _purchases(*_purchasesAnswer);
    } catch (const std::exception&) {
        // An amount the server wrote that is no amount: said, never half drawn.
        if (!_parts.retexting())
            tabroEmptyLayout(_body);
        // Has to be read inside the handler, because std::current_exception() gives a null pointer
        // once the exception is no longer being handled.
        const QString text = errorMessage(std::current_exception(), Strings::of(this));
        auto* notice = _parts.part<TabroNotice>(
            [&] {
                return new TabroNotice({.tone = TabroStatus::problem,
                                        .title = t.reportFailed(),
                                        .text = text,
                                        .key = u"purchasesBadAnswer"_s});
            },
            [&](TabroNotice* kept) { kept->setTexts(t.reportFailed(), text); });
        _parts.place(_body, [notice] { return notice; });
    }
    // The stretch pushes the content to the top. A retexting pass leaves the layout filled, so
    // adding one there would pile up another stretch on each change of language.
    if (!_parts.retexting())
        _body->addStretch(1);
}

void PurchasesReport::_prices(const PurchasePricesAnswer& data) {
    // An answer without rows data draws nothing at all, neither tiles nor an empty table. This
    // differs from an answer whose row list is present but empty, which reaches _bigTable and
    // shows the empty text there.
    if (!data.hasRows)
        return;
    const Strings& s = Strings::of(this);
    const ReportsTexts& t = s.reports();
    const FinanceTexts& f = s.finance();
    const auto money = [&f](const std::optional<QString>& v) { return moneyWhole(v, &f); };
    const qsizetype grown = data.grownCount;
    const qsizetype switches = data.switchCount;
    // Only a loss above zero colours the tile for attention. A missing total is tested as an empty
    // text, while the tile's value is still worded from the optional itself.
    const bool loss = report::moneySignPlus(data.totalLoss.value_or(QString()));
    const QList<QWidget*> priceTiles{
        tilePart(_parts, {.label = t.priceLoss(),
                          .value = money(data.totalLoss),
                          .note = t.priceLossNote(),
                          .tone = loss ? std::optional(TabroStatus::attention) : std::nullopt,
                          .valueKey = u"purchasesLoss"_s}),
        tilePart(_parts, {.label = t.priceDecrease(),
                          .value = money(data.totalDecrease),
                          .note = t.priceDecreaseNote(),
                          .valueKey = u"purchasesDecrease"_s}),
        tilePart(_parts, {.label = t.grown(),
                          .value = QString::number(grown),
                          .note = t.grownNote(decimalTextOf(data.priceIncreasePct, t)),
                          .valueKey = u"purchasesGrown"_s}),
        tilePart(_parts, {.label = t.cheaperElsewhere(),
                          .value = QString::number(switches),
                          .note = t.last30(),
                          .valueKey = u"purchasesCheaper"_s})};
    _parts.place(_body, [priceTiles] { return new ReportTiles(priceTiles); });
    auto* heading = headingPart(_parts, t.supplierPrices(), t.supplierPricesNote());
    _parts.place(_body, [heading] { return heading; });

    // The order of these columns is the order of the cells in priceRow; a column added or moved
    // here needs the same change there. The row maker is kept and called later, by index.
    auto* table = _bigTable(
        {{.label = t.colProductAndSupplier(), .flex = 2.2},
         {.label = t.colPrice(), .flex = 1.2, .numeric = true},
         {.label = t.colGrowth(), .flex = 0.7, .numeric = true},
         {.label = t.colBought(), .flex = 0.9, .numeric = true},
         {.label = t.colLoss(), .flex = 1, .numeric = true},
         {.label = t.colHint(), .flex = 2}},
        [this](int i, bool lines) { return priceRow(i, lines); }, 20, true, u"purchasesPrices"_s);
    _parts.place(_body, [table] { return new TabroPanel({.child = table}); });
}

void PurchasesReport::_purchases(const PurchasesAnswer& data) {
    if (!data.hasDiscrepancies)
        return;
    const Strings& s = Strings::of(this);
    const ReportsTexts& t = s.reports();
    const FinanceTexts& f = s.finance();
    const QList<PurchaseDiscrepancy>& discrepancies = data.discrepancies;
    // This one number picks both the note and its tone. With 5 discrepancies of which 2 are
    // unresolved, the tile shows 5 and an attention note for 2; with none recorded it is 0 as
    // well, so the note reads as all resolved.
    const int open = int(std::count_if(discrepancies.begin(), discrepancies.end(),
                                       [](const PurchaseDiscrepancy& d) { return !d.resolved(); }));
    const QList<QWidget*> tiles{
        tilePart(_parts, {.label = t.colBought(),
                          .value = moneyWhole(data.totalAmount, &f),
                          .note = t.receiptsCount(clampedInt(data.receipts.value_or(0))),
                          .valueKey = u"purchasesTotal"_s}),
        tilePart(_parts, {.label = t.discrepancies(),
                          .value = QString::number(discrepancies.size()),
                          .note = open > 0 ? t.unresolved(open) : t.allResolved(),
                          .noteTone = open > 0 ? TabroStatus::attention : TabroStatus::success,
                          .valueKey = u"purchasesDiscrepancies"_s})};
    _parts.place(_body, [tiles] { return new ReportTiles(tiles); });

    // The codes are compared as plain texts in purchaseRow, purchaseColumns and excelRows. A code
    // those methods do not know would be handled as a supplier grouping, and its key would be
    // passed on as a supplier id.
    std::vector<TabroSegment> cuts;
    for (const QString& code : {u"supplier"_s, u"item"_s, u"day"_s})
        cuts.push_back({.value = code, .label = t.purchasesCut(code), .key = u"purchasesBy-"_s + code});
    TabroSegmented::Params cutParams{.segments = std::move(cuts),
                                     .selected = _by,
                                     .onChanged = [this](const QVariant& v) { setGrouping(v.toString()); },
                                     .compact = true};
    auto* cut = _parts.part<TabroSegmented>(
        [&] {
            auto* made = new TabroSegmented(cutParams);
            made->setObjectName(u"purchasesBy"_s);
            return made;
        },
        [&](TabroSegmented* kept) { kept->setParams(std::move(cutParams)); });
    _parts.place(_body, [cut] { return cut; }, 0, Qt::AlignLeft);

    auto* table = _bigTable(
        purchaseColumns(), [this](int i, bool) { return purchaseRow(i); }, 10, false, u"purchasesRows"_s);
    _parts.place(_body, [table] { return new TabroPanel({.child = table}); });

    auto* heading = headingPart(_parts, t.discrepancies(), t.discrepanciesNote());
    _parts.place(_body, [heading] { return heading; });
    BusinessController* c = &controller();
    std::vector<ReportRow> found;
    for (const PurchaseDiscrepancy& d : discrepancies) {
        const QString& status = d.status;
        // Any status other than these two, a new one from the server included, falls through to
        // the attention tone.
        const TabroStatus tone = status == u"RESOLVED"_s  ? TabroStatus::success
                                 : status == u"CLAIMED"_s ? TabroStatus::info
                                                          : TabroStatus::attention;
        const QString statusText = t.discrepancyStatus(status);
        const QString e = report::qty(d.expected);
        const QString a = report::qty(d.actual);
        const QString when = dmy(QVariant(d.createdAt));
        const QString title = d.itemName + u" \u00B7 "_s + d.supplierName;
        const QString amount = moneyWhole(d.amount, &f);
        ReportRow row{.id = u"discrepancy-"_s + d.id,
                      .cells = {nameCell(title, when + u" \u00B7 "_s + d.restaurantName), numCell(d.kindName),
                                numCell(t.expectedAndCame(e, a)), numCell(amount, std::nullopt, true),
                                report::ReportCell{.text = statusText, .badge = tone}},
                      .title = title,
                      .subtitle = when + u" \u00B7 "_s + d.kindName + u" \u00B7 "_s + t.expectedCame(e, a),
                      .value = amount,
                      .badge = ReportBadge{tone, statusText}};
        const std::optional<QString>& document = d.stockDocumentId;
        // A row can be tapped only when it has a document to open; an empty id counts as none. The
        // id is copied into the tap because d belongs to the loaded answer, which the next load
        // replaces.
        if (document && !document->isEmpty())
            row.onTap = [this, c, id = *document] {
                calls().run(u"document"_s, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    // The task is a named local, so it lives in the coroutine's frame for as long
                    // as the step is awaited.
                    auto documentCall = openStockDocument(this, *c, id);
                    co_await ticket.step(documentCall);
                });
            };
        found.push_back(std::move(row));
    }
    auto* discrepancyTable = tablePart(_parts,
                                       {.columns = {{.label = t.colReceipt(), .flex = 1.8},
                                                    {.label = t.colWhatWrong(), .flex = 1.6},
                                                    {.label = t.colExpectedCame(), .flex = 1.2, .numeric = true},
                                                    {.label = t.colSum(), .flex = 1, .numeric = true},
                                                    {.label = t.colStatus(), .flex = 0.9}},
                                        .rows = std::move(found),
                                        .gap = 10,
                                        .emptyText = t.noDiscrepancies()},
                                       u"purchasesDiscrepancyRows"_s);
    _parts.place(_body, [discrepancyTable] { return new TabroPanel({.child = discrepancyTable}); });
}

// Makes one row of the prices view. The prices answer must be loaded and the index below
// rowCount(), as neither is checked here. Amounts that cannot be worded may throw, which the row
// makers in _bigTable catch.
ReportRow PurchasesReport::priceRow(int index, bool lines) {
    const Strings& s = Strings::of(this);
    const ReportsTexts& t = s.reports();
    const FinanceTexts& f = s.finance();
    const TabroTheme& th = theme();
    const auto money = [&f](const std::optional<QString>& v) { return moneyWhole(v, &f); };
    BusinessController* c = &controller();
    // Throws when the loader has no filter. The copy goes into the tap, so the receipt lines open
    // for the filter read when this row was made.
    const ReportFilter filter = _loader->filter().value();
    const PurchasePriceRow& r = _pricesAnswer->rows.at(index);
    const QString u = t.unit(r.unit);
    const QString& item = r.itemName;
    const QString& supplier = r.supplierName;
    const QString& id = r.supplierProductId;
    const bool isGrown = r.grown;
    const bool switchTo = r.switchSupplier;
    const PurchaseCheaper cheaper = r.cheaper.value_or(PurchaseCheaper());
    QString advice;
    if (switchTo)
        advice = t.switchSupplier(cheaper.supplierName, money(cheaper.price), money(cheaper.saving));
    else if (!r.cheaper)
        advice = t.noCheaper();
    else
        advice = t.atSupplier(cheaper.supplierName, money(cheaper.price));
    const QString last = money(r.lastPrice);
    const QString start = money(r.startPrice);
    const QString change = signedChange(r.changePct, t);
    const QString lossText = money(r.loss);
    const bool decrease = report::moneySignPlus(r.decrease.value_or(QString()));
    const QString cheaperBy = decrease ? t.cheaperBy(money(r.decrease)) : QString();
    ReportRow row{
        .id = u"price-"_s + id,
        .cells = {nameCell(item, supplier), nameCellRight(t.perUnit(last, u), t.was(start)),
                  numCell(change, isGrown ? std::optional(th.problem.foreground) : std::nullopt, isGrown),
                  numCell(report::qty(r.quantity) + u' ' + u), nameCellRight(lossText, cheaperBy),
                  numCell(advice, switchTo ? th.action() : th.neutrals.muted, switchTo)},
        .onTap = [this, c, filter, id, title = t.itemAtSupplier(item, supplier)] {
            calls().run(
                u"lines"_s, [this, c, filter, id, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto sheetCall = showReceiptLines(this, *c, filter, title, {.supplierProductId = id});
                    co_await ticket.step(sheetCall);
                });
        }};
    // The wide table reads just the id, cells and tap, so the texts below are left out for it,
    // which saves work on long lists.
    if (!lines)
        return row;
    // The narrow subtitle joins its parts with middle dots: the price with its start and change,
    // then the saving if the price fell, then the advice. The part about the saving is skipped
    // together with its dot.
    QString sub = t.priceSub(last, u, start, change);
    if (decrease)
        sub += u" \u00B7 "_s + cheaperBy;
    sub += u" \u00B7 "_s + advice;
    row.title = item + u" \u00B7 "_s + supplier;
    row.subtitle = sub;
    row.value = lossText;
    if (isGrown)
        row.badge = ReportBadge{TabroStatus::attention, t.grownBadge()};
    return row;
}

// Makes one row of the purchases view, under the same conditions as priceRow. The cells must match
// purchaseColumns one for one: four for a supplier or a day, five for an item, where the quantity
// comes third.
ReportRow PurchasesReport::purchaseRow(int index) {
    const Strings& s = Strings::of(this);
    const ReportsTexts& t = s.reports();
    const FinanceTexts& f = s.finance();
    const TabroTheme& th = theme();
    const bool byItem = _by == u"item"_s;
    const bool byDay = _by == u"day"_s;
    BusinessController* c = &controller();
    const ReportFilter filter = _loader->filter().value();
    const PurchaseGroup& r = _purchasesAnswer->rows.at(index);
    const QString& key = r.key;
    const QString label = byDay ? dayText(r.label) : r.label;
    const int receipts = clampedInt(r.receipts.value_or(0));
    // Kept in 64 bits for the cell, which prints it in full; only the worded count in the subtitle
    // is clamped to an int. A missing count is taken as 0 and shows as a muted "none" without an
    // amount.
    const qint64 count = r.discrepancies.value_or(0);
    const QString amount = moneyWhole(r.amount, &f);
    const QString quantity = report::qty(r.quantity) + u' ' + t.unit(r.unit);
    const QString discrepancyAmount = moneyWhole(r.discrepancyAmount, &f);
    ReportRow row{.id = u"purchase-"_s + key, .title = label, .value = amount};
    row.cells.push_back(nameCell(label));
    row.cells.push_back(numCell(QString::number(receipts)));
    if (byItem)
        row.cells.push_back(numCell(quantity));
    row.cells.push_back(numCell(amount, std::nullopt, true));
    row.cells.push_back(count == 0 ? numCell(t.none(), th.neutrals.muted)
                                   : numCell(QString::number(count) + u" \u00B7 "_s + discrepancyAmount,
                                             th.attention.foreground));
    QString sub = t.receiptsCount(receipts);
    if (byItem)
        sub += u" \u00B7 "_s + quantity;
    if (count != 0)
        sub += u" \u00B7 "_s + t.discrepanciesOn(clampedInt(count), discrepancyAmount);
    row.subtitle = sub;
    ReceiptLinesOptions options;
    ReportFilter lineFilter = filter;
    QString title = label;
    if (byDay) {
        // The day alone, whatever period the filter spans.
        const QDate day = dayOfText(key);
        // The row's day becomes both ends of the period and the other filter settings carry over.
        // For a row of the 7th in a filter from the 1st to the 31st, the sheet asks for the 7th to
        // the 7th.
        lineFilter = filter.copyWith(day, day);
        title = t.receiptsOn(dayText(key));
    } else if (byItem) {
        options.itemId = key;
    } else {
        options.supplierId = key;
    }
    // Everything the tap needs is captured by value, since it runs long after this method's locals
    // are gone.
    row.onTap = [this, c, lineFilter, title, options] {
        calls().run(u"lines"_s,
                    [this, c, lineFilter, title, options](TabroCallTicket& ticket) -> QCoro::Task<void> {
                        auto sheetCall = showReceiptLines(this, *c, lineFilter, title, options);
                        co_await ticket.step(sheetCall);
                    });
    };
    return row;
}

// Gives the headings in the order purchaseRow pushes its cells. Both test _by for "item", so the
// quantity column and its cell appear together; changing one test alone would shift the later
// cells under wrong headings.
std::vector<ReportColumn> PurchasesReport::purchaseColumns() const {
    const ReportsTexts& t = Strings::of(this).reports();
    std::vector<ReportColumn> columns{{.label = t.purchasesCutColumn(_by), .flex = 2},
                                      {.label = t.colReceipts(), .flex = 0.7, .numeric = true}};
    if (_by == u"item"_s)
        columns.push_back({.label = t.colQuantity(), .flex = 1, .numeric = true});
    columns.push_back({.label = t.colSum(), .flex = 1, .numeric = true});
    columns.push_back({.label = t.colDiscrepancies(), .flex = 1, .numeric = true});
    return columns;
}

// Turns a row maker into a table in one of two forms, the narrow list or the wide grid. The flag
// passed to make tells it which: true asks for the title and subtitle lines, false for the cells
// alone.
QWidget* PurchasesReport::_bigTable(std::vector<ReportColumn> columns,
                                    std::function<ReportRow(int, bool)> make, int gap, bool twoLines,
                                    const QString& key) {
    const int count = rowCount();
    const QString empty = Strings::of(this).reports().noReceiptsPeriod();
    // An empty answer takes this branch at any width, because only this form is given the text to
    // show when there are no rows.
    if (count == 0 || !reportWide(this)) {
        // Narrow: the list makes a row when it first needs it, as the wide table does.
        return tablePart(_parts, {.columns = std::move(columns),
                                .gap = gap,
                                .emptyText = empty,
                                .rowCount = count,
                                .makeRow =
                                    [make](int index) {
                                        // Rows are made after drawBody has returned, outside its
                                        // try block, so each maker needs its own. A bad amount
                                        // then spoils one row, which shows the error as its title
                                        // and uses its index as id.
                                        try {
                                            return make(index, true);
                                        } catch (const std::exception&) {
                                            return ReportRow{.id = QString::number(index),
                                                             .title = errorMessage(std::current_exception(), appStrings())};
                                        }
                                    },
                                .twoLines = twoLines}, key);
    }
    // Wide: a row is made when it first comes into view; a period may hold tens of thousands.
    TabroTable::Params table{.columns = {},
                             .rows = {},
                             .spacing = gap,
                             .fitRows = true,
                             .rowCount = count,
                             .makeRow =
                                 [make](int index) {
                                     // Rows are made while painting: an amount that is no
                                     // amount reads as such in its row, never escapes.
                                     try {
                                         return reportTableRow(make(index, false));
                                     } catch (const std::exception&) {
                                         return TabroTableRow{
                                             .cells = {errorMessage(std::current_exception(), appStrings())}};
                                     }
                                 },
                             .twoLines = twoLines};
    // The heading, relative width and numeric flag carry over column by column, in the same order,
    // so the cells from make stay under their headings.
    for (const ReportColumn& column : columns)
        table.columns.push_back(
            TabroTableColumn{.caption = column.label, .share = column.flex, .numeric = column.numeric});
    return gridPart(_parts, std::move(table), key);
}

// The title and header go by _view, whereas the rows go by the answer held. They agree because a
// change of view reloads and clears the old answer.
QString PurchasesReport::excelTitle() const {
    const ReportsTexts& t = Strings::of(this).reports();
    return _view == u"prices"_s ? t.pricesFile() : t.purchasesFile();
}

QStringList PurchasesReport::excelHeader() const {
    const ReportsTexts& t = Strings::of(this).reports();
    if (_view == u"prices"_s)
        return t.pricesColumns();
    // The first heading names the grouping and the fixed ones follow. Together they must come to
    // five, the number of cells excelRows writes for a purchase group; the quantity is not
    // exported, even when grouping by item.
    return QStringList{t.purchasesCutColumn(_by)} + t.purchasesColumns();
}

// Builds the sheet from the stored answer without a new request. As at most one answer is held, at
// most one of the two loops runs, and with none the list is empty.
QList<QVariantList> PurchasesReport::excelRows() const {
    QList<QVariantList> out;
    const ReportsTexts& t = Strings::of(this).reports();
    if (_pricesAnswer)
        for (qsizetype i = 0; i < _pricesAnswer->rows.size(); ++i) {
            const PurchasePriceRow& r = _pricesAnswer->rows.at(i);
            const PurchaseCheaper cheaper = r.cheaper.value_or(PurchaseCheaper());
            out << QVariantList{r.itemName,
                                r.supplierName,
                                t.unit(r.unit),
                                excelNumber(r.startPrice),
                                excelNumber(r.lastPrice),
                                excelNumber(r.changePct),
                                excelNumber(r.quantity),
                                excelNumber(r.amount),
                                excelNumber(r.loss),
                                excelNumber(r.decrease),
                                cheaper.supplierName,
                                excelNumber(cheaper.price)};
        }
    if (_purchasesAnswer)
        for (qsizetype i = 0; i < _purchasesAnswer->rows.size(); ++i) {
            const PurchaseGroup& r = _purchasesAnswer->rows.at(i);
            // Counts as texts, amounts as numbers.
            out << QVariantList{_by == u"day"_s ? dayText(r.label) : r.label,
                                QString::number(r.receipts.value_or(0)), excelNumber(r.amount),
                                QString::number(r.discrepancies.value_or(0)),
                                excelNumber(r.discrepancyAmount)};
        }
    return out;
}

void PurchasesReport::exportSheet() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Title, header and rows are gathered as arguments before the first wait, so a reload
        // during saving cannot mix two answers in one sheet.
        auto saveCall = exportExcel(this, controller(), excelTitle(), excelHeader(), excelRows());
        co_await ticket.step(saveCall);
    });
}

#include "moc_purchases_report.cpp"
