/*
 * Shows what a set of shifts consumed, item by item, and opens a sheet with the separate movements
 * of the item tapped. The page first paints its loading view, then asks FinanceApi for the data;
 * the answer lands in _data and rebuild() draws the page from it. Print and Excel take their rows
 * from the same _data through head() and tableRows(), whose columns must stay in step. The sheet
 * loads by itself, with the page's ids and the item's own id. Texts that depend on the language
 * are closures run again on a change, so neither part is rebuilt for it.
 */
#include "ui/finance/till_consumption_page.h"

#include "format/json_number.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/finance/till_common.h"
#include "ui/reports/pivot_export.h"
#include "ui/reports/report_cells.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Keys under which calls().run starts the work: the sheet's load uses the first, the page's two
// exports the others.
const QString kLoad = u"load"_s;
const QString kPrint = u"print"_s;
const QString kExcel = u"excel"_s;

// An absent text stays an empty optional here, so each caller picks its own fallback: an empty
// string, "0" or the text for none.
std::optional<QString> text(const QJsonObject& record, const QString& key) {
    return tillText(record, key);
}

// A value that jsonInteger can't read counts as 0, so the phrases built with a number always get
// one; clampedInt brings the rest to the int they take.
int count(const QJsonValue& value) {
    return clampedInt(jsonInteger(value).value_or(0));
}

// Takes the strings as an argument, so a row made again after a change of language gets its kind
// in the new one.
QString kindOf(const QJsonObject& row, const Strings& s) {
    return s.items().kind(row.value(u"type").toString());
}

// As tall as its content asks (a bottom sheet is shrink-wrapped to it), scrolling beyond.
class FitScroll : public QScrollArea {
public:
    // The height follows the width only when the content's does, as with wrapped labels; with no
    // content there is nothing to ask.
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    // The frame is added twice, above and below: content 300 high in a frame of 1 asks for 302.
    // The sheet sets no frame, so there the content's height is the answer.
    int heightForWidth(int width) const override {
        return widget() ? widget()->heightForWidth(width) + 2 * frameWidth() : 0;
    }
    // QScrollArea caps its own hint at a size derived from the font, which would cut a long sheet
    // short. The width of that hint is kept and the height is replaced by the content's.
    QSize sizeHint() const override {
        const QSize hint = QScrollArea::sizeHint();
        return widget() ? QSize(hint.width(), widget()->sizeHint().height() + 2 * frameWidth()) : hint;
    }
};
} // namespace

TillConsumptionPage::TillConsumptionPage(BusinessController& controller, QStringList ids, QString shifts,
                                         QWidget* parent)
    : TillWindowPage(controller, parent), _ids(std::move(ids)), _shifts(std::move(shifts)) {
    setObjectName(u"tillConsumption"_s);
    // _data is still empty here, so this draws the bar without actions and the loading view; the
    // load that follows then has a view to report into.
    rebuild();
    _load();
}

TillConsumptionPage::~TillConsumptionPage() = default;

// Only a JSON true shows costs: an absent field, null or the string "true" hides them, and so does
// a page not loaded yet. The header, the table rows, the lines and the total card all follow this
// one answer.
bool TillConsumptionPage::costVisible() const {
    return _data && _data->value(u"costVisible") == QJsonValue(true);
}

// Swaps a leading hyphen for the typographic minus: "-5" becomes "−5", while "5" and a hyphen
// further inside stay as they are. The sheet of lines uses it too.
QString TillConsumptionPage::minus(const QString& text) {
    return text.startsWith(u'-') ? u"−"_s + text.mid(1) : text;
}

// Gives an empty list before the first load, so callers need no check of their own; an entry that
// isn't an object comes out as an empty one.
QList<QJsonObject> TillConsumptionPage::_rows() const {
    QList<QJsonObject> out;
    if (_data)
        for (const QJsonValue& row : _data->value(u"rows").toArray())
            out << row.toObject();
    return out;
}

// A code that isn't a string is handed on as no code at all, not as an empty one.
QString TillConsumptionPage::_unit(const QJsonValue& code) const {
    return Strings::of(this).stock().unit(code.isString() ? std::optional(code.toString()) : std::nullopt);
}

void TillConsumptionPage::_load() {
    // The ids are copied into the closure, so the request doesn't read the page. Storing the
    // answer is all that take does, as the base class calls rebuild() after it.
    load([ids = _ids](BusinessController& c) { return FinanceApi(c).tillConsumption(ids); },
         [this](const QJsonObject& data) { _data = data; });
}

