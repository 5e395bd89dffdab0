/*
 * Shows the problem list with its filters and, where there is room, one problem's card beside it
 * behind a draggable divider. A changed filter, a sweep, the refresh key or a revision signal
 * leads to _load, which stores the answer; _redraw then copies it into _drawn and runs _counts,
 * _list and _split in that order. _split picks table or rows and hands over to _panel, which swaps
 * the card only when another problem is chosen. On a narrow page cards replace the list and a tap
 * opens a window. _selection is shared by these steps and read through effectiveSelection.
 */
#include "ui/control/problems_tab.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/control/control_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/offered_action.h"
#include "store/settings_store.h"
#include "theme/tabro_theme.h"
#include "format/display_forms.h"
#include "ui/common/branch_time.h"
#include "ui/common/controller_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/control/control_common.h"
#include "ui/control/problem_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShortcut>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The same key serves the run in _load and the busy test in loading, so both must use it.
const QString kLoad = u"load"_s;
const QString kWidthKey = u"business.problems.panelWidth"_s;
constexpr int kDivider = 16;
constexpr int kPad = 12;
constexpr int kGap = 4;
const QStringList kDomains{u"MONEY"_s, u"KITCHEN"_s,     u"DELIVERY"_s, u"STOCK"_s, u"TECH"_s,
                           u"STAFF"_s, u"PROCUREMENT"_s, u"CUSTOMER"_s, u"OTHER"_s};
const QStringList kSeverities{u"P1"_s, u"P2"_s, u"P3"_s};

// New segments and choice, set only when they differ from those shown: an answer that leaves
// the chips as they stand repaints and measures none of them.
void setChoices(TabroSegmented* chips, std::vector<TabroSegment> segments, const QVariant& selected) {
    // Only value, label and key are compared; a change in another field of a segment alone would
    // not reach the chips.
    const TabroSegmented::Params& shown = chips->params();
    const auto same = [](const TabroSegment& a, const TabroSegment& b) {
        return a.value == b.value && a.label == b.label && a.key == b.key;
    };
    if (selected == shown.selected &&
        std::equal(segments.begin(), segments.end(), shown.segments.begin(), shown.segments.end(), same))
        return;
    // The copy keeps the callback and the layout flags the chips were made with; only the segments
    // and the choice are replaced.
    TabroSegmented::Params params = shown;
    params.segments = std::move(segments);
    params.selected = selected;
    chips->setParams(std::move(params));
}

TabroStatus severityTone(const QString& severity) {
    if (severity == u"P1")
        return TabroStatus::problem;
    if (severity == u"P2")
        return TabroStatus::attention;
    return TabroStatus::neutral;
}

QString summaryOf(const ProblemSummary& p) {
    return unbrokenNumbers(p.summary.value_or(p.title));
}

QString placeOf(const ControlTexts& t, const ProblemSummary& p) {
    return p.restaurantName.isEmpty() ? t.networkScope() : p.restaurantName;
}

