/*
 * Shows, for the current branch and a chosen period, the items that the stock negatives query
 * returns, each of which opens to its movements. The constructor builds a fixed head of period bar
 * and note, and _rebuild draws everything below it from _answer and _expanded. A new period goes
 * through _load, which empties _answer, redraws, waits for the query and redraws again, while
 * opening an item only redraws from the answer already held. An empty _answer means the loading
 * block is shown.
 */
#include "ui/stock/negatives_report.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The period is worked out from _clock, so the class has to declare _clock before _period: members
// are initialised in declaration order, not in the order written here.
NegativesReport::NegativesReport(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _clock(reportClock(controller)), _period(StockPeriod::of(u"month"_s, _clock)) {
    setObjectName(u"negativesReport"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new StockReportScroll(880, 12, this);
    _scroll->setObjectName(u"negatives"_s);
    root->addWidget(_scroll);
    _bar = new StockPeriodBar(
        {.period = _period, .onChanged = [this](const StockPeriod& p) { setPeriod(p); }, .clock = _clock});
    _scroll->column()->addWidget(_bar);
    // The spacing is a layout item of its own. Bar, spacing and note are the three items _rebuild
    // keeps, so anything added to this head must also raise the count there.
    _scroll->column()->addSpacing(8);
    _note = tabroMakeLabel(_scroll->widget(), QString());
    tabroStyleLabel(_note, 13, 400, theme().neutrals.muted);
    _note->setObjectName(u"negativesPeriod"_s);
    // The binding rewords the note in a new language; a new period doesn't trigger it, which is
    // why _rebuild sets the same text itself.
    boundTexts(this).text(_note, [this](const Strings& s) { return _periodNote(s); });
    _scroll->column()->addWidget(_note);
    _rebuild();
    spawn(_load(), u"negatives"_s);
}

void NegativesReport::setPeriod(const StockPeriod& period) {
    _period = period;
    spawn(_load(), u"negatives"_s);
}

void NegativesReport::toggle(const QString& itemId) {
    // A successful remove means the item was open, so the first tap inserts it and the second
    // takes it out. The set isn't cleared by a load: an item opened in one period is open in the
    // next if it is listed there.
    if (!_expanded.remove(itemId))
        _expanded.insert(itemId);
    _rebuild();
}

QCoro::Task<void> NegativesReport::_load() {
    return calls().runAwaited(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Emptied and redrawn before the wait, so figures of the previous period never stand under
        // the new period's note.
        _answer.reset();
        _rebuild();
        BusinessController* c = &controller();
        if (!c->currentBranch())
            co_return; // no branch: the page stays on its loading note
        // Branch and period bounds are copied out before the wait, so the request doesn't depend
        // on members that may change meanwhile.
        const QString branchId = c->currentBranch()->id;
        const QDateTime from = _period.start(_clock);
        const QDateTime to = _period.end(_clock);
        auto loadCall =
            guard(this, [c, from, branchId, to] { return StockApi(*c).stockNegatives(from, branchId, to); });
        const std::optional<StockNegatives> answer = co_await ticket.step(loadCall);
        // Without an answer _answer stays empty, and the loading block remains in place.
        if (!answer)
            co_return;
        _answer = answer;
        _rebuild();
    });
}

void NegativesReport::_document(const QString& documentId) {
    openStockDocument(this, controller(), documentId);
}

// Adds the item's own row and, when it is open, one indented row per movement. The dividers are
// chosen so that the card's final row has none: a closed last item gets no line, while a last item
// open with two movements has a line under its head and its first movement but not under the
// second.
void NegativesReport::_item(std::vector<StockListRow>& rows, const NegativeItem& item, bool last) {
    const StockTexts& texts = Strings::of(this).stock();
    const QString id = item.itemId;
    const bool open = _expanded.contains(id);
    const QList<NegativeMovement>& moves = item.movements;
    rows.push_back({.key = u"negative-"_s + id,
                    .title = item.itemName,
                    .subtitle = {texts.negativeLast(reportMoment(_clock, item.lastAt))},
                    .trailing = texts.negativeCases(item.cases),
                    .onTap = [this, id] { toggle(id); },
                    .divider = !last || (open && !moves.isEmpty())});
    if (!open)
        return;
    const QString& unit = item.baseUnit;
    for (int i = 0; i < moves.size(); ++i) {
        const NegativeMovement& m = moves[i];
        QStringList sub{texts.movementType(m.movementType), reportMoment(_clock, m.occurredAt)};
        if (m.offline)
            sub << texts.offline();
        // Copied because m refers into _answer, which the next load empties while this row's tap
        // handler may still exist.
        const QString documentId = m.documentId;
        rows.push_back({.key = u"negativeMove-"_s + m.movementId,
                        .title = texts.documentType(m.documentType),
                        .subtitle = {sub.join(u" · "_s)},
                        .trailing = qtyParts(texts, m.quantity, unit, true).main,
                        .onTap = [this, documentId] { _document(documentId); },
                        .indent = 1,
                        .divider = i + 1 < moves.size() || !last});
    }
}

QString NegativesReport::_periodNote(const Strings& s) const {
    return s.stock().negativesNote(_period.text());
}

// Reads _answer without a check, so it may run only while an answer is held; _rebuild binds it
// after its return for the loading state.
std::vector<StockListRow> NegativesReport::_rows() {
    std::vector<StockListRow> rows;
    const QList<NegativeItem>& items = _answer->items;
    for (int i = 0; i < items.size(); ++i)
        _item(rows, items[i], i + 1 == items.size());
    return rows;
}

void NegativesReport::_rebuild() {
    BoundTexts& texts = boundTexts(this);
    _bar->setPeriod(_period);
    _note->setText(_periodNote(Strings::of(this)));
    QVBoxLayout* column = _scroll->column();
    // Clears all below the head. Taking an item out shifts the rest down, so the index stays 3
    // until three items are left.
    while (column->count() > 3) {
        QLayoutItem* item = column->takeAt(3);
        if (QWidget* w = item->widget()) {
            w->hide();
            // Deletion is deferred because a tap on a row reaches this loop through toggle, and
            // the row's list must outlive its own handler. Hiding makes it disappear at once.
            w->deleteLater();
        }
        // takeAt hands over the layout item, which has to be freed here; that doesn't delete the
        // widget, and a spacing has none.
        delete item;
    }
    column->addSpacing(12);
    if (!_answer) {
        QWidget* note = loadingNote(QString());
        texts.text(note->findChild<QLabel*>(), &StockTexts::countingNegatives);
        auto* frame = new PageLoading(this, note);
        frame->setObjectName(u"negativesLoading"_s);
        frame->setMinimumHeight(200);
        column->addWidget(frame);
        column->addStretch(1);
        return;
    }
    const QList<NegativeItem>& items = _answer->items;
    if (items.isEmpty()) {
        auto* text = texts.text(tabroMakeLabel(nullptr, QString()), &StockTexts::noNegatives);
        tabroStyleLabel(text, 14, 400, theme().neutrals.muted);
        auto* panel = new TabroPanel({.child = text, .padding = QMargins(18, 14, 18, 14)});
        panel->setObjectName(u"noNegatives"_s);
        column->addWidget(panel);
        column->addStretch(1);
        return;
    }
    // The total is the answer's own figure, not a count of the rows below, and is copied into the
    // binding so that a later rewording doesn't read _answer.
    auto* total = texts.text(tabroMakeLabel(nullptr, QString()),
                             [n = _answer->total](const Strings& s) { return s.stock().negativesTotal(n); });
    tabroStyleLabel(total, 15, 600, theme().neutrals.text);
    total->setObjectName(u"negativesTotal"_s);
    column->addWidget(total);
    if (_answer->truncated) {
        auto* cut = texts.text(tabroMakeLabel(nullptr, QString()), &StockTexts::negativesTruncated);
        tabroStyleLabel(cut, 13, 500, theme().attention.foreground);
        cut->setObjectName(u"negativesTruncated"_s);
        column->addSpacing(4);
        column->addWidget(cut);
    }
    column->addSpacing(10);
    // The rows are worded from the answer: made again, into the same list, in a new language.
    auto* list = new StockRowList(std::vector<StockListRow>());
    list->setObjectName(u"negativesRows"_s);
    // The list is created empty and gets its rows only through this binding, so the first filling
    // and a change of language take the same path.
    texts.bind(list, [this, list](const Strings&) { list->setRows(_rows()); });
    auto* card = new TabroPanel({.child = list, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"negativesCard"_s);
    column->addWidget(card);
    column->addSpacing(24);
    column->addStretch(1);
}

#include "moc_negatives_report.cpp"
