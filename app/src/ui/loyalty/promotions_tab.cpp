/*
 * Shows promotions with their phase, conditions and discount cost, as a table with a side panel
 * when wide and as painted cards when narrow, with the ready promotions as a second view. A load
 * draws the list as soon as it arrives, then fetches category names, then the economics of the
 * visible promotions through a few workers sharing a queue; each stored answer updates the
 * summary, the promotion's row and the panel. Changing the period discards the stored economics,
 * while changing the filter keeps them and asks for the absent ones. The summary is cached, so
 * code that changes the list, filter, period or economics must drop it before drawing.
 */
#include "ui/loyalty/promotions_tab.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/guests/loyalty_api.h"
#include "state/menu/menu_category_records.h"
#include "theme/tabro_pressable.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/loyalty/promotion_builder_screen.h"
#include "ui/loyalty/promotion_card.h"
#include "ui/loyalty/ready_promotions.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>

#include <memory>

using namespace Qt::StringLiterals;

// The phases and period days below are computed from this function's time, so replacing it moves
// them all together.
std::function<QDateTime()> promotionsNow = [] { return QDateTime::currentDateTime(); };

namespace {

const QString kLoad = u"load"_s;
const QString kOpen = u"open"_s;
// The most economics requests one run has open at a time. With ten promotions four are asked for
// first, and each worker takes the next id when its answer is in.
constexpr int kWorkers = 4;

// The order of the filter chips after the one for all phases. The constructor's loop counts to 3
// and indexes this array, so the two must change together.
const PromotionPhase kPhases[] = {PromotionPhase::running, PromotionPhase::planned, PromotionPhase::finished};
// The order of the choices in both period controls, the segments and the menu.
const EconomicsPeriod kPeriods[] = {EconomicsPeriod::all, EconomicsPeriod::month, EconomicsPeriod::previousMonth};

// Finished leaves the switch for the shared return, so a value outside the enum gets the neutral
// tone as well.
TabroStatus toneOf(PromotionPhase phase) {
    switch (phase) {
    case PromotionPhase::running:
        return TabroStatus::success;
    case PromotionPhase::planned:
        return TabroStatus::info;
    case PromotionPhase::finished:
        break;
    }
    return TabroStatus::neutral;
}

// A server time: with a zone it is that instant, without one the machine's local time.
std::optional<std::pair<QDate, QDate>> periodDays(EconomicsPeriod period, const QDateTime& now) {
    // Both days of the result belong to the period. On 15 March 2024 month gives 1 to 15 March,
    // ending today and not at the month's end, and previousMonth gives 1 to 29 February.
    const QDate today = now.date();
    switch (period) {
    case EconomicsPeriod::all:
        // No days means no bounds: the economics request is then sent without dates.
        return std::nullopt;
    case EconomicsPeriod::month:
        return std::pair{QDate(today.year(), today.month(), 1), today};
    case EconomicsPeriod::previousMonth: {
        // Stepping back from the first of the month carries over the year: 10 January 2025 becomes
        // 1 December 2024, and 31 days less one leads to 31 December.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return std::pair{first, first.addDays(first.daysInMonth() - 1)};
    }
    }
    return std::nullopt;
}

// One set of fonts serves both measuring and painting, so a card's height fits the text drawn in
// it.
struct CardFonts {
    QFont bold = tabroKitFont(15, 700);
    QFont plain = tabroKitFont(13);
    QFont small = tabroKitFont(12);
    QFont semibold = tabroKitFont(13, 600);
};
// Made at the first call, when a card is measured or painted, and not at static initialisation,
// when there is no application yet for the fonts to belong to.
const CardFonts& cardFonts() {
    // Kept to the end of the process: fonts must not outlive the application's font database.
    static const CardFonts* fonts = new CardFonts;
    return *fonts;
}

// The padding lies inside the card's outline. The gap is split, half above and half below each
// card, so two neighbours stand 10 apart. The line gap follows each line of text.
constexpr int kCardPad = 14;
constexpr int kCardGap = 10;
constexpr int kLineGap = 4;

} // namespace

// These codes are more than labels: they end the filter chips' object names, where the drawing
// code reads them back, and they select the translated phase text. A changed code must change in
// all those places.
QString phaseCode(PromotionPhase phase) {
    switch (phase) {
    case PromotionPhase::running:
        return u"running"_s;
    case PromotionPhase::planned:
        return u"planned"_s;
    case PromotionPhase::finished:
        break;
    }
    return u"finished"_s;
}

// Used for the menu ids, the object keys, the translated period text and the panel's key, so two
// periods must not share a code.
QString periodCode(EconomicsPeriod period) {
    switch (period) {
    case EconomicsPeriod::all:
        return u"all"_s;
    case EconomicsPeriod::month:
        return u"month"_s;
    case EconomicsPeriod::previousMonth:
        break;
    }
    return u"previousMonth"_s;
}

namespace {

// The order of the tests decides: archived wins over the dates, and an end already past wins over
// a start still to come. A missing bound is open. Both comparisons are strict, so a promotion from
// 10:00 to 12:00 is running at exactly 10:00 and at exactly 12:00, and finished just after.
PromotionPhase phaseWithin(bool archived, const std::optional<QDateTime>& from, const std::optional<QDateTime>& to,
                           const QDateTime& now) {
    if (archived)
        return PromotionPhase::finished;
    if (to && *to < now)
        return PromotionPhase::finished;
    if (from && *from > now)
        return PromotionPhase::planned;
    return PromotionPhase::running;
}

} // namespace

// Only the dates of the current version count, so a new version with other dates can move a
// promotion to another phase.
PromotionPhase promotionPhase(const Promotion& promotion, const QDateTime& now) {
    return phaseWithin(promotion.archived(), promotion.current.validFromAt, promotion.current.validToAt, now);
}

