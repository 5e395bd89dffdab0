/*
 * Shows pairs of guests the server takes for one person and carries a manager's decision on them
 * back to it. _load stores the answer in _pairs and _redraw words it into rows; a change of
 * language runs _redraw again over the stored pairs, with no new request. The rows are painted,
 * not built of widgets: _place works out one geometry that measuring, painting and the button
 * boxes share, so the three agree. A pressed button brings back only the pair's id, by which the
 * tab finds the pair, asks for a reason, calls the server and, on success, loads the list again.
 */
#include "ui/crm/duplicates_tab.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/first_load.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/crm/crm_labels.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Names under which calls() runs the work. A merge and a dismissal of one pair share a third kind
// of name, "act-" and the pair's id, so different pairs run under different names.
const QString kLoad = u"load"_s;
const QString kScan = u"scan"_s;
// A merge or a dismissal keeps its reason: at least this many characters after trimming.
constexpr int kReasonMinimum = 6;

// The padding lies inside the card on each side, while the card gap lies below it and belongs to
// the row's height. In a width of 400 the inner width is 368 and each guest gets (368 - 16) / 2 =
// 176.
constexpr int kPad = 16;
constexpr int kCardGap = 12;
constexpr int kSideGap = 16;
constexpr int kButtonHeight = 32;
constexpr int kButtonGap = 8;

// Made once and kept to the end of the process: fonts must not outlive the font database.
const QFont& titleFont() {
    static const QFont* font = new QFont(tabroKitFont(14, 600));
    return *font;
}
const QFont& lineFont() {
    static const QFont* font = new QFont(tabroKitFont(13));
    return *font;
}
const QFont& buttonFont() {
    static const QFont* font = new QFont(tabroKitFont(13, 600));
    return *font;
}

// Must add up just as paintSide steps down, or texts would run into the buttons below. With a
// title of 20, a line of 18 and two addresses of 18, the height is 20 + 20 + 20 + 20 = 80, since 2
// go before each text after the title.
int sideHeight(const DuplicateRow::Side& side, int width) {
    int h = tabroWrappedHeight(titleFont(), width, side.title);
    h += 2 + tabroWrappedHeight(lineFont(), width, side.line);
    for (const QString& address : side.addresses)
        h += 2 + tabroWrappedHeight(lineFont(), width, address);
    return h;
}

// Paints from the top of the box and wraps in its width; the box's height is not read, so a
// shorter side simply leaves room below it.
void paintSide(QPainter& p, const DuplicateRow::Side& side, const QRect& box, const TabroTheme& t) {
    int y = box.top();
    const int titleHeight = tabroWrappedHeight(titleFont(), box.width(), side.title);
    p.setFont(titleFont());
    p.setPen(t.neutrals.text);
    p.drawText(QRect(box.left(), y, box.width(), titleHeight), Qt::TextWordWrap, side.title);
    y += titleHeight;
    p.setFont(lineFont());
    p.setPen(t.neutrals.muted);
    QStringList lines{side.line};
    lines += side.addresses;
    for (const QString& line : std::as_const(lines)) {
        const int h = tabroWrappedHeight(lineFont(), box.width(), line);
        y += 2;
        p.drawText(QRect(box.left(), y, box.width(), h), Qt::TextWordWrap, line);
        y += h;
    }
}

// A missing name and an empty one are both worded as "no name", so the title never starts with the
// bare separator.
DuplicateRow::Side sideOf(const DuplicateCustomer& customer, const CrmTexts& t) {
    const QString name = customer.name.value_or(QString());
    return DuplicateRow::Side{
        .title = (name.isEmpty() ? t.noName() : name) + u" · "_s + TabroFormat::phone(customer.phone),
        .line = t.duplicateSide(QString::number(customer.ordersCount),
                                CrmLabels::dmy(customer.lastOrderAt, &t)),
        .addresses = customer.addresses};
}

} // namespace

// ---- the rows

DuplicateRows::DuplicateRows(QWidget* parent) : TabroKeyedRows([](const QString&) {}, parent) {
    setMouseTracking(true);
}

