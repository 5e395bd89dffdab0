/*
 * Turns the board's couriers into worded cards and paints them as one strip under a heading with
 * counts. setBoard words each courier through the free functions at the top and hands the cards to
 * CourierStrip::setCards, which lays each one out once; painting and key lookup then read that
 * stored layout. Cards, layouts and parts are three lists in one order, so an index means the same
 * courier in each. _build has to run before the counts and the strip are filled, because it makes
 * those widgets. When the language changes, the bar words its last board again.
 */
#include "ui/delivery/dispatch_couriers.h"

#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"

#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Tests for the two barred states rather than the allowed ones, so with canAssign true a status
// other than these two, such as BUSY, gives true.
bool courierReportable(const Courier& courier, bool canAssign) {
    return canAssign && courier.status != u"OFFLINE" &&
           courier.status != u"UNAVAILABLE";
}

// Statuses are compared as exact upper-case codes.
TabroStatus courierTone(const QString& status) {
    if (status == u"AVAILABLE")
        return TabroStatus::success;
    if (status == u"BUSY")
        return TabroStatus::info;
    if (status == u"UNAVAILABLE")
        return TabroStatus::problem;
    // OFFLINE ends here, and so does a status not named above.
    return TabroStatus::neutral;
}

// Picks the card's second line by status; the day is used only for a busy courier's return time.
QString courierStateLine(const Courier& courier, const std::optional<CourierDay>& day,
                         const DeliveryTexts& d) {
    // An empty reason counts as none, so the line falls back to the general wording and is never
    // blank through an empty reason.
    if (courier.status == u"UNAVAILABLE")
        return courier.unavailableReason && !courier.unavailableReason->isEmpty() ? *courier.unavailableReason
                                                                                  : d.unavailableLower();
    if (courier.status == u"BUSY") {
        // The return time needs both a day record and a returnAt in it; it is read on the chosen
        // branch's clock, not the computer's. Without it the line gives just the number of
        // deliveries in hand.
        if (day && day->returnAt)
            return d.inHandBackAt(int(courier.activeDeliveries),
                                  TabroFormat::time(chosenBranchClock().of(*day->returnAt)));
        return d.inHand(int(courier.activeDeliveries));
    }
    if (courier.status == u"AVAILABLE")
        return courier.checkInAt
                   ? d.onShiftSince(TabroFormat::time(chosenBranchClock().of(*courier.checkInAt)))
                   : d.onShift();
    // Reached by OFFLINE and by any status the tests above don't name.
    return d.offShiftLower();
}

// A stated reason wins over the hint whatever the status is. A courier with no reason who can't be
// reported gets an empty string.
QString courierTooltip(const Courier& courier, bool reportable, const DeliveryTexts& d) {
    if (courier.unavailableReason && !courier.unavailableReason->isEmpty())
        return *courier.unavailableReason;
    return reportable ? d.tapToMarkBreakdown() : QString();
}

namespace {
// Padding inside a card and the gap between its blocks, in pixels. With a card width of 200 the
// text has 200 - 2 * 12 = 176 to use.
constexpr int kPadX = 12;
constexpr int kPadY = 10;
constexpr int kSpacing = 4;

// A text's box at the top-left of its room: one line when it fits, else wrapped at words, at
// most `lines` lines (0: any).
QRectF textBox(const QFont& font, double left, double top, double room, const QString& text, int lines = 0) {
    const QFontMetricsF metrics(font);
    double height = metrics.height();
    if (!tabroFitsOneLine(font, int(room), text)) {
        // The height comes from the wrapped text and is then capped: a text that wraps to three
        // lines with `lines` 2 gets a box two line spacings high, and the rest isn't drawn.
        height = tabroWrappedHeight(font, int(room), text);
        if (lines > 0)
            height = std::min(height, metrics.lineSpacing() * lines);
    }
    return QRectF(left, top, room, height);
}

void paintText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& ink,
               Qt::Alignment align = Qt::AlignLeft) {
    p.setFont(font);
    p.setPen(ink);
    // A wrapped text is clipped to its box (at most its lines).
    p.drawText(box, int(align | Qt::AlignVCenter | Qt::TextWordWrap), text);
}

// Layout and painting both take their fonts from these three, which keeps the measured boxes true
// to the drawn text. A font changed in one place only would clip or misplace it.
QFont nameFont() { return tabroFont(14, QFont::DemiBold); }
QFont smallFont() { return tabroFont(12, QFont::Normal); }
QFont cashFont() { return tabroFont(13, QFont::Bold); }
} // namespace