// The saved panel width; a store that cannot be read counts as none saved.
QCoro::Task<std::optional<QString>> readWidth(std::shared_ptr<SettingsStore> store) {
    try {
        // Call and wait both stand inside the try, so that a failure raised while waiting is
        // caught here too.
        auto readCall = store->read(kWidthKey);
        co_return co_await std::move(readCall);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QFont rowFont(double size, int weight) {
    return tabroKitFont(size, weight);
}

// Where the parts of a compact row or card stand.
struct Placed {
    QRect chip;
    QRect head; // the card's branch and due line beside the chip
    QRect title;
    QRect summary;
    QRect line; // the compact row's branch and due, the card's owner
    int height = 0;
};

// Lays out one row for both measuring and painting, so that the height reserved and what is drawn
// cannot drift apart. Only the top, left and right of the box matter; measureRow passes one of no
// height. Widths are held to at least 1, so that text is not wrapped into nothing on a very narrow
// list.
Placed place(const ProblemRow& row, const QRect& box, bool cards) {
    Placed p;
    const QSize chip = TabroChip::chipSize(row.severityLabel);
    const int inner = cards ? 14 : kPad;
    // A card leaves 10 free above its frame as the gap between cards, then 14 of padding, so its
    // content starts 24 below the top of the box. A compact row starts at 12.
    const int top = box.top() + (cards ? 10 : 0) + inner;
    const int left = box.left() + inner;
    const int right = box.right() - inner;
    if (cards) {
        p.chip = QRect(QPoint(left, top), chip);
        p.head = QRect(p.chip.right() + 8, top, std::max(1, right - p.chip.right() - 8), chip.height());
        // QRect::bottom names the last pixel inside, hence the 1 before the gap of 8: a chip that
        // starts at 24 and is 20 high ends at 43, and the title starts at 52.
        int y = p.chip.bottom() + 1 + 8;
        const int w = std::max(1, right - left + 1);
        const int th = tabroWrappedHeight(rowFont(15, 700), w, row.typeName);
        p.title = QRect(left, y, w, th);
        y += th + kGap;
        const int sh = row.summary.isEmpty() ? 0 : tabroWrappedHeight(rowFont(13, 400), w, row.summary);
        p.summary = QRect(left, y, w, sh);
        y += sh + kGap;
        const int lh = QFontMetrics(rowFont(12, 400)).height();
        p.line = QRect(left, y, w, lh);
        p.height = y + lh + inner - box.top();
        return p;
    }
    p.chip = QRect(QPoint(left, top), chip);
    const int x = p.chip.right() + 1 + 10;
    const int w = std::max(1, right - x + 1);
    int y = top;
    const int th = tabroWrappedHeight(rowFont(14, 600), w, row.typeName);
    p.title = QRect(x, y, w, th);
    y += th + 2;
    const QFontMetrics small(rowFont(12, 400));
    // A compact row gives the summary two lines at most; paintRow clips to this height, as the
    // text itself is still drawn whole.
    const int sh = row.summary.isEmpty() ? 0
                                         : std::min(tabroWrappedHeight(rowFont(12, 400), w, row.summary),
                                                    2 * small.lineSpacing());
    p.summary = QRect(x, y, w, sh);
    y += sh + 2;
    p.line = QRect(x, y, w, small.height());
    // The row reaches to whichever ends lower, the texts or the chip, plus the padding below.
    p.height = std::max(y + small.height(), p.chip.bottom() + 1) + kPad - box.top();
    return p;
}
} // namespace

// ---- the rows and cards

ProblemRows::ProblemRows(bool cards, std::function<void(const QString& id)> onTap, QWidget* parent)
    : TabroKeyedRows(std::move(onTap), parent), _cards(cards) {}

int ProblemRows::measureRow(int row, int width) const {
    return place(_rows[size_t(row)], QRect(0, 0, width, 0), _cards).height;
}

// Worded on first use and kept in the row, since painting and the spoken text both ask for it. The
// rows that _list makes start without it, so the words follow each new list and its moment.
const QString& ProblemRows::_due(const ProblemRow& row) const {
    if (!row.due)
        row.due = ProblemsTab::_dueText(this, row.overdue, row.dueAt, row.now);
    return *row.due;
}

// Names what the height of a row depends on besides the width. The branch, the due time and the
// owner each take a single line and cannot change the height. A text that begins to affect the
// height in place belongs here too.
QString ProblemRows::measureKey(int row) const {
    const ProblemRow& r = _rows[size_t(row)];
    return r.severityLabel + u'|' + r.typeName + u'|' + r.summary;
}

void ProblemRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const ProblemRow& row = _rows[size_t(index)];
    const Placed at = place(row, box, _cards);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dueColour = row.overdue ? t.problem.foreground : t.neutrals.muted;
    if (_cards) {
        // The 10 that place leaves on top is cut off here as well; the further 1 on each side
        // keeps the outline, which is up to 2 wide, inside the box.
        const QRectF card = QRectF(box.adjusted(0, 10, 0, 0)).adjusted(1, 1, -1, -1);
        const bool urgent = row.severity == u"P1";
        const QColor fill = state.hovered ? t.neutrals.background : t.neutrals.surface;
        if (urgent) {
            p.setPen(QPen(t.problem.foreground, 2));
            p.setBrush(fill);
            p.drawRoundedRect(card, 14, 14);
        } else {
            // From a kept picture: stroking a rounded outline per card and frame is much of a scroll.
            tabroPaintOutlined(p, card, 14, t.neutrals.border, fill);
        }
        TabroChip::paintChip(p, at.chip, row.severityLabel, t.status(severityTone(row.severity)));
        // The texts laid out once where they fit their line or box.
        p.setPen(dueColour);
        const QString& due = _due(row);
        // The due text is measured in its own font, and that width plus 8 is taken from the
        // branch's line, so that a long branch name ends before it.
        const int dueWidth = QFontMetrics(rowFont(12, 600)).horizontalAdvance(due);
        tabroPaintLine(p, QRectF(at.head), rowFont(12, 600), due, Qt::AlignRight);
        p.setPen(t.neutrals.muted);
        tabroPaintLine(p, QRectF(at.head.adjusted(0, 0, -dueWidth - 8, 0)), rowFont(12, 400), row.place);
        p.setPen(t.neutrals.text);
        tabroPaintText(p, at.title, rowFont(15, 700), row.typeName);
        tabroPaintText(p, at.summary, rowFont(13, 400), row.summary);
        p.setPen(t.neutrals.muted);
        tabroPaintLine(p, QRectF(at.line), rowFont(12, 400), row.owner);
        p.restore();
        return;
    }
    if (row.selected)
        p.fillRect(box, t.palette.soft);
    else if (state.hovered)
        p.fillRect(box, t.neutrals.background);
    // The rule is drawn above each row but the first, so none stands at the top or bottom edge of
    // the list.
    if (index > 0)
        tabroPaintRule(p, box.left(), box.right(), box.top(), t.neutrals.divider);
    TabroChip::paintChip(p, at.chip, row.severityLabel, t.status(severityTone(row.severity)));
    p.setFont(rowFont(14, 600));
    p.setPen(t.neutrals.text);
    p.drawText(at.title, Qt::TextWordWrap, row.typeName);
    p.setFont(rowFont(12, 400));
    p.setPen(t.neutrals.muted);
    // The summary may wrap to more lines than its box has; without the clip the third would run
    // over the branch and due line.
    p.setClipRect(at.summary);
    p.drawText(at.summary, Qt::TextWordWrap, row.summary);
    p.setClipping(false);
    const QFontMetrics small(rowFont(12, 400));
    const QString lead = row.place + u" · "_s;
    // The due text follows straight after the branch and the separator, so its offset is the width
    // of the lead in the regular font the lead is drawn with, not in the bolder one an overdue
    // text gets.
    const int leadWidth = small.horizontalAdvance(lead);
    p.drawText(at.line, Qt::AlignLeft | Qt::AlignVCenter,
               small.elidedText(lead, Qt::ElideRight, at.line.width()));
    p.setFont(rowFont(12, row.overdue ? 600 : 400));
    p.setPen(row.overdue ? t.problem.foreground : t.neutrals.muted);
    p.drawText(at.line.adjusted(leadWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, _due(row));
    p.restore();
}

QString ProblemRows::spokenRow(int row) const {
    const ProblemRow& r = _rows[size_t(row)];
    return tabroSpokenRow({r.severityLabel, r.typeName, r.summary, r.place, _due(r)});
}

// ---- the divider

namespace {
class ProblemsDivider : public QWidget {
public:
    // Reports the distance from the press, not from the last move, so the receiver has to apply dx
    // to a width it noted at the start. done is true only on release.
    ProblemsDivider(std::function<void(int dx, bool done)> onDrag, QWidget* parent)
        : QWidget(parent), _onDrag(std::move(onDrag)) {
        setObjectName(u"problemsDivider"_s);
        setFixedWidth(kDivider);
        setCursor(Qt::SplitHCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TabroTheme& t = TabroTheme::of(this);
        p.fillRect(QRect(width() / 2, 0, 1, height()), t.neutrals.divider);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Global positions, because the divider itself moves under the pointer as the panel is
        // resized, which would skew local ones.
        _from = e->globalPosition().x();
        _dragging = true;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (_dragging)
            _onDrag(int(std::lround(e->globalPosition().x() - _from)), false);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!_dragging)
            return;
        _dragging = false;
        _onDrag(int(std::lround(e->globalPosition().x() - _from)), true);
    }

private:
    std::function<void(int, bool)> _onDrag;
    double _from = 0;
    bool _dragging = false;
};
} // namespace

// ---- the section

ProblemsWidths ProblemsTab::_widths(double available, double scale, std::optional<double> saved) {
    // With 1400 available at scale 1 and nothing saved, the panel gets 0.38 of it, 532, and the
    // list keeps 1400 - 532 - 16 = 852, enough for the table. With 1180 the two are 448.4 and
    // 715.6, under 720, so the compact rows are used.
    ProblemsWidths w;
    w.smallest = 440 * scale;
    // Raised to the smallest where 0.7 of the room is less, for instance 350 against 440 with 500
    // available: clamp needs a lower bound no greater than the upper.
    w.largest = std::max(0.7 * available, w.smallest);
    // The smallest wins over 840 when it is the larger.
    const double fallback = std::max(w.smallest, std::min(0.38 * available, 840.0));
    // The saved width is clamped for showing but not changed, so a width that is too large for a
    // narrow window comes back when the room does.
    w.shown = std::clamp(saved.value_or(fallback), w.smallest, w.largest);
    w.table = available - w.shown - kDivider >= 720 * scale;
    return w;
}

QString ProblemsTab::_hm(const QWidget* context, const std::optional<QDateTime>& at, const QDateTime& now) {
    if (!at)
        return {};
    // now is told in the branch's zone, and so is every time beside it.
    const QDateTime when = at->toTimeZone(now.timeZone());
    const QString hm = hhmm(when);
    if (when.date() == now.date())
        return hm;
    return Strings::of(context).control().dayShort(when.date().day(), when.date().month()) + u" · "_s + hm;
}

QString ProblemsTab::_due(const QWidget* context, const ProblemSummary& problem, const QDateTime& now) {
    return _dueText(context, problem.overdue, problem.dueAt, now);
}

// The overdue flag wins over the time: an overdue problem gets the mark alone, even when its
// deadline is known. The flag is taken from the record as given, not worked out from now.
QString ProblemsTab::_dueText(const QWidget* context, bool overdue, const std::optional<QDateTime>& dueAt,
                              const QDateTime& now) {
    const ControlTexts& t = Strings::of(context).control();
    if (overdue)
        return t.overdueMark();
    const QString time = _hm(context, dueAt, now);
    return time.isEmpty() ? t.noDeadline() : t.dueBy(time);
}

// Finds the problem to show after one is resolved: the first below it, then round to the top. In
// A, B, C, resolving B gives C and resolving C gives A. An id that is not in the list gives the
// first item, and a list with nothing else in it gives none.
std::optional<QString> ProblemsTab::_next(const QList<ProblemSummary>& items, const QString& resolved) {
    qsizetype at = -1;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].id == resolved) {
            at = i;
            break;
        }
    QList<ProblemSummary> order;
    if (at < 0) {
        order = items;
    } else {
        for (qsizetype i = at + 1; i < items.size(); ++i)
            order.append(items[i]);
        for (qsizetype i = 0; i < at; ++i)
            order.append(items[i]);
    }
    for (const ProblemSummary& p : order)
        if (p.id != resolved)
            return p.id;
    return std::nullopt;
}

