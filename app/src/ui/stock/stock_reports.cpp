/*
 * Builds the stock reports: the turnover of all items, the card of one item and the movements of
 * one kind. Each screen turns its scope and period into a request by the branch's clock, loads it
 * through StockApi in a guarded call, keeps the answer and rebuilds its page from it. A turnover
 * row leads to the item card or to a kind's movements, and a movement leads to its document. The
 * turnover and the item card can be very long, so they hand their tables and lists a row count and
 * a maker, and a line is worded when it is needed. Lines kept in the old language are dropped
 * before the same widgets are worded again.
 */
#include "ui/stock/stock_reports.h"

#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/stock/stock_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/reports/report_page.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/date_range_picker.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QLabel* label(QWidget* parent, const QString& text, double px, int weight, const QColor& color, bool wrap = true) {
    QLabel* l = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(l, px, weight, color);
    return l;
}

// The signed quantity and unit of a movement, or none for a zero quantity.
std::optional<QString> signedQty(const StockTexts& texts, const std::optional<QString>& qty,
                                 const QString& unit) {
    if (!_nonZero(qty))
        return std::nullopt;
    return qtyParts(texts, qty, unit, true).main;
}

QWidget* panelWith(QWidget* child, const QString& key, QMargins padding = QMargins(18, 14, 18, 14)) {
    auto* panel = new TabroPanel({.title = QString(), .trailing = nullptr, .child = child, .padding = padding});
    panel->setObjectName(key);
    return panel;
}

// Its text bound in the owner's texts.
QWidget* textPanel(QWidget* owner, QWidget* parent, TextOf text, const QString& key) {
    // The label starts empty and takes its words from the binding, so a new language rewords it in
    // place. The panel is named key and its label key plus "Text": turnoverEmpty holds
    // turnoverEmptyText.
    auto* l = label(parent, QString(), 14, 400, TabroTheme::of(parent).neutrals.muted);
    boundTexts(owner).text(l, std::move(text));
    l->setObjectName(key + u"Text"_s);
    return panelWith(l, key);
}

// The key under which all three screens run their load, each in its own calls().
const QString kLoad = u"load"_s;
} // namespace

// ---- Period ---------------------------------------------------------------------------------

QDate StockPeriod::today(const BranchClock& clock) {
    // The calendar day by the branch's clock, which near midnight may differ from the day on the
    // device.
    return clock.now().date();
}

// Both ends are part of the period, hence 6 and 29 days back for 7 and 30 days. On 20 May "week"
// gives 14 to 20 May, "month" gives 1 to 20 May and "30" gives 21 April to 20 May. Any other
// preset, "custom" included, comes back as a week and says so in its preset field.
StockPeriod StockPeriod::of(const QString& preset, const BranchClock& clock) {
    const QDate day = today(clock);
    if (preset == u"month")
        return {.preset = preset, .from = QDate(day.year(), day.month(), 1), .to = day};
    if (preset == u"30")
        return {.preset = preset, .from = day.addDays(-29), .to = day};
    return {.preset = u"week"_s, .from = day.addDays(-6), .to = day};
}

QDateTime StockPeriod::start(const BranchClock& clock) const {
    return clock.at(from.year(), from.month(), from.day());
}

// The last millisecond before the day after the period begins, so the whole last day is counted:
// to = 31 January gives next = 1 February, less 1 ms. Stepping a calendar day instead of adding 24
// hours keeps this right on a day when the zone moves its clocks.
QDateTime StockPeriod::end(const BranchClock& clock) const {
    const QDate next = to.addDays(1);
    return clock.at(next.year(), next.month(), next.day()).addMSecs(-1);
}

QString StockPeriod::text() const {
    return periodText(from, to);
}

// Brings a period inside the days a picker offers. The bounds are tested first because std::clamp
// is undefined when they are crossed. With bounds 1 January to 20 May, a range given as 25 May to
// 10 May is clamped to 20 May and 10 May and returned in order as 10 to 20 May. A period wholly
// outside the bounds shrinks to the nearest bound, taken as one day.
std::optional<QPair<QDate, QDate>> clampedRange(const QDate& from, const QDate& to, const QDate& first,
                                                const QDate& last) {
    if (!from.isValid() || !to.isValid() || first > last)
        return std::nullopt;
    const QDate a = std::clamp(from, first, last);
    const QDate b = std::clamp(to, first, last);
    return QPair<QDate, QDate>(std::min(a, b), std::max(a, b));
}

// The current branch's own zone wins. Without a current branch, or when it has no zone, the zone
// comes from the chosenBranchZone function if one is set, and otherwise the clock is made with
// none. The screens take their clock once, in the constructor, so an open report keeps its zone
// when the branch changes.
BranchClock reportClock(const BusinessController& c) {
    if (c.currentBranch() && c.currentBranch()->timezone)
        return BranchClock(c.currentBranch()->timezone);
    const auto& chosen = chosenBranchZone();
    return BranchClock(chosen ? chosen() : std::nullopt);
}

// The segments are made empty here; their words, keys and selection are written in one place,
// _showPeriod, which the binding at the end calls. The row is filled in the order seen on screen:
// the presets, the caller's filters, then the export button.
StockPeriodBar::StockPeriodBar(StockPeriodBarParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(u"stockPeriodBar"_s);
    auto* row = new WrapLayout(this, 10);
    _segments = new TabroSegmented({.segments = {},
                                    .selected = _params.period.preset,
                                    .onChanged =
                                        [this](const QVariant& v) {
                                            spawn(pick(v.toString()), u"report period"_s);
                                        },
                                    .height = std::nullopt,
                                    .compact = true},
                                   this);
    _segments->setObjectName(u"stockPeriod"_s);
    row->addWidget(_segments);
    for (QWidget* filter : _params.filters)
        row->addWidget(filter);
    // Without a handler there is no button, and setExcelShown then has nothing to show or hide.
    if (_params.onExcel) {
        _excel = new ReportBarButton({.glyph = TabroIcon::named(u"download"),
                                      .onTap = _params.onExcel,
                                      .key = u"stockExcel"_s},
                                     this);
        _excel->setObjectName(u"stockExcel"_s);
        boundTexts(this).text(_excel, &StockTexts::downloadExcel);
        row->addWidget(_excel);
    }
    boundTexts(this).bind(_segments, [this](const Strings&) { _showPeriod(); });
}

void StockPeriodBar::setPeriod(const StockPeriod& period) {
    _params.period = period;
    _showPeriod();
}

void StockPeriodBar::setExcelShown(bool shown) {
    if (_excel)
        _excel->setVisible(shown);
}

// Takes the control's present parameters and replaces only the segments and the selection, so the
// height, the compact look and the change handler set in the constructor survive. Serves both a
// new period and a new language.
void StockPeriodBar::_showPeriod() {
    const StockTexts& texts = Strings::of(this).stock();
    std::vector<TabroSegment> segments;
    for (const QString& preset : {u"week"_s, u"month"_s, u"30"_s, u"custom"_s})
        segments.push_back({.value = preset, .label = texts.periodPreset(preset), .key = u"stockPeriod-"_s + preset});
    TabroSegmented::Params p = _segments->params();
    p.segments = std::move(segments);
    p.selected = _params.period.preset;
    _segments->setParams(std::move(p));
}

// A preset is turned into dates and reported at once; "custom" opens the range picker and reports
// only a range that was picked. The bar does not store the result itself: the report that owns it
// answers onChanged by loading again, and its rebuild hands the period back through setPeriod.
// That keeps the selected segment in step with the period the report shows.
QCoro::Task<void> StockPeriodBar::pick(QString preset) {
    if (preset != u"custom") {
        const StockPeriod chosen = StockPeriod::of(preset, _params.clock);
        if (_params.onChanged)
            _params.onChanged(chosen);
        // This method only returns tasks and is no coroutine itself, so the early way out has to
        // hand back a finished one.
        return doneTask();
    }
    return _calls.runAwaited(u"pick"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate first = stockReportsFirstDay();
        // Today by the branch's clock is the last day offered, so a range cannot reach into the
        // branch's future. The current period is clamped to the same two bounds before it is given
        // as the starting selection.
        const QDate last = StockPeriod::today(_params.clock);
        TabroDateRangeParams picker{.title = _params.period.text(),
                                    .first = first,
                                    .last = last,
                                    .initial =
                                        clampedRange(_params.period.from, _params.period.to, first, last)};
        auto pickCall = showTabroDateRangePicker(this, picker, periodPickerFramed(this));
        const std::optional<QPair<QDate, QDate>> picked = co_await ticket.step(pickCall);
        if (!picked) {
            retranslate(); // the current preset stays selected
            co_return;
        }
        if (_params.onChanged)
            _params.onChanged(
                StockPeriod{.preset = u"custom"_s, .from = picked->first, .to = picked->second});
    });
}

// ---- Cells ----------------------------------------------------------------------------------

bool _nonZero(const std::optional<QString>& text) {
    // Works on the decimal text without parsing it, so no precision is lost: one digit from 1 to 9
    // is enough. "-0.50" is non-zero, "0.000" is not, and neither is an empty text or none. The
    // text has to be plain decimal, since the digits of an exponent would count as well.
    return text && std::any_of(text->begin(), text->end(), [](QChar ch) { return ch >= u'1' && ch <= u'9'; });
}

// A part is set only when its figure was given, which keeps a missing figure apart from a zero
// one. With neither figure the result is empty() and the callers write the "no value" word
// instead.
QtyMoneyTexts qtyMoneyTexts(const StockTexts& texts, const std::optional<QString>& qty,
                            const std::optional<QString>& amount, const QString& baseUnit) {
    QtyMoneyTexts t;
    if (qty)
        t.qty = qtyParts(texts, qty, baseUnit).main;
    if (amount)
        t.money = moneyWhole(amount);
    return t;
}