CourierStrip::CourierStrip(QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(u"courierCards"_s);
    setAutoFillBackground(false);
    // Fixed both ways, so a layout gives the strip its sizeHint and doesn't stretch the cards.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Works down the card with y as the running top edge: name and chip, state line, day, cash. Boxes
// are relative to the card's own corner and are moved into place when used.
CourierStrip::Laid CourierStrip::_lay(const Card& card) const {
    Laid laid;
    const double room = kCardWidth - 2 * kPadX;
    double y = kPadY;
    // The name and the chip on one line, each at its middle; the name wraps in what the chip
    // leaves.
    const QSize chip = TabroChip::chipSize(card.chip);
    // A chip 70 wide leaves the name 176 - 6 - 70 = 100. The floor of 1 keeps the width positive
    // when the chip takes the whole row.
    const QRectF name = textBox(nameFont(), kPadX, y, std::max(1.0, room - 6 - chip.width()), card.name);
    const double top = std::max(name.height(), double(chip.height()));
    // The taller of the two sets the row and the other is centred in it: a name 17 high beside a
    // chip 24 high moves down (24 - 17) / 2 = 3.5.
    laid.name = name.translated(0, (top - name.height()) / 2);
    laid.chip = QRectF(kPadX + room - chip.width(), y + (top - chip.height()) / 2, chip.width(), chip.height());
    y += top + kSpacing;
    laid.line = textBox(smallFont(), kPadX, y, room, card.line, 2);
    y += laid.line.height();
    // An optional block adds its own gap above itself, so a missing day or cash leaves no empty
    // space. Its box stays null, and the readers test the text before they use the box.
    if (!card.day.isEmpty()) {
        laid.day = textBox(smallFont(), kPadX, y + kSpacing, room, card.day);
        y += kSpacing + laid.day.height();
    }
    if (!card.cash.isEmpty()) {
        y += kSpacing;
        const QFontMetricsF small(smallFont());
        const QFontMetricsF cash(cashFont());
        // Rounded up so that a fraction of a pixel can't make the amount wrap or lose its edge.
        const double cashWidth = std::ceil(cash.horizontalAdvance(card.cash));
        const double height = std::max({16.0, small.height(), cash.height()});
        laid.icon = QRectF(kPadX, y + (height - 16) / 2, 16, 16);
        const double labelLeft = kPadX + 16 + 6;
        // The amount keeps its full width and the label takes what is left: with an amount 60 wide
        // the label starts at 12 + 16 + 6 = 34 and gets 188 - 60 - 6 - 34 = 88. A very wide amount
        // brings it to 0, not below.
        laid.label = QRectF(labelLeft, y + (height - small.height()) / 2,
                            std::max(0.0, kPadX + room - cashWidth - 6 - labelLeft), small.height());
        laid.cash = QRectF(kPadX + room - cashWidth, y + (height - cash.height()) / 2, cashWidth, cash.height());
        y += height;
    }
    // Rounded up before the bottom padding is added, so whole-pixel card boxes still hold the last
    // line.
    laid.height = int(std::ceil(y)) + kPadY;
    return laid;
}

// Replaces the whole strip. All three lists and the common height are rebuilt together, since the
// other methods index them side by side without checking their sizes.
void CourierStrip::setCards(QList<Card> cards) {
    _cards = std::move(cards);
    _laid.clear();
    _parts.clear();
    _height = 0;
    for (const Card& card : std::as_const(_cards)) {
        _laid.push_back(_lay(card));
        _height = std::max(_height, _laid.back().height);
        QStringList said{card.name, card.chip, card.line, card.day};
        if (!card.cash.isEmpty())
            said << card.cashLabel + u' ' + card.cash;
        // The part's key has the same form that indexOf compares with. onPress is the card's onTap
        // and stays empty for a courier who can't be reported.
        _parts.push_back({.key = u"courierChip-"_s + card.id,
                          .kind = TabroPartKind::button,
                          .tooltip = card.tooltip,
                          .accessibleName = tabroSpokenRow(said),
                          .onPress = card.onTap});
    }
    // Comes after the loop because the list asks back through measureRow and rowParts, which need
    // the new height and parts.
    rowsChanged();
    updateGeometry();
    // Takes the new size at once, as the width depends on the number of cards.
    resize(sizeHint());
}

QSize CourierStrip::sizeHint() const {
    const int n = int(_cards.size());
    // There is one gap fewer than cards: three cards give 3 * 200 + 2 * 10 = 620. No cards give 0,
    // where the formula alone would give -10.
    return {n > 0 ? n * kCardWidth + (n - 1) * kGap : 0, _height};
}

// The one row is as high as the tallest card; the offered width doesn't matter because cards don't
// reflow.
int CourierStrip::measureRow(int, int) const {
    return _height;
}

QRect CourierStrip::_cardBox(int index) const {
    // Uses the common height, not the card's own laid height, so all the boxes end level. Card 2
    // starts at 2 * 210 = 420.
    return QRect(index * (kCardWidth + kGap), 0, kCardWidth, _height);
}

// The placed parts point into _parts, so they hold only until the next setCards rebuilds that
// list.
std::vector<TabroPlacedPart> CourierStrip::rowParts(int, const QRect& box) const {
    std::vector<TabroPlacedPart> placed;
    placed.reserve(_parts.size());
    for (int i = 0; i < int(_parts.size()); ++i)
        placed.push_back({&_parts[size_t(i)], QRectF(_cardBox(i).translated(box.left(), box.top()))});
    return placed;
}

// Speaks the names alone for the row; a card's full wording is its part's accessibleName.
QString CourierStrip::spokenRow(int) const {
    QStringList said;
    for (const Card& card : _cards)
        said << card.name;
    return tabroSpokenRow(said);
}

void CourierStrip::paintRow(QPainter& p, int, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const QRect seen = tabroSeenRect(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(_cards.size()); ++i) {
        const QRect cardBox = _cardBox(i).translated(box.topLeft());
        // Cards scrolled out of sight are skipped, which keeps a long strip cheap to repaint.
        if (!cardBox.intersects(seen))
            continue;
        const Card& card = _cards[i];
        const Laid& laid = _laid[size_t(i)];
        const QPointF at = cardBox.topLeft();
        // The border as two fills: stroking a rounded outline is many times slower.
        const QRectF outer(cardBox);
        p.setPen(Qt::NoPen);
        // The border colour fills the full shape, then the surface covers it one pixel further in.
        // The inner radius is 11 against 12, so the visible ring keeps an even width round the
        // corners.
        p.setBrush(t.neutrals.border);
        p.drawRoundedRect(outer, 12, 12);
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 11, 11);
        paintText(p, laid.name.translated(at), card.name, nameFont(), t.neutrals.text);
        TabroChip::paintChip(p, laid.chip.translated(at), card.chip, t.status(card.tone));
        paintText(p, laid.line.translated(at), card.line, smallFont(), t.neutrals.muted);
        if (!card.day.isEmpty())
            paintText(p, laid.day.translated(at), card.day, smallFont(), t.neutrals.muted);
        if (!card.cash.isEmpty()) {
            TabroIcon::named(u"payments").paint(p, laid.icon.translated(at), t.neutrals.icon);
            const QFont small = smallFont();
            // The label is cut with an ellipsis to the width _lay left for it, so it can't wrap or
            // run into the amount.
            paintText(p, laid.label.translated(at),
                      QFontMetricsF(small).elidedText(card.cashLabel, Qt::ElideRight, laid.label.width()), small,
                      t.neutrals.muted);
            paintText(p, laid.cash.translated(at), card.cash, cashFont(), t.neutrals.text);
        }
        // The state's part number can be compared with the card's index because rowParts gives one
        // part for each card, in card order.
        const bool hovered = state.hoveredPart == i;
        const bool focused = state.focusedPart == i;
        // A card without an action gets no tint, so it doesn't look as if it could be pressed.
        if (card.onTap && (hovered || focused))
            TabroPressable::paintTint(p, outer.adjusted(0.5, 0.5, -0.5, -0.5), 12, t, hovered, focused);
    }
}