// Builds the widgets in an order that matters: _header ends in retranslate and so in _counts,
// which writes to the filters, the subtitle and the notes, so these must exist first. The loading
// page stands in for the body until the first answer.
ProblemsTab::ProblemsTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent), _c(c) {
    setObjectName(u"problemsTab"_s);
    // A problem the controller hands over here is the first selection; its card is shown even if
    // the list does not hold it, as effectiveSelection does not look it up.
    _selection = c.takeFocus(u"problem"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);

    _body = new QWidget(this);
    auto* column = new QVBoxLayout(_body);
    const QMargins pad = pagePadding(this);
    column->setContentsMargins(pad.left(), 0, pad.right(), 0);
    column->setSpacing(10);
    _subtitle = tabroMakeLabel(_body, QString());
    _subtitle->setObjectName(u"problemsSubtitle"_s);
    column->addWidget(_subtitle);

    auto* filters = new QWidget(_body);
    filters->setObjectName(u"problemsFilters"_s);
    // The overdue count stands level with the chips it belongs to, not at their top.
    auto* wrap = new WrapLayout(filters, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    _domains = new TabroSegmented({.onChanged =
                                       [this](const QVariant& v) {
                                           _setFilter([this, code = v.toString()] {
                                               _domain = code.isEmpty() ? std::nullopt : std::optional(code);
                                           });
                                       },
                                   .compact = true,
                                   .wrap = true},
                                  filters);
    _domains->setObjectName(u"problemsDomain"_s);
    BoundTexts& texts = boundTexts(this);
    texts.bind(_domains, [this](const Strings& s) {
        const ControlTexts& t = s.control();
        std::vector<TabroSegment> domains{{.value = QString(), .label = s.common().allSections(), .key = u"domain-all"_s}};
        for (const QString& code : kDomains)
            domains.push_back({.value = code, .label = t.domain(code), .key = u"domain-"_s + code});
        // Starting from the params in force keeps the callback and the layout flags when the chips
        // are worded again.
        TabroSegmented::Params dp = _domains->params();
        dp.segments = domains;
        dp.selected = _domain.value_or(QString());
        _domains->setParams(dp);
    });
    wrap->addWidget(_domains);
    _severities = new TabroSegmented({.onChanged =
                                          [this](const QVariant& v) {
                                              _setFilter([this, code = v.toString()] {
                                                  _severity =
                                                      code.isEmpty() ? std::nullopt : std::optional(code);
                                              });
                                          },
                                      .compact = true},
                                     filters);
    _severities->setObjectName(u"problemsSeverity"_s);
    wrap->addWidget(_severities);
    _overdue = tabroMakeLabel(filters, QString(), false);
    _overdue->setObjectName(u"problemsOverdue"_s);
    wrap->addWidget(_overdue);
    column->addWidget(filters);

    _splitArea = new QWidget(_body);
    _splitArea->setObjectName(u"problemsSplit"_s);
    // The split is worked out from this widget's width, which can change while the page stays in
    // the same wide or narrow form; eventFilter listens for it.
    _splitArea->installEventFilter(this);
    auto* split = new QHBoxLayout(_splitArea);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);
    _scroll = new QScrollArea(_splitArea);
    _scroll->setObjectName(u"problemsScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget;
    auto* list = new QVBoxLayout(listBody);
    list->setContentsMargins(0, 0, 0, 12);
    list->setSpacing(8);
    _noProblems = texts.text(tabroMakeLabel(listBody, QString()), &ControlTexts::noProblems);
    _noProblems->setObjectName(u"noProblems"_s);
    list->addWidget(_noProblems);
    _table = new TabroTable({.fitRows = true}, listBody);
    _table->setObjectName(u"problemsTable"_s);
    list->addWidget(_table);
    const auto open = [this](const QString& id) {
        // The rows give only an id, so the problem is looked up in _drawn, the list they were
        // filled from. An id no longer there opens nothing.
        for (const ProblemSummary& p : _drawn)
            if (p.id == id)
                _open(p);
    };
    _rows = new ProblemRows(false, open, listBody);
    _rows->setObjectName(u"problemsRows"_s);
    list->addWidget(_rows);
    _cards = new ProblemRows(true, open, listBody);
    _cards->setObjectName(u"problemsCards"_s);
    list->addWidget(_cards);
    _more = new TabroButton({.action =
                                 [this] {
                                     // Asks for the whole list again with a higher limit rather
                                     // than for a next page: 100, 200 and so on up to 500, where
                                     // _list hides the button.
                                     _limit += 100;
                                     _reload();
                                 },
                             .kind = TabroButtonKind::row,
                             .key = u"showMore"_s},
                            listBody);
    list->addWidget(texts.text(_more, &ControlTexts::showMore), 0, Qt::AlignLeft);
    _cap = texts.text(tabroMakeLabel(listBody, QString()), &ControlTexts::capped);
    _cap->setObjectName(u"problemsCapped"_s);
    list->addWidget(_cap);
    list->addStretch(1);
    _scroll->setWidget(listBody);
    split->addWidget(_scroll, 1);
    _divider = new ProblemsDivider([this](int dx, bool done) { _drag(dx, done); }, _splitArea);
    split->addWidget(_divider);
    _panelHolder = new QWidget(_splitArea);
    _panelHolder->setObjectName(u"problemsPanel"_s);
    _panelBox = new QVBoxLayout(_panelHolder);
    _panelBox->setContentsMargins(0, 0, 0, 0);
    // A card taller than the panel scrolls: squeezed into the height, its lines were drawn over
    // each other and its buttons cut to a bar.
    _panelScroll = new QScrollArea(_panelHolder);
    _panelScroll->setObjectName(u"problemsPanelScroll"_s);
    _panelScroll->setWidgetResizable(true);
    _panelScroll->setFrameShape(QFrame::NoFrame);
    _panelBox->addWidget(_panelScroll);
    split->addWidget(_panelHolder);
    column->addWidget(_splitArea, 1);

    _pageLoading = new PageLoading(this, nullptr, this);
    _pageLoading->setObjectName(u"problemsLoading"_s);
    _header();
    _root->addWidget(_pageLoading, 1);
    _root->addWidget(_body, 1);
    _body->hide();

    // The desktop's pull to refresh: the refresh key anywhere in the section.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { _reload(); });
    new ReloadOnLanguage(this, c.language(), [this] { _reload(); });
    connect(&c.problemsRevision(), &ProblemsRevision::changed, this, [this] { _reload(); });

    calls().run(u"width"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::shared_ptr<SettingsStore> store = _c.store();
        if (!store)
            co_return;
        auto widthCall = readWidth(store);
        const std::optional<QString> saved = co_await ticket.step(widthCall);
        // A width dragged while the read was running is newer and stays.
        if (!saved || _panelWidth)
            co_return;
        bool ok = false;
        const double width = saved->trimmed().toDouble(&ok);
        if (ok && std::isfinite(width)) {
            _panelWidth = width;
            // _split does nothing before the first answer; until then the width waits in
            // _panelWidth.
            _split();
        }
    });
    retranslate();
    _reload();
}

