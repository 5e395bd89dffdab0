/*
 * Shows what chosen till shifts consumed per item, and in a sheet the write-off lines behind one
 * item. The page draws a loading state first and requests its report; with the report held in
 * _data, rebuild() lays out the head, the rows and the total. Print and spreadsheet both draw on
 * head() and tableRows(), so they share columns. Tapping a row opens the sheet, which sends its
 * own request with the same shift ids and the item's id. Texts are mostly passed as functions, so
 * a language change rewords the existing widgets.
 */
#include "ui/finance/till/till_consumption_page.h"

#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_cells.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/finance/till/till_common.h"
#include "ui/reports/pivot_export.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kPrint = u"print"_s;
const QString kExcel = u"excel"_s;

QString kindOf(const TillConsumptionRow& row, const Strings& s) {
    return s.items().kind(row.type);
}

// As tall as its content asks (a bottom sheet is shrink-wrapped to it), scrolling beyond.
class FitScroll : public QScrollArea {
public:
    // A layout asks heightForWidth() only when this is true. Forwarding the content's answer lets
    // wrapped labels add height as the sheet narrows.
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        // The frame is counted twice, for top and bottom; the sheet below sets NoFrame, so there
        // it adds 0.
        return widget() ? widget()->heightForWidth(width) + 2 * frameWidth() : 0;
    }
    QSize sizeHint() const override {
        const QSize hint = QScrollArea::sizeHint();
        // QScrollArea limits its own hint to a moderate size, so the height comes from the content
        // instead; the width keeps the usual hint.
        return widget() ? QSize(hint.width(), widget()->sizeHint().height() + 2 * frameWidth()) : hint;
    }
};
} // namespace

TillConsumptionPage::TillConsumptionPage(BusinessController& controller, QStringList ids, QString shifts,
                                         QWidget* parent)
    : TillWindowPage(controller, parent), _ids(std::move(ids)), _shifts(std::move(shifts)) {
    setObjectName(u"tillConsumption"_s);
    // Runs while _data is still empty, so the loading state is up before the request starts.
    rebuild();
    _load();
}

TillConsumptionPage::~TillConsumptionPage() = default;

bool TillConsumptionPage::costVisible() const {
    // False as well while no report has arrived, so callers need no check of their own.
    return _data && _data->costVisible;
}

QString TillConsumptionPage::minus(const QString& text) {
    return text.startsWith(u'-') ? u"−"_s + text.mid(1) : text;
}

QList<TillConsumptionRow> TillConsumptionPage::_rows() const {
    return _data ? _data->rows : QList<TillConsumptionRow>();
}

QString TillConsumptionPage::_unit(const std::optional<QString>& code) const {
    return Strings::of(this).stock().unit(code);
}

void TillConsumptionPage::_load() {
    // The request carries its own copy of the ids; the second function runs with the answer and
    // stores it for rebuild() and the exports.
    load<TillConsumption>([ids = _ids](BusinessController& c) { return FinanceApi(c).tillConsumption(ids); },
                          [this](const TillConsumption& data) { _data = data; });
}

// The order here must match the cells of tableRows(): seven columns with the cost, six without it,
// the cost always just before the orders.
QStringList TillConsumptionPage::head() const {
    const FinanceTexts& t = Strings::of(this).finance();
    QStringList out{t.cnColCode(), t.cnColItem(), t.cnColKind(), t.cnColQty(), t.cnColUnit()};
    if (costVisible())
        out << t.cnColCost();
    out << t.cnColOrders();
    return out;
}

