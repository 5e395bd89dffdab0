/*
 * Shows a list of till shifts as a painted table on a wide page and as painted cards on a narrow
 * one, and offers work on one shift or on several ticked ones. Shifts come in through the
 * constructor or setShifts, are sorted into _rows, and the lookups beside it (_ids, _rowOf,
 * _totals) are rebuilt with them; rows and cards are then made on demand from an index into these.
 * A tick changes _selected, refreshes the visible parts and asks the server for the sums of the
 * choice, which fill the summary panel or the bottom bar. Menus, reports, printing and the Excel
 * file start from the same rows, and their asynchronous steps run through calls() under a few
 * fixed keys. The layout must be settled before a refresh, as the refresh steps read _wide to
 * decide which view to fill.
 */
#include "ui/finance/till/till_shift_table.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "state/reports/report_filter.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_custody_screen.h"
#include "ui/finance/till/till_window_parts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Keys under which calls() runs the asynchronous work. A new run under a key takes the place of
// the earlier one, which _ask relies on to drop an outdated answer. Receipts, consumption, journal
// and custody all share kWindow.
const QString kSummary = u"summary"_s;
const QString kMenu = u"menu"_s;
const QString kPrint = u"print"_s;
const QString kWindow = u"window"_s;
const QString kExcel = u"excel"_s;

// Zero-based place of the status cell in a table row: tick 0, day 1, shift 2, time 3, cashier 4,
// accepted by 5, opening count 6, the six totals 7 to 12, closing count 13, status 14. A column
// added before it moves this number as well.
constexpr int kStatusColumn = 14;
constexpr double kPillText = 12;
// Height and gap serve both the painting of the pills and the measuring of a card in measureRow,
// so a change here moves both together.
constexpr int kPillHeight = 19;
constexpr int kPillGap = 2;

// The totals in the order of their columns; none without totals.
std::array<std::optional<QString>, 6> totalsOf(const TillListedShift& shift) {
    // The empty result is still an array of six absent amounts, so a shift without totals fills
    // the same number of cells as one with them, and the columns after them keep their places.
    if (!shift.totals)
        return {};
    const TillShiftTotals& t = *shift.totals;
    // This order has to match the captions in _refreshBody and the header in _excel, since both
    // callers append the amounts by position without naming them.
    return {t.salesCash, t.salesNonCash, t.noRevenue, t.cashIn, t.cashOut, t.handedOver};
}

// Money of the shift is still to be laid out to accounts.
bool notLaidOut(const TillListedShift& shift) {
    // Presence is tested before the amount is read, and a zero or negative amount counts as laid
    // out. _statusCell reads the amount without a test of its own because this function has
    // returned true.
    return shift.shift.undistributed && Money(tiynOf(*shift.shift.undistributed)).isPositive();
}

// Only the first ten characters are read, so "2024-05-03T00:00:00" and "2024-05-03" both give 3
// May, with no shift between time zones. An unreadable date gives an empty text.
QString dayText(const TillListedShift& shift, const TabroStrings& kit) {
    const QDate day = QDate::fromString(shift.shift.businessDate.left(10), Qt::ISODate);
    return day.isValid() ? dayMonth(day, kit) : QString();
}

// A server date or date-time as a calendar day of this computer; none when unreadable.
std::optional<QDate> localDay(const QString& value) {
    const QString given = value.trimmed();
    if (given.isEmpty())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(given, Qt::ISODateWithMs);
    // The length tells a bare date from a date with a time, because Qt reads "2024-05-03" as a
    // valid midnight too. A longer text is moved to local time first: "2024-05-03T22:00:00Z"
    // becomes 4 May on a computer five hours ahead of UTC.
    if (at.isValid() && given.size() > 10)
        return at.toLocalTime().date();
    const QDate day = QDate::fromString(given, Qt::ISODate);
    if (day.isValid())
        return day;
    return std::nullopt;
}

// The calendar day of a server time on this computer.
std::optional<QDate> localDay(const std::optional<QDateTime>& at) {
    return at ? std::optional(at->toLocalTime().date()) : std::nullopt;
}

QScrollArea* plainScroll(QWidget* inner, const QString& key) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the inner widget here.
    scroll->setWidget(inner);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns the background fill of its widget on, so this has to come after
    // it; set earlier, it would be undone and the widget would cover the page's background.
    inner->setAutoFillBackground(false);
    return scroll;
}

// A place in a column for parts made anew on each refresh.
QVBoxLayout* slotIn(QVBoxLayout* column, Qt::Alignment alignment = {}) {
    // The holder stays in the column for good and only its content is replaced, so emptying the
    // returned layout never changes the order of the neighbouring parts.
    auto* holder = new QWidget;
    auto* slot = new QVBoxLayout(holder);
    slot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(holder, 0, alignment);
    return slot;
}

// A ticked box looks the same whether enabled or not, so a chosen shift that has lost its totals
// still shows its tick. Only the empty box has a disabled look, with a faint edge and a filled
// inside.
void paintBox(QPainter& p, const QRectF& mark, bool ticked, bool enabled, const TabroTheme& t) {
    p.save();
    if (ticked) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.action());
        p.drawRoundedRect(mark, 4, 4);
        TabroIcon::named(u"check").paint(p, mark.adjusted(2, 2, -2, -2), t.onAction());
    } else {
        QColor edge = t.neutrals.muted;
        if (!enabled)
            edge.setAlphaF(0.35);
        p.setPen(QPen(edge, 1.5));
        p.setBrush(enabled ? Qt::NoBrush : QBrush(t.neutrals.divider));
        // The edge is 1.5 wide and is drawn centred on its path, so pulling the path in by half of
        // that, 0.75, keeps the whole line inside the mark.
        p.drawRoundedRect(mark.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
    p.restore();
}
} // namespace

// ---- Pills

int paintTillPill(QPainter& p, QPointF at, const QString& label, const StatusColors& colors, double maxWidth) {
    const QFont font = tabroKitFont(kPillText, 600);
    const QFontMetricsF metrics(font);
    // A pill wider than its room ends its text with an ellipsis.
    const QString shown = metrics.elidedText(label, Qt::ElideRight, std::max(0.0, maxWidth - 16));
    // The 16 is eight pixels of room on each side of the text. A text 50 wide gives a pill of 66;
    // with a room of 100, a text 120 wide is first cut to fit 84 and the pill stays within 100.
    const double w = std::min(maxWidth, metrics.horizontalAdvance(shown) + 16);
    const QRectF pill(at.x(), at.y(), w, kPillHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colors.background);
    p.drawRoundedRect(pill, kPillHeight / 2.0, kPillHeight / 2.0);
    p.setFont(font);
    p.setPen(colors.foreground);
    p.drawText(pill, Qt::AlignCenter, shown);
    p.restore();
    // The height is handed back so that a caller can place the next pill below without knowing the
    // pill's measures.
    return kPillHeight;
}