ProblemDetail* ProblemsTab::detail() const {
    return _detail;
}

bool ProblemsTab::loading() const {
    return calls().busy(kLoad);
}

// Two conditions: the page around the section, if there is one, must count as wide, and so must
// the section itself.
bool ProblemsTab::wide() const {
    const PageScope* scope = PageScope::maybeOf(this);
    return (!scope || scope->data().wide) && wideWidth();
}

// _selection has three states. Unset means the first problem drawn, so the panel is not blank at
// the start; an empty id means the panel was closed, and nothing is chosen; any other value is the
// chosen problem, whether or not the list still holds it.
std::optional<QString> ProblemsTab::effectiveSelection() const {
    if (_selection && _selection->isEmpty())
        return std::nullopt;
    if (!_selection) {
        if (_drawn.isEmpty())
            return std::nullopt;
        return _drawn.first().id;
    }
    return _selection;
}

QList<ProblemSummary> ProblemsTab::_items() const {
    QList<ProblemSummary> items = _answer ? _answer->items : QList<ProblemSummary>();
    // Closed problems read newest first by the time their list shows, when they were found,
    // whatever order the server keeps them in.
    if (_status == u"RESOLVED")
        std::stable_sort(items.begin(), items.end(), [](const ProblemSummary& a, const ProblemSummary& b) {
            // A problem without a detection time compares as earlier than a present-day one and
            // lands at the end; equal times keep the order of the answer.
            return a.detectedAt.value_or(QDateTime()) > b.detectedAt.value_or(QDateTime());
        });
    return items;
}