// Gives one list of cells per item, then a total line if costs are visible. The spreadsheet gets
// quantities and amounts through excelNumber(), the print gets formatted text. In print a missing
// quantity reads as zero, but a missing amount as the word for none.
QList<QVariantList> TillConsumptionPage::tableRows(bool forSpreadsheet) const {
    const Strings& s = Strings::of(this);
    const FinanceTexts& t = s.finance();
    const bool costs = costVisible();
    QList<QVariantList> out;
    for (const TillConsumptionRow& row : _rows()) {
        const std::optional<QString>& quantity = row.quantity;
        const std::optional<QString>& amount = row.amount;
        QVariantList cells{row.code, row.name, kindOf(row, s),
                           forSpreadsheet ? excelNumber(quantity)
                                          : QVariant(decimalText(quantity.value_or(u"0"_s))),
                           _unit(row.baseUnit)};
        if (costs)
            cells << (forSpreadsheet ? excelNumber(amount) : QVariant(amount ? tenge(*amount) : t.none()));
        // An empty cell rather than a skipped one, so that the row keeps its width.
        cells << (row.orders ? QVariant(*row.orders) : QVariant());
        out << cells;
    }
    if (costs) {
        const std::optional<QString> total = _data->total;
        // Four empty cells put the total in the sixth column, under the cost, and one more fills
        // the orders column. The line is added even when there are no items, unlike the total card
        // on the page.
        out << QVariantList{t.cnTotal(), QVariant(), QVariant(), QVariant(), QVariant(),
                            forSpreadsheet ? excelNumber(total) : QVariant(money(total, &t)), QVariant()};
    }
    return out;
}

QList<std::pair<QString, QString>> TillConsumptionPage::facts() const {
    const FinanceTexts& t = Strings::of(this).finance();
    // Reads _data without a check: call it only once the report is there.
    return {{t.cnHead(_data->sessions, _data->orders), _shifts}};
}

// Every part takes the words of a new language itself (retranslate does nothing): the list,
// its focus and the scroll stay.
void TillConsumptionPage::rebuild() {
    // Takes a member of FinanceTexts and returns a function that looks the text up anew at each
    // call, so the label that holds it can follow the language.
    const auto words = [this](QString (FinanceTexts::*text)() const) {
        return [this, text] { return (Strings::of(this).finance().*text)(); };
    };
    if (!_data) {
        // The bar has no actions yet: _print() reaches facts(), which needs the report.
        showBar(words(&FinanceTexts::tsConsumption), {});
        showLoading();
        return;
    }
    showBar(words(&FinanceTexts::tsConsumption),
            {tillBarAction(TabroIcon::named(u"print"), words(&FinanceTexts::print), u"cnPrint"_s, [this] { _print(); }),
             tillBarAction(TabroIcon::named(u"download"), words(&FinanceTexts::tsExcel), u"cnExcel"_s,
                           [this] { _excel(); })});
    const std::optional<QString> total = _data->total;
    const bool costs = costVisible();
    auto* column = new QWidget;
    column->setMaximumWidth(900);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(themedLabel(_shifts, 22, 700, textInk, u"cnShifts"_s));
    lines->addSpacing(6);
    lines->addWidget(
        tillWordsLabel([this] { return facts().front().first; }, 15, 400, textInk, u"cnHead"_s));
    lines->addSpacing(6);
    lines->addWidget(tillWordsLabel(words(&FinanceTexts::cnNote), 13, 400, mutedInk, u"cnNote"_s));
    if (!costs) {
        lines->addSpacing(6);
        lines->addWidget(
            tillWordsLabel(words(&FinanceTexts::cnNoCost), 13, 400, mutedInk, u"cnNoCost"_s));
    }
    lines->addSpacing(12);
    const QList<TillConsumptionRow> rows = _rows();
    QWidget* inCard = nullptr;
    if (rows.isEmpty()) {
        QLabel* empty = tillWordsLabel(words(&FinanceTexts::cnEmpty), 15, 400, mutedInk, u"cnEmpty"_s);
        empty->setContentsMargins(0, 10, 0, 10);
        inCard = empty;
    } else {
        // Holds rows and costs by value because it runs again at a language change, long after
        // rebuild() has returned.
        const auto shown = [this, rows, costs] {
            const Strings& s = Strings::of(this);
            const FinanceTexts& t = s.finance();
            std::vector<TillLine> shown;
            shown.reserve(size_t(rows.size()));
            for (const TillConsumptionRow& row : rows) {
                const QString unit = _unit(row.baseUnit);
                shown.push_back(TillLine{
                    .key = u"cnRow-"_s + row.itemId,
                    .title = row.name,
                    .strongTitle = true,
                    .notes = {QStringList{kindOf(row, s), row.code, t.cnOrders(row.ordersCount)}.join(
                        u" · "_s)},
                    .value = report::qty(row.quantity) + u' ' + unit,
                    .valueNote = costs ? money(row.amount, &t) : QString(),
                    .onTap = [this, row] { _lines(row); }});
            }
            return shown;
        };
        auto* list = new TillLineList(TillLineLook{.padding = 10, .dividers = true}, shown());
        list->setObjectName(u"cnRows"_s);
        // New lines go into the same list widget, which keeps its focus and the scroll position.
        retextOnLanguage(list, [list, shown] { list->setLines(shown()); });
        inCard = list;
    }
    auto* card = new TabroCard(TabroCardParams{.child = inCard, .padding = QMargins(16, 6, 16, 6)});
    card->setObjectName(u"cnCard"_s);
    lines->addWidget(card);
    if (costs && !rows.isEmpty()) {
        lines->addSpacing(12);
        const auto totalWords = [this, total] {
            const FinanceTexts& t = Strings::of(this).finance();
            return std::pair<QString, QString>{t.cnTotal(), money(total, &t)};
        };
        QWidget* totalCard = tillTotalCard(totalWords().first, totalWords().second, u"cnTotal"_s);
        // The labels are found by object name, "cnTotal" plus Label or Value. These names must
        // agree with the ones tillTotalCard() sets, as the closure below uses both pointers
        // directly.
        auto* label = totalCard->findChild<QLabel*>(u"cnTotalLabel"_s);
        auto* value = totalCard->findChild<QLabel*>(u"cnTotalValue"_s);
        retextOnLanguage(totalCard, [label, value, totalWords] {
            label->setText(totalWords().first);
            value->setText(totalWords().second);
        });
        lines->addWidget(totalCard);
    }
    lines->addStretch(1);

    showColumn(column, u"tillConsumptionPage"_s);
}