QtyMoneyCell::QtyMoneyCell(QtyMoneyCellParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(u"qtyMoneyCell"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _qty = tabroMakeLabel(this, QString(), false);
    _qty->setObjectName(u"qtyMoneyQty"_s);
    _money = tabroMakeLabel(this, QString(), false);
    _money->setObjectName(u"qtyMoneyMoney"_s);
    for (QLabel* l : {_qty, _money}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        column->addWidget(l);
    }
    // The height stays at what the two lines ask for, so a taller row does not stretch the cell
    // and pull quantity and money apart.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    boundTexts(this).bind(this, [this](const Strings& s) {
        const StockTexts& texts = s.stock();
        const QtyMoneyTexts t = qtyMoneyTexts(texts, _params.qty, _params.amount, _params.baseUnit);
        // With no figures at all the upper label carries the "no value" word and the lower one is
        // hidden. Otherwise each label is shown only for the figure it has, so an amount without a
        // quantity stands alone with no blank line above it.
        if (t.empty()) {
            _qty->setText(texts.noValue());
            _money->hide();
            return;
        }
        _qty->setVisible(bool(t.qty));
        _qty->setText(t.qty.value_or(QString()));
        _money->setVisible(bool(t.money));
        _money->setText(t.money.value_or(QString()));
    });
    // Weight and ink depend on which figures were given, not on their words, so they are set once
    // outside the language binding. A strong cell without figures is still drawn light and muted.
    const bool empty = !_params.qty && !_params.amount;
    inkLabel(_qty, 14, _params.strong && !empty ? 600 : 400, empty ? LabelInk::muted : LabelInk::text);
    inkLabel(_money, 12, 400, LabelInk::muted);
}

// Gives the warehouse id and the branch id of a request, at most one of them set. A real warehouse
// gives {its id, none}. The "*branch" entry, which the turnover's scope choice adds to the
// warehouses, gives {none, current branch id}, and without a current branch both are none.
std::pair<std::optional<QString>, std::optional<QString>> scopeOf(const Warehouse& scope,
                                                                  const BusinessController& c) {
    const QString& id = scope.id;
    if (id == u"*branch")
        return {std::nullopt, c.currentBranch() ? std::optional<QString>(c.currentBranch()->id) : std::nullopt};
    return {id, std::nullopt};
}

QString reportMoment(const BranchClock& clock, const std::optional<QDateTime>& moment) {
    return moment ? clock.format(QVariant(*moment)) : QString();
}

namespace {
// The moments of one load's movements: the lines of one document share theirs, and each
// distinct moment is put in the branch's zone and written once.
class MomentTexts {
public:
    explicit MomentTexts(const BranchClock& clock) : _clock(clock) {}
    QString of(const std::optional<QDateTime>& moment) {
        if (!moment)
            return QString();
        // Keyed by the instant in milliseconds, so two moments that are equal in time share one
        // text whatever zone their QDateTime carries.
        const qint64 at = moment->toMSecsSinceEpoch();
        if (const auto made = _made.constFind(at); made != _made.cend())
            return *made;
        return *_made.insert(at, reportMoment(_clock, moment));
    }

private:
    // Only a reference: the clock must outlive this object. The item card's row makers keep a
    // shared MomentTexts over the screen's own clock, so they must not be used after the screen is
    // gone.
    const BranchClock& _clock;
    QHash<qint64, QString> _made;
};
} // namespace

void pushReportPage(QWidget* context, const QString& title, std::function<QWidget*(QWidget* window)> make) {
    // The coroutine lambda captures nothing and takes everything as parameters. Parameters are
    // copied into the coroutine's frame, while captures live in the lambda object, which is a
    // temporary here and would be gone once the coroutine is suspended.
    spawn(
        [](QWidget* context, QString title, std::function<QWidget*(QWidget*)> make) -> QCoro::Task<void> {
            const TabroOwnerWatch<QWidget> page(context);
            auto pageCall = openFullPage(context, title, std::move(make));
            co_await page.step(pageCall);
        }(context, title, std::move(make)),
        u"report page"_s);
}

void openStockDocument(QWidget* context, BusinessController& c, const QString& documentId) {
    // A movement without a document has nothing to open, so pressing its row does nothing.
    if (documentId.isEmpty())
        return;
    // The page factory is handed to a spawned task and holds the controller by address, so the
    // controller has to outlive the opened page, which uses it too.
    BusinessController* controller = &c;
    pushReportPage(context, Strings::of(context).stock().documentWord(),
                   [controller, documentId](QWidget* window) -> QWidget* {
                       return new DocumentScreen(*controller, documentId, window);
                   });
}

// ---- Narrow lists ---------------------------------------------------------------------------

namespace {
constexpr int kListPad = 10;
constexpr int kIndentStep = 24;
} // namespace

// The ready form: all rows are given at once, and both heights and texts are read from them.
StockRowList::StockRowList(std::vector<StockListRow> rows, QWidget* parent)
    : TabroPaintedList(parent), _rows(std::move(rows)), _count(int(_rows.size())) {
    setObjectName(u"stockRows"_s);
    rowsChanged();
}

// The lazy form, for long reports. The layout asks shape for each row's height, and make words a
// row only when row() is first asked for it. shape(i) has to describe exactly what make(i)
// returns, or the texts would be drawn in a box of the wrong height.
StockRowList::StockRowList(int count, std::function<StockRowShape(int)> shape,
                           std::function<StockListRow(int)> make, QWidget* parent)
    : TabroPaintedList(parent), _count(count), _shape(std::move(shape)), _make(std::move(make)) {
    setObjectName(u"stockRows"_s);
    rowsChanged();
}

// For a change of words with the same rows: the kept rows go, while the count, the shapes and the
// maker stay. References got earlier from row() are dead after this.
void StockRowList::forgetMade() {
    _made.clear();
    rowsChanged();
}

// Also turns a lazy list into a ready one. With _make cleared row() reads _rows, and with _shape
// cleared measureRow measures them; leaving either set would mix the new rows with the old
// report's. The count must be right before rowsChanged, which has the list laid out anew.
void StockRowList::setRows(std::vector<StockListRow> rows) {
    _rows = std::move(rows);
    _count = int(_rows.size());
    _shape = {};
    _make = {};
    _made.clear();
    rowsChanged();
}

// The index must lie within the list; it is not checked. For a lazy list the returned reference
// points into the store of made rows, so it lasts only until that store is cleared, which a later
// call to this method may do. Copy whatever has to live longer.
const StockListRow& StockRowList::row(int index) const {
    if (!_make)
        return _rows[size_t(index)];
    auto made = _made.find(index);
    if (made == _made.end()) {
        // A few pages' worth: the maker keeps what it made, and a row that comes back into view
        // is taken from it again.
        if (_made.size() >= 512)
            _made.clear();
        // The store may just have been cleared, which ends the iterator found above, so the one
        // emplace returns is used from here on.
        made = _made.emplace(index, _make(index)).first;
    }
    return made->second;
}

int StockRowList::heightOf(const StockRowShape& shape) {
    // As tall as its lines at any width: the texts are cut, not wrapped.
    static const int title = QFontMetrics(tabroFont(15, 500)).height();
    static const int sub = QFontMetrics(tabroFont(13, 400)).height();
    const int left = title + shape.subtitleLines * (sub + 1);
    const int right = title + (shape.trailingDetail ? sub : 0);
    return std::max(shape.heading ? 56 : 44, std::max(left, right) + 2 * kListPad + (shape.heading ? 8 : 0));
}

// A lazy list is measured by its shapes alone, so laying out thousands of rows words none of them.
// The width does not matter, since the texts are cut to fit and not wrapped.
int StockRowList::measureRow(int index, int) const {
    if (_shape)
        return heightOf(_shape(index));
    const StockListRow& r = _rows[size_t(index)];
    return heightOf({.subtitleLines = int(r.subtitle.size()), .trailingDetail = bool(r.trailingDetail), .heading = r.heading});
}

// Reads rows through row() until the key matches, so on a lazy list it makes every row it passes,
// and all of them when the key is absent. The first of equal keys is returned, and -1 when there
// is none.
int StockRowList::indexOf(const QString& key) const {
    for (int i = 0; i < _count; ++i)
        if (row(i).key == key)
            return i;
    return -1;
}

// Spoken in the order title, subtitle lines, value, detail, so what is painted at the right edge
// is heard last.
QString StockRowList::spokenRow(int index) const {
    const StockListRow& r = row(index);
    QStringList parts{r.title};
    parts << r.subtitle;
    if (r.trailing)
        parts << *r.trailing;
    if (r.trailingDetail)
        parts << *r.trailingDetail;
    return parts.join(u", "_s);
}

void StockRowList::pressRow(int index, int) {
    // The handler is copied out of the row before the call. The tap can clear or replace the rows,
    // and a function must not be destroyed while it is running.
    const auto tap = row(index).onTap;
    tap(); // may replace this list
}