// The order must match the cells of tableRows(): six columns without costs, seven with them, the
// cost standing before the orders.
QStringList TillConsumptionPage::head() const {
    const FinanceTexts& t = Strings::of(this).finance();
    QStringList out{t.cnColCode(), t.cnColItem(), t.cnColKind(), t.cnColQty(), t.cnColUnit()};
    if (costVisible())
        out << t.cnColCost();
    out << t.cnColOrders();
    return out;
}

// One builder serves both outputs: the spreadsheet gets quantities and sums through excelNumber,
// the printed page gets them as formatted text. Each row has as many cells as head() has columns.
QList<QVariantList> TillConsumptionPage::tableRows(bool forSpreadsheet) const {
    const Strings& s = Strings::of(this);
    const FinanceTexts& t = s.finance();
    const bool costs = costVisible();
    QList<QVariantList> out;
    for (const QJsonObject& row : _rows()) {
        // Kept optional so that the two outputs can differ: with no quantity the printed page
        // shows that of "0", while excelNumber gets the empty optional.
        const std::optional<QString> quantity = text(row, u"quantity"_s);
        const std::optional<QString> amount = text(row, u"amount"_s);
        QVariantList cells{text(row, u"code"_s).value_or(QString()), text(row, u"name"_s).value_or(QString()),
                           kindOf(row, s),
                           forSpreadsheet ? excelNumber(quantity) : QVariant(decimalText(quantity.value_or(u"0"_s))),
                           _unit(row.value(u"baseUnit"))};
        if (costs)
            cells << (forSpreadsheet ? excelNumber(amount) : QVariant(amount ? tenge(*amount) : t.none()));
        // The number of orders goes out as its text in both forms, and an absent one leaves the
        // cell empty.
        const std::optional<QString> orders = text(row, u"orders"_s);
        cells << (orders ? QVariant(*orders) : QVariant());
        out << cells;
    }
    // The total exists only with costs. Its label, four empty cells, the sum and one more empty
    // cell make seven, which puts the sum under the cost column. *_data can be read here because
    // costs are never visible without it.
    if (costs) {
        const std::optional<QString> total = text(*_data, u"total"_s);
        out << QVariantList{t.cnTotal(), QVariant(), QVariant(), QVariant(), QVariant(),
                            forSpreadsheet ? excelNumber(total) : QVariant(money(total, &t)), QVariant()};
    }
    return out;
}

// Needs loaded data, as it reads _data unchecked. The single pair has the counts of shifts and
// orders as its label and the names of the shifts as its value; the page shows the label alone as
// its head line.
QList<std::pair<QString, QString>> TillConsumptionPage::facts() const {
    const FinanceTexts& t = Strings::of(this).finance();
    return {{t.cnHead(count(_data->value(u"sessions")), count(_data->value(u"orders"))), _shifts}};
}