void TillConsumptionPage::_lines(const TillConsumptionRow& row) {
    BusinessController* c = &controller();
    const QStringList ids = _ids;
    const QString unit = _unit(row.baseUnit);
    // The builder captures copies and the controller's pointer, not the page, so the sheet's
    // content does not depend on the page's fields.
    showTabroSheet(this, [c, ids, row, unit](TabroRoute*) -> QWidget* {
        return new ConsumptionLinesSheet(*c, ids, row, unit);
    });
}

void TillConsumptionPage::_print() {
    const FinanceTexts& t = Strings::of(this).finance();
    // The table is put together before the call starts, so the print shows the report and language
    // of the moment of the tap.
    PivotTable table{.title = t.tsConsumption(), .header = head(), .rows = tableRows(false), .meta = facts()};
    calls().run(kPrint, [this, table](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto printCall = pivotPrint(this, controller(), table, tillCellLabel);
        co_await ticket.through(printCall);
    });
}

void TillConsumptionPage::_excel() {
    const QString title = Strings::of(this).finance().tsConsumption();
    const QStringList header = head();
    // Asks for the spreadsheet form of the cells; the shift names and counts of facts() go only to
    // the print.
    const QList<QVariantList> rows = tableRows(true);
    calls().run(kExcel, [this, title, header, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), title, header, rows);
        co_await ticket.through(saveCall);
    });
}

// ---- The lines of one item

ConsumptionLinesSheet::ConsumptionLinesSheet(BusinessController& controller, QStringList ids,
                                             TillConsumptionRow item, QString unit, QWidget* parent)
    : AppScreen(controller, parent), _ids(std::move(ids)), _item(std::move(item)), _unit(std::move(unit)) {
    setObjectName(u"cnLinesSheet"_s);
    _scroll = new FitScroll;
    _scroll->setObjectName(u"cnLines"_s);
    // The content follows the width of the view, so its labels wrap instead of scrolling sideways.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);
    // Kept across rebuilds: a failed load waits in it for its retry.
    _loading = new PageLoading(this, nullptr, this);
    _loading->setMinimumHeight(72);
    // Needs _scroll and _loading, so both are made before it; with no data yet it places the
    // loading view.
    _show();
    _load();
}