void paintTillStatus(QPainter& p, QPointF at, const TillShiftStatus& status, const TabroTheme& theme,
                     double maxWidth) {
    // The second pill starts 21 below the first, its height of 19 plus the gap of 2. A non-empty
    // laidOutKey, not the text, decides whether it is drawn; paintTillStatus and the table's row
    // both go by that sign.
    const int h = paintTillPill(p, at, status.text, theme.status(status.tone), maxWidth);
    if (!status.laidOutKey.isEmpty())
        paintTillPill(p, at + QPointF(0, h + kPillGap), status.laidOut, theme.status(TabroStatus::attention),
                      maxWidth);
}

// ---- The wide table

TillShiftGrid::TillShiftGrid(Params params, std::function<bool(int)> pickable, QWidget* parent)
    : TabroTable(std::move(params), parent), _pickable(std::move(pickable)) {}

// The test is called for each visible row during painting, so it has to answer from the rows the
// table currently shows; _refreshBody sets it together with the new row source.
void TillShiftGrid::setPickable(std::function<bool(int)> pickable) {
    _pickable = std::move(pickable);
}

void TillShiftGrid::paintEvent(QPaintEvent* event) {
    // The base class paints first because the boxes below are laid over its result, and the range
    // of rows is read only after that pass.
    TabroTable::paintEvent(event);
    const auto [first, last] = lastPainted();
    if (first < 0 || !_pickable)
        return;
    QPainter p(viewport());
    const TabroTheme& t = TabroTheme::of(this);
    // The table's own inset: 10 on the left.
    const std::vector<double> widths = this->widths();
    for (int row = first; row <= last; ++row) {
        const QRect line = lineRect(row);
        if (!_pickable(row)) {
            const double side = 18;
            // Centres an 18 pixel box in the first column. With that column 40 wide the box starts
            // at 10 + (40 - 18) / 2 = 21.
            const QRectF mark(10 + (widths[0] - side) / 2, line.center().y() - side / 2.0, side, side);
            paintBox(p, mark, false, false, t);
        }
    }
}

// ---- The cards

namespace {
// These measures are shared by pickRect, measureRow and paintRow. The three compute the same
// layout separately, so a new line or another distance has to go into each of them, or the text
// leaves its card and taps miss the box.
constexpr int kCardGap = 8;
constexpr int kCardPad = 12;
constexpr int kBox = 20;
constexpr int kTitleH = 20;
constexpr int kLineH = 18;
} // namespace

TillShiftCards::TillShiftCards(Source source, QWidget* parent)
    : TabroPaintedList(parent), _source(std::move(source)) {
    rowsChanged();
}

void TillShiftCards::setSource(Source source) {
    _source = std::move(source);
    // Cards are cached by index, and an index means another shift in the new source. The cache is
    // therefore emptied before the list is told to measure and paint its rows again.
    _made.clear();
    rowsChanged();
}

const TillShiftCard& TillShiftCards::card(int index) const {
    // A card is made the first time something asks for it and then kept, so a long list costs only
    // the rows that were seen. The returned reference points into the cache and must not be held
    // across setSource, which empties it.
    auto found = _made.find(index);
    if (found == _made.end())
        found = _made.emplace(index, _source.make(index)).first;
    return found->second;
}

int TillShiftCards::indexOf(const QString& key) const {
    // Walks from the top and makes each card it passes, so a key that is not there builds the
    // whole list before -1 comes back. Keys have the form "tsRow-" followed by the shift's id.
    for (int i = 0; i < _source.count; ++i)
        if (card(i).key == key)
            return i;
    return -1;
}

QRect TillShiftCards::pickRect(int index) const {
    const QRect box = rowRect(index);
    return QRect(box.left() + kCardPad, box.top() + kCardPad, kBox, kBox);
}

int TillShiftCards::measureRow(int row, int) const {
    // The height comes from the shape flags alone, so measuring makes no card. Flag 1 adds the two
    // amount lines, flag 2 the second pill. A plain card is 12+20+2+18, then 6+19, then 12+8,
    // which is 97; with both flags it is 158. The flags have to agree with what _card fills in.
    const int shape = _source.shape(row);
    int h = kCardPad + kTitleH + 2 + kLineH;
    if (shape & 1)
        h += 4 + 2 * kLineH;
    h += 6 + ((shape & 2) ? 2 * kPillHeight + kPillGap : kPillHeight);
    return h + kCardPad + kCardGap;
}

QString TillShiftCards::measureKey(int row) const {
    // Height depends on nothing but the shape, so rows with an equal key have an equal height, and
    // the four combinations of the two flags give at most four different heights.
    return QString::number(_source.shape(row));
}

void TillShiftCards::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TillShiftCard& c = card(row);
    const TabroTheme& t = TabroTheme::of(this);
    // The gap between cards is part of the row's own height and is cut off the bottom here, so the
    // row rectangles themselves lie edge to edge.
    const QRect cardBox = box.adjusted(0, 0, 0, -kCardGap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.neutrals.divider, 1));
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(QRectF(cardBox).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.restore();
    // The tick is asked of the source at each painting and is not part of the cached card, so a
    // changed choice needs a repaint but no new cards.
    const bool ticked = _source.ticked(row);
    paintBox(p, QRectF(cardBox.left() + kCardPad, cardBox.top() + kCardPad, kBox, kBox), ticked, c.pickable,
             t);
    // The texts start 44 from the card's edge: padding 12, box 20 and padding 12 again. The same
    // padding is kept free on the right.
    const int left = cardBox.left() + kCardPad + kBox + kCardPad;
    const int width = cardBox.right() - kCardPad - left;
    int y = cardBox.top() + kCardPad;
    // Draws one line cut to the available width and moves y down by its height, so the order of
    // the calls below is the order on the card. The extra steps of 2, 4 and 6 between them are the
    // same ones measureRow adds.
    const auto line = [&](const QString& shown, double size, int weight, const QColor& color, int height) {
        const QFont font = tabroKitFont(size, weight);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRect(left, y, width, height), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(font).elidedText(shown, Qt::ElideRight, width));
        y += height;
    };
    line(c.title, 15, 700, t.neutrals.text, kTitleH);
    y += 2;
    line(c.line, 13, 400, t.neutrals.muted, kLineH);
    if (!c.amounts.isEmpty()) {
        y += 4;
        for (const QString& amount : c.amounts)
            line(amount, 14, 400, t.neutrals.text, kLineH);
    }
    y += 6;
    paintTillStatus(p, QPointF(left, y), c.status, t, width);
    // The tint for hover and focus goes on last so that it lies over the finished card.
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(cardBox), 12, t, state.hovered, state.focused);
}