void StockRowList::paintRow(QPainter& p, int i, const QRect& box, const TabroRowState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& th = theme();
    static const QFont titleFont = tabroFont(15, 500);
    static const QFont strongFont = tabroFont(15, 600);
    static const QFont headingFont = tabroFont(16, 700);
    static const QFont subFont = tabroFont(13, 400);
    static const QFont valueFont = tabroFont(15, 600);
    static const QFont linkFont = tabroFont(14, 600);
    static const QFontMetricsF subMetrics(subFont);
    // The extra pixel per small line is the one heightOf counts with (sub + 1). The two have to
    // change together, or the subtitle would no longer fit the measured row.
    const int subHeight = QFontMetrics(subFont).height() + 1;
    const StockListRow& r = row(i);
    if (state.hovered && r.onTap)
        p.fillRect(box, tabroAlpha(th.neutrals.text, 0.04));
    // Each indent step moves the title and subtitle 24 to the right: 16 at level 0, 64 at level 2.
    // The value at the right edge stays where it is.
    const int left = 16 + r.indent * kIndentStep;
    int right = box.right() - 16;
    if (r.onTap) {
        // The chevron marks a row that can be pressed. It takes 18 for itself and 6 of gap from
        // the right side, so values in pressable rows end 24 further left than in plain ones.
        TabroIcon::named(u"chevron_right").paint(p, QRectF(right - 18, box.center().y() - 9, 18, 18), th.neutrals.muted);
        right -= 24;
    }
    // Each row's texts are shaped where they stand, not laid out as paragraphs: a long list
    // paints a page of new rows on every frame.
    int valueWidth = 0;
    // The value is drawn and measured before the title, because the title gets the width that is
    // left over.
    if (r.trailing) {
        const QFont& font = r.link ? linkFont : valueFont;
        const QFontMetricsF metrics(font);
        const int room = right - box.left();
        const int valueHeight = QFontMetrics(font).height();
        // With a detail under it, value and detail are centred as one block: in a box 56 high,
        // with lines of 20 and 17, the block starts (56 - 37) / 2 = 9 below the top. A value alone
        // is given the full height of the box.
        const int top = r.trailingDetail ? box.top() + (box.height() - valueHeight - subHeight) / 2 : box.top();
        p.setFont(font);
        // The link colour goes before the sign. A negative value is told by the typographic minus
        // (U+2212) at its start and not by the keyboard hyphen, so the money and quantity texts
        // must be written with that character to be shown in the problem colour.
        p.setPen(r.link ? th.info.foreground : (r.trailing->startsWith(u'−') ? th.problem.foreground : th.neutrals.text));
        tabroDrawLine(p, QRectF(box.left(), top, room, r.trailingDetail ? valueHeight : box.height()), Qt::AlignRight,
                      *r.trailing, font, metrics);
        valueWidth = std::min(room, qRound(TabroCellParts::advance(font, *r.trailing)));
        if (r.trailingDetail) {
            p.setFont(subFont);
            p.setPen(th.neutrals.muted);
            tabroDrawLine(p, QRectF(box.left(), top + valueHeight, room, subHeight), Qt::AlignRight, *r.trailingDetail,
                          subFont, subMetrics);
            // The wider of the two lines decides how much the title must give way, and neither can
            // claim more than the room there is.
            valueWidth = std::max(valueWidth, std::min(room, qRound(TabroCellParts::advance(subFont, *r.trailingDetail))));
        }
        valueWidth += 12;
    }
    // What remains between the indent and the value: right 300, value 112 with its gap and left 16
    // give 172. A value as wide as the row would make this negative, so the title keeps at least
    // 40 and may then run under the value.
    const int textWidth = std::max(40, right - valueWidth - left);
    const QFont& font = r.heading ? headingFont : (r.strong ? strongFont : titleFont);
    const QFontMetrics tm(font);
    const int textHeight = tm.height() + int(r.subtitle.size()) * subHeight;
    // A heading sits 4 lower than centre. That is half of the 8 extra that heightOf gives it, so
    // most of the extra space is above the heading and parts it from the card before.
    int y = box.top() + (box.height() - textHeight) / 2 + (r.heading ? 4 : 0);
    p.setFont(font);
    p.setPen(th.neutrals.text);
    tabroDrawLine(p, QRectF(left, y, textWidth, tm.height()), Qt::AlignLeft, r.title, font, QFontMetricsF(font));
    y += tm.height();
    p.setFont(subFont);
    p.setPen(th.neutrals.muted);
    for (const QString& line : r.subtitle) {
        tabroDrawLine(p, QRectF(left, y + 1, textWidth, subHeight - 1), Qt::AlignLeft, line, subFont, subMetrics);
        y += subHeight;
    }
    // The last row draws no rule even when it asks for one, as nothing follows it.
    if (r.divider && i + 1 < count())
        tabroPaintRule(p, left, box.right(), box.bottom(), th.neutrals.border);
    if (state.focused)
        TabroPressable::paintTint(p, QRectF(box), 0, th, false, true);
}

// ---- Page frame -----------------------------------------------------------------------------

StockReportScroll::StockReportScroll(int maxWidth, int top, QWidget* parent)
    : QScrollArea(parent) {
    // The content widget follows the width of the viewport, and setWidget makes the scroll area
    // its owner. Screens put their parts into the column and need not delete the content
    // themselves.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(this);
    content->setObjectName(u"reportContent"_s);
    _column = new QVBoxLayout(content);
    _column->setSpacing(0);
    setWidget(content);
    // Centred in the room the report has, not in the window: beside the navigation the window's
    // width left the report's table a column far narrower than its page.
    followStockPagePadding(_column, this, maxWidth, top);
}

namespace {

// Replaces the column's widgets (after the fixed ones) with the given ones.
void clearFrom(QVBoxLayout* column, int keep) {
    // keep counts layout items, so a spacing counts like a widget. Taking the item at the same
    // index again and again works because the later ones move up.
    while (column->count() > keep) {
        QLayoutItem* item = column->takeAt(keep);
        // The widget is hidden at once but deleted only when control is back in the event loop,
        // since the rebuild may have been started from a handler of one of these very widgets.
        // Deleting the layout item below does not delete the widget it held.
        if (QWidget* w = item->widget())
            w->deleteLater(), w->hide();
        delete item;
    }
}

QWidget* loadingFrame(QWidget* owner, TextOf note) {
    // The note is made without words and its label is bound to the owner's texts, so a language
    // change during a slow load rewords it. The label is found by type, so the note has to contain
    // a QLabel.
    QWidget* words = loadingNote(QString());
    boundTexts(owner).text(words->findChild<QLabel*>(), std::move(note));
    auto* frame = new PageLoading(owner, words);
    frame->setObjectName(u"reportLoading"_s);
    frame->setMinimumHeight(200);
    return frame;
}

} // namespace

// ---- Turnover -------------------------------------------------------------------------------

const QStringList& TurnoverTab::incomingKinds() {
    // The order here is the order of the columns on screen and in the export, and the position of
    // a kind is its bit in _kindBits. A new kind needs an entry here, or in the outgoing list, to
    // get a column; the narrow cards list the entries of the row itself.
    static const QStringList kinds{u"OPENING"_s, u"RECEIPT"_s, u"PRODUCTION_OUTPUT"_s, u"TRANSFER_IN"_s,
                                   u"INVENTORY_GAIN"_s};
    return kinds;
}

const QStringList& TurnoverTab::outgoingKinds() {
    static const QStringList kinds{u"SALE"_s,           u"PRODUCTION_ISSUE"_s, u"WRITE_OFF"_s,
                                   u"INVENTORY_LOSS"_s, u"TRANSFER_OUT"_s,     u"SUPPLIER_RETURN"_s};
    return kinds;
}

// Opens on the current month. _period is made from _clock, so _clock has to be declared before it
// in the class: members are initialised in the order of declaration, not in the order of this
// list.
TurnoverTab::TurnoverTab(BusinessController& controller, Warehouse warehouse, QList<Warehouse> warehouses,
                         QWidget* parent)
    : AppScreen(controller, parent), _scope(std::move(warehouse)), _warehouses(std::move(warehouses)),
      _clock(reportClock(controller)), _period(StockPeriod::of(u"month"_s, _clock)) {
    setObjectName(u"turnoverTab"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _scroll = new StockReportScroll(1280, 12, this);
    _scroll->setObjectName(u"turnover"_s);
    _root->addWidget(_scroll);
    _rebuild();
    spawn(_load(), u"turnover"_s);
}

// The bar is not told here: _load begins with a rebuild, and that hands the bar the new period.
void TurnoverTab::setPeriod(const StockPeriod& period) {
    _period = period;
    spawn(_load(), u"turnover"_s);
}

QCoro::Task<void> TurnoverTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The old report goes before the request is sent. While waiting, the page then shows the
        // loading frame and no export button, and figures of the former period or warehouse do not
        // stand under the new captions.
        _report.reset();
        _all = TurnoverRows();
        _names.clear();
        _kindBits.clear();
        _rebuild();
        BusinessController* c = &controller();
        const auto [warehouseId, branchId] = scopeOf(_scope, *c);
        const StockReportScope scope{
            .warehouseId = warehouseId, .branchId = branchId, .from = _period.start(_clock), .to = _period.end(_clock)};
        // Scope, dates and type are copied out before the wait, so the request works with the
        // values it was started for even if a filter changes meanwhile.
        const std::optional<QString> type = _type;
        auto loadCall = guard(this, [c, scope, type] {
            return StockApi(*c).stockTurnover(scope, type);
        });
        const std::optional<StockTurnover> answer = co_await ticket.step(loadCall);
        if (answer)
            _show(*answer);
    });
}

void TurnoverTab::_show(StockTurnover report) {
    _report = std::move(report);
    // Read once: the search filters these on every keystroke.
    _all = _report->rows;
    _names.clear();
    _kindBits.clear();
    _names.reserve(_all.size());
    // The lower-cased names run parallel to _all: _names[i] belongs to row i of the report.
    // _matching relies on that, so the two must be filled together.
    for (qsizetype i = 0; i < _all.size(); ++i)
        _names.append(_all.nameOf(i).toLower());
    // Kept lines are found by their row number in the report, so lines of the former report would
    // be shown for unrelated items if they were still there when the page is rebuilt.
    _dropLines();
    _rebuild();
}

// Gives row numbers in the report, not rows, in the order of the report. An empty search keeps
// every row, and without a report there are none. Working with numbers lets a keystroke filter the
// names without reading a single full row.
std::vector<int> TurnoverTab::_matching() const {
    std::vector<int> kept;
    if (!_report)
        return kept;
    kept.reserve(size_t(_all.size()));
    for (qsizetype i = 0; i < _all.size(); ++i)
        if (_search.isEmpty() || _names[i].contains(_search))
            kept.push_back(int(i));
    return kept;
}

// The full rows for the export, taken through the same filter as the screen, so the file holds the
// items the search left.
QList<TurnoverRow> TurnoverTab::_rows() const {
    QList<TurnoverRow> rows;
    for (int i : _matching())
        rows.append(_all.at(i));
    return rows;
}

void TurnoverTab::_dropLines() {
    _wideLines.clear();
    _wideKinds.clear();
    _narrowLines.clear();
    _narrowShapes.clear();
}

std::optional<TurnoverEntry> TurnoverTab::_cell(const TurnoverRow& row, TurnoverSide side,
                                                const QString& kind) {
    return row.entryOf(side, kind);
}

std::pair<QStringList, QStringList> TurnoverTab::_kinds() const {
    return _kindsOf(_rows());
}