void ProblemsTab::_reload() {
    spawn(_load(), u"problems"_s);
}

QCoro::Task<void> ProblemsTab::_load() {
    // A filter changed while a load runs: only the newest answer is drawn.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        const ProblemsQuery query{
            .status = _status, .severity = _severity, .domain = _domain, .mine = _mine, .limit = _limit};
        auto listCall = guard(this, [c, query] { return ControlApi(*c).problemList(query); });
        const std::optional<ProblemList> answer = co_await ticket.step(listCall);
        // No answer leaves the earlier list, or the loading page, as it stands.
        if (!answer)
            co_return;
        _answer = *answer;
        _updated = problemsNow()();
        if (_pageLoading) {
            tabroDropLater(_pageLoading);
            _pageLoading = nullptr;
            _body->show();
        }
        _redraw();
        // Sent after the redraw, so that a listener finds the new list in place.
        Q_EMIT loaded();
    });
}

void ProblemsTab::_setFilter(const std::function<void()>& change) {
    // The change goes first, as _counts and the query both read the filters. The selection belongs
    // to the old list: once unset, it falls to the first problem of the new one. The raised limit
    // goes back to 100 for the same reason.
    change();
    _selection.reset();
    _limit = 100;
    // The chips show the choice at once; the list is drawn once, from the answer to it.
    _counts();
    _reload();
}