// The same days as text: for month on 5 March 2024 the pair is 2024-03-01 and 2024-03-05. Empty
// for the period without bounds.
std::optional<std::pair<QString, QString>> economicsDays(EconomicsPeriod period, const QDateTime& now) {
    const auto days = periodDays(period, now);
    if (!days)
        return std::nullopt;
    return std::pair{days->first.toString(u"yyyy-MM-dd"_s), days->second.toString(u"yyyy-MM-dd"_s)};
}

// ---- the cards

PromotionCards::PromotionCards(std::function<void(const QString& id)> onTap, QWidget* parent)
    : TabroKeyedRows(std::move(onTap), parent) {}

// Lays out one card and returns its full height, both gap halves included. Without a painter it
// only measures. Measuring and painting share this one path so that they can't disagree: each step
// that moves y must do so whether or not p is set.
int PromotionCards::_place(const PromotionCardRow& card, int width, QPainter* p, const QPoint& at) const {
    const TabroTheme& t = theme();
    const CardFonts& fonts = cardFonts();
    // A width of 28 or less would leave nothing, or a negative width, to wrap the text in; 1 is
    // the floor.
    const int inner = std::max(1, width - 2 * kCardPad);
    const int left = at.x() + kCardPad;
    int y = at.y() + kCardGap / 2 + kCardPad;

    // The phase chip and the period line, the line under the chip when both do not fit.
    const QSize chip = TabroChip::chipSize(card.phase);
    const QFontMetrics small(fonts.small);
    const int periodWidth = small.horizontalAdvance(card.period);
    // With a width of 300 the inner width is 272: a chip of 70 and a period of 150 need 70 + 8 +
    // 150 = 228 and share the line. At a width of 250 only 222 is left and the period goes under
    // the chip.
    const bool beside = chip.width() + 8 + periodWidth <= inner;
    if (p) {
        TabroChip::paintChip(*p, QRectF(left, y, chip.width(), chip.height()), card.phase,
                             t.status(toneOf(card.phaseValue)));
        p->setPen(t.neutrals.muted);
        if (beside)
            tabroPaintLine(*p, QRect(left + chip.width() + 8, y + (chip.height() - small.height()) / 2,
                                     periodWidth + 1, small.height()),
                           fonts.small, card.period);
        else
            tabroPaintLine(*p, QRect(left, y + chip.height() + 2, inner, small.height()), fonts.small, card.period);
    }
    // Moves down by the taller arrangement when the period is below. With a chip 24 high and a
    // text line of 15, that is 24 + 4 = 28 side by side and 24 + 17 + 4 = 45 stacked.
    y += chip.height() + (beside ? 0 : small.height() + 2) + kLineGap;

    // Draws one wrapped text at y and moves y past it. It captures y by reference, so the calls
    // below stack in the order they are written.
    const auto block = [&](const QString& text, const QFont& font, const QColor& color) {
        const int height = tabroWrappedHeight(font, inner, text);
        if (p) {
            p->setPen(color);
            tabroPaintText(*p, QRect(left, y, inner, height), font, text);
        }
        y += height + kLineGap;
    };
    block(card.name, fonts.bold, t.neutrals.text);
    block(card.value, fonts.plain, t.neutrals.muted);
    block(card.conditions, fonts.plain, t.neutrals.text);
    // The orders text is empty until an economics answer is known, so a card grows by this line
    // when the answer comes and has to be measured again.
    if (!card.orders.isEmpty()) {
        const QFontMetrics plain(fonts.plain);
        const QFontMetrics semibold(fonts.semibold);
        const int ordersWidth = std::min(inner, plain.horizontalAdvance(card.orders));
        const int discountsWidth = std::min(inner, semibold.horizontalAdvance(card.discounts));
        // With an inner width of 272, texts of 90 and 150 need 90 + 12 + 150 = 252 and stay
        // together; 90 and 180 need 282, so the discounts take a second line. Each width was
        // capped at the inner width above, so a long text can't run past the card's padding.
        const bool together = ordersWidth + 12 + discountsWidth <= inner;
        if (p) {
            p->setPen(t.neutrals.text);
            tabroPaintLine(*p, QRect(left, y, ordersWidth + 1, plain.height()), fonts.plain, card.orders);
            const QPoint second = together ? QPoint(left + ordersWidth + 12, y) : QPoint(left, y + plain.height() + 2);
            tabroPaintLine(*p, QRect(second, QSize(discountsWidth + 1, plain.height())), fonts.semibold,
                           card.discounts);
        }
        y += plain.height() + (together ? 0 : plain.height() + 2) + kLineGap;
    }
    // The gap after the last line is taken back before the lower padding and half gap are added.
    // Measured from zero, a y of 120 gives 120 - 4 + 14 + 5 = 135.
    return y - kLineGap + kCardPad + kCardGap / 2 - at.y();
}

// With no painter and the origin at zero, the returned value is the height alone.
int PromotionCards::measureRow(int row, int width) const {
    return _place(_rows[size_t(row)], width, nullptr, {});
}

void PromotionCards::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    // The outline leaves out the half gaps that the row's height includes: a row 135 high gets a
    // card of 125. The further half pixel puts a one-pixel line on pixel centres, where it stays
    // sharp.
    const QRectF card = QRectF(box.adjusted(0, kCardGap / 2, 0, -kCardGap / 2)).adjusted(0.5, 0.5, -0.5, -0.5);
    tabroPaintOutlined(p, card, 14, t.neutrals.border, t.neutrals.surface);
    // The tint goes over the surface and under the text, so it must be painted before _place.
    // Hover and press share one tint, and focus is passed separately.
    if (state.hovered || state.focused || state.pressed) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        TabroPressable::paintTint(p, card, 14, t, state.hovered || state.pressed, state.focused);
        p.restore();
    }
    // The whole row's corner is passed, not the outline's, because _place adds the half gap
    // itself.
    _place(_rows[size_t(row)], box.width(), &p, box.topLeft());
}