std::pair<QStringList, QStringList> TurnoverTab::_shownKinds() const {
    // Read once per report, when the table first needs them.
    if (_kindBits.size() != size_t(_all.size())) {
        // The size is the only test of whether the bits are current, so _load and _show clear
        // them: two reports of equal length would otherwise pass for the same one.
        _kindBits.clear();
        _kindBits.reserve(size_t(_all.size()));
        for (qsizetype i = 0; i < _all.size(); ++i) {
            // One number per row tells which kinds it has: the incoming ones in bits 0 to 31, the
            // outgoing ones from bit 32. RECEIPT, at index 1 of the incoming list, is bit 1;
            // WRITE_OFF, at index 2 of the outgoing list, is bit 34. The bound of 32 keeps either
            // half out of the other.
            quint64 bits = 0;
            const auto mark = [&bits](const QStringList& kinds, const QStringList& order, int shift) {
                for (const QString& kind : kinds)
                    if (const qsizetype k = order.indexOf(kind); k >= 0 && k < 32)
                        bits |= quint64(1) << (shift + int(k));
            };
            const TurnoverKinds kinds = _all.kindsOf(i);
            mark(kinds.incoming, incomingKinds(), 0);
            mark(kinds.outgoing, outgoingKinds(), 32);
            _kindBits.push_back(bits);
        }
    }
    // The union over the shown rows, so a column appears only when some shown item has that kind.
    // On a keystroke this costs one integer operation a row, with no row read again.
    quint64 any = 0;
    for (int i : _shownIndexes)
        any |= _kindBits[size_t(i)];
    const auto present = [any](const QStringList& order, int shift) {
        QStringList kinds;
        for (qsizetype k = 0; k < order.size() && k < 32; ++k)
            if (any & (quint64(1) << (shift + int(k))))
                kinds.append(order[k]);
        return kinds;
    };
    return {present(incomingKinds(), 0), present(outgoingKinds(), 32)};
}

// The same choice of columns, made from full rows, for the export. The kinds are collected in a
// set and then read off in the fixed order, so the order of entries within a row has no effect.
std::pair<QStringList, QStringList> TurnoverTab::_kindsOf(const QList<TurnoverRow>& rows) {
    auto present = [&rows](TurnoverSide side, const QStringList& order) {
        QSet<QString> seen;
        for (const TurnoverRow& row : rows)
            for (const TurnoverEntry& entry : side == TurnoverSide::incoming ? row.incoming : row.outgoing)
                seen.insert(entry.kind);
        QStringList kinds;
        for (const QString& kind : order)
            if (seen.contains(kind))
                kinds.append(kind);
        return kinds;
    };
    return {present(TurnoverSide::incoming, incomingKinds()),
            present(TurnoverSide::outgoing, outgoingKinds())};
}

void TurnoverTab::widthChanged(WidthClass) {
    // Only crossing between the table and the cards needs a new body. Within one layout a resize
    // leaves what is built in place.
    if (int(reportWide(this)) != _builtWide)
        _rebuild();
}

void TurnoverTab::_rebuild() {
    const StockTexts& texts = Strings::of(this).stock();
    const bool wide = reportWide(this);
    QVBoxLayout* column = _scroll->column();
    // The bar, its filters and the note are made on the first call and kept. The search field
    // calls this method on each change of its text, and making the field anew would take the focus
    // and the caret away from the person typing.
    if (!_bar) {
        std::vector<QWidget*> filters;
        // With one warehouse there is nothing to choose, and _scopeSelect stays unset; the code
        // further down checks for that before using it.
        if (_warehouses.size() > 1) {
            std::vector<std::pair<QVariant, QString>> options;
            for (const Warehouse& w : _warehouses)
                options.emplace_back(w.id, w.name);
            // Has to stay the last option: the language binding rewords it through options.back().
            options.emplace_back(u"*branch"_s, texts.wholeBranch());
            _scopeParams = {.value = _scope.id,
                            .options = options,
                            .onChanged =
                                [this](const QVariant& v) {
                                    const QString id = v.toString();
                                    // Choosing the value already in force must not throw the
                                    // report away and load it again.
                                    if (id == _scope.id)
                                        return;
                                    if (id == u"*branch") {
                                        _scope = Warehouse{.id = id,
                                                           .name = Strings::of(this).stock().wholeBranch()};
                                    } else {
                                        for (const Warehouse& w : _warehouses)
                                            if (w.id == id)
                                                _scope = w;
                                    }
                                    spawn(_load(), u"turnover"_s);
                                },
                            .label = texts.warehouse()};
            auto* scope = new TabroSelect(_scopeParams);
            _scopeSelect = scope;
            scope->setObjectName(u"turnoverScope"_s);
            boundTexts(this).bind(scope, [this, scope](const Strings& s) {
                _scopeParams.options.back().second = s.stock().wholeBranch();
                _scopeParams.label = s.stock().warehouse();
                // The name of the whole branch is also kept in the scope, where it goes into the
                // export's file name and the notes of the pages opened from here, so it has to
                // follow the language too. The name of a real warehouse is data and stays.
                if (_scope.id == u"*branch")
                    _scope.name = s.stock().wholeBranch();
                _scopeParams.value = _scope.id;
                scope->setParams(_scopeParams);
            });
            filters.push_back(scope);
        }
        // The empty value stands for all items. It becomes none in _type, so the request names no
        // type, and it has to stay first because the binding rewords it through options.front().
        std::vector<std::pair<QVariant, QString>> types{{QString(), texts.allItems()}};
        for (const QString& t : {u"RAW"_s, u"SEMI_FINISHED"_s, u"PACKAGING"_s, u"CONSUMABLE"_s})
            types.emplace_back(t, texts.itemType(t));
        _typeParams = {.value = _type.value_or(QString()),
                       .options = types,
                       .onChanged =
                           [this](const QVariant& v) {
                               const QString t = v.toString();
                               const std::optional<QString> chosen =
                                   t.isEmpty() ? std::nullopt : std::optional<QString>(t);
                               if (chosen == _type)
                                   return;
                               _type = chosen;
                               spawn(_load(), u"turnover"_s);
                           }};
        auto* type = new TabroSelect(_typeParams);
        _typeSelect = type;
        type->setObjectName(u"turnoverType"_s);
        boundTexts(this).bind(type, [this, type](const Strings& s) {
            _typeParams.options.front().second = s.stock().allItems();
            for (auto& [value, words] : _typeParams.options)
                if (!value.toString().isEmpty())
                    words = s.stock().itemType(value.toString());
            _typeParams.value = _type.value_or(QString());
            type->setParams(_typeParams);
        });
        filters.push_back(type);
        auto* search = new SearchField([this](const QString& text) {
            if (text == _search)
                return;
            // Searching works on the report already loaded, so it rebuilds the page and sends no
            // request. The filters for scope, type and period do load again.
            _search = text;
            _rebuild();
        });
        search->setObjectName(u"turnoverSearch"_s);
        filters.push_back(search);
        _searchField = search;
        _bar = new StockPeriodBar({.period = _period,
                                   .onChanged = [this](const StockPeriod& p) { setPeriod(p); },
                                   .clock = _clock,
                                   .onExcel = [this] { spawn(_excel(), u"turnover export"_s); },
                                   .filters = filters});
        // The bar, the gap and the note are the three layout items that clearFrom(column, 3)
        // leaves in place. Another fixed part here means raising that number in _body.
        column->addWidget(_bar);
        column->addSpacing(8);
        _note = label(_scroll->widget(), QString(), 13, 400, theme().neutrals.muted);
        _note->setObjectName(u"turnoverPeriod"_s);
        boundTexts(this).text(_note, [this](const Strings& s) { return s.stock().turnoverPeriod(_period.text()); });
        column->addWidget(_note);
    }
    _bar->setPeriod(_period);
    // The totals aside, what stands under the bar works on these row numbers: the columns, the
    // table, the cards and the hit test. They are refreshed here, before _body builds from them.
    _shownIndexes = _matching();
    _bar->setExcelShown(_report && !_shownIndexes.empty());
    // The choices show the state's values.
    if (_scopeSelect) {
        _scopeParams.value = _scope.id;
        _scopeSelect->setParams(_scopeParams);
    }
    _typeParams.value = _type.value_or(QString());
    _typeSelect->setParams(_typeParams);
    // In the narrow layout the search takes a line of its own, as wide as the page less 48 and at
    // least 200: a page 360 wide gives 312, one 230 wide gives 200.
    _searchField->setFixedWidth(wide ? 260 : std::max(200, width() - 48));
    _note->setText(texts.turnoverPeriod(_period.text()));
    // Remembered so that widthChanged can tell whether a new width needs the other layout.
    _builtWide = int(wide);
    _body();
}

void TurnoverTab::_body() {
    QVBoxLayout* column = _scroll->column();
    clearFrom(column, 3);
    // Both belong to the table that was just removed. Left set, they could send a click to a
    // widget about to be deleted, so they stay empty until _table makes new ones.
    _tableHit = {};
    _tableViewport = nullptr;
    column->addSpacing(12);
    if (!_report) {
        column->addWidget(loadingFrame(this, &StockTexts::countingTurnover));
        column->addStretch(1);
        return;
    }
    // The totals come with the report and cover all of it, so the search does not change them.
    column->addWidget(_totals());
    column->addSpacing(12);
    if (_shownIndexes.empty()) {
        // An empty list has two causes and a text for each: without a search the period had no
        // turnover, with one nothing matched.
        column->addWidget(
            textPanel(this, this, _search.isEmpty() ? &StockTexts::noTurnover : &StockTexts::nothingFound,
                      u"turnoverEmpty"_s));
    } else if (reportWide(this)) {
        column->addWidget(panelWith(_table(), u"turnoverTable"_s));
    } else {
        // One painted list for every card: a report may hold tens of thousands of items, so a
        // card's lines are made when it first comes into view and kept for the report; their
        // shapes, read once per report, lay the list out.
        _narrowLines.resize(size_t(_all.size()));
        _narrowShapes.resize(size_t(_all.size()));
        auto starts = std::make_shared<std::vector<int>>();
        starts->reserve(_shownIndexes.size() + 1);
        int total = 0;
        for (int i : _shownIndexes) {
            std::vector<StockRowShape>& shapes = _narrowShapes[size_t(i)];
            if (shapes.empty())
                shapes = _cardShapes(_all.at(i));
            starts->push_back(total);
            total += int(shapes.size());
        }
        starts->push_back(total);
        // The shown row and its line of a list row.
        const auto at = [starts, items = _shownIndexes](int r) {
            const auto next = std::upper_bound(starts->cbegin(), starts->cend(), r);
            const size_t card = size_t(next - starts->cbegin()) - 1;
            return std::pair(size_t(items[card]), size_t(r - (*starts)[card]));
        };
        auto* list = new StockRowList(
            total,
            [this, at](int r) {
                const auto [item, line] = at(r);
                return _narrowShapes[item][line];
            },
            [this, at](int r) {
                const auto [item, line] = at(r);
                // The first line asked for makes the whole card, and its other lines are then
                // taken from the store. The store is indexed by report row, so a search that moves
                // the card up or down the list still finds it made.
                std::vector<StockListRow>& made = _narrowLines[item];
                if (made.empty())
                    _card2(made, _all.at(qsizetype(item)));
                return made[line];
            });
        list->setObjectName(u"turnoverCards"_s);
        // Another language: the same list, its lines worded again as they come into view.
        boundTexts(this).bind(list, [this, list](const Strings& s) {
            if (_forgetWords(s))
                list->forgetMade();
        });
        column->addWidget(panelWith(list, u"turnoverCardsPanel"_s, QMargins(0, 4, 0, 4)));
    }
    column->addSpacing(24);
    column->addStretch(1);
}