void ProblemsTab::_header() {
    // The header has one layout for wide and one for narrow and is rebuilt only when that changes.
    // The test also ends a loop: retranslate below may call _redraw, which calls _header again and
    // must find nothing to do.
    const bool isWide = wide();
    if (_top && _wasWide == isWide)
        return;
    _wasWide = isWide;
    if (_top) {
        _root->removeWidget(_top);
        tabroDropLater(_top);
    }
    _top = new QWidget(this);
    _top->setObjectName(u"problemsHeader"_s);
    auto* box = new QVBoxLayout(_top);
    box->setContentsMargins(0, 0, 0, 0);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    _view = new TabroSegmented({.onChanged =
                                    [this](const QVariant& v) {
                                        _setFilter([this, view = v.toString()] {
                                            // One choice sets two filters: mine is a list of
                                            // active problems, and resolved is not limited to the
                                            // user's own.
                                            _mine = view == u"mine";
                                            _status = view == u"resolved" ? u"RESOLVED"_s : u"ACTIVE"_s;
                                        });
                                    },
                                .compact = true},
                               row);
    _view->setObjectName(u"problemsView"_s);
    _check = new TabroButton({.action = [this] { _sweep(); },
                              .glyph = TabroIcon::named(u"refresh"),
                              .kind = TabroButtonKind::secondary,
                              .compact = true,
                              .key = u"checkNow"_s},
                             row);
    boundTexts(this).text(_check, &ControlTexts::checkNow);
    offerAction(_check, _c, u"problem/work"_s);
    if (!isWide)
        line->setAlignment(Qt::AlignLeft);
    line->addWidget(_view);
    line->addWidget(_check);
    if (isWide) {
        box->addWidget(new PageTitle(row));
    } else {
        box->addWidget(new PageTitle());
        auto* holder = new QWidget;
        auto* h = new QHBoxLayout(holder);
        const QMargins pad = pagePadding(this);
        h->setContentsMargins(pad.left(), 0, pad.right(), 8);
        h->addWidget(row, 0, Qt::AlignLeft);
        h->addStretch(1);
        box->addWidget(holder);
    }
    _root->insertWidget(0, _top);
    // The new view chips have no segments until _counts gives them theirs.
    retranslate();
}

void ProblemsTab::retranslate() {
    if (!_view)
        return;
    // The counts and the rows are worded from the answer.
    _counts();
    if (_answer)
        _redraw();
}

void ProblemsTab::restyle() {
    AppScreen::restyle();
    // _counts hands the labels colours read from the theme at that moment, so a change of theme
    // has to pass through it again.
    if (_view)
        _counts();
}

void ProblemsTab::_counts() {
    const ControlTexts& t = Strings::of(this).control();
    // The total is shown only in the view of all active problems, and only once there is an
    // answer: 2 of P1, 3 of P2 and 5 of P3 make 10. Otherwise the wording gets no number.
    const bool openView = _status == u"ACTIVE" && !_mine;
    std::optional<int> open;
    if (_answer && openView)
        open = _answer->counts.p1 + _answer->counts.p2 + _answer->counts.p3;
    // Set again only when they changed: most answers leave the chips as they stand.
    const QString view = _status == u"RESOLVED" ? u"resolved"_s : _mine ? u"mine"_s : u"open"_s;
    setChoices(_view,
               {{.value = u"open"_s, .label = t.openCount(open), .key = u"view-open"_s},
                {.value = u"mine"_s, .label = t.mineFilter(), .key = u"view-mine"_s},
                {.value = u"resolved"_s, .label = t.resolved30(), .key = u"view-resolved"_s}},
               view);

    std::vector<TabroSegment> chips{
        {.value = QString(), .label = t.allSeverities(), .key = u"severity-all"_s}};
    for (const QString& code : kSeverities)
        chips.push_back(
            {.value = code,
             .label = t.severity(code) + u": "_s + QString::number(_answer ? _answer->counts.of(code) : 0),
             .key = u"severity-"_s + code});
    setChoices(_severities, std::move(chips), _severity.value_or(QString()));

    const TabroTheme& theme = TabroTheme::of(this);
    QStringList subtitle{scopeWords(_c.scopes(), stringsOf(_c))};
    if (_updated)
        subtitle << t.updatedAt(hhmm(chosenBranchClock().of(*_updated)));
    _subtitle->setText(subtitle.join(u" · "_s));
    tabroStyleLabel(_subtitle, 13, 400, theme.neutrals.muted);
    _overdue->setVisible(_answer.has_value());
    if (_answer) {
        const int overdue = _answer->counts.overdue;
        _overdue->setText(t.overdueLower(overdue));
        tabroStyleLabel(_overdue, 14, 600, overdue >= 1 ? theme.problem.foreground : theme.neutrals.text);
    }
    tabroStyleLabel(_noProblems, 14, 400, theme.neutrals.muted);
    tabroStyleLabel(_cap, 12, 400, theme.neutrals.muted);
}