// Replaces one card in place and leaves the others as they are. An id not in the rows, such as
// that of a promotion the filter hides, changes nothing.
void PromotionCards::replaceRow(PromotionCardRow card) {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].id == card.id) {
            // Stored before rowChanged is told, so that whatever reads the row from there on finds
            // the new texts.
            _rows[i] = std::move(card);
            rowChanged(int(i));
            return;
        }
}

// The texts in the order they are painted, so the spoken row follows the visible one. The state
// that is shown by colour is spoken through the phase text.
QString PromotionCards::spokenRow(int row) const {
    const PromotionCardRow& card = _rows[size_t(row)];
    return tabroSpokenRow({card.phase, card.period, card.name, card.value, card.conditions, card.orders, card.discounts});
}

// ---- the tab

PromotionsTab::PromotionsTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"promotionsTab"_s);
    _page = new QVBoxLayout(this);
    _page->setContentsMargins(pagePadding(this));
    _page->setSpacing(16);
    _mode = new TabroSegmented({}, this);
    _mode->setObjectName(u"promoMode"_s);
    _page->addWidget(_mode, 0, Qt::AlignLeft);

    _own = new QWidget(this);
    _own->setObjectName(u"ownPromotions"_s);
    auto* own = new QVBoxLayout(_own);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(12);
    // A range from 0 to 0 turns the bar into a busy indicator without a percentage.
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(4);
    _pageLoading = new PageLoading(this, bar, _own);
    _pageLoading->setObjectName(u"promotionsLoading"_s);
    own->addWidget(_pageLoading);

    _controls = new QWidget(_own);
    _controls->setObjectName(u"promotionControls"_s);
    auto* controlsRow = new QHBoxLayout(_controls);
    controlsRow->setContentsMargins(0, 0, 0, 0);
    controlsRow->setSpacing(12);
    auto* chipsHolder = new QWidget(_controls);
    auto* wrap = new WrapLayout(chipsHolder, 8);
    // Starts at -1 for the chip without a phase, which stands for all promotions; 0 to 2 index
    // kPhases.
    for (int i = -1; i < 3; ++i) {
        const std::optional<PromotionPhase> phase = i < 0 ? std::nullopt : std::optional(kPhases[i]);
        // One of them is always on: a press on the chip that is on keeps it on.
        auto* chip = new TabroFilterChip({.onChanged = [this, phase](bool) { _setFilter(phase); }}, chipsHolder);
        // The drawing code finds a chip's phase by cutting the first six characters off this name:
        // phase-running gives running. The prefix must keep that length.
        chip->setObjectName(u"phase-"_s + (phase ? phaseCode(*phase) : u"ALL"_s));
        wrap->addWidget(chip);
        _chips.push_back(chip);
    }
    // The period has two controls, these segments for the wide layout and the button below for the
    // narrow one. _drawControls shows one of them at a time.
    _periods = new TabroSegmented({}, chipsHolder);
    _periods->setObjectName(u"economicsPeriod"_s);
    wrap->addWidget(_periods);
    // The menu is put together at each tap, so its language and its check mark are those of the
    // moment.
    const auto pickPeriod = [this] {
        const CrmTexts& t = Strings::of(this).crm();
        std::vector<TabroMenuItem> items;
        for (EconomicsPeriod period : kPeriods)
            items.push_back({.id = periodCode(period),
                             .label = t.discountsFor(t.economicsPeriod(periodCode(period))),
                             .glyph = period == _period ? TabroIcon::named(u"check") : TabroIcon{},
                             .action = [this, period] { _setPeriod(period); },
                             .key = u"period-"_s + periodCode(period)});
        showTabroMenu(this, items, _periodChip->mapToGlobal(QPoint(0, _periodChip->height())));
    };
    _periodChip = new TabroSelectButton({.onTap = pickPeriod}, chipsHolder);
    _periodChip->setObjectName(u"economicsPeriod"_s);
    wrap->addWidget(_periodChip);
    // Has no label yet; _drawControls supplies it in the current language.
    _newButton = new TabroButton({.label = QString(),
                                  .action = [this] { _build(); },
                                  .glyph = TabroIcon::named(u"add"),
                                  .compact = true,
                                  .key = u"newPromotion"_s},
                                 chipsHolder);
    wrap->addWidget(_newButton);
    controlsRow->addWidget(chipsHolder, 1);
    _summary = followTheme(tabroMakeLabel(_controls, QString()), 12, 400, mutedInk);
    _summary->setObjectName(u"promotionsSummary"_s);
    _summary->setWordWrap(true);
    controlsRow->addWidget(_summary, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Stays hidden until a list has arrived; _drawAll shows the controls and the surface then.
    _controls->hide();
    own->addWidget(_controls);

    _row = new QHBoxLayout;
    _row->setSpacing(14);
    _surface = new QFrame(_own);
    _surface->setObjectName(u"promotionsSurface"_s);
    auto* surfaceBox = new QVBoxLayout(_surface);
    surfaceBox->setContentsMargins(0, 0, 0, 0);
    _list = new QScrollArea(_surface);
    _list->setObjectName(u"promotionsList"_s);
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    // Holds the empty notice, the table and the cards in one column. The drawing code shows at
    // most one of the three.
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _none = followTheme(tabroMakeLabel(body, QString()), 14, 400, mutedInk);
    _none->setObjectName(u"noPromotions"_s);
    _none->setContentsMargins(16, 16, 16, 16);
    _none->hide();
    _column->addWidget(_none);
    _table = new TabroTable({.fitRows = true}, body);
    _table->setObjectName(u"promotionsTable"_s);
    _table->hide();
    _column->addWidget(_table);
    _cards = new PromotionCards([this](const QString& id) { _open(id); }, body);
    _cards->setObjectName(u"promotionCards"_s);
    _cards->hide();
    _column->addWidget(_cards);
    // Takes up the spare height, so a short list stays at the top.
    _column->addStretch(1);
    _list->setWidget(body);
    surfaceBox->addWidget(_list);
    _surface->hide();
    _row->addWidget(_surface, 1);
    _panelScroll = new QScrollArea;
    _panelScroll->setWidgetResizable(true);
    _panelScroll->setFrameShape(QFrame::NoFrame);
    _panel = new TabroPanel({.title = QString(), .child = _panelScroll, .padding = QMargins(0, 0, 0, 0)}, _own);
    _panel->setObjectName(u"promotionPanel"_s);
    _panel->setFixedWidth(360);
    _panel->hide();
    _row->addWidget(_panel);
    own->addLayout(_row, 1);
    _page->addWidget(_own, 1);

    _readyScroll = new QScrollArea(this);
    _readyScroll->setObjectName(u"readyPromotions"_s);
    _readyScroll->setWidgetResizable(true);
    _readyScroll->setFrameShape(QFrame::NoFrame);
    _readyScroll->hide();
    _page->addWidget(_readyScroll, 1);

    // The desktop's pull to refresh: the refresh key anywhere in the list.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    // The key works while the focus is in this tab or one of its children, and doesn't reach it
    // from elsewhere in the window.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] {
        calls().run(u"refresh"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto loadCall = _load();
            co_await ticket.step(loadCall);
        });
    });
    // Gives the controls their texts before the first load begins. With no list yet, _drawAll
    // leaves the controls and the surface hidden.
    retranslate();
    calls().run(u"first"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

PromotionsTab::~PromotionsTab() = default;

// The promotions the filter lets through, in the list's order. Phases are taken at the time of the
// call, so two calls can differ without a reload once a promotion starts or ends between them.
QList<Promotion> PromotionsTab::visible() const {
    // During a draw this list is fixed, so the summary, the rows and the panel of one pass agree.
    if (_keptVisible)
        return *_keptVisible;
    QList<Promotion> out;
    if (!_promotions)
        return out;
    if (!_filter)
        return *_promotions;
    const QDateTime now = promotionsNow();
    for (const Promotion& promotion : *_promotions)
        if (promotionPhase(promotion, now) == *_filter)
            out << promotion;
    return out;
}

// The promotion for the panel: the chosen one or, with no choice made, the first visible one.
std::optional<Promotion> PromotionsTab::shown() const {
    if (_selected && _promotions)
        for (const Promotion& promotion : *_promotions)
            if (promotion.id == *_selected)
                return promotion;
    // A chosen promotion that is no longer in the list gives nothing, and the panel closes instead
    // of jumping to another promotion.
    if (_selected)
        return std::nullopt;
    const QList<Promotion> list = visible();
    if (list.isEmpty())
        return std::nullopt;
    return list.first();
}

// Tells three states apart: not answered yet gives an empty text, a failed answer gives the none
// mark, and an answer gives its number. An answer without orders counts as 0. A key other than
// orders gives the discount cost.
QString PromotionsTab::economicsText(const QString& id, const QString& key) const {
    const auto found = _economics.constFind(id);
    if (found == _economics.constEnd())
        return QString();
    if (!*found)
        return moneyWhole(std::nullopt);
    if (key == u"orders")
        return grouped((*found)->orders.value_or(0));
    return moneyWhole((*found)->discountCost);
}

// Const, yet it fills two caches: _sum for what is shown now, and _keptSums with one sum for each
// filter shown. The text is empty until at least one visible promotion has a successful answer.
QString PromotionsTab::summary() const {
    if (!_sum) {
        // Summed anew only when what is visible or the period changed; each answer adds itself.
        // All the discounts in one exact sum: added one by one, every step would read the
        // running total back from its text.
        const QList<Promotion> shown = visible();
        QStringList ids;
        ids.reserve(shown.size());
        for (const Promotion& promotion : shown)
            ids << promotion.id;
        // A chip back to a filter shown before: its sum holds while no answer came since.
        const int filter = _filter ? int(*_filter) : -1;
        // The kept sum counts only for the same ids in the same order. That is why a reload or a
        // phase change over time needs no clearing of _keptSums: a changed list simply doesn't
        // match.
        if (const auto kept = _keptSums.constFind(filter); kept != _keptSums.constEnd() && kept->ids == ids) {
            _sum = kept->sum;
        } else {
            Sum sum;
            // The sum's starting value goes in first, so addMoney has a term even when no
            // promotion has a cost.
            QStringList costs{sum.discounts};
            for (const QString& id : std::as_const(ids))
                if (const std::optional<QString> cost = _addToSum(sum, id))
                    costs << *cost;
            sum.discounts = addMoney(costs);
            _sum = sum;
            _keptSums.insert(filter, KeptSum{std::move(ids), sum});
        }
    }
    if (!_sum->any)
        return QString();
    const CrmTexts& t = Strings::of(this).crm();
    return t.promotionsSummary(t.economicsPeriod(periodCode(_period)), tengeWhole(_sum->discounts), grouped(_sum->orders));
}

// Adds the orders to the sum but hands the cost back, and the caller must add it. This lets
// summary() add all costs at once and a single answer add just its own. An absent or failed answer
// leaves the sum untouched. An answer with 5 orders and a missing or unreadable cost adds the 5
// and returns nothing.
std::optional<QString> PromotionsTab::_addToSum(Sum& sum, const QString& id) const {
    const auto found = _economics.constFind(id);
    if (found == _economics.constEnd() || !*found)
        return std::nullopt;
    sum.any = true;
    sum.orders += (*found)->orders.value_or(0);
    const std::optional<QString>& cost = (*found)->discountCost;
    if (!cost || !tryTiynOf(*cost))
        return std::nullopt;
    return cost;
}

// Applies the filter to one id without building the visible list. With a filter set, an id that
// isn't in the list is not visible.
bool PromotionsTab::_isVisible(const QString& id) const {
    if (!_filter)
        return true;
    if (_promotions)
        for (const Promotion& promotion : *_promotions)
            if (promotion.id == id)
                return promotionPhase(promotion, promotionsNow()) == *_filter;
    return false;
}

// Loads started at first show, by the refresh key, after a change or after a new promotion come
// through here and share one key. The returned task ends after the economics, not when the list is
// drawn.
QCoro::Task<void> PromotionsTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> PromotionsTab::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto listCall = guard(this, [c] { return LoyaltyApi(*c).promotions(); });
    // Empty when the request failed; the guard has then taken the error and the steps below must
    // not run.
    const std::optional<QList<Promotion>> list = co_await ticket.step(listCall);
    if (!list)
        co_return; // a failed reload keeps the list shown
    _promotions = *list;
    // Dropped because the visible ids may have changed. The kept sums can stay, as they are
    // compared with the ids before use.
    _sum.reset();
    // The busy bar belongs to the first list. The null pointer tells later loads that it is gone,
    // and they run without it.
    if (_pageLoading) {
        tabroDropLater(_pageLoading);
        _pageLoading = nullptr;
    }
    // Drawn before the names and the economics are asked for, so the reader has the list while the
    // slower parts follow.
    _redraw();
    Q_EMIT loaded();
    try {
        auto categoriesCall = c->menuCategories();
        const QList<MenuCategory> categories = co_await ticket.step(categoriesCall);
        QHash<QString, QString> names;
        for (const MenuCategory& category : categories)
            names.insert(category.id, category.name);
        // Replaced as a whole once all names are read, then drawn again so that the conditions can
        // use them.
        _categories = std::move(names);
        _redraw();
    } catch (const TabroFlowEnded&) {
        // The end of the flow is not a failed request: swallowed here, it would let the code go on
        // to the economics of a flow that has ended.
        throw;
    } catch (...) {
        // the names stay as they were; the conditions count categories instead
    }
    // Comes last because it asks for the visible promotions of the list stored above.
    auto economicsCall = _loadEconomics();
    co_await ticket.step(economicsCall);
}