QWidget* TurnoverTab::_totals() {
    const TurnoverTotals& totals = _report->totals;
    // Each tile points at a figure inside _report, which holds still while this method runs; the
    // pointers are not kept afterwards.
    const std::vector<std::tuple<QString, QString (StockTexts::*)() const, const std::optional<QString>*>> tiles{
        {u"opening"_s, &StockTexts::opening, &totals.opening},
        {u"in"_s, &StockTexts::income, &totals.totalIn},
        {u"out"_s, &StockTexts::outgo, &totals.totalOut},
        {u"closing"_s, &StockTexts::closing, &totals.closing}};
    auto* box = new QWidget;
    box->setObjectName(u"turnoverTotals"_s);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const bool wide = reportWide(this);
    const TabroTheme& th = theme();
    for (int i = 0; i < int(tiles.size()); ++i) {
        const auto& [id, caption, amount] = tiles[size_t(i)];
        auto* tile = new QFrame(box);
        tile->setObjectName(u"turnoverTotal-"_s + id);
        tabroSetBox(tile, {.fill = th.neutrals.surface, .border = th.neutrals.border, .borderWidth = 1, .radius = 12});
        auto* v = new QVBoxLayout(tile);
        v->setContentsMargins(14, 10, 14, 10);
        v->setSpacing(2);
        // The caption is bound and follows the language, while the amount below is plain text that
        // lasts until the next rebuild.
        v->addWidget(boundTexts(this).text(label(tile, QString(), 13, 400, th.neutrals.muted, false), caption));
        auto* value = label(tile, moneyWhole(*amount), 18, 700, th.neutrals.text, false);
        value->setObjectName(u"turnoverTotalValue-"_s + id);
        v->addWidget(value);
        // Four in a row when wide, otherwise two by two: the closing tile, i = 3, goes to row 1,
        // column 1.
        grid->addWidget(tile, wide ? 0 : i / 2, wide ? i : i % 2);
    }
    return box;
}

QWidget* TurnoverTab::_table() {
    const auto [incoming, outgoing] = _shownKinds();
    // A kept line has a cell for each kind column, so it fits only the same set of columns. A
    // search that leaves the kinds as they were reuses the lines; one that hides the last item
    // with a transfer, say, changes the columns and drops them all.
    if (_wideKinds != incoming + outgoing || _wideLines.size() != size_t(_all.size())) {
        _wideLines.assign(size_t(_all.size()), std::nullopt);
        _wideKinds = incoming + outgoing;
    }
    auto* table = new TabroTable({});
    table->setObjectName(u"turnoverGrid"_s);
    // Another language: the same table, its columns and lines worded again.
    boundTexts(this).bind(table, [this, table, incoming = QStringList(incoming),
                                  outgoing = QStringList(outgoing)](const Strings& s) {
        // The kept lines have to go before the new parameters are set, or the table would be given
        // new captions over lines still in the old language.
        _forgetWords(s);
        table->setParams(_tableParams(incoming, outgoing));
    });
    // The item cell opens the card, a kind cell the movements of that kind.
    const int kindsFrom = 2;
    const QStringList kindOrder = incoming + outgoing;
    const int incomingCount = int(incoming.size());
    // Clicks are caught on the viewport because what they open depends on the column, which a
    // single tap handler for the row could not tell. eventFilter passes them to _tableHit.
    table->viewport()->installEventFilter(this);
    // Maps a click to what it opens. Column 0 is the item, column 1 the opening balance, then come
    // the kinds and last the closing balance. With 3 incoming and 2 outgoing kinds, column 5 gives
    // k = 3, which is not below 3, so it is the first outgoing kind. Column 1 gives k = -1 and the
    // closing column k = 5; both fall outside the kinds and open nothing.
    _tableHit = [this, table, kindsFrom, kindOrder, incomingCount](const QPoint& pos) {
        const int r = table->rowAt(pos);
        const int col = table->columnAt(pos.x());
        if (r < 0 || size_t(r) >= _shownIndexes.size() || col < 0)
            return;
        const TurnoverRow row = _all.at(_shownIndexes[size_t(r)]);
        if (col == 0) {
            _card(row);
            return;
        }
        const int k = col - kindsFrom;
        if (k < 0 || k >= kindOrder.size())
            return;
        const TurnoverSide side = k < incomingCount ? TurnoverSide::incoming : TurnoverSide::outgoing;
        // A blank cell means the item has no such movements in the period, so there is no page to
        // open.
        if (_cell(row, side, kindOrder[k]))
            _drill(row, kindOrder[k]);
    };
    _tableViewport = table->viewport();
    return table;
}

// Used by the table and by the cards. While the language is the one the lines were made in, it
// keeps them and returns false. On a change it empties each line but leaves the outer lists at
// their size, because the makers reach into them by report row without checking.
bool TurnoverTab::_forgetWords(const Strings& s) {
    if (s.langCode() == _wordsIn)
        return false;
    _wordsIn = s.langCode();
    for (std::optional<TabroTableRow>& line : _wideLines)
        line.reset();
    for (std::vector<StockListRow>& lines : _narrowLines)
        lines.clear();
    return true;
}

TabroTable::Params TurnoverTab::_tableParams(const QStringList& incoming, const QStringList& outgoing) {
    const StockTexts& texts = Strings::of(this).stock();
    // The order item, opening, incoming, outgoing, closing is shared by three places: these
    // columns, the cells made below and the column arithmetic of the table's hit test. A column
    // added here has to be added in the other two.
    std::vector<TabroTableColumn> columns{{.caption = texts.colItem(), .share = 2.2},
                                          {.caption = texts.opening(), .share = 1, .numeric = true}};
    for (const QString& k : incoming)
        columns.push_back({.caption = texts.incomingKind(k), .share = 1, .group = texts.income(), .numeric = true});
    for (const QString& k : outgoing)
        columns.push_back({.caption = texts.outgoingKind(k), .share = 1, .group = texts.outgo(), .numeric = true});
    columns.push_back({.caption = texts.closing(), .share = 1, .numeric = true});
    // A row's line is made when it first comes into view and kept for the report (for the kind
    // columns it was made for): a report may hold tens of thousands of items.
    const auto makeLine = [this, incoming = QStringList(incoming), outgoing = QStringList(outgoing),
                           shownIndexes = _shownIndexes](int shown) {
        // shown is the place in the table, index the row in the report. The maker holds its own
        // copy of the shown numbers, so it keeps matching the row count it was given with.
        const int index = shownIndexes[size_t(shown)];
        if (_wideLines[size_t(index)])
            return *_wideLines[size_t(index)];
        const StockTexts& texts = Strings::of(this).stock();
        const auto qm = [&texts](const StockFigure& figure, const QString& unit, int weight) {
            const QtyMoneyTexts t = qtyMoneyTexts(texts, figure.qty, figure.amount, unit);
            if (t.empty())
                return std::pair(texts.noValue(), TabroTableCellStyle{.weight = 400});
            // The quantity is the main text with the money under it. A figure with money alone
            // moves it up to the main text and leaves the detail empty, so the same amount is not
            // written twice.
            return std::pair(t.qty.value_or(t.money.value_or(QString())),
                             TabroTableCellStyle{.weight = weight, .detail = t.qty ? t.money.value_or(QString()) : QString()});
        };
        const TurnoverRow& row = _all.at(index);
        const QString& unit = row.baseUnit;
        TabroTableRow line{.key = u"turnover-"_s + row.itemId};
        const QString type = texts.itemType(row.itemType);
        line.cells << row.itemName;
        line.styles.push_back({.weight = 600,
                               .detail = (type.isEmpty() ? QString() : type + u" · "_s) + texts.itemReportLower()});
        // Text and style are added together, so the two lists keep the same length and a style
        // cannot slip to the neighbouring column.
        auto add = [&line](const std::pair<QString, TabroTableCellStyle>& cell) {
            line.cells << cell.first;
            line.styles.push_back(cell.second);
        };
        add(qm(row.opening, unit, 400));
        for (const QString& k : incoming) {
            // A kind the item does not have gives a blank cell, while an entry without figures
            // gives the "no value" word. The difference matters, as only the second can be opened.
            const auto entry = _cell(row, TurnoverSide::incoming, k);
            add(entry ? qm(entry->figure, unit, 400) : std::pair(QString(), TabroTableCellStyle{}));
        }
        for (const QString& k : outgoing) {
            const auto entry = _cell(row, TurnoverSide::outgoing, k);
            add(entry ? qm(entry->figure, unit, 400) : std::pair(QString(), TabroTableCellStyle{}));
        }
        add(qm(row.closing, unit, 600));
        _wideLines[size_t(index)] = line;
        return line;
    };
    // Every line has the item's kind under its name.
    return {.columns = std::move(columns),
            .rows = {},
            .spacing = 8,
            .fitRows = true,
            .rowCount = int(_shownIndexes.size()),
            .makeRow = makeLine,
            .twoLines = true};
}

bool TurnoverTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return AppScreen::eventFilter(watched, event);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == _tableViewport && _tableHit) {
        // Called through a copy, since the handler may lead to a rebuild that empties _tableHit
        // while it is still running. The event goes on to the base class afterwards, so it is not
        // swallowed here.
        const auto hit = _tableHit;
        hit(pos);
    }
    return AppScreen::eventFilter(watched, event);
}

