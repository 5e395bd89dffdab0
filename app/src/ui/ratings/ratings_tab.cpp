/*
 * Draws the ratings of a chosen period as score tiles, three lists of averages and a list of
 * single ratings that open their order. A change of period or of the low-only filter stores the
 * choice, refreshes the controls and starts a load; fetchBody requests the day range, keeps the
 * answer in _data, and _fill turns it into widgets that _arrange places by width. A language
 * change runs _fill again over the same _data with _retexting set, so nothing is fetched.
 * RatingRows paints its rows itself, so its measuring and its painting must use the same widths
 * and gaps.
 */
#include "ui/ratings/ratings_tab.h"

#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/page.h"
#include "ui/ratings/open_order.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"

#include <QGridLayout>
#include <array>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The padding and the chevron's size enter both measureRow and paintRow; a change to either moves
// the wrapping width and the row height together.
constexpr int kPad = 12;
constexpr int kChevron = 20;
const QString kLoad = u"ratings"_s;
const QString kOpen = u"order"_s;

// The three fonts are made on first use, when the application object already exists, and are kept
// for the whole run: the pointer is never deleted, so no font is destroyed during static teardown.
const QFont& captionFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 600));
    return *font;
}
const QFont& lineFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
const QFont& footerFont() {
    static const QFont* font = new QFont(tabroKitFont(12));
    return *font;
}

QString withComma(QString text) {
    return text.replace(u'.', u',');
}

// DD.MM, HH:MM in the branch's time.
QString ratingTime(const QString& createdAt, const std::optional<QString>& zone) {
    // A time that branchTime can't turn into a date gives an empty string, so the footer then ends
    // after its separator.
    const std::optional<QDateTime> at = branchTime(QVariant(createdAt), zone);
    return at ? at->toString(u"dd.MM, HH:mm"_s) : QString();
}

} // namespace

std::pair<QDate, QDate> ratingsRange(const QString& period, const QDate& today) {
    // Both ends count, so the offsets are one less than the number of days: with today the 20th,
    // "WEEK" gives the 14th to the 20th, seven days. An unknown code falls to the 30-day range.
    const int back = period == u"TODAY" ? 0 : period == u"WEEK" ? 6 : 29;
    return {today.addDays(-back), today};
}

std::vector<TabroSegment> ratingsPeriods(const SettingsTexts& texts, const QString& keyPrefix) {
    std::vector<TabroSegment> segments;
    // The codes here are the same ones ratingsRange compares with, and they come back through the
    // control's onChanged as the value for choosePeriod.
    for (const QString& period : {u"TODAY"_s, u"WEEK"_s, u"MONTH"_s})
        segments.push_back({.value = period, .label = texts.ratingsPeriod(period), .key = keyPrefix + period});
    return segments;
}

// The score arrives as text, so only its point is swapped: "4.5" becomes "4,5", with no rounding
// or parsing.
QString ratingScoreText(const RatingScore& score, const Strings& strings) {
    return score ? withComma(*score) : strings.settings().noScore();
}

// ---- the rows

RatingRows::RatingRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroKeyedRows([](const QString&) {}, parent), _onRow(std::move(onTap)) {
    // Without tracking, Qt sends move events only while a button is held, and a row could not show
    // its hover tint as the pointer passes.
    setMouseTracking(true);
}

// Adds up the same steps paintRow takes downwards; a gap changed in one of them has to change in
// the other, or the text is cut or leaves a hole.
int RatingRows::measureRow(int row, int width) const {
    const RatingRow& r = _rows[size_t(row)];
    // The text keeps clear of the chevron by 8 pixels: a row 400 wide leaves 400 - 24 - 20 - 8 =
    // 348. The floor of 1 keeps the wrapping width positive in a very narrow list.
    const int inner = std::max(1, width - 2 * kPad - kChevron - 8);
    // The head line is at least 22 high whether or not the low chip is shown, so a rating being
    // low doesn't change its row's height.
    int h = kPad + std::max(QFontMetrics(captionFont()).height(), 22) + 2 + tabroWrappedHeight(lineFont(), inner, r.scores);
    if (!r.comment.isEmpty())
        h += 2 + tabroWrappedHeight(lineFont(), inner, r.comment);
    h += 2 + tabroWrappedHeight(footerFont(), inner, r.footer) + kPad;
    return h;
}