QCoro::Task<void> PromotionsTab::_loadEconomics() {
    // Kept to compare with when an answer comes, since the reader may pick another period while
    // requests are open.
    const EconomicsPeriod noted = _period;
    const auto days = periodDays(noted, promotionsNow());
    // Shared by the workers and kept alive by the last of them, as they run on after this function
    // has returned.
    auto queue = std::make_shared<QStringList>();
    // An id with a stored answer, a failed one included, is not asked for again until a period
    // change empties the store. An id still open in an earlier run is not stored yet, so two runs
    // can ask for the same one.
    for (const Promotion& promotion : visible())
        if (!_economics.contains(promotion.id))
            queue->append(promotion.id);
    // A number of its own for each run keeps the keys of overlapping runs apart: run 3 has
    // economics-3 and its workers economics-3-0 to economics-3-3.
    const int run = ++_economicsRun;
    const QString runKey = u"economics-%1"_s.arg(run);
    BusinessController* c = &controller();
    QStringList keys;
    for (int w = 0; w < kWorkers; ++w)
        keys << runKey + u"-"_s + QString::number(w);
    // Remembered so that _setPeriod can drop these workers.
    _workerKeys << keys;
    return calls().runAwaited(runKey, [this, c, queue, noted, days, keys](TabroCallTicket& run) -> QCoro::Task<void> {
        std::vector<QCoro::Task<void>> workers;
        for (const QString& key : keys)
            workers.push_back(calls().runAwaited(key, [this, c, queue, noted, days](TabroCallTicket& ticket) -> QCoro::Task<void> {
                // Nothing is awaited between the check and the take, so two workers on this thread
                // can't get the same id or take from an empty queue.
                while (!queue->isEmpty()) {
                    const QString id = queue->takeFirst();
                    std::optional<PromotionEconomics> answer;
                    try {
                        auto economicsCall = LoyaltyApi(*c).promotionEconomics(
                            id, days ? std::optional(days->first) : std::nullopt,
                            days ? std::optional(days->second) : std::nullopt);
                        answer = co_await ticket.step(economicsCall);
                    } catch (const TabroFlowEnded&) {
                        // Passed on so that an ended flow isn't stored as a failed answer.
                        throw;
                    } catch (...) {
                        // stored as failed: its cells show the none mark
                    }
                    // The whole worker stops, not just this id: what is left in the queue was
                    // meant for the old period too.
                    if (_period != noted)
                        co_return;
                    // True when an overlapping run has stored an answer for this id first. It has
                    // to be read before the insert below, after which it would be true in each
                    // case.
                    const bool again = _economics.contains(id);
                    _economics.insert(id, answer);
                    // A kept sum of any filter may include this promotion without its new answer.
                    _keptSums.clear();
                    // An id answered twice would be counted twice, so the sum is dropped and made
                    // anew from the store. Otherwise a visible promotion adds itself: a sum of 12
                    // orders and 300 with an answer of 3 and 50 becomes 15 and 350. This relies on
                    // the insert above, since _addToSum reads the answer from the store.
                    if (again || !_sum)
                        _sum.reset();
                    else if (_isVisible(id))
                        if (const std::optional<QString> cost = _addToSum(*_sum, id))
                            _sum->discounts = addMoney({_sum->discounts, *cost});
                    // Drawn before the signal, so a receiver finds the answer both stored and
                    // shown.
                    _drawEconomicsOf(id);
                    Q_EMIT economicsStored(id);
                }
            }));
        // The run ends when its last worker has, so whoever waits for _load waits for these
        // answers as well.
        for (QCoro::Task<void>& worker : workers)
            co_await run.step(worker);
    });
}