void ProblemsTab::_redraw() {
    // The order matters: _list fills the rows from _drawn, so that is renewed first, and _split
    // comes last because on a wide page _list leaves the choice between table and rows to it.
    _header();
    _drawn = _items();
    _counts();
    _list();
    _split();
}

void ProblemsTab::_list() {
    const ControlTexts& t = Strings::of(this).control();
    const bool isWide = wide();
    // Once: every row's time is told against the branch's today.
    const QDateTime now = problemsBranchNow();
    const std::optional<QString> chosen = effectiveSelection();
    const QList<ProblemSummary> items = _drawn;
    _noProblems->setVisible(items.isEmpty());
    // A full answer is the only sign that there may be more: 100 problems at a limit of 100 show
    // the button, 99 do not. At 500 the note about the cap takes its place.
    const bool full = items.size() >= _limit;
    _more->setVisible(full && _limit < 500);
    _cap->setVisible(full && _limit >= 500);

    // The same rows serve the cards and the compact list. The selection mark is set on a wide page
    // only, where the chosen problem has its card beside the list.
    std::vector<ProblemRow> rows;
    rows.reserve(size_t(items.size()));
    for (const ProblemSummary& p : items) {
        const QString& id = p.id;
        const QString& owner = p.ownerName;
        rows.push_back({.key = u"problem-"_s + id,
                        .id = id,
                        .severity = p.severity,
                        .severityLabel = t.severity(p.severity),
                        .typeName = p.typeName,
                        .summary = summaryOf(p),
                        .place = placeOf(t, p),
                        .dueAt = p.dueAt,
                        .now = now,
                        .overdue = p.overdue,
                        .owner = owner.isEmpty() ? t.nobodyTook() : t.handledBy(owner),
                        .selected = isWide && chosen == id});
    }
    if (!isWide) {
        _cards->setRows(std::move(rows));
        _cards->setVisible(!items.isEmpty());
        _rows->hide();
        _table->hide();
        return;
    }
    _cards->hide();
    // Rows and table are both filled, whichever of them shows, so that _split can switch between
    // them during a drag without building the list again.
    _rows->setRows(rows);
    const TabroTheme& theme = TabroTheme::of(this);
    std::vector<TabroTableColumn> columns{
        {.caption = t.columnSeverity(), .share = 0.9}, {.caption = t.problemTitle(), .share = 2.6},
        {.caption = t.branchColumn(), .share = 1.2},   {.caption = t.columnDetected(), .share = 1.1},
        {.caption = t.colDeadline(), .share = 1.1},    {.caption = t.columnOwner(), .share = 1.2},
        {.caption = t.colStatus(), .share = 1.0}};
    // makeRow can run after this call has returned, so it captures the list, the moment and the
    // selection by value; a changed selection therefore needs _list to run again.
    const QList<ProblemSummary> drawn = items;
    const QString selected = chosen.value_or(QString());
    _table->setParams(
        {.columns = std::move(columns),
         .fitRows = true,
         .rowCount = int(items.size()),
         .makeRow =
             [this, drawn, now, selected, theme](int i) {
                 const ControlTexts& s = Strings::of(this).control();
                 const ProblemSummary& p = drawn[i];
                 const QString& id = p.id;
                 const QString& severity = p.severity;
                 const QString& status = p.status;
                 const QString& owner = p.ownerName;
                 const bool overdue = p.overdue;
                 QString detected = _hm(this, p.detectedAt, now);
                 detected.replace(u' ', QChar(0x00A0));
                 TabroTableRow row{
                     .cells = {s.severity(severity), p.typeName, placeOf(s, p), detected,
                               _due(this, p, now), owner.isEmpty() ? s.notAssigned() : owner,
                               s.problemStatus(status)},
                     .onTap = [this, p] { _open(p); },
                     .selected = id == selected,
                     .key = u"problem-"_s + id,
                     .styles = {
                         {.badge = severityTone(severity)},
                         {.weight = 600, .detail = summaryOf(p)},
                         {},
                         {},
                         {.weight = overdue ? 600 : 400,
                          .color = overdue ? std::optional(theme.problem.foreground) : std::nullopt},
                         // Whole words: a long name shrinks rather than breaking inside a word.
                         owner.isEmpty() ? TabroTableCellStyle{.color = theme.neutrals.muted}
                                         : TabroTableCellStyle{.shrink = true},
                         {.badge = status == u"IN_PROGRESS" ? TabroStatus::info : TabroStatus::neutral}}};
                 return row;
             },
         .twoLines = true});
}

bool ProblemsTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _splitArea && event->type() == QEvent::Resize)
        _split();
    return AppScreen::eventFilter(watched, event);
}