// Every part takes the words of a new language itself (retranslate does nothing): the list,
// its focus and the scroll stay.
void TillConsumptionPage::rebuild() {
    // Turns a text method into a closure that looks up the strings at each call. Passing the
    // finished text instead would freeze it in the language of the moment.
    const auto words = [this](QString (FinanceTexts::*text)() const) {
        return [this, text] { return (Strings::of(this).finance().*text)(); };
    };
    if (!_data) {
        showBar(words(&FinanceTexts::tsConsumption), {});
        showLoading();
        return;
    }
    // The actions are added only past the check above, so _print() and _excel() can count on _data
    // being there.
    showBar(words(&FinanceTexts::tsConsumption),
            {tillBarAction(TabroIcon::named(u"print"), words(&FinanceTexts::print), u"cnPrint"_s, [this] { _print(); }),
             tillBarAction(TabroIcon::named(u"download"), words(&FinanceTexts::tsExcel), u"cnExcel"_s,
                           [this] { _excel(); })});
    const TabroTheme& theme = this->theme();
    const QJsonObject& data = *_data;
    const bool costs = costVisible();
    auto* column = new QWidget;
    column->setMaximumWidth(900);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(tabroPlainLabel(_shifts, 22, 700, theme.neutrals.text, u"cnShifts"_s));
    lines->addSpacing(6);
    lines->addWidget(
        tillWordsLabel([this] { return facts().front().first; }, 15, 400, theme.neutrals.text, u"cnHead"_s));
    lines->addSpacing(6);
    lines->addWidget(tillWordsLabel(words(&FinanceTexts::cnNote), 13, 400, theme.neutrals.muted, u"cnNote"_s));
    // Says why the amounts are absent, in the place where a reader would look for them.
    if (!costs) {
        lines->addSpacing(6);
        lines->addWidget(
            tillWordsLabel(words(&FinanceTexts::cnNoCost), 13, 400, theme.neutrals.muted, u"cnNoCost"_s));
    }
    lines->addSpacing(12);
    const QList<QJsonObject> rows = _rows();
    QWidget* inCard = nullptr;
    if (rows.isEmpty()) {
        QLabel* empty = tillWordsLabel(words(&FinanceTexts::cnEmpty), 15, 400, theme.neutrals.muted, u"cnEmpty"_s);
        empty->setContentsMargins(0, 10, 0, 10);
        inCard = empty;
    } else {
        // Holds copies of the rows and of the cost flag, as it runs again on each change of
        // language, long after this method has returned.
        const auto shown = [this, rows, costs] {
            const Strings& s = Strings::of(this);
            const FinanceTexts& t = s.finance();
            std::vector<TillLine> shown;
            shown.reserve(size_t(rows.size()));
            for (const QJsonObject& row : rows) {
                const QString unit = _unit(row.value(u"baseUnit"));
                shown.push_back(TillLine{
                    .key = u"cnRow-"_s + text(row, u"itemId"_s).value_or(QString()),
                    .title = text(row, u"name"_s).value_or(QString()),
                    .strongTitle = true,
                    .notes = {QStringList{kindOf(row, s), text(row, u"code"_s).value_or(QString()),
                                          t.cnOrders(count(row.value(u"orders")))}
                                  .join(u" · "_s)},
                    .value = report::qty(row.value(u"quantity")) + u' ' + unit,
                    .valueNote = costs ? money(text(row, u"amount"_s), &t) : QString(),
                    .onTap = [this, row] { _lines(row); }});
            }
            return shown;
        };
        auto* list = new TillLineList(TillLineLook{.padding = 10, .dividers = true}, shown());
        list->setObjectName(u"cnRows"_s);
        // Gives the existing list new lines instead of making another list, so the focus and the
        // scroll position survive.
        retextOnLanguage(list, [list, shown] { list->setLines(shown()); });
        inCard = list;
    }
    auto* card = new TabroCard(TabroCardParams{.child = inCard, .padding = QMargins(16, 6, 16, 6)});
    card->setObjectName(u"cnCard"_s);
    lines->addWidget(card);
    // With no rows the card above already says so, and a total under it would add nothing.
    if (costs && !rows.isEmpty()) {
        lines->addSpacing(12);
        // Naming data in the capture copies the object, although data is a reference here, so the
        // closure keeps its own answer.
        const auto total = [this, data] {
            const FinanceTexts& t = Strings::of(this).finance();
            return std::pair<QString, QString>{t.cnTotal(), money(text(data, u"total"_s), &t)};
        };
        QWidget* totalCard = tillTotalCard(theme, total().first, total().second, u"cnTotal"_s);
        // The parts are found by the names that tillTotalCard gives them, the key plus "Label" and
        // "Value"; a new key must be changed in all three places.
        auto* label = totalCard->findChild<QLabel*>(u"cnTotalLabel"_s);
        auto* value = totalCard->findChild<QLabel*>(u"cnTotalValue"_s);
        retextOnLanguage(totalCard, [label, value, total] {
            label->setText(total().first);
            value->setText(total().second);
        });
        lines->addWidget(totalCard);
    }
    lines->addStretch(1);

    showColumn(column, u"tillConsumptionPage"_s);
}

// The sheet gets copies of the ids, the item and its unit, so a later load of the page doesn't
// alter what an open sheet is about.
void TillConsumptionPage::_lines(const QJsonObject& row) {
    BusinessController* c = &controller();
    const QStringList ids = _ids;
    const QString unit = _unit(row.value(u"baseUnit"));
    showTabroSheet(this, [c, ids, row, unit](TabroRoute*) -> QWidget* {
        return new ConsumptionLinesSheet(*c, ids, row, unit);
    });
}

void TillConsumptionPage::_print() {
    const FinanceTexts& t = Strings::of(this).finance();
    // The table is put together before the call starts, so the page printed is the one seen at the
    // press, whatever loads meanwhile.
    PivotTable table{.title = t.tsConsumption(), .header = head(), .rows = tableRows(false), .meta = facts()};
    calls().run(kPrint, [this, table](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto printCall = pivotPrint(this, controller(), table, tillCellLabel);
        co_await ticket.through(printCall);
    });
}

void TillConsumptionPage::_excel() {
    const QString title = Strings::of(this).finance().tsConsumption();
    const QStringList header = head();
    // Asks for the spreadsheet form, where excelNumber makes the cells of quantity and cost.
    const QList<QVariantList> rows = tableRows(true);
    calls().run(kExcel, [this, title, header, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), title, header, rows);
        co_await ticket.through(saveCall);
    });
}

// ---- The lines of one item