int CourierStrip::indexOf(const QString& cardKey) const {
    for (int i = 0; i < int(_cards.size()); ++i)
        if (u"courierChip-"_s + _cards[i].id == cardKey)
            return i;
    return -1;
}

std::optional<TabroFoundCardItem> CourierStrip::item(const QString& key) const {
    // Split at the first dash only, so an id may hold dashes itself: "courierLine-a-b" gives the
    // kind "courierLine" and the id "a-b". A key with no dash finds nothing.
    const qsizetype dash = key.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    const QString id = key.mid(dash + 1);
    const QStringView kind = QStringView(key).left(dash);
    for (int i = 0; i < int(_cards.size()); ++i) {
        const Card& card = _cards[i];
        if (card.id != id)
            continue;
        const Laid& laid = _laid[size_t(i)];
        const QPoint at = _cardBox(i).topLeft();
        // Moves a piece from card to strip coordinates and rounds its box outwards to whole
        // pixels.
        const auto text = [&](const QRectF& box, const QString& shown) {
            return TabroFoundCardItem{.card = i, .box = box.translated(at).toAlignedRect(), .text = shown};
        };
        if (kind == u"courierChip")
            return TabroFoundCardItem{.card = i,
                                      .box = _cardBox(i),
                                      .text = _parts[size_t(i)].accessibleName,
                                      .tooltip = card.tooltip,
                                      .pressable = bool(card.onTap)};
        if (kind == u"courierStatus") {
            TabroFoundCardItem chip = text(laid.chip, card.chip);
            chip.tone = card.tone;
            return chip;
        }
        if (kind == u"courierLine")
            return text(laid.line, card.line);
        if (kind == u"courierDay" && !card.day.isEmpty())
            return text(laid.day, card.day);
        if (kind == u"courierCash" && !card.cash.isEmpty())
            return text(laid.cash, card.cash);
        // The courier was found, but the kind is unknown or that piece isn't on the card, so there
        // is no point in trying the other cards.
        return std::nullopt;
    }
    return std::nullopt;
}