// Words one item's card: the heading, the opening balance, a line for each kind, the revaluation
// if any, and the closing balance. The lines are appended, so the list passed in has to be empty,
// and _cardShapes has to describe the same lines in the same order.
void TurnoverTab::_card2(std::vector<StockListRow>& lines, const TurnoverRow& row) {
    const StockTexts& texts = Strings::of(this).stock();
    const QString& id = row.itemId;
    const QString& unit = row.baseUnit;
    lines.push_back({.key = u"turnover-"_s + id,
                     .title = row.itemName,
                     .trailing = texts.itemReport(),
                     .onTap = [this, row] { _card(row); },
                     .divider = false,
                     .heading = true,
                     .link = true});
    auto add = [&](const QString& caption, const StockFigure& figure, bool strong,
                   const std::optional<QString>& kind, bool last = false) {
        const QtyMoneyTexts t = qtyMoneyTexts(texts, figure.qty, figure.amount, unit);
        // Only lines with a kind get a key and a tap. The opening and closing balances have no
        // movements of their own to open, so they get neither.
        StockListRow line{.key = kind ? u"turnoverCell-"_s + id + u'-' + *kind : QString(),
                          .title = caption,
                          .trailing = t.empty() ? texts.noValue() : t.qty.value_or(t.money.value_or(QString())),
                          .divider = last,
                          .strong = strong,
                          .trailingDetail = t.qty ? t.money : std::nullopt};
        // The tap holds copies of the row and the kind: the line is kept in the store long after
        // the row passed in here is gone.
        if (kind)
            line.onTap = [this, row, k = *kind] { _drill(row, k); };
        lines.push_back(std::move(line));
    };
    add(texts.opening(), row.opening, false, std::nullopt);
    for (const TurnoverEntry& e : row.incoming)
        add(texts.incomeOf(texts.incomingKind(e.kind)), e.figure, false, e.kind);
    for (const TurnoverEntry& e : row.outgoing)
        add(texts.outgoOf(texts.outgoingKind(e.kind)), e.figure, false, e.kind);
    // A revaluation changes the worth and not the quantity, so its line has the amount as the main
    // value and no detail. That is why _cardShapes gives it a plain shape.
    if (_nonZero(row.revaluation))
        add(texts.revaluation(), StockFigure{.amount = row.revaluation}, false, u"REVALUATION"_s);
    // The closing line is the only one to ask for a rule, so rules part the cards from one another
    // and not the lines within a card.
    add(texts.closing(), row.closing, true, std::nullopt, true);
}

// Measures a card without wording it. Lines are looked up by their place among these shapes, so
// the count has to equal what _card2 makes: two incoming kinds, one outgoing and a revaluation
// give 1 heading + 1 opening + 3 + 1 + 1 closing = 7 in both.
std::vector<StockRowShape> TurnoverTab::_cardShapes(const TurnoverRow& row) {
    // A line shows the money under the quantity when it has both.
    const auto line = [](const StockFigure& figure) {
        return StockRowShape{.trailingDetail = figure.qty && figure.amount};
    };
    std::vector<StockRowShape> shapes{{.heading = true}, line(row.opening)};
    for (const QList<TurnoverEntry>* side : {&row.incoming, &row.outgoing})
        for (const TurnoverEntry& entry : *side)
            shapes.push_back(line(entry.figure));
    if (_nonZero(row.revaluation))
        shapes.push_back({});
    shapes.push_back(line(row.closing));
    return shapes;
}

void TurnoverTab::_card(const TurnoverRow& row) {
    BusinessController* c = &controller();
    // Scope and period are copied for the page. It lives in a window of its own, and the tab may
    // be switched to another period while it is open.
    const Warehouse scope = _scope;
    const StockPeriod period = _period;
    const QString id = row.itemId;
    const QString name = row.itemName;
    pushReportPage(this, Strings::of(this).stock().itemReportOf(name),
                   [c, scope, id, name, period](QWidget* window) -> QWidget* {
                       return new ItemCardScreen(*c, scope, id, name, period, window);
                   });
}

void TurnoverTab::_drill(const TurnoverRow& row, const QString& kind) {
    BusinessController* c = &controller();
    const Warehouse scope = _scope;
    const StockPeriod period = _period;
    // The whole row goes along, because the page needs the item's id for its request and its name
    // and unit for its words.
    pushReportPage(this, row.itemName, [c, scope, row, kind, period](QWidget* window) -> QWidget* {
        return new KindMovementsScreen(*c, scope, row, kind, period, window);
    });
}

QCoro::Task<void> TurnoverTab::_excel() {
    if (!_report)
        return doneTask();
    const StockTexts& texts = Strings::of(this).stock();
    const QList<TurnoverRow> rows = _rows();
    const auto [incoming, outgoing] = _kinds();
    // Header and cells are built in step: 5 columns, two for each incoming kind, the total in, two
    // for each outgoing kind, then 4. With 2 incoming and 3 outgoing kinds that is 5 + 4 + 1 + 6 +
    // 4 = 20, and each line below has to come to the same number.
    QStringList header{texts.colItem(), texts.colKind(), texts.unitField(), texts.openingQty(), texts.openingSum()};
    for (const QString& k : incoming)
        header << texts.kindQty(texts.incomingKind(k)) << texts.incomingKind(k) + u", ₸"_s;
    header << texts.totalInSum();
    for (const QString& k : outgoing)
        header << texts.kindQty(texts.outgoingKind(k)) << texts.outgoingKind(k) + u", ₸"_s;
    header << texts.totalOutSum() << texts.revaluationSum() << texts.closingQty() << texts.closingSum();
    QList<QVariantList> cells;
    // A kind the item does not have is exported as 0 for both quantity and sum, where the table on
    // screen leaves the cell blank.
    const std::optional<QString> zero = u"0"_s;
    for (const TurnoverRow& row : rows) {
        QVariantList line{row.itemName, texts.itemType(row.itemType), texts.unit(row.baseUnit),
                          excelNumber(row.opening.qty), excelNumber(row.opening.amount)};
        auto pairs = [&](TurnoverSide side, const QStringList& kinds) {
            for (const QString& k : kinds) {
                const auto entry = _cell(row, side, k);
                line << excelNumber(entry ? entry->figure.qty : zero)
                     << excelNumber(entry ? entry->figure.amount : zero);
            }
        };
        pairs(TurnoverSide::incoming, incoming);
        line << excelNumber(row.totalIn);
        pairs(TurnoverSide::outgoing, outgoing);
        line << excelNumber(row.totalOut) << excelNumber(row.revaluation) << excelNumber(row.closing.qty)
             << excelNumber(row.closing.amount);
        cells.append(line);
    }
    return exportExcel(this, controller(), texts.turnoverFile(_scope.name), header, cells);
}

// ---- Item card ------------------------------------------------------------------------------

ItemCardScreen::ItemCardScreen(BusinessController& controller, Warehouse scope, QString itemId,
                               QString itemName, std::optional<StockPeriod> period, QWidget* parent)
    : AppScreen(controller, parent), _scope(std::move(scope)), _itemId(std::move(itemId)),
      _itemName(std::move(itemName)), _clock(reportClock(controller)),
      _period(period.value_or(StockPeriod::of(u"month"_s, _clock))) {
    setObjectName(u"itemCardScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    _titleBar = new TitledBar(Strings::of(this).stock().itemReportOf(_itemName));
    _titleBar->setObjectName(u"itemCardBar"_s);
    _root->addWidget(_titleBar);
    _scroll = new StockReportScroll(1120, 12, this);
    _scroll->setObjectName(u"itemCard"_s);
    _root->addWidget(_scroll, 1);
    // Opened from the turnover, the card starts with the period of that tab; opened by
    // openItemCard it gets none and starts with the current month. The bar shows whichever it was.
    _bar = new StockPeriodBar({.period = _period,
                               .onChanged = [this](const StockPeriod& p) { setPeriod(p); },
                               .clock = _clock,
                               .onExcel = [this] { spawn(_excel(), u"item card export"_s); }});
    _scroll->column()->addWidget(_bar);
    _note = label(_scroll->widget(), QString(), 13, 400, theme().neutrals.muted);
    _note->setObjectName(u"itemCardNote"_s);
    BoundTexts& texts = boundTexts(this);
    texts.text(static_cast<TitledBar*>(_titleBar)->title(), [this](const Strings& s) { return s.stock().itemReportOf(_itemName); });
    texts.text(_note, [this](const Strings& s) { return s.stock().itemReportNote(_period.text(), _scope.name); });
    _scroll->column()->addSpacing(8);
    _scroll->column()->addWidget(_note);
    _rebuild();
    spawn(_load(), u"item card"_s);
}

void ItemCardScreen::setPeriod(const StockPeriod& period) {
    _period = period;
    spawn(_load(), u"item card"_s);
}

QCoro::Task<void> ItemCardScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The old card is dropped and the page rebuilt before the request, so the wait shows the
        // loading frame under the new period and the export button is hidden.
        _card.reset();
        _rebuild();
        BusinessController* c = &controller();
        const auto [warehouseId, branchId] = scopeOf(_scope, *c);
        const StockReportScope scope{
            .warehouseId = warehouseId, .branchId = branchId, .from = _period.start(_clock), .to = _period.end(_clock)};
        const QString itemId = _itemId;
        auto loadCall = guard(this, [c, scope, itemId] {
            return StockApi(*c).itemCard(itemId, scope);
        });
        const std::optional<ItemCardReport> answer = co_await ticket.step(loadCall);
        if (answer)
            _show(*answer);
    });
}

void ItemCardScreen::_show(ItemCardReport card) {
    _card = std::move(card);
    _rebuild();
}

void ItemCardScreen::widthChanged(WidthClass) {
    if (int(reportWide(this)) != _builtWide)
        _rebuild();
}

QString ItemCardScreen::_doc(const StockTexts& texts, const ItemCardMovement& row) {
    const QString& code = row.documentType;
    const std::optional<QString>& no = row.documentExternalNo;
    // The invoice number is used when there is one that is not empty; otherwise the document is
    // named by its type alone.
    QStringList parts{no && !no->isEmpty() ? texts.documentNo(code, *no) : texts.documentType(code)};
    if (row.documentSupplierName)
        parts << *row.documentSupplierName;
    // A reason without a word of its own in the texts is left out, so its bare code does not reach
    // the reader.
    if (row.documentReasonCode)
        if (const auto reason = texts.writeOffReason(*row.documentReasonCode))
            parts << reason->toLower();
    if (row.movementType == u"REVERSAL")
        parts << texts.reversalLower();
    // Any part that came back empty is removed before joining, or it would leave a stray comma in
    // the text.
    parts.removeAll(QString());
    return parts.join(u", "_s);
}