void PromotionsTab::_setPeriod(EconomicsPeriod period) {
    if (period == _period)
        return;
    // Set first: the drawing and the new requests below read it, and a late answer of the old
    // period is recognised by it.
    _period = period;
    // The store holds no period of its own, so the answers of two periods must not meet in it.
    _economics.clear();
    _sum.reset();
    _keptSums.clear();
    // The older runs' answers are for another period: none of them is stored.
    for (const QString& key : std::as_const(_workerKeys))
        calls().drop(key);
    _workerKeys.clear();
    // Clears the old figures from the screen at once; the new ones fill in as they are answered.
    _redraw();
    calls().run(u"period"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto economicsCall = _loadEconomics();
        co_await ticket.step(economicsCall);
    });
}

// Fixes the visible list for the length of one draw, so it is filtered once and at one moment.
// Filter and list must be set before the call, as changes made inside it aren't seen by visible().
void PromotionsTab::_keepVisible(const std::function<void()>& draw) {
    // A draw within a draw uses the outer list and leaves its release to the outer call.
    if (_keptVisible) {
        draw();
        return;
    }
    _keptVisible = visible();
    // Released on an exception too; a list left behind would hide each later change of filter or
    // data.
    const auto drop = qScopeGuard([this] { _keptVisible.reset(); });
    draw();
}