// Reads only the left, top and width of the box; the height is a result. The placed buttons point
// into row.actions, so what is returned may be used only while that row stays alive and unchanged.
DuplicateRows::Placed DuplicateRows::_place(const DuplicateRow& row, const QRect& box) const {
    Placed placed;
    placed.card = QRect(box.left(), box.top(), box.width(), 0);
    const int left = box.left() + kPad;
    // At least 1, so that a width smaller than the padding still gives the text measuring a
    // positive width.
    const int inner = std::max(1, box.width() - 2 * kPad);
    int y = box.top() + kPad;
    const int alikeHeight = tabroWrappedHeight(lineFont(), inner, row.alike);
    placed.alike = QRect(left, y, inner, alikeHeight);
    y += alikeHeight + 8;
    const int sideWidth = std::max(1, (inner - kSideGap) / 2);
    // Both sides get the height of the taller one, so the buttons start below the longer list of
    // addresses.
    const int sidesHeight = std::max(sideHeight(row.a, sideWidth), sideHeight(row.b, sideWidth));
    placed.left = QRect(left, y, sideWidth, sidesHeight);
    placed.right = QRect(left + sideWidth + kSideGap, y, sideWidth, sidesHeight);
    y += sidesHeight;
    if (!row.actions.empty()) {
        // A wrapping row of text buttons under both sides.
        y += 12;
        int x = left;
        for (const TabroCellPart& action : row.actions) {
            const int w = int(TabroCellParts::advance(buttonFont(), action.text)) + 24;
            if (x > left && x + w > left + inner) {
                x = left;
                y += kButtonHeight + kButtonGap;
            }
            placed.actions.push_back({.part = &action, .box = QRectF(x, y, w, kButtonHeight)});
            x += w + kButtonGap;
        }
        // The wrapping added only the lines before the last one; this adds the last. Two lines
        // take 40 + 32 = 72.
        y += kButtonHeight;
    }
    y += kPad;
    // The painted card ends at its padding; the gap to the next card is counted in the row's
    // height alone.
    placed.card.setHeight(y - box.top());
    placed.height = placed.card.height() + kCardGap;
    return placed;
}

int DuplicateRows::measureRow(int row, int width) const {
    return _place(_rows[size_t(row)], QRect(0, 0, width, 0)).height;
}

void DuplicateRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const DuplicateRow& row = _rows[size_t(index)];
    const Placed placed = _place(row, box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.surface);
    // Moved in by half a pixel so the border of width 1 falls on whole pixels instead of being
    // smeared over two.
    p.drawRoundedRect(QRectF(placed.card).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.setFont(lineFont());
    p.setPen(t.neutrals.muted);
    p.drawText(placed.alike, Qt::TextWordWrap, row.alike);
    paintSide(p, row.a, placed.left, t);
    paintSide(p, row.b, placed.right, t);
    // The painter is given back its former font, pen and brush before the buttons are painted over
    // the card.
    p.restore();
    if (!placed.actions.empty())
        paintParts(p, placed.actions, state, 13);
}

// Read in the order of the eye: why they are alike, the left guest, then the right one. The
// buttons' texts are not part of it.
QString DuplicateRows::spokenRow(int row) const {
    const DuplicateRow& r = _rows[size_t(row)];
    QStringList parts{r.alike, r.a.title, r.a.line};
    parts += r.a.addresses;
    parts << r.b.title << r.b.line;
    parts += r.b.addresses;
    return tabroSpokenRow(parts);
}

// The same placement as in paintRow, made from the same box, so a press lands on the button seen
// there.
std::vector<TabroPlacedPart> DuplicateRows::rowParts(int row, const QRect& box) const {
    return _place(_rows[size_t(row)], box).actions;
}

// ---- the tab

DuplicatesTab::DuplicatesTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"duplicatesTab"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"duplicatesList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // Asked once, when the tab is made; the buttons of the pairs are decided anew at each redraw.
    if (c.canManageCrm()) {
        auto* scan = new TabroButton({.action = [this] { _scan(); },
                                      .glyph = TabroIcon::named(u"search"),
                                      .kind = TabroButtonKind::secondary,
                                      .key = u"scanDuplicates"_s},
                                     body);
        auto* row = new QHBoxLayout;
        row->addWidget(boundTexts(this).text(scan, &CrmTexts::findDuplicates));
        row->addStretch(1);
        column->addLayout(row);
    }
    // Taken into the column after the loading frame and the line, in that order.
    _rows = new DuplicateRows;
    _rows->setObjectName(u"duplicatePairs"_s);
    const FirstLoadParts first =
        addFirstLoadParts(this, column, _rows, u"duplicatesLoading"_s, u"noDuplicates"_s);
    _pageLoading = first.loading;
    _none = followTheme(boundTexts(this).text(first.none, &CrmTexts::noDuplicates), 14, 400, mutedInk);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    // The desktop's pull to refresh.
    addRefreshKey(this, [this] { spawn(_load(), u"duplicates"_s); });
    // Before the first answer this only hides the rows and the "none" line, which leaves the
    // loading frame alone on the page.
    retranslate();
    spawn(_load(), u"duplicates"_s);
}

// An empty result means the call failed: the pairs shown before stay, and loaded() is not emitted.
QCoro::Task<void> DuplicatesTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto pairsCall = guard(this, [c] { return DuplicatesApi(*c).duplicates(); });
        const std::optional<QList<DuplicatePair>> pairs = co_await ticket.step(pairsCall);
        if (!pairs)
            co_return;
        // Stored and drawn before the signal, so a listener of loaded() finds both pairs() and the
        // rows up to date.
        _pairs = *pairs;
        dropFirstLoading(_pageLoading);
        _redraw();
        Q_EMIT loaded();
    });
}

// Gives a copy, not a pointer into the list: _merge goes on using it across waits in which a
// reload may replace _pairs.
std::optional<DuplicatePair> DuplicatesTab::_pair(const QString& id) const {
    if (_pairs)
        for (const DuplicatePair& pair : *_pairs)
            if (pair.id == id)
                return pair;
    return std::nullopt;
}