void ItemCardScreen::_open(const QString& documentId) {
    openStockDocument(this, controller(), documentId);
}

void ItemCardScreen::_rebuild() {
    const StockTexts& texts = Strings::of(this).stock();
    if (auto* bar = qobject_cast<TitledBar*>(_titleBar))
        bar->title()->setText(texts.itemReportOf(_itemName));
    _bar->setPeriod(_period);
    _bar->setExcelShown(_card.has_value());
    // The note is bound as well, but a binding answers to the language only. The period changes
    // without one, so the text is also written here.
    _note->setText(texts.itemReportNote(_period.text(), _scope.name));
    QVBoxLayout* column = _scroll->column();
    clearFrom(column, 3);
    _builtWide = int(reportWide(this));
    column->addSpacing(12);
    if (!_card) {
        column->addWidget(loadingFrame(this, &StockTexts::loadingMovements));
        column->addStretch(1);
        return;
    }
    // Shown above either layout when the report says it holds only part of the movements, so the
    // lines are not read as the full history of the period.
    if (_card->truncated) {
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = texts.truncatedTitle(),
                                        .text = texts.truncatedText(),
                                        .key = u"itemCardTruncated"_s});
        notice->setObjectName(u"itemCardTruncated"_s);
        boundTexts(this).bind(notice, [notice](const Strings& s) {
            notice->setTexts(s.stock().truncatedTitle(), s.stock().truncatedText());
        });
        column->addWidget(notice);
        column->addSpacing(12);
    }
    column->addWidget(reportWide(this) ? _body() : _narrow());
    column->addSpacing(24);
    column->addStretch(1);
}

// Words the built card again from the data in hand, without loading it. Only the layout in use
// exists, so either lookup may find nothing and is then passed over. The grid gets new parameters,
// colours included, and the narrow list makes its rows again as they are needed.
void ItemCardScreen::_reline() {
    if (auto* grid = findChild<TabroTable*>(u"itemCardGrid"_s))
        grid->setParams(_gridParams());
    if (auto* rows = findChild<StockRowList*>(u"itemCardRows"_s))
        rows->forgetMade();
}

QWidget* ItemCardScreen::_body() {
    auto* table = new TabroTable(_gridParams());
    table->setObjectName(u"itemCardGrid"_s);
    return panelWith(table, u"itemCardTable"_s);
}

// The table's lines in the language and theme in force.
TabroTable::Params ItemCardScreen::_gridParams() {
    const StockTexts& texts = Strings::of(this).stock();
    const QString unit = _card->baseUnit;
    const TabroTheme& th = theme();
    std::vector<TabroTableColumn> columns{{.caption = texts.when(), .share = 1.2},
                                          {.caption = texts.documentWord(), .share = 2.6},
                                          {.caption = texts.colQty(), .share = 1.2, .numeric = true},
                                          {.caption = texts.colPrice(), .share = 1.2, .numeric = true},
                                          {.caption = texts.sum(), .share = 1.2, .numeric = true},
                                          {.caption = texts.colBalanceAfter(), .share = 1.3, .numeric = true}};
    // Kept by the lines made later: nothing of this call by reference.
    auto qm = [this, unit](const std::optional<QString>& qty, const std::optional<QString>& amount, int weight) {
        const StockTexts& texts = Strings::of(this).stock();
        const QtyMoneyTexts t = qtyMoneyTexts(texts, qty, amount, unit);
        if (t.empty())
            return std::pair(texts.noValue(), TabroTableCellStyle{});
        return std::pair(t.qty.value_or(t.money.value_or(QString())),
                         TabroTableCellStyle{.weight = weight, .detail = t.qty ? t.money.value_or(QString()) : QString()});
    };
    // The opening and closing lines have figures only in the last column, the balance. The three
    // blanks stand for quantity, price and sum, so that cells and styles match the six columns.
    // Used only within this call, so it may hold its surroundings by reference.
    auto edge = [&](const QString& caption, const QString& key, const StockFigure& figures,
                    const QString& documentCell) {
        TabroTableRow line{.highlighted = true, .key = key};
        const auto cell = qm(figures.qty, figures.amount, 600);
        line.cells << caption << documentCell << QString() << QString() << QString() << cell.first;
        line.styles = {{.weight = 600}, {.color = th.neutrals.muted}, {}, {}, {}, cell.second};
        return line;
    };
    const ItemCardRows rows = _card->rows;
    // Lines are made when first painted: a card of thousands of movements formats only those
    // in view.
    auto moments = std::make_shared<MomentTexts>(_clock);
    // The table keeps this maker, so it copies what it needs, the colour included. The moments are
    // shared by its copies, so lines of one document format their time once.
    const auto movement = [this, unit, qm, moments, muted = th.neutrals.muted](const ItemCardMovement& row) {
        const StockTexts& texts = Strings::of(this).stock();
        const QString documentId = row.documentId;
        TabroTableRow line{.onTap = [this, documentId] { _open(documentId); },
                           .key = u"itemCardRow-"_s + row.movementId};
        QStringList under;
        // The kind is named under the document only when its word differs from the document's own,
        // so a receipt does not say so twice.
        const QString kindName = texts.reportKind(row.kind);
        if (kindName != texts.documentType(row.documentType))
            under << kindName;
        if (row.actorName)
            under << *row.actorName;
        under.removeAll(QString());
        // A cost per unit is shown only when a quantity moved. A movement of value alone gets the
        // "no value" word in the muted colour instead of a price.
        const bool moved = _nonZero(row.quantity);
        const UnitCostParts cost =
            moved && row.unitCost ? unitCostParts(texts, *row.unitCost, unit) : UnitCostParts{};
        const auto balance = qm(row.balanceAfter, row.valueAfter, 400);
        line.cells << moments->of(row.occurredAt) << _doc(texts, row)
                   << signedQty(texts, row.quantity, unit).value_or(QString())
                   << (cost.money.isEmpty() ? texts.noValue() : cost.money)
                   << signedMoney(row.amount.value_or(QString())) << balance.first;
        line.styles = {{},
                       {.detail = under.join(u" · "_s)},
                       {},
                       {.color = cost.money.isEmpty() ? std::optional<QColor>(muted) : std::nullopt,
                        .detail = cost.money.isEmpty() ? QString() : cost.unitWord},
                       {},
                       balance.second};
        return line;
    };
    // The two edge lines are made at once and copied into the maker: there are just two, and they
    // carry the item's balances even when the period has no movements.
    const TabroTableRow opening = edge(texts.opening(), u"itemCardOpening"_s, _card->opening, QString());
    const TabroTableRow closing =
        edge(texts.closing(), u"itemCardClosing"_s, _card->closing, texts.movementsCount(int(rows.size())));
    const int count = int(rows.size()) + 2;
    const auto make = [rows, movement, opening, closing, count](int at) {
        if (at == 0)
            return opening;
        if (at == count - 1)
            return closing;
        return movement(rows.at(at - 1));
    };
    // The line pitch is told beforehand: the first line with a second one ends the search.
    const auto hasDetail = [](const TabroTableRow& line) {
        return std::any_of(line.styles.begin(), line.styles.end(), [](const auto& s) { return !s.detail.isEmpty(); });
    };
    // Starts with the opening line, which has a detail whenever it has both quantity and money, so
    // the search mostly ends there. Only a card in which no line has a detail is walked to its
    // end.
    bool twoLines = false;
    for (int at = 0; at < count && !twoLines; ++at)
        twoLines = hasDetail(at == 0 ? opening : at == count - 1 ? closing : make(at));
    return {.columns = std::move(columns),
            .spacing = 12,
            .fitRows = true,
            .rowCount = count,
            .makeRow = make,
            .twoLines = twoLines};
}

QWidget* ItemCardScreen::_narrow() {
    const QString unit = _card->baseUnit;
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    // Frame and caption follow the theme and the language by themselves, so the edges need no part
    // in _reline.
    auto edge = [&](const TextOf& caption, const QString& key, const StockFigure& figures) {
        auto* frame = new QFrame(box);
        frame->setObjectName(key);
        followTheme(frame, [frame](const TabroTheme& t) { tabroSetBox(frame, {.fill = t.neutrals.background, .radius = 12}); });
        auto* h = new QHBoxLayout(frame);
        h->setContentsMargins(16, 10, 16, 10);
        QLabel* words = followTheme(tabroMakeLabel(frame, QString()), 14, 600, textInk);
        h->addWidget(boundTexts(this).text(words, caption), 1);
        h->addWidget(new QtyMoneyCell(
            {.qty = figures.qty, .amount = figures.amount, .baseUnit = unit, .strong = true}, frame));
        return frame;
    };
    v->addWidget(edge(&StockTexts::opening, u"itemCardOpening"_s, _card->opening));
    const ItemCardRows rows = _card->rows;
    // The opening and closing balances are shown around this note too: an item without movements
    // in the period can still have stock.
    if (rows.isEmpty()) {
        v->addWidget(textPanel(this, box, &StockTexts::noMovementsForPeriod, u"itemCardEmpty"_s));
    } else {
        // A movement's line is made when it first comes into view; whether it moved stock (a
        // line of its cost) lays the list out.
        auto moved = std::make_shared<std::vector<bool>>();
        // Read from the quantities alone, without building a movement for each row. It is shared
        // by shape and make, so both decide on the cost line by the same answer.
        moved->reserve(size_t(rows.size()));
        for (qsizetype i = 0; i < rows.size(); ++i)
            moved->push_back(_nonZero(rows.quantityOf(i)));
        auto moments = std::make_shared<MomentTexts>(_clock);
        const int count = int(rows.size());
        // Four subtitle lines are time, cost, worth and balance; a movement without quantity has
        // no cost line and three are left. make below has to fill exactly that many, or the row's
        // height would be wrong.
        const auto shape = [moved](int i) { return StockRowShape{.subtitleLines = (*moved)[size_t(i)] ? 4 : 3}; };
        const auto make = [this, rows, moved, moments, unit, count](int i) {
            const StockTexts& texts = Strings::of(this).stock();
            const ItemCardMovement& row = rows.at(i);
            const QString documentId = row.documentId;
            QStringList sub{moments->of(row.occurredAt)};
            if ((*moved)[size_t(i)]) {
                const std::optional<QString>& cost = row.unitCost;
                if (cost) {
                    const UnitCostParts parts = unitCostParts(texts, *cost, unit);
                    sub << texts.atCostCap(texts.costPer(parts.money, parts.unitWord));
                } else {
                    // The cost line is written even without a cost, because the shape already
                    // counted it for a movement with a quantity.
                    sub << texts.atCostCap(texts.noValue());
                }
            }
            sub << texts.worthCap(signedMoney(row.amount.value_or(QString())));
            const std::optional<QString>& after = row.balanceAfter;
            sub << texts.balanceAfterShort(after ? qtyText(texts, after, unit) : texts.noValue());
            return StockListRow{.key = u"itemCardRow-"_s + row.movementId,
                                .title = _doc(texts, row),
                                .subtitle = sub,
                                .trailing = signedQty(texts, row.quantity, unit),
                                .onTap = [this, documentId] { _open(documentId); },
                                .divider = i + 1 < count};
        };
        auto* listWidget = new StockRowList(count, shape, make);
        listWidget->setObjectName(u"itemCardRows"_s);
        v->addWidget(panelWith(listWidget, u"itemCardList"_s, QMargins(0, 4, 0, 4)));
    }
    v->addWidget(edge(&StockTexts::closing, u"itemCardClosing"_s, _card->closing));
    return box;
}