QString TillShiftCards::spokenRow(int row) const {
    // Taken from the card's full texts, so a name that is cut with an ellipsis on the screen is
    // still spoken whole.
    const TillShiftCard& c = card(row);
    QStringList parts{c.title, c.line};
    parts << c.amounts << c.status.text << c.status.laidOut;
    return tabroSpokenRow(parts);
}

int TillShiftCards::cellUnder(int row, const QPoint& at) const {
    // The box with a margin around it, so a thumb's tap finds it.
    return pickRect(row).adjusted(-kCardPad, -kCardPad, kCardPad, kCardPad).contains(at) ? 0 : -1;
}

bool TillShiftCards::pressable(int row, int cell) const {
    // A box that cannot be ticked is not pressable at all; it does not pass for a part of the card
    // that opens the shift. Both answers also need the matching handler, which an empty source
    // does not have.
    if (cell == 0)
        return card(row).pickable && bool(_source.onTick);
    return bool(_source.onTap);
}

void TillShiftCards::pressRow(int row, int cell) {
    if (cell == 0) {
        if (card(row).pickable && _source.onTick)
            _source.onTick(row);
        // Returns even when nothing was ticked, so a tap around a disabled box never opens the
        // shift by mistake.
        return;
    }
    if (_source.onTap)
        _source.onTap(row);
}

// ---- The table

TillShiftTable::TillShiftTable(BusinessController& controller, std::optional<QList<TillListedShift>> shifts,
                               bool network, std::function<QString(const QString&)> branchName,
                               QWidget* header, std::function<void(const QString&)> onOpen, QWidget* parent)
    : AppScreen(controller, parent), _shifts(std::move(shifts)), _network(network),
      _branchName(std::move(branchName)), _header(header), _onOpen(std::move(onOpen)) {
    // Both views are built once and live side by side in the stack; later steps only switch
    // between them and refill the slots. The table and the cards start empty and get their rows
    // from _refreshBody.
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    _stack = new QStackedWidget(this);
    _root->addWidget(_stack);

    // Wide.
    _wideBox = new QWidget;
    auto* wide = new QVBoxLayout(_wideBox);
    wide->setContentsMargins(0, 0, 0, 0);
    wide->setSpacing(12);
    _wideHead = slotIn(wide, Qt::AlignLeft);
    _wideActions = slotIn(wide);
    _wideSummary = slotIn(wide);
    _wideLine = themedLabel(QString(), 14, 400, mutedInk, u"tsLine"_s);
    wide->addWidget(_wideLine);
    _table = new TillShiftGrid(TabroTable::Params{.columns = {}, .fitRows = true}, {});
    _table->setObjectName(u"tsTable"_s);
    // Below this width the table stops shrinking and the scroll area around it scrolls sideways
    // instead.
    _table->setMinimumWidth(tableWidth);
    _tableScroll = plainScroll(_table, u"tsScroll"_s);
    _tableScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _tableCard = new TabroCard(TabroCardParams{.child = _tableScroll, .padding = QMargins(0, 8, 0, 8)});
    _tableCard->setObjectName(u"tsTableCard"_s);
    wide->addWidget(_tableCard, 1);
    wide->addStretch(0);
    _stack->addWidget(_wideBox);

    // Narrow.
    _narrowBox = new QWidget;
    auto* narrow = new QVBoxLayout(_narrowBox);
    narrow->setContentsMargins(0, 0, 0, 0);
    narrow->setSpacing(8);
    auto* listInner = new QWidget;
    auto* list = new QVBoxLayout(listInner);
    list->setContentsMargins(0, 0, 0, 8);
    list->setSpacing(10);
    _narrowActions = slotIn(list);
    _hint = themedLabel(QString(), 14, 400, mutedInk, u"tsPickHint"_s);
    _hint->setWordWrap(true);
    list->addWidget(_hint);
    _narrowLine = themedLabel(QString(), 14, 400, mutedInk, u"tsNarrowLine"_s);
    list->addWidget(_narrowLine);
    _cards = new TillShiftCards(TillShiftCards::Source{});
    _cards->setObjectName(u"tsCards"_s);
    // A right click or a long press on a card opens its menu at the pointer.
    list->addWidget(new TabroMenuRegion(_cards, [this](const QPoint& at) {
        // The menu region reports a global point, so it is mapped into the cards first. The row is
        // checked against _ids because the point may lie below the last card or in an empty list.
        const int row = _cards->rowAt(_cards->mapFromGlobal(at));
        if (row >= 0 && row < _ids.size())
            spawn(menu(_ids[row], at), u"till shift menu"_s);
    }));
    list->addStretch(1);
    narrow->addWidget(plainScroll(listInner, u"tsList"_s), 1);
    _barSlot = slotIn(narrow);
    _stack->addWidget(_narrowBox);

    // The order matters: the rows and their lookups come first, then the choice of view, and the
    // refresh reads both.
    _sortRows();
    _layout();
    _refresh();
}

// The header goes with the table while the table holds it: the page keeps its table for its life.
TillShiftTable::~TillShiftTable() = default;

void TillShiftTable::setShifts(std::optional<QList<TillListedShift>> shifts, bool network) {
    _shifts = std::move(shifts);
    _network = network;
    // Has to run before the choice is filtered, as _rowOf must already describe the new shifts.
    _sortRows();
    QStringList kept;
    for (const QString& id : std::as_const(_selected))
        if (_rowOf.contains(id))
            kept << id;
    // Chosen shifts still in the list stay chosen and their sums are not asked for again; a new
    // request goes out only when at least one has gone. Without a list the rows are empty, so the
    // whole choice is dropped and _ask clears the summary.
    const bool dropped = kept.size() != _selected.size();
    _selected = kept;
    _refresh();
    if (dropped)
        _ask();
}