ConsumptionLinesSheet::~ConsumptionLinesSheet() = default;

void ConsumptionLinesSheet::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QStringList ids = _ids;
        const QString itemId = _item.itemId;
        auto linesCall =
            guard(this, [c, ids, itemId] { return FinanceApi(*c).tillConsumptionLines(ids, itemId); });
        const std::optional<TillConsumptionLines> data = co_await ticket.step(linesCall);
        // Without an answer the sheet stays as it is, with the loading view in place, and loaded()
        // is not emitted.
        if (!data)
            co_return;
        _data = data;
        _show();
        Q_EMIT loaded();
    });
}

// Builds the whole content anew from _data and swaps it into the scroll area. It runs once from
// the constructor, before any data, and again when the lines arrive; only _loading is carried
// over.
void ConsumptionLinesSheet::_show() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(0);
    column->addWidget(themedLabel(_item.name, 20, 700, textInk, u"cnLinesItem"_s));
    column->addSpacing(2);
    column->addWidget(tillWordsLabel([this] { return Strings::of(this).finance().cnLines(); }, 13, 400,
                                     mutedInk));
    column->addSpacing(8);
    // Out of the content that goes: the view lives as long as the sheet.
    _loading->setParent(nullptr);
    if (!_data) {
        column->addWidget(_loading);
        // Changing the parent hides a widget, so it has to be shown again explicitly.
        _loading->show();
    } else {
        _loading->hide();
        // With lines to show it stands in no layout; the sheet becomes its parent and so still
        // deletes it at the end.
        _loading->setParent(this);
        const QList<TillConsumptionLine> all = _data->lines;
        const QString unit = _unit;
        const auto shown = [this, all, unit] {
            const FinanceTexts& t = Strings::of(this).finance();
            std::vector<TillLine> shown;
            for (const TillConsumptionLine& line : all) {
                // Missing values are filled in here: no order number gives an empty text to
                // numberOf(), no quantity counts as "0", and no amount leaves the note blank. A
                // negative amount such as "-350" is shown as "−350".
                shown.push_back(TillLine{
                    .key = u"cnLine-"_s + line.movementId,
                    .title = QStringList{t.numberOf(line.orderNo.value_or(QString())),
                                         t.cnLineKind(line.movementType)}
                                 .join(u" · "_s),
                    .notes = {dayTime(line.occurredAt)},
                    .value = decimalText(line.quantity.value_or(u"0"_s)) + u' ' + unit,
                    .valueNote = line.amount ? TillConsumptionPage::minus(tenge(*line.amount)) : QString()});
            }
            return shown;
        };
        if (!all.isEmpty()) {
            auto* list = new TillLineList(TillLineLook{.padding = 6}, shown());
            list->setObjectName(u"cnLineList"_s);
            retextOnLanguage(list, [list, shown] { list->setLines(shown()); });
            column->addWidget(list);
        }
        // Tested apart from the list, so the notice depends only on the server's flag.
        if (_data->more) {
            column->addSpacing(8);
            column->addWidget(tillWordsLabel([this] { return Strings::of(this).finance().cnMore(); }, 13, 400,
                                             mutedInk, u"cnMore"_s));
        }
    }
    column->addStretch(1);
    // setWidget() would delete the previous content at once. Taking it out first leaves that to
    // tabroDropLater(); on the first run there is none and this is null.
    QWidget* old = _scroll->takeWidget();
    _scroll->setWidget(content);
    if (old)
        tabroDropLater(old);
    // The height hint comes from the content just replaced, so the layout around has to ask for it
    // again.
    _scroll->updateGeometry();
}

#include "moc_till_consumption_page.cpp"