// The choice is dropped with the old filter, so the panel moves to the first promotion of the new
// list. The kept sums stay, for a return to a filter shown before.
void PromotionsTab::_setFilter(std::optional<PromotionPhase> phase) {
    _filter = phase;
    _sum.reset();
    _selected.reset();
    _keepVisible([this] { _drawFilter(); });
}

void PromotionsTab::_drawFilter() {
    // Only what the filter changes: the chips, the summary, the list and the panel.
    const CrmTexts& t = Strings::of(this).crm();
    for (TabroFilterChip* chip : _chips) {
        // A copy of the present parameters, so the label and the press handler survive the change
        // of the selected state.
        TabroFilterChipParams on = chip->params();
        on.selected = chip->objectName().mid(6) == (_filter ? phaseCode(*_filter) : u"ALL"_s);
        chip->setParams(std::move(on));
    }
    _drawSummary(t);
    const bool empty = visible().isEmpty();
    _none->setVisible(empty);
    _table->setVisible(!empty && _wide);
    _cards->setVisible(!empty && !_wide);
    if (_wide)
        _drawTable();
    else
        _drawCards();
    _drawPanel();
    // Promotions this filter brings into view may have no answer yet; those already stored are
    // skipped.
    calls().run(u"filter"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto economicsCall = _loadEconomics();
        co_await ticket.step(economicsCall);
    });
}

void PromotionsTab::_setReady(bool ready) {
    _ready = ready;
    // The ready promotions are made at the first switch to them and then kept, so going back and
    // forth doesn't build them again.
    if (ready && !_readyView) {
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        // A change made in that view loads this tab's own list again, although it is hidden at the
        // time.
        _readyView = new ReadyPromotions(
            controller(), [this] {
                calls().run(u"readyChange"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto loadCall = _load();
                    co_await ticket.step(loadCall);
                });
            },
            holder);
        column->addWidget(_readyView);
        _readyScroll->setWidget(holder);
    }
    _own->setVisible(!ready);
    _readyScroll->setVisible(ready);
    _drawControls();
}

// When wide, a tap chooses the promotion for the panel, and just the table's selection and the
// panel are drawn. When narrow, it opens a page, and the choice stays as it was.
void PromotionsTab::_open(const QString& id) {
    if (_wide) {
        _selected = id;
        _drawTable();
        _drawPanel();
        return;
    }
    if (!_promotions)
        return;
    std::optional<Promotion> promotion;
    for (const Promotion& each : *_promotions)
        if (each.id == id)
            promotion = each;
    if (!promotion)
        return;
    BusinessController* c = &controller();
    // The page gets copies of what is known at the tap. An economics answer still on its way and a
    // failed one both arrive as no value.
    PromotionCardValues values{.promotion = *promotion,
                               .economics = _economics.value(id, std::nullopt),
                               .categories = _categories,
                               .period = _period,
                               .onChange = _reloader()};
    calls().run(kOpen, [this, c, values](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"promotionPage"_s, [c, values](QWidget* window) -> QWidget* {
            return new PromotionScreen(*c, values, window);
        });
        co_await ticket.step(pageCall);
    });
}

// The callback goes to a card or page that may outlive this tab, so it holds a watch instead of a
// bare pointer. Called after the tab is gone, it ends without loading.
std::function<QCoro::Task<void>()> PromotionsTab::_reloader() {
    const TabroOwnerWatch<PromotionsTab> tab(this);
    return [tab]() -> QCoro::Task<void> {
        if (!tab.lives())
            co_return;
        auto loadCall = tab->_load();
        co_await tab.step(loadCall);
    };
}

void PromotionsTab::_build() {
    BusinessController* c = &controller();
    calls().run(u"build"_s, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"promotionBuilder"_s, [c](QWidget* holder) -> QWidget* {
            return new PromotionBuilderScreen(*c, std::nullopt, std::nullopt, holder);
        });
        const std::optional<QVariant> result = co_await ticket.step(pageCall);
        // The list is loaded again only after the builder returned true. A page closed without a
        // result, or with false, changes nothing here.
        if (!result || !result->toBool())
            co_return;
        showInfo(this, Strings::of(this).bonus().promotionCreated());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

bool PromotionsTab::event(QEvent* event) {
    // The scope is looked up from the widget's place in the tree, which isn't settled in the
    // constructor, so it is tried at each new parent and each show. The unique connection keeps
    // repeated shows from calling _layOut several times for one change.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        if (PageScope* scope = PageScope::maybeOf(this))
            connect(scope, &PageScope::changed, this, &PromotionsTab::_layOut, Qt::UniqueConnection);
        _layOut();
    }
    return AppScreen::event(event);
}

void PromotionsTab::widthChanged(WidthClass) {
    // The class passed in isn't used: _layOut asks for the width itself and combines it with the
    // page's scope.
    _layOut();
}