void TillShiftTable::_sortRows() {
    // A copy: the non-const access to _rows below detaches it from _shifts, so moving the shifts
    // out of _rows later leaves _shifts whole.
    _rows = _shifts.value_or(QList<TillListedShift>{});
    // Only the opening texts and their positions are sorted, and the heavy records are moved once
    // at the end. The latest text comes first, compared as text, and the stable sort keeps the
    // given order where two are equal.
    std::vector<std::pair<QString, int>> keys;
    keys.reserve(size_t(_rows.size()));
    for (int i = 0; i < _rows.size(); ++i)
        keys.emplace_back(_rows[i].openedAtText, i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<TillListedShift> sorted;
    sorted.reserve(_rows.size());
    // Moved, not copied: each shift holds some forty texts.
    for (const auto& [key, index] : keys)
        sorted << std::move(_rows[index]);
    _rows = std::move(sorted);
    // _rows, _ids and _totals share one index and _rowOf leads back from an id to it, so they are
    // rebuilt together here and nowhere else. Should an id come twice, _rowOf holds the later row.
    _totals.assign(size_t(_rows.size()), 0);
    _ids.clear();
    _rowOf.clear();
    for (int i = 0; i < _rows.size(); ++i) {
        const TillListedShift& shift = _rows[i];
        const QString& id = shift.shift.id;
        _ids << id;
        _rowOf.insert(id, i);
        // Two flags in one value: 1 for a shift with totals, 2 for money not laid out, so 3 is
        // both. The cards use the value directly as their shape, and the table tests the single
        // flags.
        _totals[size_t(i)] = char((shift.totals ? 1 : 0) | (notLaidOut(shift) ? 2 : 0));
    }
}

const TillListedShift* TillShiftTable::_byId(const QString& id) const {
    // The pointer leads into _rows and is good only until the next _sortRows, so code that waits
    // for something takes a copy first.
    const auto found = _rowOf.constFind(id);
    return found == _rowOf.cend() ? nullptr : &_rows[*found];
}

bool TillShiftTable::_hasTotals(int row) const {
    // Any row number is accepted, also the -1 that stands for an id no longer listed, and gives
    // false outside the list.
    return row >= 0 && size_t(row) < _totals.size() && (_totals[size_t(row)] & 1);
}

QString TillShiftTable::_shift(const TillListedShift& shift) const {
    // The branch name follows the number only in a list over several branches, as in number,
    // comma, branch. A missing number or branch leaves its place empty.
    QString shown = Strings::of(this).finance().trShiftNo(shift.shift.number.value_or(QString()));
    if (_network)
        shown +=
            u", "_s + (_branchName ? _branchName(shift.shift.restaurantId.value_or(QString())) : QString());
    return shown;
}

QString TillShiftTable::_time(const TillListedShift& shift) const {
    // Times are shown in the zone found for the shift's branch, unlike the days in _dishes, which
    // follow this computer.
    const std::optional<QString> zone = tillZone(controller(), shift.shift.restaurantId);
    const QString opened = hm(shift.shift.openedAt, zone);
    if (!shift.closed)
        return opened + u", "_s + Strings::of(this).finance().trStillOpen();
    return opened + u'-' + hm(shift.shift.closedAt, zone);
}

TillShiftStatus TillShiftTable::_statusCell(const TillListedShift& shift) const {
    const QString& status = shift.shift.status;
    TillShiftStatus cell{.text = tillStatusText(Strings::of(this).finance(), status),
                         .tone = tillStatusTone(status)};
    if (notLaidOut(shift)) {
        const Money amount(tiynOf(*shift.shift.undistributed));
        // The key is set only together with the text, and its presence is what makes the painters
        // and _tableRow add the second badge.
        cell.laidOutKey = u"laidOut-"_s + shift.shift.id;
        cell.laidOut = Strings::of(this).accountant().shiftNotLaidOut(tenge(amount.toApi()));
    }
    return cell;
}

// ---- Choice and summary

void TillShiftTable::_toggle(const QString& id) {
    // A shift without totals cannot be chosen; one that lost them in a reload can still go.
    if (!_selected.removeOne(id)) {
        if (!_hasTotals(_rowOf.value(id, -1)))
            return;
        _selected << id;
    }
    // The tick and the count are redrawn at once, and the sums follow when the server has
    // answered.
    _refreshChoice();
    _ask();
}

void TillShiftTable::_all(bool choose) {
    // Starts from an empty choice, so choosing all replaces what was ticked before. It takes rows
    // from the top, the latest shifts first, skips those without totals and stops at
    // selectAllMost; with false it only clears.
    _selected.clear();
    if (choose)
        for (int i = 0; i < _rows.size() && _selected.size() < selectAllMost; ++i)
            if (_hasTotals(i))
                _selected << _ids[i];
    _refreshChoice();
    _ask();
}

void TillShiftTable::_ask() {
    if (_selected.isEmpty()) {
        // Drops an answer still on its way too.
        calls().run(kSummary, [](TabroCallTicket&) -> QCoro::Task<void> { co_return; });
        _summary.reset();
        _refreshSummary();
        _refreshBar();
        Q_EMIT summaryChanged();
        return;
    }
    // The ids are copied into the call, because _selected may change while the answer is on its
    // way.
    const QStringList ids = _selected;
    calls().run(kSummary, [this, ids](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto summaryCall = guard(this, [c, ids] { return FinanceApi(*c).tillSummary(ids); });
        // When the step yields no value the run ends here and the shown summary is left as it was.
        // Only a real answer replaces it and emits summaryChanged.
        const std::optional<TillShiftSummary> summary = co_await ticket.step(summaryCall);
        if (!summary)
            co_return;
        _summary = *summary;
        _refreshSummary();
        _refreshBar();
        Q_EMIT summaryChanged();
    });
}

QList<TillListedShift> TillShiftTable::_chosenInRows() const {
    // Goes through the rows and not through _selected, so the result has the order of the list,
    // whatever the order of ticking. The set keeps each lookup short.
    const QSet<QString> chosen(_selected.begin(), _selected.end());
    QList<TillListedShift> out;
    for (int i = 0; i < _rows.size(); ++i)
        if (chosen.contains(_ids[i]))
            out << _rows[i];
    return out;
}

// ---- Actions

std::vector<MenuEntry> TillShiftTable::menuEntries(const TillListedShift& shift) const {
    const FinanceTexts& t = Strings::of(this).finance();
    // Each value is the code that act compares, so a new entry needs its own branch there; act
    // does nothing with a code it does not know. Receipts, dishes and consumption are offered only
    // with totals, and custody only when FinanceApi allows it.
    std::vector<MenuEntry> entries{MenuEntry{.value = u"open"_s, .label = t.tsOpenShift()}};
    if (shift.totals) {
        entries.push_back(MenuEntry{.value = u"receipts"_s, .label = t.rcButton()});
        entries.push_back(MenuEntry{.value = u"dishes"_s, .label = t.tsDishes(), .key = u"tsMenuDishes"_s});
        entries.push_back(
            MenuEntry{.value = u"consumption"_s, .label = t.tsConsumption(), .key = u"tsMenuConsumption"_s});
    }
    if (FinanceApi(controller()).canSeeCustody())
        entries.push_back(
            MenuEntry{.value = u"custody"_s, .label = t.tabCustody(), .key = u"tsMenuCustody"_s});
    const bool open = shift.shift.status == u"OPEN";
    entries.push_back(
        MenuEntry{.value = u"print"_s, .label = open ? t.tsPrintX() : t.tsPrintZ(), .key = u"tsMenuPrint"_s});
    return entries;
}

QCoro::Task<void> TillShiftTable::menu(const QString& id, QPoint globalPos) {
    return calls().runAwaited(kMenu, [this, id, globalPos](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const TillListedShift* found = _byId(id);
        if (!found)
            co_return;
        // A copy, because the menu stays open for as long as the user likes and a reload meanwhile
        // would replace _rows and leave the found pointer dangling. Closing the menu without a
        // choice gives no code, and nothing happens.
        const TillListedShift shift = *found;
        auto menuCall = showMenuAt(this, globalPos, menuEntries(shift));
        const std::optional<QVariant> code = co_await ticket.step(menuCall);
        if (code)
            act(shift, code->toString());
    });
}

void TillShiftTable::act(const TillListedShift& shift, const QString& code) {
    const QString& id = shift.shift.id;
    if (code == u"open") {
        if (_onOpen)
            _onOpen(id);
    } else if (code == u"receipts") {
        _receipts(shift);
    } else if (code == u"dishes") {
        _dishes({shift});
    } else if (code == u"consumption") {
        _consumption({shift});
    } else if (code == u"custody") {
        _custody(shift);
    } else if (code == u"print") {
        _print(shift);
    }
}

void TillShiftTable::_receipts(const TillListedShift& shift) {
    const WindowSpec made = tillReceiptsWindow(controller(), shift.shift.id);
    calls().run(kWindow, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void TillShiftTable::_consumption(const QList<TillListedShift>& shifts) {
    // Ids and names are collected side by side, and the names joined with "; " describe the chosen
    // shifts to the window. The menu passes a list of one, the button above the list all chosen
    // shifts.
    QStringList ids;
    QStringList names;
    for (const TillListedShift& shift : shifts) {
        ids << shift.shift.id;
        names << _shift(shift);
    }
    const WindowSpec made = tillConsumptionWindow(controller(), ids, names.join(u"; "_s));
    calls().run(kWindow, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void TillShiftTable::_journal() {
    const WindowSpec made = tillJournalWindow(controller(), _selected);
    calls().run(kWindow, [this, made](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = openWindow(this, made);
        co_await ticket.step(windowCall);
    });
}

void TillShiftTable::_custody(const TillListedShift& shift) {
    BusinessController* c = &controller();
    // The needed values are copied out of the shift here, since the page is built later, inside
    // the call, when the reference may no longer be good.
    const std::optional<QString> restaurantId = shift.shift.restaurantId;
    const std::optional<QString> userId = shift.cashierUserId;
    const QString title = Strings::of(this).finance().tabCustody();
    calls().run(kWindow,
                [this, c, restaurantId, userId, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto pageCall = openFullPage(
                        this, u"tsCustody"_s, [c, restaurantId, userId, title](QWidget* holder) -> QWidget* {
                            auto* page = new QWidget(holder);
                            page->setObjectName(u"tsCustodyPage"_s);
                            auto* lines = new QVBoxLayout(page);
                            lines->setContentsMargins(0, 0, 0, 0);
                            lines->setSpacing(0);
                            lines->addWidget(new TitledBar(title));
                            lines->addWidget(new TillCustodyScreen(*c, restaurantId, userId), 1);
                            return page;
                        });
                    co_await ticket.step(pageCall);
                });
}

// Opens the item report limited to these shifts. Its days must span all of them: from the earliest
// business day to the latest business day, closing day or, for an open shift, today. A shift of 3
// May closed on 4 May together with one of 5 May closed the same day gives 3 to 5 May.
void TillShiftTable::_dishes(const QList<TillListedShift>& shifts) {
    if (shifts.isEmpty())
        return;
    const QDate today = financeNow().date();
    std::optional<QDate> from;
    std::optional<QDate> to;
    const auto later = [&to](QDate day) { to = to ? std::max(*to, day) : day; };
    QList<ReportFilterEntry> entries;
    for (const TillListedShift& shift : shifts) {
        entries << ReportFilterEntry{.key = shift.shift.id, .label = _shift(shift)};
        // A shift without a readable day stays in the filter; the days come from the others.
        if (const std::optional<QDate> day = localDay(shift.shift.businessDate)) {
            from = from ? std::min(*from, *day) : *day;
            later(*day);
        }
        if (!shift.closed)
            later(today);
        else if (const std::optional<QDate> end = localDay(shift.shift.closedAt))
            later(*end);
    }
    // With no readable business day the report starts at the latest day found by other means, or
    // today. The end is then raised to the start where it is missing or lies before it, so the
    // range always holds at least one day.
    if (!from)
        from = to.value_or(today);
    if (!to || *to < *from)
        to = from;
    requestReport(
        controller(),
        ReportRequest{.report = u"pivot"_s,
                      .from = *from,
                      .to = *to,
                      .rows = QStringList{u"item"_s},
                      .measures = QStringList{u"quantity"_s, u"revenue"_s, u"refunds"_s},
                      .columns = std::nullopt,
                      .filters = QMap<QString, QList<ReportFilterEntry>>{{u"tillShift"_s, entries}}});
    // The request is placed before the reports page is opened. Without a surrounding PageScope, or
    // one that cannot open pages, only the request is left.
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(u"reports"_s);
}

QString TillShiftTable::reportPage(const QString& title, const QStringList& lines) {
    // Title and lines are escaped because they are plain text put into HTML; a name holding "<"
    // would otherwise be read as a tag. The pre block keeps the line breaks and the spacing of the
    // printout, and the tags closed at the end were opened by printPageStart.
    return printPageStart(htmlEscaped(title), u"body{margin:24px}pre{font:13px/1.35 monospace}"_s) +
           u"<pre>"_s + htmlEscaped(lines.join(u'\n')) + u"</pre></body></html>"_s;
}

void TillShiftTable::_print(const TillListedShift& shift) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString id = shift.shift.id;
    const QString number = shift.shift.number.value_or(QString());
    const QString title = shift.shift.status == u"OPEN" ? t.tsPrintXTitle(number) : t.tsPrintZTitle(number);
    calls().run(kPrint, [this, id, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto printCall = guard(this, [c, id] { return FinanceApi(*c).printTillSession(id); });
        const std::optional<TillPrintout> answer = co_await ticket.step(printCall);
        if (!answer)
            co_return;
        const TillPrintout& printed = *answer;
        // An answer that names printers needs only a notice with their names. Otherwise the
        // returned lines are laid out as a page and go through the print step of this computer.
        if (!printed.printers.isEmpty()) {
            showInfo(this, Strings::of(this).finance().tsPrintedOn(printed.printers.join(u", "_s)));
            co_return;
        }
        auto pageCall = printHtmlPage(this, controller(), title, reportPage(title, printed.lines));
        co_await ticket.step(pageCall);
    });
}

void TillShiftTable::_excel() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroStrings& kit = TabroStrings::of(this);
    // Fourteen captions, the table's columns without the tick. Each line below fills them by
    // position: six cells, the six totals, the closing count and the status, so header and cells
    // have to be changed together.
    const QStringList header{t.tsColDay(),       t.tsColShift(),   t.tsColTime(),    t.tsColCashier(),
                             t.tsColAccepted(),  t.tsColOpening(), t.tsColCash(),    t.tsColNonCash(),
                             t.tsColNoRevenue(), t.tsColCashIn(),  t.tsColCashOut(), t.tsColHandedOver(),
                             t.tsColClosing(),   t.tsColStatus()};
    QList<QVariantList> cells;
    cells.reserve(_rows.size());
    // Takes all listed shifts, not only the chosen ones, and gathers the cells before the call
    // starts, so a reload during the export does not change the file. Names are written in full
    // here, while the table shortens them.
    for (const TillListedShift& shift : std::as_const(_rows)) {
        QVariantList line{dayText(shift, kit),
                          _shift(shift),
                          _time(shift),
                          shift.shift.cashierName.value_or(QString()),
                          shift.shift.acceptedByName.value_or(QString()),
                          excelNumber(shift.shift.openingCounted)};
        for (const std::optional<QString>& amount : totalsOf(shift))
            line << excelNumber(amount);
        line << excelNumber(shift.shift.closingCounted);
        line << tillStatusText(t, shift.shift.status);
        cells << line;
    }
    const QString title = t.tsExcelTitle();
    calls().run(kExcel, [this, title, header, cells](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), title, header, cells);
        co_await ticket.through(saveCall);
    });
}

// ---- The view

// The lines and the painted rows and cards take the new words; the buttons and panels re-text
// themselves, so the focus in them stays.
void TillShiftTable::retranslate() {
    _setLines();
    // The cached cards hold finished texts, so it takes the new source set here to drop those in
    // the old language.
    _refreshBody();
}

// The table from the wide class on, the cards below it.
void TillShiftTable::widthChanged(WidthClass) {
    // Most changes of width stay within one layout and need nothing. When the border is crossed,
    // _layout comes first because _refresh fills the view that _wide names.
    if (wideWidth() != _wide) {
        _layout();
        _refresh();
    }
}

void TillShiftTable::_layout() {
    const bool wasWide = _wide;
    _wide = wideWidth();
    _stack->setCurrentWidget(_wide ? _wideBox : _narrowBox);
    // One key for the column shown, so a lookup never finds the hidden one.
    _wideBox->setObjectName(_wide ? u"tillShiftTable"_s : QString());
    _narrowBox->setObjectName(_wide ? QString() : u"tillShiftTable"_s);
    // The header belongs to this column only while the table is wide; in the narrow layout it is
    // not placed here.
    if (_wide && _header) {
        _header->setFixedWidth(headWidth);
        _wideHead->addWidget(_header);
        _header->show();
    }
    // Emitted only on a real change and after the view and the header are in place, so a listener
    // meets the finished layout.
    if (wasWide != _wide)
        Q_EMIT wideChanged(_wide);
}

void TillShiftTable::_refresh() {
    _setLines();
    _refreshActions();
    _refreshSummary();
    _refreshBody();
    _refreshBar();
}

void TillShiftTable::_setLines() {
    const FinanceTexts& t = Strings::of(this).finance();
    // Three cases: no list yet shows the loading text, an empty list says there are no shifts, and
    // a filled one leaves the line empty, with _refreshBody hiding it.
    const QString line = !_shifts ? t.trLoading() : _rows.isEmpty() ? t.trNoShifts() : QString();
    _wideLine->setText(line);
    _narrowLine->setText(line);
    _hint->setText(t.tsPickHint());
}

void TillShiftTable::_refreshActions() {
    const FinanceTexts& t = Strings::of(this).finance();
    QVBoxLayout* slot = _wide ? _wideActions : _narrowActions;
    const bool chosen = !_selected.isEmpty();
    const bool anyTotals = std::any_of(_totals.begin(), _totals.end(), [](char flags) { return flags & 1; });
    // The buttons stay while what they offer does, so a focused one keeps the focus through a
    // reload; a change of layout only moves them.
    const ActionsShown shown{.chosen = chosen, .anyTotals = anyTotals, .rows = !_rows.isEmpty()};
    if (_actions && _actionsShown == shown) {
        // Same buttons but the other layout: adding the row to the new slot takes it out of the
        // old one, and it has to be shown again after the change of parent.
        if (_actions->parentWidget() != slot->parentWidget()) {
            slot->addWidget(_actions);
            _actions->show();
        }
        return;
    }
    _actionsShown = shown;
    // Both slots are emptied because the old row may stand in either, depending on the layout it
    // was made for.
    tabroEmptyLayout(_wideActions);
    tabroEmptyLayout(_narrowActions);
    auto* row = new QWidget;
    _actions = row;
    row->setObjectName(u"tsActions"_s);
    auto* wrap = new WrapLayout(row, 8);
    // The caption is passed as a pointer to the text's method and not as a string, so the same
    // method can be asked again when the language changes. A button that is not enabled gets an
    // empty action.
    const auto button = [&](QString (FinanceTexts::*label)() const, const TabroIcon& glyph, const QString& key,
                            bool enabled, std::function<void()> action) {
        auto* made = new TabroButton(TabroButtonParams{.label = (t.*label)(),
                                                       .action = enabled ? std::move(action) : std::function<void()>(),
                                                       .glyph = glyph,
                                                       .kind = TabroButtonKind::secondary,
                                                       .compact = true,
                                                       .key = key});
        retextOnLanguage(made, [made, label] { made->setLabel((Strings::of(made).finance().*label)()); });
        wrap->addWidget(made);
    };
    button(&FinanceTexts::tsSelectAll, TabroIcon::named(u"done_all"), u"tsSelectAll"_s, anyTotals,
           [this] { _all(true); });
    // The buttons for several shifts appear only with a choice, so _journal, _dishes and
    // _consumption are never started from here with nothing chosen.
    if (chosen) {
        button(&FinanceTexts::tsClearSelection, TabroIcon::named(u"close"), u"tsClear"_s, true,
               [this] { _all(false); });
        button(&FinanceTexts::tsReceiptsReport, TabroIcon::named(u"receipt_long"), u"tsJournal"_s, true,
               [this] { _journal(); });
        button(&FinanceTexts::tsDishesChosen, TabroIcon::named(u"restaurant"), u"tsDishes"_s, true,
               [this] { _dishes(_chosenInRows()); });
        button(&FinanceTexts::tsConsumptionChosen, TabroIcon::named(u"inventory_2"), u"tsConsumption"_s, true,
               [this] { _consumption(_chosenInRows()); });
    }
    button(&FinanceTexts::tsExcel, TabroIcon::named(u"download"), u"tsExcel"_s, !_rows.isEmpty(),
           [this] { _excel(); });
    slot->addWidget(row);
    // Added to a shown column: shown now, not a turn later.
    row->show();
}

QWidget* TillShiftTable::_summaryPanel() {
    // Builds a new panel from the present choice and sums; the wide column and the sheet each get
    // their own. The labels hold copies of the count and the amounts, so a change of language
    // re-words the panel without reading the table's state again.
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    QLabel* title = tillWordsLabel([] { return Strings::of().finance().tsSummaryTitle(); }, 16, 700,
                                   textInk, u"tsSummaryTitle"_s);
    title->setWordWrap(false);
    head->addWidget(title);
    if (!_selected.isEmpty())
        head->addWidget(tillWordsLabel([count = int(_selected.size())] {
            return Strings::of().finance().tsSelected(count);
        }, 14, 400, mutedInk, u"tsSelected"_s));
    head->addStretch(1);
    column->addLayout(head);
    if (!_summary) {
        QLabel* hint = tillWordsLabel([] { return Strings::of().finance().tsPickHint(); }, 14, 400,
                                      mutedInk, u"tsSummaryHint"_s);
        hint->setWordWrap(true);
        column->addWidget(hint);
    } else {
        auto* tiles = new QWidget;
        auto* wrap = new WrapLayout(tiles, 12);
        const TillShiftSummary& summary = *_summary;
        // One tile for each amount: the method gives the caption and the member pointer picks the
        // sum out of the summary. The value is copied into the label's function, which may run
        // long after this summary has been replaced.
        const auto tile = [&](QString (FinanceTexts::*label)() const,
                              std::optional<QString> TillShiftSummary::*member, const QString& key,
                              bool large) {
            auto* box = new QWidget;
            box->setObjectName(key);
            box->setFixedWidth(200);
            auto* lines = new QVBoxLayout(box);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(2);
            QLabel* name = tillWordsLabel([label] { return (Strings::of().finance().*label)(); }, 13, 400,
                                          mutedInk);
            name->setWordWrap(true);
            lines->addWidget(name);
            lines->addWidget(tillWordsLabel(
                [value = summary.*member] { return tillMoney(value, &Strings::of().finance()); },
                large ? 22 : 17, 700, textInk, key + u"Value"_s));
            wrap->addWidget(box);
        };
        tile(&FinanceTexts::tsSales, &TillShiftSummary::salesNet, u"tsSales"_s, true);
        tile(&FinanceTexts::tsSalesCash, &TillShiftSummary::salesCash, u"tsSalesCash"_s, false);
        tile(&FinanceTexts::tsSalesNonCash, &TillShiftSummary::salesNonCash, u"tsSalesNonCash"_s, false);
        tile(&FinanceTexts::tsNoRevenue, &TillShiftSummary::noRevenue, u"tsNoRevenue"_s, false);
        tile(&FinanceTexts::tsCashIn, &TillShiftSummary::cashIn, u"tsCashIn"_s, false);
        tile(&FinanceTexts::tsCashOut, &TillShiftSummary::cashOut, u"tsCashOut"_s, false);
        tile(&FinanceTexts::tsHandedOver, &TillShiftSummary::handedOver, u"tsHandedOver"_s, false);
        tile(&FinanceTexts::tsCashLeft, &TillShiftSummary::cashLeft, u"tsCashLeft"_s, true);
        column->addWidget(tiles);
        column->addWidget(
            tillWordsLabel([] { return Strings::of().finance().tsCashLeftNote(); }, 12, 400,
                           mutedInk, u"tsCashLeftNote"_s));
    }
    auto* card = new TabroCard(TabroCardParams{.child = inner});
    card->setObjectName(u"tillShiftSummary"_s);
    return card;
}

void TillShiftTable::_refreshSummary() {
    // Made again only when the choice or its summary is another.
    const ChoiceShown shown{.wide = _wide, .count = _selected.size(), .summary = _summary};
    // Comparing the number of chosen shifts is enough, without their ids, since the panel shows
    // nothing of the choice but the count and the sums. The layout is compared too, because the
    // panel exists only in the wide one.
    if (_summaryShown == shown)
        return;
    _summaryShown = shown;
    tabroEmptyLayout(_wideSummary);
    if (!_wide)
        return;
    QWidget* panel = _summaryPanel();
    _wideSummary->addWidget(panel);
    panel->show();
}

void TillShiftTable::_refreshBar() {
    // Set before the early return below, so the hint follows the choice even when the bar itself
    // stays as it is.
    _hint->setVisible(!_wide && _selected.isEmpty());
    const ChoiceShown shown{.wide = _wide, .count = _selected.size(), .summary = _summary};
    if (_barShown == shown)
        return;
    _barShown = shown;
    tabroEmptyLayout(_barSlot);
    if (_wide || _selected.isEmpty())
        return;
    const FinanceTexts& t = Strings::of(this).finance();
    auto* inner = new QWidget;
    auto* line = new QHBoxLayout(inner);
    line->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(tillWordsLabel([count = int(_selected.size())] {
        return Strings::of().finance().tsSelected(count);
    }, 14, 600, textInk, u"tsBarSelected"_s));
    // Until the first sums arrive the bar shows only the count, and its button has no action. The
    // arrival changes _summary, so the comparison above fails and the bar is made again with both.
    if (_summary)
        texts->addWidget(tillWordsLabel(
            [sales = _summary->salesNet]() -> QString {
                const FinanceTexts& now = Strings::of().finance();
                return now.tsSales() + u": "_s + tillMoney(sales, &now);
            },
            14, 400, mutedInk, u"tsBarSales"_s));
    line->addLayout(texts, 1);
    auto* open = new TabroButton(TabroButtonParams{
        .label = t.tsSummaryOpen(),
        .action = _summary ? std::function<void()>([this] { openSummarySheet(); }) : std::function<void()>(),
        .kind = TabroButtonKind::row,
        .compact = true,
        .key = u"tsOpenSummary"_s});
    retextOnLanguage(open, [open] { open->setLabel(Strings::of(open).finance().tsSummaryOpen()); });
    line->addWidget(open, 0, Qt::AlignVCenter);
    auto* bar = new TabroCard(TabroCardParams{.child = inner, .padding = QMargins(16, 10, 12, 10)});
    bar->setObjectName(u"tsBar"_s);
    _barSlot->addWidget(bar);
    bar->show();
}

void TillShiftTable::openSummarySheet() {
    if (!_summary)
        return;
    // The panel is made before the sheet opens and keeps the sums of this moment; later ticks do
    // not change an open sheet. The holder takes it over as soon as the sheet builds its content.
    QWidget* panel = _summaryPanel();
    showTabroSheet(
        this,
        [panel](TabroRoute*) -> QWidget* {
            auto* holder = new QWidget;
            auto* column = new QVBoxLayout(holder);
            column->setContentsMargins(16, 16, 16, 16);
            column->addWidget(panel);
            column->addStretch(1);
            QScrollArea* scroll = plainScroll(holder, u"tsSummarySheet"_s);
            return scroll;
        },
        560);
}

TabroTableRow TillShiftTable::_tableRow(int index) {
    const FinanceTexts& t = Strings::of(this).finance();
    const TillListedShift& shift = _rows[index];
    // A copy for the handlers below, which outlive the reference into _rows.
    const QString id = _ids[index];
    const bool chosen = _selected.contains(id);
    TabroTableRow row{
        .cells = {QString(), dayText(shift, TabroStrings::of(this)), _shift(shift), _time(shift),
                  personShort(shift.shift.cashierName),
                  shift.shift.acceptedByName ? personShort(shift.shift.acceptedByName) : QString(),
                  tillMoney(shift.shift.openingCounted, &t)},
        .key = u"tsRow-"_s + id};
    // Six amounts follow the seven cells above, and closing and status come after them, which puts
    // the status at index 14, the value of kStatusColumn.
    for (const std::optional<QString>& amount : totalsOf(shift))
        row.cells << tillMoney(amount, &t);
    row.cells << tillMoney(shift.shift.closingCounted, &t);
    const TillShiftStatus status = _statusCell(shift);
    row.cells << status.text;
    // Styles are matched to cells by index, so the list is made 15 long before the entries for the
    // shift, 2, and the status, 14, are set.
    row.styles.resize(size_t(kStatusColumn) + 1);
    row.styles[2].weight = 600;
    // The status as a badge, the money not yet laid out as a badge under it.
    TabroTableCellStyle& statusStyle = row.styles[kStatusColumn];
    statusStyle.badge = status.tone;
    if (!status.laidOutKey.isEmpty()) {
        statusStyle.detail = status.laidOut;
        statusStyle.detailBadge = TabroStatus::attention;
    }
    row.selected = chosen;
    row.ticked = chosen;
    // The handlers find the row by id: the rows may be another load's by the time they run.
    row.onTap = whileOwnerLives(this, [this, id] {
        if (_onOpen)
            _onOpen(id);
    });
    row.onMenu = whileOwnerLives(this, [this, id](QPoint at) { spawn(menu(id, at), u"till shift menu"_s); });
    // Without totals the row gets no tick handler, and TillShiftGrid draws the disabled box in its
    // place using the same test.
    if (_hasTotals(index))
        row.onTick = whileOwnerLives(this, [this, id](bool) { _toggle(id); });
    return row;
}

TillShiftCard TillShiftTable::_card(int index) {
    const FinanceTexts& t = Strings::of(this).finance();
    const TillListedShift& shift = _rows[index];
    TillShiftCard card{.key = u"tsRow-"_s + _ids[index],
                       .title = _shift(shift),
                       .line = QStringList{dayText(shift, TabroStrings::of(this)), _time(shift),
                                           personShort(shift.shift.cashierName)}
                                   .join(u" · "_s),
                       .status = _statusCell(shift),
                       .pickable = _hasTotals(index)};
    // The two amount lines appear exactly when the row's flag 1 is set, and measureRow counts on
    // that; a line added here needs its height added there.
    if (shift.totals) {
        card.amounts << t.tsColCash() + u": "_s + tillMoney(shift.totals->salesCash, &t)
                     << t.tsColNonCash() + u": "_s + tillMoney(shift.totals->salesNonCash, &t);
    }
    return card;
}

void TillShiftTable::_refreshChoice() {
    // These three compare with what they last showed and leave unchanged parts alone, so further
    // ticks do not rebuild the buttons and the focus stays where it was.
    _refreshActions();
    _refreshSummary();
    _refreshBar();
    // The table's lines carry their tick: they are made again, only those in view. The cards
    // read it when painted.
    if (_wide)
        _refreshBody();
    else
        _cards->update();
}

void TillShiftTable::_refreshBody() {
    const FinanceTexts& t = Strings::of(this).finance();
    const bool rows = !_rows.isEmpty();
    _wideLine->setVisible(!rows);
    _narrowLine->setVisible(!rows);
    _tableCard->setVisible(rows);
    _cards->setVisible(rows);
    if (_wide) {
        // The order of these columns is the order of the cells in _tableRow. Only the tick column
        // has a fixed width; the others divide the rest by their shares.
        const std::vector<TabroTableColumn> columns{
            {.caption = QString(), .width = 40, .tick = true},
            {.caption = t.tsColDay(), .share = 0.9},
            {.caption = t.tsColShift(), .share = 1.3},
            {.caption = t.tsColTime(), .share = 1.5},
            {.caption = t.tsColCashier(), .share = 1.3},
            {.caption = t.tsColAccepted(), .share = 1.2},
            {.caption = t.tsColOpening(), .share = 1.2, .numeric = true},
            {.caption = t.tsColCash(), .share = 1.2, .numeric = true},
            {.caption = t.tsColNonCash(), .share = 1.2, .numeric = true},
            {.caption = t.tsColNoRevenue(), .share = 1.2, .numeric = true},
            {.caption = t.tsColCashIn(), .share = 1.2, .numeric = true},
            {.caption = t.tsColCashOut(), .share = 1.2, .numeric = true},
            {.caption = t.tsColHandedOver(), .share = 1.2, .numeric = true},
            {.caption = t.tsColClosing(), .share = 1.2, .numeric = true},
            {.caption = t.tsColStatus(), .share = 1.7},
        };
        // One shift with money not laid out makes the table two-line, because its second badge
        // needs the room.
        const bool laidOut =
            std::any_of(_totals.begin(), _totals.end(), [](char flags) { return flags & 2; });
        _table->setPickable([this](int row) { return _hasTotals(row); });
        // Two lines tall when a laid-out badge stands under a status.
        _table->setParams(TabroTable::Params{.columns = columns,
                                             .rows = {},
                                             .spacing = 10,
                                             .fitRows = true,
                                             .rowCount = int(_rows.size()),
                                             .makeRow = [this](int index) { return _tableRow(index); },
                                             .twoLines = laidOut});
    } else {
        // These functions index _rows, _ids and _totals without a check, so after every _sortRows
        // the visible view must get a new source with the new count before it is used; _refresh
        // sees to that.
        TillShiftCards::Source source{.count = int(_rows.size()),
                                      .make = [this](int index) { return _card(index); },
                                      .shape = [this](int index) { return int(_totals[size_t(index)]); },
                                      .ticked = [this](int index) { return _selected.contains(_ids[index]); },
                                      .onTick = [this](int index) { _toggle(_ids[index]); },
                                      .onTap =
                                          [this](int index) {
                                              if (_onOpen)
                                                  _onOpen(_ids[index]);
                                          }};
        _cards->setSource(std::move(source));
    }
    // The hidden view lets go of rows it no longer matches.
    if (_wide)
        _cards->setSource(TillShiftCards::Source{});
    else
        _table->setParams(TabroTable::Params{.columns = {}, .fitRows = true});
}

#include "moc_till_shift_table.cpp"