void ProblemsTab::widthChanged(WidthClass) {
    // Within the same form the resize of the split area is enough; only a change between wide and
    // narrow needs another header and another kind of list.
    if (_wasWide != wide() && _answer)
        _redraw();
}

void ProblemsTab::_split() {
    if (!_answer)
        return;
    const bool isWide = wide();
    const std::optional<QString> chosen = effectiveSelection();
    if (!isWide) {
        _divider->hide();
        _panelHolder->hide();
        return;
    }
    const ProblemsWidths w = _widths(_splitArea->width(), tabroTextScale(this), _panelWidth);
    _shownWidth = w.shown;
    const bool empty = _drawn.isEmpty();
    // w.table reckons with the panel even when it is closed, so closing the panel does not change
    // the form of the list.
    _table->setVisible(!empty && w.table);
    _rows->setVisible(!empty && !w.table);
    _divider->setVisible(chosen.has_value());
    _panelHolder->setVisible(chosen.has_value());
    _panelHolder->setFixedWidth(int(std::lround(w.shown)));
    _panel();
}

void ProblemsTab::_panel() {
    const std::optional<QString> chosen = effectiveSelection();
    // The card is known by its object name, which carries the problem's id. When it matches, the
    // card stays, so a redraw, a drag or a resize does not throw away what it holds.
    const QString key = chosen ? u"detail-"_s + *chosen : QString();
    if (_detail && (_detail->objectName() == key))
        return;
    if (_detail) {
        // Taken out before it is dropped: setWidget would delete the old card on the spot,
        // possibly while a handler of that same card, such as its onClose, is still running.
        _panelScroll->takeWidget();
        tabroDropLater(_detail);
        _detail = nullptr;
    }
    if (!chosen || !wide())
        return;
    const QString id = *chosen;
    _detail = new ProblemDetail(_c,
                                {.id = id,
                                 .onChanged =
                                     [this] {
                                         // What was drawn before the reload: the next problem is found in it.
                                         _beforeChange = _drawn;
                                         return _load();
                                     },
                                 .onResolved = [this, id] { _resolved(id); },
                                 .onClose =
                                     [this] {
                                         // Empty, not unset: unset would bring the first problem
                                         // straight back into the panel.
                                         _selection = QString();
                                         _list();
                                         _split();
                                     },
                                 .page = false},
                                _panelHolder);
    _detail->setObjectName(key);
    _panelScroll->setWidget(_detail);
    // A widget given to a scroll area that is already visible stays hidden until it is shown.
    _detail->show();
}

void ProblemsTab::_resolved(const QString& id) {
    // The list kept by onChanged can still hold the resolved problem, which the reloaded one may
    // have lost; without a kept list _drawn serves.
    const QList<ProblemSummary> before = _beforeChange.isEmpty() ? _drawn : _beforeChange;
    _beforeChange.clear();
    const std::optional<QString> next = _next(before, id);
    // With no other problem left, the resolved one stays chosen.
    _selection = next.value_or(id);
    _list();
    _split();
}

void ProblemsTab::_open(const ProblemSummary& problem) {
    // Copied before _list runs: the problem may be held by a table row's own callback, which _list
    // replaces when it sets the table up anew.
    const QString id = problem.id;
    if (wide()) {
        _selection = id;
        _list();
        _split();
        return;
    }
    const QString type = problem.typeName;
    const QString place = problem.restaurantName;
    calls().run(u"window-"_s + id, [this, id, type, place](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall =
            openWindow(this, problemWindow(_c, id, type,
                                           place.isEmpty() ? std::nullopt : std::optional<QString>(place)));
        co_await ticket.step(windowCall);
        // What the window changed shows once it is closed.
        _reload();
    });
}

void ProblemsTab::_sweep() {
    calls().run(u"sweep"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        auto sweepCall = guard(this, [c] { return ControlApi(*c).problemSweep(); });
        const std::optional<ProblemSweep> done = co_await ticket.step(sweepCall);
        if (!done)
            co_return;
        showInfo(this, Strings::of(this).control().sweepResult(done->created, done->updated, done->autoResolved,
                                                               done->failed));
        _reload();
    });
}

void ProblemsTab::_drag(int dx, bool done) {
    // The panel is at the right, so moving right makes it narrower: from 532, a dx of 40 gives
    // 492. As dx is counted from the press, the starting width is noted at the first report and
    // kept until release; taking dx from the current width would subtract the same distance again
    // and again.
    const ProblemsWidths w = _widths(_splitArea->width(), tabroTextScale(this), _panelWidth);
    if (!_dragFrom)
        _dragFrom = w.shown;
    _panelWidth = std::clamp(*_dragFrom - dx, w.smallest, w.largest);
    _split();
    if (!done)
        return;
    _dragFrom.reset();
    // Saved on release only, as a whole number in text form, which is what the constructor reads
    // back.
    if (std::shared_ptr<SettingsStore> store = _c.store())
        spawn(store->write(kWidthKey, QString::number(qint64(std::lround(*_panelWidth)))), u"panel width"_s);
}

#include "moc_problems_tab.cpp"