void DuplicatesTab::_scan() {
    BusinessController* c = &controller();
    calls().run(kScan, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto scanCall = guard(this, [c] { return DuplicatesApi(*c).scanDuplicates(); });
        const std::optional<qint64> found = co_await ticket.step(scanCall);
        // Tells that the search ended, not that the list is new: the reload comes after it and has
        // its own signal. A search that found 0 pairs still counts as taken, as the optional then
        // holds a value.
        Q_EMIT acted(found.has_value());
        if (!found)
            co_return;
        showInfo(this, Strings::of(this).crm().newDuplicates(QString::number(*found)));
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Left is the pair's a and right its b, as _redraw places them. An id no longer in the stored list
// does nothing.
void DuplicatesTab::_merge(const QString& pairId, bool keepLeft) {
    const std::optional<DuplicatePair> pair = _pair(pairId);
    if (!pair || !controller().canManageCrm())
        return;
    const DuplicateCustomer kept = keepLeft ? pair->a : pair->b;
    const DuplicateCustomer merged = keepLeft ? pair->b : pair->a;
    BusinessController* c = &controller();
    calls().run(u"act-"_s + pairId, [this, c, kept, merged, pairId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        auto askCall = askReason(this,
                                 ReasonAsk{.title = t.keepMerge(TabroFormat::phone(kept.phone),
                                                                TabroFormat::phone(merged.phone)),
                                           .hint = t.whyOnePerson()},
                                 kReasonMinimum);
        // Without a reason the flow ends before any request, and acted() is not emitted.
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        auto mergeCall = guard(this, [c, keptId = kept.id, mergedId = merged.id, reason = *reason, pairId] {
            return DuplicatesApi(*c).mergeCustomers(keptId, mergedId, reason, pairId);
        });
        const bool ok = co_await ticket.step(mergeCall);
        Q_EMIT acted(ok);
        if (!ok)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Here the pair is looked up only to see that it is still listed; the request needs no more than
// its id and the reason.
void DuplicatesTab::_dismiss(const QString& pairId) {
    if (!_pair(pairId) || !controller().canManageCrm())
        return;
    BusinessController* c = &controller();
    calls().run(u"act-"_s + pairId, [this, c, pairId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall =
            askReason(this, ReasonAsk{.title = Strings::of(this).crm().differentPeopleTitle()}, kReasonMinimum);
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        auto dismissCall = guard(this, [c, pairId, reason = *reason] {
            return DuplicatesApi(*c).dismissDuplicate(pairId, reason);
        });
        const bool ok = co_await ticket.step(dismissCall);
        Q_EMIT acted(ok);
        if (!ok)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void DuplicatesTab::retranslate() {
    // The pairs' row values are worded from the list: worded again, in place.
    _redraw();
}

// Colours only: the pairs are painted in the theme of the moment.
void DuplicatesTab::_redraw() {
    // Three states: not answered hides both, an empty answer shows the line, a filled one shows
    // the rows.
    const bool answered = _pairs.has_value();
    _none->setVisible(answered && _pairs->isEmpty());
    _rows->setVisible(answered && !_pairs->isEmpty());
    if (!answered)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    const bool manage = controller().canManageCrm();
    std::vector<DuplicateRow> rows;
    rows.reserve(size_t(_pairs->size()));
    for (const DuplicatePair& pair : std::as_const(*_pairs)) {
        QStringList reasons;
        for (const QString& code : pair.reasons)
            reasons << t.duplicateReason(code);
        DuplicateRow row{.key = u"duplicate-"_s + pair.id,
                         .id = pair.id,
                         .alike = t.alike(reasons.join(u", "_s)),
                         .a = sideOf(pair.a, t),
                         .b = sideOf(pair.b, t)};
        if (manage) {
            // A copy for the press handlers, which run long after this loop's pair is out of
            // reach.
            const QString id = pair.id;
            row.actions = {{.key = u"keepA-"_s + id,
                            .kind = TabroPartKind::button,
                            .text = t.keepLeft(),
                            .onPress = [this, id] { _merge(id, true); }},
                           {.key = u"keepB-"_s + id,
                            .kind = TabroPartKind::button,
                            .text = t.keepRight(),
                            .onPress = [this, id] { _merge(id, false); }},
                           {.key = u"dismiss-"_s + id,
                            .kind = TabroPartKind::button,
                            .text = t.differentPeople(),
                            .onPress = [this, id] { _dismiss(id); }}};
        }
        // Holds each text that decides the row's height, so rows with equal keys are equally high
        // in one width. The "|" parts the two address lists: without it, an address moving from
        // the left guest to the right one would leave the key unchanged.
        QStringList measure{row.alike, row.a.title, row.a.line, row.b.title, row.b.line};
        measure += row.a.addresses;
        measure << u"|"_s;
        measure += row.b.addresses;
        for (const TabroCellPart& action : row.actions)
            measure << action.text;
        row.measure = measure.join(QChar(0x1f));
        rows.push_back(std::move(row));
    }
    _rows->setRows(std::move(rows));
}

#include "moc_duplicates_tab.cpp"