ConsumptionLinesSheet::ConsumptionLinesSheet(BusinessController& controller, QStringList ids, QJsonObject item,
                                             QString unit, QWidget* parent)
    : AppScreen(controller, parent), _ids(std::move(ids)), _item(std::move(item)), _unit(std::move(unit)) {
    setObjectName(u"cnLinesSheet"_s);
    // The scroll and the loading view must both exist before _show(), which uses them without a
    // check.
    _scroll = new FitScroll;
    _scroll->setObjectName(u"cnLines"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);
    // Kept across rebuilds: a failed load waits in it for its retry.
    _loading = new PageLoading(this, nullptr, this);
    _loading->setMinimumHeight(72);
    _show();
    _load();
}

ConsumptionLinesSheet::~ConsumptionLinesSheet() = default;

void ConsumptionLinesSheet::_load() {
    // On success the answer is stored, drawn and only then announced, so whoever listens to
    // loaded() finds the lines in place. With no answer the sheet stays as it was, the loading
    // view still in it.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QStringList ids = _ids;
        const QString itemId = tillText(_item, u"itemId"_s).value_or(QString());
        auto linesCall = guard(this, [c, ids, itemId] { return FinanceApi(*c).tillConsumptionLines(ids, itemId); });
        const std::optional<QJsonObject> data = co_await ticket.step(linesCall);
        if (!data)
            co_return;
        _data = data;
        _show();
        Q_EMIT loaded();
    });
}

// Builds the whole content anew, either around the loading view or around the lines, and swaps it
// into the scroll at the end.
void ConsumptionLinesSheet::_show() {
    const TabroTheme& theme = this->theme();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(0);
    column->addWidget(tabroPlainLabel(tillText(_item, u"name"_s).value_or(QString()), 20, 700, theme.neutrals.text,
                                     u"cnLinesItem"_s));
    column->addSpacing(2);
    column->addWidget(tillWordsLabel([this] { return Strings::of(this).finance().cnLines(); }, 13, 400,
                                     theme.neutrals.muted));
    column->addSpacing(8);
    // Out of the content that goes: the view lives as long as the sheet.
    _loading->setParent(nullptr);
    if (!_data) {
        column->addWidget(_loading);
        // Changing a widget's parent hides it, so it has to be shown again after being placed in
        // the new content.
        _loading->show();
    } else {
        _loading->hide();
        // Back under the sheet, which thus owns it while it stands in no layout.
        _loading->setParent(this);
        const QJsonArray all = _data->value(u"lines").toArray();
        const QString unit = _unit;
        // Runs once now and again on each change of language, from its own copy of the lines. An
        // amount is shown with a proper minus through minus(), and an absent one leaves no note
        // under the quantity.
        const auto shown = [this, all, unit] {
            const FinanceTexts& t = Strings::of(this).finance();
            std::vector<TillLine> shown;
            for (const QJsonValue& each : all) {
                const QJsonObject line = each.toObject();
                const std::optional<QString> amount = tillText(line, u"amount"_s);
                shown.push_back(TillLine{
                    .key = u"cnLine-"_s + tillText(line, u"movementId"_s).value_or(QString()),
                    .title = QStringList{t.numberOf(tillText(line, u"orderNo"_s).value_or(QString())),
                                         t.cnLineKind(line.value(u"movementType").toString())}
                                 .join(u" · "_s),
                    .notes = {dayTime(line.value(u"occurredAt").toVariant())},
                    .value = decimalText(tillText(line, u"quantity"_s).value_or(u"0"_s)) + u' ' + unit,
                    .valueNote = amount ? TillConsumptionPage::minus(tenge(*amount)) : QString()});
            }
            return shown;
        };
        if (!all.isEmpty()) {
            auto* list = new TillLineList(TillLineLook{.padding = 6}, shown());
            list->setObjectName(u"cnLineList"_s);
            retextOnLanguage(list, [list, shown] { list->setLines(shown()); });
            column->addWidget(list);
        }
        // The answer may hold just a part of the lines; this note tells the reader so, and only
        // when the flag is a JSON true.
        if (_data->value(u"more") == QJsonValue(true)) {
            column->addSpacing(8);
            column->addWidget(tillWordsLabel([this] { return Strings::of(this).finance().cnMore(); }, 13, 400,
                                             theme.neutrals.muted, u"cnMore"_s));
        }
    }
    column->addStretch(1);
    // Taken out first because setWidget deletes the widget it replaces at once; this way the old
    // content goes through tabroDropLater.
    QWidget* old = _scroll->takeWidget();
    _scroll->setWidget(content);
    if (old)
        tabroDropLater(old);
    // The height asked for comes from the content, so the layout around has to be told that it may
    // have changed.
    _scroll->updateGeometry();
}