CouriersBar::CouriersBar(std::function<void(const Courier&)> onReport, QWidget* parent)
    : QWidget(parent), _onReport(std::move(onReport)) {
    setObjectName(u"couriersBar"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The counts and the painted strip are worded from the board: worded again, in place.
    boundTexts(this).bind(this, [this](const Strings&) {
        if (!_made || !_board)
            return;
        // Clearing the flag gets past setBoard's early return, which would otherwise see the same
        // board and keep the old words.
        _made = false;
        setBoard(*_board, _wide, _canAssign);
    });
}

// Empties the column and makes the heading and the strip anew. _counts, _strip and _fade are
// replaced, so the caller has to fill them again afterwards.
void CouriersBar::_build(bool wide, bool canAssign) {
    // The cast holds because the constructor gives this widget a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    tabroEmptyLayout(column);
    _built = true;
    BoundTexts& texts = boundTexts(this);
    auto* head = new QWidget(this);
    auto* line = new QHBoxLayout(head);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    QLabel* title = themedLabel(QString(), 15, QFont::DemiBold, textInk, u"couriersTitle"_s);
    texts.text(title, &DeliveryTexts::couriersBarTitle);
    line->addWidget(title);
    _counts = themedLabel(QString(), 13, QFont::Normal, mutedInk, u"courierCounts"_s);
    // One short line: the hint gives way first.
    _counts->setWordWrap(false);
    line->addWidget(_counts);
    line->addStretch(1);
    if (wide && canAssign) {
        QLabel* hint = themedLabel(QString(), 12, QFont::Normal, mutedInk, u"courierHint"_s);
        texts.text(hint, &DeliveryTexts::tapCourierHint);
        hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(hint, 1);
    }
    column->addWidget(head);
    _strip = new CourierStrip;
    _fade = new TabroScrollFade(_strip, 40, this);
    _fade->setObjectName(u"courierStrip"_s);
    column->addWidget(_fade);
}

void CouriersBar::setBoard(const Board& board, bool wide, bool canAssign) {
    // Compares only what the cards are made from, so other changes on the board cost nothing here.
    // The board kept for a language change isn't replaced in that case either.
    if (_made && board.couriers == _couriers && board.couriersToday == _days && wide == _wide &&
        canAssign == _canAssign)
        return;
    // The heading and the strip stay; only the hint comes and goes with the right.
    if (!_built || wide != _wide || canAssign != _canAssign)
        _build(wide, canAssign);
    _made = true;
    _board = board;
    _couriers = board.couriers;
    _days = board.couriersToday;
    _wide = wide;
    _canAssign = canAssign;
    const DeliveryTexts& d = Strings::of(this).delivery();
    int available = 0, busy = 0, unavailable = 0, off = 0;
    QList<CourierStrip::Card> cards;
    cards.reserve(_couriers.size());
    for (const Courier& courier : std::as_const(_couriers)) {
        // Each comparison adds 0 or 1. A courier with a status outside these four still gets a
        // card but is in none of the counts.
        available += courier.status == u"AVAILABLE";
        busy += courier.status == u"BUSY";
        unavailable += courier.status == u"UNAVAILABLE";
        off += courier.status == u"OFFLINE";
        const std::optional<CourierDay> day = board.today(courier.userId);
        const bool reportable = courierReportable(courier, canAssign);
        CourierStrip::Card card{.id = courier.userId,
                                .name = courier.name,
                                .chip = d.courierChip(courier.status, int(courier.activeDeliveries)),
                                .tone = courierTone(courier.status),
                                .line = courierStateLine(courier, day, d),
                                .tooltip = courierTooltip(courier, reportable, d)};
        if (day) {
            card.day = d.shiftDeliveries(int(day->deliveredThisShift));
            if (day->earnedThisShift)
                card.day += u" · "_s + tengeWholeOrAsIs(*day->earnedThisShift);
        }
        if (courier.cashOnHand) {
            card.cash = tengeWholeOrAsIs(*courier.cashOnHand);
            card.cashLabel = d.cashOnHandLabel();
        }
        // The courier and the callback are captured by value, so a press still has its own copy
        // after _couriers is replaced.
        if (reportable && _onReport)
            card.onTap = [onReport = _onReport, courier] { onReport(courier); };
        cards.append(std::move(card));
    }
    _counts->setText(d.courierCounts(available, busy, unavailable, off));
    _strip->setCards(std::move(cards));
    // Has to follow setCards, which works out the height of the tallest card.
    _fade->setFixedHeight(_strip->sizeHint().height());
}

#include "moc_dispatch_couriers.cpp"