// The key is built in _fill from the texts the height depends on. A new wrapped text in the row
// belongs in it as well.
QString RatingRows::measureKey(int row) const {
    return _rows[size_t(row)].measure;
}

void RatingRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const RatingRow& r = _rows[size_t(index)];
    const int inner = std::max(1, box.width() - 2 * kPad - kChevron - 8);
    const int left = box.left() + kPad;
    int y = box.top() + kPad;
    p.save();
    const int headH = std::max(QFontMetrics(captionFont()).height(), 22);
    p.setPen(t.neutrals.text);
    // The caption's own width places the chip 8 pixels after it; the 2 extra pixels in the paint
    // box leave room for the last glyph.
    const int captionW = QFontMetrics(captionFont()).horizontalAdvance(r.caption);
    tabroPaintLine(p, QRectF(left, y, std::min(inner, captionW + 2), headH), captionFont(), r.caption);
    if (r.low) {
        const QSize chip = TabroChip::chipSize(r.lowLabel);
        // Dividing by 2.0 rather than 2 keeps the half pixel: a chip 19 high in a head line of 22
        // starts 1.5 below its top.
        TabroChip::paintChip(p, QRectF(left + captionW + 8, y + (headH - chip.height()) / 2.0, chip.width(), chip.height()),
                             r.lowLabel, t.status(TabroStatus::problem));
    }
    y += headH + 2;
    const int scoresH = tabroWrappedHeight(lineFont(), inner, r.scores);
    p.setPen(t.neutrals.text);
    tabroPaintText(p, QRect(left, y, inner, scoresH), lineFont(), r.scores);
    y += scoresH;
    if (!r.comment.isEmpty()) {
        // The 2 pixels before the comment are added to y together with its height, so a row
        // without a comment loses the gap too.
        const int h = tabroWrappedHeight(lineFont(), inner, r.comment);
        p.setPen(t.neutrals.muted);
        tabroPaintText(p, QRect(left, y + 2, inner, h), lineFont(), r.comment);
        y += 2 + h;
    }
    const int footH = tabroWrappedHeight(footerFont(), inner, r.footer);
    p.setPen(t.neutrals.muted);
    tabroPaintText(p, QRect(left, y + 2, inner, footH), footerFont(), r.footer);
    // QRect::right() is the last pixel inside, hence the + 1. In a box from 0 with width 400 the
    // chevron spans 368 to 388, while the text ends at 12 + 348 = 360, which leaves the 8 pixel
    // gap.
    TabroIcon::named(u"chevron_right")
        .paint(p, QRectF(box.right() + 1 - kPad - kChevron, box.top() + (box.height() - kChevron) / 2.0, kChevron, kChevron),
               t.neutrals.muted);
    // The rule separates neighbours, so the last row has none.
    if (index + 1 < count())
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
    // The tint goes over the finished row, so it comes after all the text.
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 8, t, state.hovered, state.focused);
    p.restore();
}

QString RatingRows::spokenRow(int row) const {
    const RatingRow& r = _rows[size_t(row)];
    // The low label is spoken right after the caption, in the order the eye meets it, and an empty
    // string takes its place for other ratings.
    return tabroSpokenRow({r.caption, r.low ? r.lowLabel : QString(), r.scores, r.comment, r.footer});
}

bool RatingRows::pressable(int, int cell) const {
    // The row answers as a whole: a cell index of 0 or more isn't pressable.
    return cell < 0;
}

void RatingRows::pressRow(int row, int) {
    // The key is copied before the callback runs, because a reference into _rows would dangle if
    // the callback led to a new set of rows.
    const QString key = _rows[size_t(row)].key;
    _onRow(key);
}

// ---- the tab