void PromotionsTab::_layOut() {
    const PageScope* scope = PageScope::maybeOf(this);
    // Wide needs both the page and this tab's own width to allow it; without a scope the width
    // alone decides.
    const bool wide = (!scope || scope->data().wide) && wideWidth();
    // _laidOut lets the first pass through even when the result equals the initial value of _wide.
    if (wide == _wide && _laidOut)
        return;
    _laidOut = true;
    _wide = wide;
    _surface->setFrameShape(wide ? QFrame::StyledPanel : QFrame::NoFrame);
    _surface->setProperty("kind", wide ? u"card"_s : QString());
    // A style sheet rule that depends on a property isn't applied again when the property changes;
    // unpolish and polish make the style read it anew.
    _surface->style()->unpolish(_surface);
    _surface->style()->polish(_surface);
    _redraw();
}

void PromotionsTab::retranslate() {
    const BonusTexts& b = Strings::of(this).bonus();
    // The segments and their handler are set here, before the redraw, because _drawControls reads
    // them back from the control.
    _mode->setParams({.segments = {{false, b.ownPromotions(), u"promoMode-own"_s},
                                   {true, b.readyPromotions(), u"promoMode-ready"_s}},
                      .selected = _ready,
                      .onChanged = [this](const QVariant& value) { _setReady(value.toBool()); },
                      .compact = true});
    _redraw();
}

// Colours only: the table and the cards are painted in the theme of the moment.
void PromotionsTab::_redraw() {
    _keepVisible([this] { _drawAll(); });
}

// Draws everything from the present state. It also runs before the first list is there, when the
// table, card and panel steps find nothing to show.
void PromotionsTab::_drawAll() {
    const TabroTheme& th = theme();
    tabroStyleLabel(_none, 14, 400, th.neutrals.muted);
    tabroStyleLabel(_summary, 12, 400, th.neutrals.muted);
    // An empty list that has loaded shows the notice; a list not yet loaded shows none of the
    // three.
    const bool loaded = _promotions.has_value();
    _controls->setVisible(loaded);
    _surface->setVisible(loaded);
    _drawControls();
    const bool empty = visible().isEmpty();
    _none->setText(Strings::of(this).crm().noPromotions());
    _none->setVisible(loaded && empty);
    _table->setVisible(loaded && !empty && _wide);
    _cards->setVisible(loaded && !empty && !_wide);
    if (_wide)
        _drawTable();
    else
        _drawCards();
    _drawPanel();
}

void PromotionsTab::_drawControls() {
    const CrmTexts& t = Strings::of(this).crm();
    // setParams takes the whole set, so the segments and the handler are passed back unchanged
    // while the selection is updated.
    _mode->setParams({.segments = _mode->params().segments,
                      .selected = _ready,
                      .onChanged = _mode->params().onChanged,
                      .compact = true});
    for (TabroFilterChip* chip : _chips) {
        const QString code = chip->objectName().mid(6);
        TabroFilterChipParams texted = chip->params();
        texted.label = t.phaseFilter(code == u"ALL" ? std::nullopt : std::optional(code));
        texted.selected = code == (_filter ? phaseCode(*_filter) : u"ALL"_s);
        chip->setParams(std::move(texted));
    }
    std::vector<TabroSegment> segments;
    for (EconomicsPeriod period : kPeriods)
        segments.push_back({QVariant(int(period)), t.economicsPeriod(periodCode(period)), u"period-"_s + periodCode(period)});
    // The period travels through the control as an int and is cast back in the handler. _setPeriod
    // ignores the value already in force.
    _periods->setParams({.segments = std::move(segments),
                         .selected = QVariant(int(_period)),
                         .onChanged = [this](const QVariant& value) { _setPeriod(EconomicsPeriod(value.toInt())); },
                         .compact = true});
    _periods->setVisible(_wide);
    _periodChip->setParams(
        {.value = t.discountsFor(t.economicsPeriod(periodCode(_period))), .onTap = _periodChip->params().onTap});
    // Whole in the wrapping row: the summary beside it would squeeze it.
    _periodChip->setMinimumWidth(_periodChip->sizeHint().width());
    _periodChip->setVisible(!_wide);
    static_cast<TabroButton*>(_newButton)->setParams({.label = t.newPromotion(),
                                                      .action = [this] { _build(); },
                                                      .glyph = TabroIcon::named(u"add"),
                                                      .compact = true,
                                                      .key = u"newPromotion"_s});
    _drawSummary(t);
}

void PromotionsTab::_drawSummary(const CrmTexts&) {
    // May do the summing, if the sum was dropped since the last draw.
    const QString line = summary();
    _summary->setText(line);
    _summary->setVisible(!line.isEmpty());
}

void PromotionsTab::_drawTable() {
    if (!_wide || !_promotions)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    const std::optional<Promotion> current = shown();
    // Rows are made when first painted: an economics answer remakes only those in view.
    auto shownRows = std::make_shared<const QList<Promotion>>(visible());
    const QString shownId = current ? current->id : QString();
    // One time for the whole table: a row made later, on scrolling, gets its phase from the same
    // moment as the list it is in.
    const QDateTime now = promotionsNow();
    const int count = int(shownRows->size());
    // The row maker shares ownership of the list, so its indexes stay valid for this row count
    // even after _promotions is replaced. The economics are read when a row is made, not here.
    _table->setParams({.columns = {{.caption = t.promotion(), .share = 2},
                                   {.caption = t.conditions(), .share = 2.2},
                                   {.caption = t.statusColumn(), .share = 1.3},
                                   {.caption = t.ordersColumn(), .share = 0.8, .numeric = true},
                                   {.caption = t.discountsColumn(), .share = 1.1, .numeric = true}},
                       .fitRows = true,
                       .rowCount = count,
                       .makeRow = [this, shownRows, shownId, now](int index) {
                           return _tableRow(shownRows->at(index), shownId, now);
                       },
                       .twoLines = true});
}