QCoro::Task<void> ItemCardScreen::_excel() {
    if (!_card)
        return doneTask();
    const StockTexts& texts = Strings::of(this).stock();
    const ItemCardReport& card = *_card;
    const QString u = texts.unit(card.baseUnit);
    // Eight columns. The opening and closing lines leave the quantity, price and sum blank with an
    // empty QVariant and fill only the last two, the balance and its worth, so that they line up
    // with the movements between them.
    const QStringList header{texts.excelWhen(),     texts.excelDocument(), texts.colKind(),
                             texts.qtyIn(u),        texts.priceFor(u),     texts.sumTenge(),
                             texts.balanceAfterIn(u), texts.balanceValueTenge()};
    QList<QVariantList> cells;
    cells.append({QString(), texts.periodOpening(), QString(), QVariant(), QVariant(), QVariant(),
                  excelNumber(card.opening.qty), excelNumber(card.opening.amount)});
    // Goes through every movement of the card, including those whose lines were not yet made on
    // screen. Quantity, price, sum and balance go through excelNumber, not through the display
    // texts used in the table.
    for (qsizetype i = 0; i < card.rows.size(); ++i) {
        const ItemCardMovement& row = card.rows.at(i);
        cells.append({reportMoment(_clock, row.occurredAt), _doc(texts, row), texts.reportKind(row.kind),
                      excelNumber(row.quantity), excelNumber(row.unitCost), excelNumber(row.amount),
                      excelNumber(row.balanceAfter), excelNumber(row.valueAfter)});
    }
    cells.append({QString(), texts.periodClosing(), QString(), QVariant(), QVariant(), QVariant(),
                  excelNumber(card.closing.qty), excelNumber(card.closing.amount)});
    return exportExcel(this, controller(), texts.itemReportFile(_itemName), header, cells);
}

QCoro::Task<void> openItemCard(QWidget* context, BusinessController& c, Warehouse scope, StockBalance row) {
    // Unlike pushReportPage, this returns the task itself, so the caller decides whether to wait
    // for the page. The context and the controller must stay alive as long as the task needs them.
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* controller = &c;
    const QString id = row.itemId;
    const QString name = row.itemName;
    auto pageCall = openFullPage(context, Strings::of(context).stock().itemReportOf(name),
                                 [controller, scope, id, name](QWidget* window) -> QWidget* {
                                     // No period is passed, which makes the card open on the
                                     // current month.
                                     return new ItemCardScreen(*controller, scope, id, name, std::nullopt, window);
                                 });
    co_await page.step(pageCall);
}

// ---- Movements of one kind ------------------------------------------------------------------

KindMovementsScreen::KindMovementsScreen(BusinessController& controller, Warehouse scope, TurnoverRow line,
                                         QString kind, StockPeriod period, QWidget* parent)
    : AppScreen(controller, parent), _scope(std::move(scope)), _line(std::move(line)), _kind(std::move(kind)),
      _period(std::move(period)), _clock(reportClock(controller)) {
    setObjectName(u"kindMovementsScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    auto* bar = new TitledBar(QString());
    _titleBar = bar;
    _titleBar->setObjectName(u"kindMovementsBar"_s);
    // The title joins the item and the kind's word in lower case, in the form "item: kind", and is
    // bound so that the kind follows the language while the item's name stays.
    boundTexts(this).text(bar->title(), [this](const Strings& s) -> QString {
        return _line.itemName + u": "_s + s.stock().reportKind(_kind).toLower();
    });
    _root->addWidget(_titleBar);
    // No movements are held yet, so this first rebuild shows the loading note until _load brings
    // an answer and rebuilds.
    _rebuild();
    spawn(_load(), u"kind movements"_s);
}

QCoro::Task<void> KindMovementsScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const auto [warehouseId, branchId] = scopeOf(_scope, *c);
        // The item and kind are copied for the request. Dates are taken by the branch's clock, as
        // in the turnover, so the page covers the same days as the cell that opened it.
        const QString itemId = _line.itemId;
        const QString kind = _kind;
        const StockReportScope scope{
            .warehouseId = warehouseId, .branchId = branchId, .from = _period.start(_clock), .to = _period.end(_clock)};
        auto loadCall = guard(this, [c, scope, itemId, kind] {
            return StockApi(*c).kindMovements(itemId, kind, scope);
        });
        const std::optional<StockMovementPage> answer = co_await ticket.step(loadCall);
        if (!answer)
            co_return;
        // The page asks for 200: a full page or a next cursor means the server holds more.
        _cut = answer->items.size() >= 200 || answer->nextCursor;
        _movements = answer->items;
        _rebuild();
    });
}

// Every text is bound where it is made: a change of language words the page in place.
void KindMovementsScreen::_rebuild() {
    BoundTexts& texts = boundTexts(this);
    // The title bar stays and all below it is replaced. The old body leaves the layout and is
    // hidden at once, so the two do not share the room, and it is deleted later, when no handler
    // of its own can still be running.
    if (_bodyWidget) {
        _root->removeWidget(_bodyWidget);
        _bodyWidget->deleteLater();
        _bodyWidget->hide();
    }
    if (!_movements) {
        _bodyWidget = emptyNote(QString(), u"kindMovementsLoading"_s);
        texts.text(_bodyWidget->findChild<QLabel*>(), &StockTexts::loadingMovements);
        _root->addWidget(_bodyWidget, 1);
        return;
    }
    auto* scroll = new StockReportScroll(880, 12, this);
    scroll->setObjectName(u"kindMovements"_s);
    _bodyWidget = scroll;
    _root->addWidget(scroll, 1);
    QVBoxLayout* column = scroll->column();
    const TabroTheme& th = theme();
    auto* note = texts.text(label(scroll->widget(), QString(), 13, 400, th.neutrals.muted),
                            [this](const Strings&) -> QString { return _period.text() + u" · "_s + _scope.name; });
    note->setObjectName(u"kindMovementsNote"_s);
    column->addWidget(note);
    column->addSpacing(12);
    if (_cut) {
        auto* cut = texts.text(label(scroll->widget(), QString(), 13, 500, th.attention.foreground),
                               &StockTexts::negativesTruncated);
        cut->setObjectName(u"kindMovementsTruncated"_s);
        column->addWidget(cut);
        column->addSpacing(8);
    }
    // An empty answer is told apart from none: no answer keeps the loading note above, an empty
    // one says there are no movements.
    if (_movements->isEmpty()) {
        column->addWidget(textPanel(this, scroll->widget(), &StockTexts::noMovementsShort, u"kindMovementsEmpty"_s));
    } else {
        // Made without rows; the binding below words them and hands them over through setRows, for
        // the first language as for a later one.
        auto* list = new StockRowList(std::vector<StockListRow>());
        list->setObjectName(u"kindMovementRows"_s);
        // The rows are worded from the movements: made again, into the same list, in a new language.
        texts.bind(list, [this, list](const Strings& s) {
            if (!_movements)
                return;
            const StockTexts& texts = s.stock();
            const QString unit = _line.baseUnit;
            std::vector<StockListRow> rows;
            rows.reserve(size_t(_movements->size()));
            // Lives only for this call: all rows are made here at once, so the texts need not be
            // kept for later. That is affordable because the list holds a single page of
            // movements, unlike the item card.
            MomentTexts moments(_clock);
            for (int i = 0; i < _movements->size(); ++i) {
                const StockMovement& m = _movements->at(i);
                const QString type = texts.documentType(m.documentType);
                const std::optional<QString>& no = m.documentExternalNo;
                // The first subtitle line gathers the time, the mark of a reversal and the
                // person's name, leaving out what is missing, so no separator is left without a
                // neighbour.
                QStringList first{moments.of(m.occurredAt)};
                if (m.type == u"REVERSAL")
                    first << texts.reversalLower();
                if (m.actorName && !m.actorName->isEmpty())
                    first << *m.actorName;
                QStringList sub{first.join(u" · "_s)};
                // When a quantity moved it is the row's value and the money goes into the
                // subtitle. A movement of money alone, such as a revaluation, shows the amount as
                // its value and gets no second line, so the amount is not repeated.
                const bool moved = _nonZero(m.quantity);
                const QString amount = signedMoney(m.amount.value_or(QString()));
                if (moved)
                    sub << texts.worthCap(amount);
                const QString documentId = m.documentId;
                rows.push_back(
                    {.key = u"kindMovement-"_s + m.id,
                     .title = no && !no->isEmpty() ? texts.docWithInvoice(type, *no) : type,
                     .subtitle = sub,
                     .trailing = moved ? signedQty(texts, m.quantity, unit) : std::optional(amount),
                     .onTap = [this, documentId] { openStockDocument(this, controller(), documentId); },
                     .divider = i + 1 < _movements->size()});
            }
            list->setRows(std::move(rows));
        });
        column->addWidget(panelWith(list, u"kindMovementsCard"_s, QMargins(0, 4, 0, 4)));
    }
    column->addSpacing(24);
    column->addStretch(1);
}

#include "moc_stock_reports.cpp"