RatingsTab::RatingsTab(BusinessController& controller, Clock ratingsNow, QWidget* parent)
    : AppScreen(controller, parent), _now(ratingsNow ? std::move(ratingsNow) : Clock([] { return chosenBranchClock().now(); })) {
    // The widgets are built without their words or figures. retranslate and restyle supply the
    // words and colours at the end, and the first load starts last, when each pointer that _fill
    // uses is set.
    setObjectName(u"ratingsTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageBody());

    // Kept hidden by the tab until its first answer puts it in the page's body.
    _page = new QScrollArea(this);
    _page->hide();
    _page->setObjectName(u"ratingsPage"_s);
    _page->setWidgetResizable(true);
    _page->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    // The control starts with no segments; retranslate sets them along with the selection and the
    // handler.
    _periods = new TabroSegmented({}, body);
    _periods->setObjectName(u"ratingsPeriod"_s);
    controls->addWidget(_periods);
    _lowChip = new TabroFilterChip({.key = u"ratingsLowOnly"_s}, body);
    controls->addWidget(_lowChip);
    controls->addStretch(1);
    column->addLayout(controls);
    _scope = _styles.make(body, 13, QFont::Normal, TabroLabelStyles::Tone::muted, u"ratingsScope"_s);
    // The scope is shown in bold through markup, which is why _fill escapes both pieces of text
    // before joining them.
    _scope->setTextFormat(Qt::RichText);
    column->addWidget(_scope);

    _tiles = new QGridLayout;
    _tiles->setSpacing(12);
    column->addLayout(_tiles);
    _panels = new QGridLayout;
    _panels->setSpacing(12);
    // The order of these keys is relied on in _fill, which matches restaurants, couriers and
    // operators to the panels by index.
    const QStringList keys{u"ratingsByBranch"_s, u"ratingsCouriers"_s, u"ratingsOperators"_s};
    for (const QString& key : keys) {
        auto* box = new QWidget(body);
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(0, 0, 0, 0);
        auto* rows = new TabroRowList({}, box);
        rows->setObjectName(key + u"Rows"_s);
        inner->addWidget(rows);
        QLabel* empty = _styles.make(box, 12, QFont::Normal, TabroLabelStyles::Tone::muted, key + u"Empty"_s);
        inner->addWidget(empty);
        auto* panel = new TabroPanel({.title = u" "_s, .child = box}, body);
        // The key is captured by value, since the callback outlives the loop that holds it.
        boundTexts(this).text(panel, [key](const Strings& s) {
            return key == u"ratingsByBranch"   ? s.settings().byBranches()
                   : key == u"ratingsCouriers" ? s.settings().couriers()
                                               : s.settings().operators();
        });
        panel->setObjectName(key);
        // The two vectors grow in step: the empty-text label at an index belongs to the panel and
        // list at the same index.
        _averages.emplace_back(panel, rows);
        _averagesEmpty.push_back(empty);
    }
    column->addLayout(_panels);

    auto* listBox = new QWidget(body);
    auto* listColumn = new QVBoxLayout(listBox);
    listColumn->setContentsMargins(0, 0, 0, 0);
    _rows = new RatingRows([this](const QString& key) { openRating(key); }, listBox);
    _rows->setObjectName(u"ratingsList"_s);
    listColumn->addWidget(_rows);
    _noRows = _styles.make(listBox, 13, QFont::Normal, TabroLabelStyles::Tone::muted, u"ratingsNone"_s);
    listColumn->addWidget(_noRows);
    auto* listPanel = boundTexts(this).text(new TabroPanel({.title = u" "_s, .child = listBox}, body),
                                            &SettingsTexts::ratingsNewFirst);
    listPanel->setObjectName(u"ratingsItems"_s);
    column->addWidget(listPanel);
    column->addStretch(1);
    _page->setWidget(body);

    // _data is still empty here, so retranslate sets the controls and skips _fill.
    retranslate();
    restyle();
    _load();
}

// The new period is stored first because both retranslate and the load read it from _period.
// Choosing the current period returns early and sends nothing.
void RatingsTab::choosePeriod(const QString& period) {
    if (period == _period)
        return;
    _period = period;
    retranslate();
    _load();
}

// Follows the same order as choosePeriod: store, refresh the chip's selected state, then load.
void RatingsTab::setLowOnly(bool lowOnly) {
    if (lowOnly == _lowOnly)
        return;
    _lowOnly = lowOnly;
    retranslate();
    _load();
}

void RatingsTab::_load() {
    // The newest request's answer wins; the figures on screen stay until it comes.
    spawn(loadBody(), kLoad);
}

QCoro::Task<void> RatingsTab::fetchBody(TabroCallTicket& ticket) {
    // The day is read at each fetch, so a tab left open past the branch's midnight moves its range
    // on with the next load.
    const auto [from, to] = ratingsRange(_period, _now().date());
    auto ratingsCall = GuestCareApi(controller()).ratings(from, to, _lowOnly);
    // _data is replaced after the wait, so until then the former answer stays available for a
    // language change.
    _data = co_await ticket.step(ratingsCall);
    _fill();
}

// Rebuilds what is shown from _data and from the current language, filter and branch. It runs
// after an answer and from retranslate, and does nothing before the first answer.
void RatingsTab::_fill() {
    if (!_data)
        return;
    const Strings& strings = Strings::of(this);
    const SettingsTexts& s = strings.settings();
    const Ratings& d = *_data;
    _scope->setText(s.shown().toHtmlEscaped() + u"<b>"_s + d.scope.toHtmlEscaped() + u"</b>"_s);

    const QList<std::pair<QString, QString>> tiles{{s.food(), ratingScoreText(d.food, strings)},
                                                   {s.couriers(), ratingScoreText(d.courier, strings)},
                                                   {s.operators(), ratingScoreText(d.operatorScore, strings)},
                                                   {s.lowOnes(), s.shownOf(clampedInt(d.low), clampedInt(d.count))}};
    // The low tile's tone follows the answer: the cards are made again with a new one, and only
    // re-worded for a new language.
    const bool retext = _retexting && _cards.size() == size_t(tiles.size());
    // Keeping the cards lets a change of words leave the objects and their places in the grid
    // alone; the tone needs no change because _data is the same.
    if (retext) {
        for (int i = 0; i < tiles.size(); ++i)
            _cards[size_t(i)]->setTexts(
                {.label = tiles[i].first, .value = tiles[i].second, .note = QString()});
    } else {
        // A deleted widget also leaves its layout, so the grid is empty of cards before the new
        // ones are made.
        for (TabroMetricCard* card : _cards)
            delete card;
        _cards.clear();
    }
    const QStringList keys{u"ratingsFood"_s, u"ratingsCourier"_s, u"ratingsOperator"_s, u"ratingsLow"_s};
    for (int i = 0; i < tiles.size() && !retext; ++i) {
        // The cards are made without a parent; _arrange adds them to the grid, and that gives them
        // to the page's body. The problem tone goes to the fourth tile alone, from one low rating
        // upwards.
        auto* card = new TabroMetricCard({.label = tiles[i].first,
                                          .value = tiles[i].second,
                                          .tone = i == 3 && d.low >= 1 ? std::optional(TabroStatus::problem) : std::nullopt,
                                          .valueKey = keys[i] + u"Value"_s});
        card->setObjectName(keys[i]);
        _cards.push_back(card);
    }

    const std::array<const QList<RatingAverage>*, 3> lists{&d.restaurants, &d.couriers, &d.operators};
    for (size_t i = 0; i < _averages.size(); ++i) {
        std::vector<TabroRowValues> rows;
        for (int j = 0; j < lists[i]->size(); ++j) {
            const RatingAverage& a = lists[i]->at(j);
            // The key is the panel's name and the position, as in "ratingsCouriers-0", so after
            // another load the same key may stand for someone else.
            rows.push_back({.key = _averages[i].first->objectName() + u'-' + QString::number(j),
                            .title = a.name,
                            .value = withComma(a.average) + u" · "_s + QString::number(a.count)});
        }
        _averagesEmpty[i]->setText(s.noScores());
        // The label and the list take turns, and rows.empty() has to be asked before the rows are
        // moved away below.
        _averagesEmpty[i]->setVisible(rows.empty());
        _averages[i].second->setVisible(!rows.empty());
        _averages[i].second->setRows(std::move(rows));
    }

    // Without a current branch, or with one that has no time zone, ratingTime gets an empty zone.
    const std::optional<QString> zone =
        controller().currentBranch() ? controller().currentBranch()->timezone : std::nullopt;
    std::vector<RatingRow> rows;
    rows.reserve(size_t(d.items.size()));
    for (const RatingItem& item : d.items) {
        // The food part is present in each row, with an empty score if there is none; the courier
        // and operator parts appear when they were rated, with the name in brackets if known.
        QStringList parts{s.foodRating(item.food.value_or(QString()))};
        if (item.courier)
            parts.append(s.courierRating(*item.courier, item.courierName.isEmpty() ? QString() : u" ("_s + item.courierName + u')'));
        if (item.operatorScore)
            parts.append(s.operatorRating(*item.operatorScore,
                                          item.operatorName.isEmpty() ? QString() : u" ("_s + item.operatorName + u')'));
        RatingRow row{.key = u"rating-"_s + item.id,
                      .id = item.orderId,
                      .orderNumber = item.orderNumber,
                      .caption = s.orderNo(QString::number(item.orderNumber)),
                      .low = item.low,
                      .lowLabel = s.low(),
                      .scores = parts.join(u" · "_s),
                      .comment = item.comment ? u'«' + *item.comment + u'»' : QString(),
                      .footer = item.restaurantName + u" · "_s + ratingTime(item.createdAt, zone)};
        // The bar between the parts keeps different splits of the same letters apart: "ab|c" isn't
        // "a|bc".
        row.measure = row.caption + u'|' + row.scores + u'|' + row.comment + u'|' + row.footer;
        rows.push_back(std::move(row));
    }
    _noRows->setText(_lowOnly ? s.noLowRatings() : s.noRatings());
    _noRows->setVisible(rows.empty());
    _rows->setVisible(!rows.empty());
    _rows->setRows(std::move(rows));
    // An empty optional equals neither true nor false, so _arrange can't return early and the new
    // cards get their places.
    _arrangedWide.reset();
    _arrange();
    showRows(_page);
}

void RatingsTab::_arrange() {
    const bool wide = wideWidth();
    // The count of cards in the grid is compared as well, which catches cards that were made but
    // not yet placed.
    if (_arrangedWide == wide && int(_cards.size()) == _tiles->count())
        return;
    _arrangedWide = wide;
    for (size_t i = 0; i < _cards.size(); ++i) {
        // Each card leaves its old cell before it gets a new one; for a card not yet in the grid
        // the removal does nothing. Wide puts all four in row 0; narrow makes two columns, so card
        // 3 goes to row 1, column 1.
        _tiles->removeWidget(_cards[i]);
        _tiles->addWidget(_cards[i], wide ? 0 : int(i) / 2, wide ? int(i) : int(i) % 2);
    }
    for (size_t i = 0; i < _averages.size(); ++i) {
        _panels->removeWidget(_averages[i].first);
        // Side by side when wide, one below another when narrow. Top alignment lets a short panel
        // keep its own height beside a longer one.
        _panels->addWidget(_averages[i].first, wide ? 0 : int(i), wide ? int(i) : 0, Qt::AlignTop);
    }
}

void RatingsTab::widthChanged(WidthClass) {
    // Before the first answer there are no cards to place, and _fill arranges them when it comes.
    if (_data)
        _arrange();
}

void RatingsTab::openRating(const QString& key) {
    const RatingRow* row = _rows->row(key);
    if (!row)
        return;
    // The id and the number are copied out because the row pointer may not survive a new answer
    // that arrives while the order is opening. A key no longer in the list was already turned
    // away.
    const QString orderId = row->id;
    const qint64 number = row->orderNumber;
    calls().run(kOpen, [this, orderId, number](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openOrder(this, controller(), orderId, number);
        co_await ticket.step(pageCall);
    });
}

// Also serves choosePeriod and setLowOnly, since the controls take their selected state from here.
// The flag is up just for this call of _fill, so that a later answer makes its cards anew.
void RatingsTab::retranslate() {
    const SettingsTexts& s = Strings::of(this).settings();
    _periods->setParams({.segments = ratingsPeriods(s, u"ratingsPeriod-"_s),
                         .selected = _period,
                         .onChanged = [this](const QVariant& value) { choosePeriod(value.toString()); }});
    _lowChip->setParams({.label = s.onlyLow(),
                         .selected = _lowOnly,
                         .onChanged = [this](bool on) { setLowOnly(on); },
                         .key = u"ratingsLowOnly"_s});
    if (_data) {
        _retexting = true;
        _fill();
        _retexting = false;
    }
}

void RatingsTab::restyle() {
    _styles.restyle(theme());
}

#include "moc_ratings_tab.cpp"