TabroTableRow PromotionsTab::_tableRow(const Promotion& promotion, const QString& shownId,
                                       const QDateTime& now) {
    const Strings& s = Strings::of(this);
    const CrmTexts& t = s.crm();
    const BusinessController& c = controller();
    const PromotionVersion& version = promotion.current;
    const QString& id = promotion.id;
    const PromotionPhase phase = promotionPhase(promotion, now);
    // Cells and styles are matched by position with the five columns in _drawTable: promotion,
    // conditions, status, orders, discounts. A column added or moved there has to be added or
    // moved in both lists.
    return {
        .cells = {unbrokenNumbers(version.name),
                  promotionConditions(version, _categories, s,
                                      [&c, &t](const QStringList& ids) { return branchNames(c, ids, t); }),
                  t.phase(phaseCode(phase)), economicsText(id, u"orders"_s),
                  economicsText(id, u"discountCost"_s)},
        .onTap = [this, id] { _open(id); },
        .selected = id == shownId,
        .key = u"promotion-"_s + promotion.code,
        .styles = {{.weight = 600, .detail = promotionValue(version, t)},
                   {},
                   {.detail = promotionPeriod(version, t), .badge = toneOf(phase), .shrink = true},
                   {},
                   {.weight = 600}}};
}

// Unlike the table's rows, the texts of all the cards are made here at once.
void PromotionsTab::_drawCards() {
    if (_wide || !_promotions)
        return;
    const QDateTime now = promotionsNow();
    std::vector<PromotionCardRow> cards;
    for (const Promotion& promotion : visible())
        cards.push_back(_cardRow(promotion, now));
    _cards->setRows(std::move(cards));
}

PromotionCardRow PromotionsTab::_cardRow(const Promotion& promotion, const QDateTime& now) const {
    const Strings& s = Strings::of(this);
    const CrmTexts& t = s.crm();
    const BusinessController& c = controller();
    const PromotionVersion& version = promotion.current;
    const QString& id = promotion.id;
    const PromotionPhase phase = promotionPhase(promotion, now);
    const auto economics = _economics.constFind(id);
    // True for a successful answer only. A failed one leaves the card without its orders line,
    // where the table shows the none mark.
    const bool known = economics != _economics.constEnd() && economics->has_value();
    PromotionCardRow card{
        .key = u"promotion-"_s + promotion.code,
        .id = id,
        .phase = t.phase(phaseCode(phase)),
        .phaseValue = phase,
        .period = promotionPeriod(version, t),
        .name = unbrokenNumbers(version.name),
        .value = promotionValue(version, t),
        .conditions = promotionConditions(
            version, _categories, s, [&c, &t](const QStringList& ids) { return branchNames(c, ids, t); }),
        .orders = known ? t.ordersCount(economicsText(id, u"orders"_s)) : QString(),
        .discounts = known ? t.discountsValue(economicsText(id, u"discountCost"_s)) : QString()};
    // Joins each text that _place lays out, so a new text on the card belongs here too. The
    // separator keeps different splits apart: ab with c and a with bc would otherwise read the
    // same.
    card.measure = QStringList{card.phase, card.period, card.name, card.value, card.conditions, card.orders,
                               card.discounts}
                       .join(QChar(0x1f));
    return card;
}

// Brings one stored answer to the screen. The narrow layout replaces that promotion's card alone,
// which does nothing when the filter hides it.
void PromotionsTab::_drawEconomicsOf(const QString& id) {
    _drawSummary(Strings::of(this).crm());
    if (_wide) {
        _drawTable();
    } else if (_promotions) {
        for (const Promotion& promotion : std::as_const(*_promotions))
            if (promotion.id == id) {
                _cards->replaceRow(_cardRow(promotion, promotionsNow()));
                break;
            }
    }
    // Cheap for answers about other promotions: the panel compares what it shows and returns.
    _drawPanel();
}

void PromotionsTab::_drawPanel() {
    // The narrow layout has no panel, so there is nothing to show in it whatever is chosen.
    const std::optional<Promotion> current = _wide ? shown() : std::nullopt;
    _panel->setVisible(current.has_value());
    if (!current) {
        // With the key gone, the card is refilled when the panel opens again, even for the same
        // promotion.
        _panelKey.clear();
        return;
    }
    const QString id = current->id;
    const auto economics = _economics.value(id, std::nullopt);
    // Drawn again only when something it shows changed.
    const QString key =
        QStringList{id, periodCode(_period), QString::number(_categories.size())}.join(QChar(0x1f));
    // The widget test makes sure that an empty panel is filled even if the remembered values
    // match.
    if (key == _panelKey && _panelShown == std::pair{*current, economics} && _panelScroll->widget())
        return;
    _panelKey = key;
    _panelShown = std::pair{*current, economics};
    PromotionCardValues values{.promotion = *current,
                               .economics = economics,
                               .categories = _categories,
                               .period = _period,
                               .onChange = _reloader()};
    // The card is kept and refilled: for the same promotion a finish asked for goes on when an
    // answer comes; a finish under way holds the promotion it was asked for.
    if (auto* shownCard = qobject_cast<PromotionDetail*>(_panelScroll->widget())) {
        shownCard->setValues(std::move(values));
        // The name follows the promotion, since one card serves one after another.
        shownCard->setObjectName(u"promotion-detail-"_s + id);
        return;
    }
    // takeWidget hands the old widget over to the caller, so it has to be deleted here. Deleting
    // it later lets an event it is still handling finish.
    if (QWidget* old = _panelScroll->takeWidget())
        old->deleteLater();
    auto* detail = new PromotionDetail(controller(), std::move(values));
    detail->setObjectName(u"promotion-detail-"_s + id);
    // The scroll area owns the card from here on, and later draws find it there to refill.
    _panelScroll->setWidget(detail);
}

#include "moc_promotions_tab.cpp"
