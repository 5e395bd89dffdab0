/*
 * Shows the guest list with its search field, sort drop-down and segment chips, as a table or as
 * painted cards, and with room enough puts the chosen guest's card beside the table. A load takes
 * the search text, sort and segment from the tab, asks GuestCareApi, stores the result in _answer
 * and has _redraw word the rows and the summary from it. The layout is the second input: _layOut
 * sets _tableLayout and _wide, and the drawing methods check these before filling the table, the
 * cards or the panel. The segment rules arrive by a call of their own and change nothing but the
 * chips' hints.
 */
#include "ui/crm/customers_tab.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/branch_clock.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/customer_360_screen.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys for calls(): the list, the segment rules and the opened guest page each run under their
// own, so a reload of the list is not the same call as an open page.
const QString kLoad = u"load"_s;
const QString kRules = u"rules"_s;
const QString kOpen = u"open"_s;

// The order here is the order of the chips on the screen. A code goes unchanged into the query,
// into the chip's object name and into the lookup of its texts, so its spelling matters in all
// three.
const QStringList& segmentCodes() {
    static const QStringList codes{u"NO_ORDERS"_s, u"NEW"_s,  u"ACTIVE"_s,     u"SLEEPING"_s,
                                   u"LOST"_s,      u"VIP"_s,  u"CHURN_RISK"_s, u"PROMO_DEPENDENT"_s};
    return codes;
}

// The values _drawSort accepts from the drop-down. They must match the options listed there: an
// option missing here could be picked, but the pick would be ignored.
const QStringList& sortCodes() {
    static const QStringList codes{u"lastOrder"_s, u"revenue"_s, u"orders"_s, u"created"_s};
    return codes;
}

// No answer and an answer without guests both give an empty list, so a caller that must tell them
// apart checks _answer as well, as _redraw does.
QList<CustomerListEntry> itemsOf(const std::optional<CustomerList>& answer) {
    return answer ? answer->items : QList<CustomerListEntry>();
}

// The table's form of the phone. The cards format the same number without unbroken(), and a guest
// without a phone is formatted from an empty string.
QString phoneText(const CustomerListEntry& guest) {
    return unbroken(TabroFormat::phone(guest.phone.value_or(QString())));
}

QString ordersText(const CustomerListEntry& guest) {
    return QString::number(guest.ordersCount);
}

QString dmOf(const std::optional<QString>& iso, const BranchClock& clock, const CrmTexts& t) {
    return CrmLabels::_dm(iso, clock, &t);
}

// The cards' fonts and their metrics, made once: every card is measured and painted with them.
struct CardFonts {
    // Members are initialised in the order of declaration, so the fonts must stay above the
    // metrics that are built from them.
    QFont bold = tabroKitFont(15, 700);
    QFont plain = tabroKitFont(13);
    QFont semibold = tabroKitFont(13, 600);
    QFontMetrics boldMetrics{bold};
    QFontMetrics plainMetrics{plain};
    QFontMetrics semiboldMetrics{semibold};
};
// Built on the first call and not at program start, because QFontMetrics needs the QGuiApplication
// to exist already.
const CardFonts& cardFonts() {
    // Kept to the end of the process: fonts must not outlive the application's font database.
    static const CardFonts* fonts = new CardFonts;
    return *fonts;
}

// The gap between two cards belongs to the rows: half of it lies above each card and half below.
// _place adds these halves to the height and paintRow cuts them off the outline, so both must use
// the same constant.
constexpr int kCardPad = 14;
constexpr int kCardGap = 8;
constexpr int kLineGap = 4;

} // namespace

// ---- the cards

CustomerCards::CustomerCards(std::function<void(const QString& id)> onTap, QWidget* parent)
    : TabroKeyedRows(std::move(onTap), parent) {}

// Measures and paints in one walk: with a null painter it only adds up the height, with a painter
// it also draws. Every step of y has to happen in both cases, or the painted card no longer fits
// the height reported for its row. At width 360 the texts get 360 - 28 = 332 pixels and start 4 +
// 14 = 18 pixels below the top of the row.
int CustomerCards::_place(const CustomerCard& card, int width, QPainter* p, const QPoint& at) const {
    const TabroTheme& t = theme();
    // Keeps the text width positive when the row is 28 pixels wide or less, for instance before
    // the first real layout.
    const int inner = std::max(1, width - 2 * kCardPad);
    const CardFonts& fonts = cardFonts();
    const QFont& bold = fonts.bold;
    const QFont& plain = fonts.plain;
    const QFont& semibold = fonts.semibold;
    const int left = at.x() + kCardPad;
    int y = at.y() + kCardGap / 2 + kCardPad;

    // The name, then the phone beside it, or under it when both do not fit.
    const QFontMetrics& boldMetrics = fonts.boldMetrics;
    const QFontMetrics& plainMetrics = fonts.plainMetrics;
    // Measuring needs only the widths; the elided texts are made when painted.
    CustomerCard::Widths& widths = card.widths;
    // A negative name width marks a card not measured yet, and all six widths are then filled
    // together. They stay valid because the fonts never change; a card with new texts must come
    // with fresh widths.
    if (widths.name < 0)
        widths = {.name = boldMetrics.horizontalAdvance(card.name),
                  .phone = plainMetrics.horizontalAdvance(card.phone),
                  .orders = plainMetrics.horizontalAdvance(card.orders),
                  .revenue = fonts.semiboldMetrics.horizontalAdvance(card.revenue),
                  .last = plainMetrics.horizontalAdvance(card.last),
                  .branch = card.branch.isEmpty() ? 0 : plainMetrics.horizontalAdvance(card.branch)};
    // With 332 pixels inside, a name of 180 and a phone of 120 need 180 + 10 + 120 = 310 and share
    // the line. A name of 210 needs 340, so the phone goes below. A name cut to the full inner
    // width always pushes the phone down.
    const int nameWidth = std::min(inner, widths.name);
    const int phoneWidth = widths.phone;
    const bool phoneBeside = nameWidth + 10 + phoneWidth <= inner;
    if (p) {
        // Laid out once and kept where a text fits: cards are painted again on every frame.
        p->setPen(t.neutrals.text);
        tabroPaintLine(*p, QRect(left, y, inner, boldMetrics.height()), bold, card.name);
        p->setPen(t.neutrals.muted);
        if (phoneBeside)
            tabroPaintLine(*p, QRect(left + nameWidth + 10, y, phoneWidth + 1, boldMetrics.height()), plain,
                           card.phone);
    }
    y += boldMetrics.height();
    // The extra line has to be counted even when nothing is painted, so the step of y stands
    // outside the check for a painter.
    if (!phoneBeside) {
        if (p)
            tabroPaintLine(*p, QRect(left, y, inner, plainMetrics.height()), plain, card.phone);
        y += plainMetrics.height();
    }
    y += kLineGap;

    // The segments may wrap over several lines, so their height depends on the width and is worked
    // out anew in both passes.
    const int segmentsHeight = tabroWrappedHeight(plain, inner, card.segments);
    if (p) {
        p->setPen(t.neutrals.text);
        tabroPaintText(*p, QRect(left, y, inner, segmentsHeight), plain, card.segments);
    }
    y += segmentsHeight + kLineGap;

    // The figures as a wrapping row of pieces.
    struct Piece {
        // Points at the card's own string, which spares a copy and lets the loop below recognise
        // the branch by its address.
        const QString* text;
        int width;
        const QFont* font;
        QColor color;
    };
    Piece pieces[] = {{&card.orders, widths.orders, &plain, t.neutrals.text},
                      {&card.revenue, widths.revenue, &semibold, t.neutrals.text},
                      {&card.last, widths.last, &plain, t.neutrals.muted},
                      {&card.branch, widths.branch, &plain, t.neutrals.muted}};
    // x is where the next piece starts, counted from the left text edge. With 332 pixels inside
    // and pieces of 80, 70, 150 and 100, they start at 0, 92 and 174; the third ends at 324, and
    // the branch would run from 336 to 436, so it starts a second line.
    int x = 0;
    const int lineHeight = plainMetrics.height();
    for (const Piece& piece : pieces) {
        // An empty branch is left out together with its gap. The test is on the address because
        // the other three pieces keep their place even when empty.
        if (piece.text->isEmpty() && piece.text == &card.branch)
            continue;
        // A piece wider than the card is cut to the inner width and so takes a whole line; the
        // next one then wraps.
        const int w = std::min(inner, piece.width);
        if (x > 0 && x + w > inner) {
            x = 0;
            y += lineHeight + 2;
        }
        if (p) {
            p->setPen(piece.color);
            tabroPaintLine(*p, QRect(left + x, y, w + 1, lineHeight), *piece.font, *piece.text);
        }
        x += w + 12;
    }
    // The loop adds height only when it leaves a line, so the last line is added here.
    y += lineHeight;
    // Subtracting the starting point makes the result a pure height, the same wherever the card is
    // placed.
    return y + kCardPad + kCardGap / 2 - at.y();
}

int CustomerCards::measureRow(int row, int width) const {
    return _place(_rows[size_t(row)], width, nullptr, {});
}

// Paints from the back to the front: outline, then the tint for hover, press or focus, then the
// texts, so the tint never covers a letter.
void CustomerCards::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    // The half pixel on each side puts the middle of a one-pixel outline on pixel centres, which
    // keeps its straight edges sharp.
    const QRectF card = QRectF(box.adjusted(0, kCardGap / 2, 0, -kCardGap / 2)).adjusted(0.5, 0.5, -0.5, -0.5);
    // The outline drawn once and copied: an antialiased rounded outline per card and frame costs.
    tabroPaintOutlined(p, card, 12, t.neutrals.border, t.neutrals.surface);
    if (state.hovered || state.focused || state.pressed) {
        // Saving and restoring keeps the antialiasing hint and whatever the tint sets away from
        // the texts painted next.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        TabroPressable::paintTint(p, card, 12, t, state.hovered || state.pressed, state.focused);
        p.restore();
    }
    _place(_rows[size_t(row)], box.width(), &p, box.topLeft());
}

QString CustomerCards::spokenRow(int row) const {
    const CustomerCard& card = _rows[size_t(row)];
    return tabroSpokenRow({card.name, card.phone, card.segments, card.orders, card.revenue, card.last, card.branch});
}

// ---- the chips

SegmentChip::SegmentChip(QString code, QWidget* parent) : TabroFilterChip({}, parent) {
    // The object name is more than a label: chip(), _choose and _drawHints find a chip or read its
    // code back from it. The chip for all guests has an empty code and is named "segment-ALL".
    setObjectName(u"segment-"_s + (code.isEmpty() ? u"ALL"_s : code));
    // The chip for all guests has no rule to explain, so it gets neither timer nor hint label; the
    // methods below therefore test both pointers.
    if (code.isEmpty())
        return;
    _hover = new QTimer(this);
    _hover->setSingleShot(true);
    _hover->setInterval(300);
    connect(_hover, &QTimer::timeout, this, &SegmentChip::_showHint);
    // A tooltip of our own: Qt's waits longer than the 300 ms the chips promise.
    _hintLabel = new QLabel(this, Qt::ToolTip);
    _hintLabel->setObjectName(u"segmentHint-"_s + code);
    _hintLabel->setTextFormat(Qt::PlainText);
    _hintLabel->setWordWrap(true);
    _hintLabel->setMaximumWidth(320);
    _hintLabel->setMargin(6);
    _hintLabel->hide();
}

void SegmentChip::setSelected(bool selected) {
    if (params().selected == selected)
        return;
    // Changes a copy of the current parameters, so that the label and the press handler set
    // earlier survive.
    TabroFilterChipParams p = params();
    p.selected = selected;
    setParams(std::move(p));
}

void SegmentChip::setLabel(const QString& label) {
    TabroFilterChipParams p = params();
    p.label = label;
    setParams(std::move(p));
}

void SegmentChip::setHint(const QString& hint) {
    _hint = hint;
    // A hint already on screen takes the new text at once and is resized to it, for instance when
    // the server's rules arrive while the pointer rests on the chip.
    if (_hintLabel) {
        _hintLabel->setText(hint);
        _hintLabel->adjustSize();
    }
}

// Colours and size are set at each showing, so the hint follows a theme or text change made since
// the last one. The position is in screen coordinates because a label with Qt::ToolTip is a window
// of its own, not part of the chip's area.
void SegmentChip::_showHint() {
    if (!_hintLabel || !isVisible())
        return;
    const TabroTheme& t = TabroTheme::of(this);
    tabroStyleLabel(_hintLabel, 13, 400, t.neutrals.onInverse);
    QPalette palette = _hintLabel->palette();
    palette.setColor(QPalette::Window, t.neutrals.inverse);
    _hintLabel->setPalette(palette);
    _hintLabel->setAutoFillBackground(true);
    _hintLabel->adjustSize();
    _hintLabel->move(mapToGlobal(QPoint(0, height() + 4)));
    _hintLabel->show();
}

// Entering the chip starts the 300 ms wait. Leaving, hiding or pressing it both cancels a wait
// still running and takes down a hint already shown; without the stop, a press could be followed
// by a late hint.
bool SegmentChip::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        if (_hover)
            _hover->start();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        if (_hover)
            _hover->stop();
        if (_hintLabel)
            _hintLabel->hide();
        break;
    // Swallowed, so that Qt does not put up a second tooltip of its own.
    case QEvent::ToolTip:
        return true;
    default:
        break;
    }
    return TabroFilterChip::event(event);
}

// ---- the tab

CustomersTab::CustomersTab(BusinessController& c, std::optional<QString> segment, std::optional<QString> segmentId,
                           QWidget* parent)
    : AppScreen(c, parent), _segmentId(std::move(segmentId)), _segment(std::move(segment)) {
    setObjectName(u"customersTab"_s);
    _root = new QHBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(16);

    _surface = new QFrame(this);
    _surface->setObjectName(u"customersSurface"_s);
    auto* surfaceBox = new QVBoxLayout(_surface);
    surfaceBox->setContentsMargins(1, 1, 1, 1);
    _list = new QScrollArea(_surface);
    _list->setObjectName(u"customersList"_s);
    _list->setWidgetResizable(true);
    _list->setFrameShape(QFrame::NoFrame);
    // Has no parent until setWidget below hands it to the scroll area, which then owns it with
    // everything inside.
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(12, 12, 12, 12);
    _column->setSpacing(12);

    _bar = new QWidget(body);
    _barLayout = new QBoxLayout(QBoxLayout::LeftToRight, _bar);
    _barLayout->setContentsMargins(0, 0, 0, 0);
    _barLayout->setSpacing(8);
    _search = new QLineEdit(_bar);
    _search->setObjectName(u"customerSearch"_s);
    _search->setClearButtonEnabled(true);
    _search->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    // The list is searched on Enter, not while typing. Text typed but not confirmed still counts
    // at the next load, whatever starts it, because _loading reads the field itself.
    connect(_search, &QLineEdit::returnPressed, this, [this] { spawn(_load(), u"guests"_s); });
    _barLayout->addWidget(_search, 1);
    BoundTexts& texts = boundTexts(this);
    // The hint's length follows the bar's width as well as the language.
    texts.bind(_search, [this](const Strings&) { _placeBar(); });
    _sortChoice = new TabroSelect({}, _bar);
    _sortChoice->setObjectName(u"customerSort"_s);
    texts.bind(_sortChoice, [this](const Strings&) { _drawSort(); });
    _barLayout->addWidget(_sortChoice);
    // The bar's width can change without a change of the tab's width class, so its own resizes are
    // watched in eventFilter.
    _bar->installEventFilter(this);
    _column->addWidget(_bar);

    _chips = new QWidget(body);
    _chips->setObjectName(u"segmentChips"_s);
    auto* wrap = new WrapLayout(_chips, 8);
    // The empty code comes first and stands for all guests; its press handler passes an absent
    // segment, not an empty string.
    QStringList codes{QString()};
    codes += segmentCodes();
    for (const QString& code : codes) {
        auto* chip = new SegmentChip(code, _chips);
        const std::optional<QString> value = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
        // One chip is always on: a press on it keeps it on.
        chip->setParams({.onChanged = [this, value](bool) { _choose(value); }});
        // Must follow setParams above, which replaces the whole set of parameters; the selection
        // and the label are then added to a copy that already holds the handler.
        chip->setSelected(value == _segment);
        // The rule read from the server stands in for the built-in hint once it came.
        texts.bind(chip, [this, chip, code](const Strings& s) {
            const CrmTexts& t = s.crm();
            chip->setLabel(code.isEmpty() ? t.allSegments() : t.segment(code));
            if (!code.isEmpty())
                chip->setHint(_hints.value(code, t.segmentHint(code)));
        });
        wrap->addWidget(chip);
        _chipList.push_back(chip);
    }
    _column->addWidget(_chips);

    _pageLoading = new PageLoading(this, nullptr, body);
    _pageLoading->setObjectName(u"customersLoading"_s);
    _column->addWidget(_pageLoading);
    _noCustomers = texts.text(tabroMakeLabel(body, QString()), &CrmTexts::noCustomers);
    followTheme(_noCustomers, 14, 400, mutedInk);
    _noCustomers->setObjectName(u"noCustomers"_s);
    _noCustomers->hide();
    _column->addWidget(_noCustomers);
    _table = new TabroTable({.fitRows = true}, body);
    _table->setObjectName(u"customersTable"_s);
    _table->hide();
    _column->addWidget(_table);
    _cards = new CustomerCards([this](const QString& id) { _open(id); }, body);
    _cards->setObjectName(u"customerCards"_s);
    _cards->hide();
    _column->addWidget(_cards);
    _summary = followTheme(tabroMakeLabel(body, QString()), 12, 400, mutedInk);
    _summary->setObjectName(u"customersShown"_s);
    _summary->hide();
    _column->addWidget(_summary);
    _column->addStretch(1);
    _list->setWidget(body);
    surfaceBox->addWidget(_list);
    // The list and the panel share the width about 11 to 10: of 1066 pixels, 16 go to the spacing,
    // 550 to the list and 500 to the guest. With the panel hidden the list takes it all.
    _root->addWidget(_surface, 11);

    _panelScroll = new QScrollArea;
    _panelScroll->setWidgetResizable(true);
    _panelScroll->setFrameShape(QFrame::NoFrame);
    _panel = new TabroPanel({.title = QString(), .child = _panelScroll, .padding = QMargins(0, 0, 0, 0)}, this);
    _panel->setObjectName(u"customerPanel"_s);
    _panel->hide();
    _root->addWidget(_panel, 10);

    // The desktop's pull to refresh: the refresh key anywhere in the list.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"guests"_s); });
    // Has to come after all the widgets are made, because it ends in _redraw, which shows, hides
    // and fills them.
    _layOut();
    spawn(_load(), u"guests"_s);
    _loadRules();
}

CustomersTab::~CustomersTab() = default;

// An empty code finds the chip for all guests; an unknown code gives null.
SegmentChip* CustomersTab::chip(const QString& code) const {
    for (SegmentChip* each : _chipList)
        if (each->objectName() == u"segment-"_s + (code.isEmpty() ? u"ALL"_s : code))
            return each;
    return nullptr;
}

// The guest for the panel and for the marked row: the one the user chose, otherwise the first of
// the list. A choice holds even when a new search or segment no longer lists that guest. None is
// returned when nobody was chosen and the list is empty or not loaded.
std::optional<QString> CustomersTab::shownId() const {
    if (_chosen)
        return _chosen;
    const QList<CustomerListEntry> items = itemsOf(_answer);
    if (items.isEmpty())
        return std::nullopt;
    return items.first().id;
}

void CustomersTab::refreshQuietly() {
    spawn(_load(true), u"guests"_s);
}

QCoro::Task<void> CustomersTab::_load(bool quiet) {
    // Loads are not serialised (a chip, the sort, Enter, a refresh): the newest answer wins.
    return calls().runAwaited(kLoad, [this, quiet](TabroCallTicket& ticket) { return _loading(ticket, quiet); });
}

QCoro::Task<void> CustomersTab::_loading(TabroCallTicket& ticket, bool quiet) {
    BusinessController* c = &controller();
    const QString text = _search->text().trimmed();
    // A text shorter than two characters after trimming is sent as no search at all: " a " lists
    // everybody, "an" filters. The query is a copy taken before waiting, so later changes in the
    // tab do not alter a request under way.
    const CustomersQuery query{.search = text.size() >= 2 ? std::optional<QString>(text) : std::nullopt,
                               .segment = _segment,
                               .segmentId = _segmentId,
                               .sort = _sort};
    auto customersCall = loadGuarded(this, [c, query] { return GuestCareApi(*c).customers(query); }, quiet);
    const std::optional<CustomerList> answer = co_await ticket.step(customersCall);
    if (!answer)
        co_return; // a failed reload keeps the list shown
    _answer = *answer;
    // Followed from the first answer on: the tab's first showing is its start, not a return.
    if (!_whenShown)
        _whenShown = new RefreshWhenShown(this, [this] { refreshQuietly(); });
    // The loading placeholder serves the first answer only. Clearing the pointer keeps later loads
    // from dropping it again.
    if (_pageLoading) {
        tabroDropLater(_pageLoading);
        _pageLoading = nullptr;
    }
    // Drawn before the signal, so whoever listens to loaded() finds the widgets already up to
    // date.
    _redraw();
    Q_EMIT loaded();
}

void CustomersTab::_loadRules() {
    BusinessController* c = &controller();
    calls().run(kRules, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        CrmSegments segments;
        try {
            auto segmentsCall = GuestCareApi(*c).segments();
            segments = co_await ticket.step(segmentsCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed read: it must travel on to calls() and not be
            // caught by the handler below.
            throw;
        } catch (...) {
            co_return; // the built-in hints stay
        }
        QList<SystemSegment> rules = segments.system;
        // The rule for guests without orders comes apart from the system list and is joined to it,
        // so one loop fills all the hints.
        if (segments.noOrders)
            rules.append(*segments.noOrders);
        // A rule without a code or without a text is skipped, so its chip keeps the built-in hint.
        // The table is filled aside and put in place whole.
        QHash<QString, QString> hints;
        for (const SystemSegment& rule : std::as_const(rules))
            if (!rule.code.isEmpty() && rule.rule)
                hints.insert(rule.code, *rule.rule);
        _hints = std::move(hints);
        _drawHints();
    });
}

// Every chip is set, the pressed one too, which leaves exactly the chosen one on. An absent
// segment selects "segment-ALL". Pressing the chip already chosen reloads the list; _segmentId
// stays in the query whichever chip is on.
void CustomersTab::_choose(std::optional<QString> segment) {
    _segment = std::move(segment);
    for (SegmentChip* each : _chipList)
        each->setSelected(each->objectName() == u"segment-"_s + _segment.value_or(u"ALL"_s));
    spawn(_load(), u"guests"_s);
}

void CustomersTab::_open(const QString& id) {
    // With the panel in view the guest is shown beside the list and no page opens. The id may
    // belong to the handler of a table row, and _drawTable replaces the rows, so it is copied into
    // _chosen first and must not be read after that call.
    if (_wide) {
        _chosen = id;
        _drawTable();
        _drawPanel();
        return;
    }
    // Without the panel _chosen stays as it was: if the window widens later, the panel shows the
    // earlier choice or the first guest, not the one opened as a page.
    BusinessController* c = &controller();
    // The list waits for the card to close and does not reload after it.
    calls().run(kOpen, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"guestPage"_s,
                                     [c, id](QWidget* window) -> QWidget* { return new Customer360Screen(*c, id, window); });
        co_await ticket.step(pageCall);
    });
}

bool CustomersTab::event(QEvent* event) {
    // A tab is shown many times; the unique connection keeps _layOut from being connected once
    // more at each showing.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        // The page scope above decides the layout; it can only be found once the tab is placed.
        if (PageScope* scope = PageScope::maybeOf(this))
            connect(scope, &PageScope::changed, this, &CustomersTab::_layOut, Qt::UniqueConnection);
        _layOut();
    }
    return AppScreen::event(event);
}

bool CustomersTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _bar && event->type() == QEvent::Resize)
        _placeBar();
    return AppScreen::eventFilter(watched, event);
}

void CustomersTab::widthChanged(WidthClass) {
    _layOut();
}

void CustomersTab::_placeBar() {
    // The limit grows with the text size: at a scale of 1.5 it is 840 pixels, so a bar of 700
    // stacks the field above the drop-down although it would not at a scale of 1.
    const bool narrow = _bar->width() < 560 * tabroTextScale(this);
    const CrmTexts& t = Strings::of(this).crm();
    _barLayout->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // In a row the field takes the spare width. Stacked, the same stretch would act on the height,
    // so it is taken away.
    _barLayout->setStretchFactor(_search, narrow ? 0 : 1);
    _search->setPlaceholderText(narrow ? t.searchHintShort() : t.searchHint());
}

// Picks one of three layouts: cards, a table, or a table with the guest beside it. The last needs
// both a wide page and a wide window class; without a page scope the table is taken.
void CustomersTab::_layOut() {
    const PageScope* scope = PageScope::maybeOf(this);
    const bool table = !scope || scope->data().wide;
    const bool wide = table && wideWidth();
    // Most calls end here, as resizes and showings often change nothing. The property marks the
    // first run, which must go through even when the values found equal the ones the fields
    // started with.
    if (table == _tableLayout && wide == _wide && _surface->property("laidOut").toBool())
        return;
    _surface->setProperty("laidOut", true);
    _tableLayout = table;
    _wide = wide;
    // The list and the guest beside it keep the page's padding off the window's edges.
    const QMargins pad = pagePadding(this);
    _root->setContentsMargins(pad.left(), 0, pad.right(), pad.bottom());
    // The table stands on a bordered surface; the cards lie on the page itself.
    _surface->setFrameShape(table ? QFrame::StyledPanel : QFrame::NoFrame);
    _surface->setProperty("kind", table ? u"card"_s : QString());
    // A style rule that depends on a property is not looked up again when the property changes;
    // taking the style off and putting it on forces that.
    _surface->style()->unpolish(_surface);
    _surface->style()->polish(_surface);
    // The summary closes the table; it heads the cards.
    _column->removeWidget(_summary);
    // The summary is removed first, so the positions are counted without it. While the loading
    // placeholder is there, the bar is at 0, the chips at 1 and the cards at 5: the summary goes
    // to 6 under a table, before the stretch, and to 2 above the cards.
    _column->insertWidget(table ? _column->indexOf(_cards) + 1 : _column->indexOf(_chips) + 1, _summary);
    _redraw();
}

// The table's or the cards' row values and the summary are worded from the answer read: they
// are worded again; every widget stays.
void CustomersTab::retranslate() {
    _redraw();
}

// Colours only: the rows are painted in the theme of the moment.
void CustomersTab::_drawSort() {
    const CrmTexts& t = Strings::of(this).crm();
    // The drop-down shows the value given here, so a choice is given back to it at once.
    _sortChoice->setParams({.value = _sort,
                            .options = {{u"lastOrder"_s, t.sortLastOrder()},
                                        {u"revenue"_s, t.sortRevenue()},
                                        {u"orders"_s, t.sortOrders()},
                                        {u"created"_s, t.sortCreated()}},
                            .onChanged =
                                [this](const QVariant& value) {
                                    const QString code = value.toString();
                                    if (!sortCodes().contains(code))
                                        return;
                                    // Stored before the two calls below, since both read _sort:
                                    // one to show the choice, the other to build the query.
                                    _sort = code;
                                    _drawSort();
                                    spawn(_load(), u"guests"_s);
                                }});
}

void CustomersTab::_drawHints() {
    const CrmTexts& t = Strings::of(this).crm();
    for (SegmentChip* each : _chipList) {
        // Cuts off the 8 characters of "segment-": "segment-VIP" gives "VIP".
        const QString code = each->objectName().mid(8);
        if (code != u"ALL")
            each->setHint(_hints.value(code, t.segmentHint(code)));
    }
}

// Before the first answer the list, the empty notice and the summary are all hidden. The notice
// belongs to the table layout; with cards, an empty answer leaves the summary alone. Only the
// visible form is filled: the other keeps its old rows until _layOut switches to it and redraws.
void CustomersTab::_redraw() {
    const bool answered = _answer.has_value();
    const bool empty = itemsOf(_answer).isEmpty();
    _noCustomers->setVisible(answered && empty && _tableLayout);
    _table->setVisible(answered && !empty && _tableLayout);
    _cards->setVisible(answered && !empty && !_tableLayout);
    _summary->setVisible(answered);
    _drawSummary();
    if (_tableLayout)
        _drawTable();
    else
        _drawCards();
    _drawPanel();
}

void CustomersTab::_drawSummary() {
    if (!_answer)
        return;
    const BusinessController& c = controller();
    // The widest scope wins: network is asked before city, and a restaurant is what remains.
    const QString scope = c.networkScope() ? u"NETWORK"_s : c.cityScope() ? u"CITY"_s : u"RESTAURANT"_s;
    const CrmTexts& t = Strings::of(this).crm();
    // Two numbers go in: the guests in this answer and the total the server reports, which may be
    // larger.
    _summary->setText(t.customersShown(int(itemsOf(_answer).size()), grouped(_answer->total), scope,
                                       CrmLabels::dmy(_answer->metricsAsOf, &t)));
}

void CustomersTab::_drawTable() {
    // Checked here and not just in _redraw, because _open calls this method directly.
    if (!_tableLayout || !_answer)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    const BranchClock clock = chosenBranchClock();
    const QList<CustomerListEntry> items = itemsOf(_answer);
    const std::optional<QString> shown = shownId();
    // Collects every text of the column, starting with its caption, so that an empty list still
    // gives the column a width.
    QStringList phones{t.phone()};
    QStringList revenues{t.revenue()};
    std::vector<TabroTableRow> rows;
    rows.reserve(size_t(items.size()));
    for (const CustomerListEntry& guest : items) {
        const QString& id = guest.id;
        const QString& name = guest.name;
        const QString& branch = guest.mainRestaurantName;
        const QString phone = phoneText(guest);
        const QString revenue = CrmLabels::moneyWhole(guest.revenue, &t);
        phones << phone;
        revenues << revenue;
        // Cells, styles and the columns set below are matched by position, seven of each; a new
        // column has to be added at the same place in all three. The handler holds its own copy of
        // the id, as the guest it came from is gone once this method returns.
        rows.push_back({.cells = {name.isEmpty() ? t.noName() : name, phone, branch.isEmpty() ? t.none() : branch,
                                  CrmLabels::segmentsText(guest.lifecycle, guest.flags, &t), ordersText(guest),
                                  revenue, dmOf(guest.lastOrderAt, clock, t)},
                        .onTap = [this, id] { _open(id); },
                        .selected = shown && *shown == id,
                        .key = u"customer-"_s + id,
                        .styles = {{.weight = 600}, {}, {}, {}, {}, {.weight = 600}, {}}});
    }
    // Phones and amounts take exactly their widest text, the head's included.
    const double size = _table->cellTextSize();
    // The caption is measured in its own smaller, bolder type and the wider result counts: a
    // caption of 40 pixels over phones of up to 112 gives 112.
    const int phoneWidth = std::max(tabroTextWidth(this, phones, {.size = size}),
                                    tabroTextWidth(this, {t.phone()}, {.size = 12, .weight = 600}));
    const int revenueWidth = std::max(tabroTextWidth(this, revenues, {.size = size, .weight = 600}),
                                      tabroTextWidth(this, {t.revenue()}, {.size = 12, .weight = 600}));
    _table->setParams({.columns = {{.caption = t.guest(), .share = 1.4},
                                   {.caption = t.phone(), .width = phoneWidth},
                                   {.caption = t.branchColumn(), .share = 1.1},
                                   {.caption = t.segmentColumn(), .share = 1.4},
                                   {.caption = t.ordersColumn(), .share = 0.8, .numeric = true},
                                   {.caption = t.revenue(), .numeric = true, .width = revenueWidth},
                                   {.caption = t.lastColumn(), .share = 0.9, .numeric = true}},
                       .rows = std::move(rows),
                       .fitRows = true});
}

void CustomersTab::_drawCards() {
    if (_tableLayout || !_answer)
        return;
    const CrmTexts& t = Strings::of(this).crm();
    const BranchClock clock = chosenBranchClock();
    std::vector<CustomerCard> cards;
    for (const CustomerListEntry& guest : itemsOf(_answer)) {
        const QString& id = guest.id;
        const QString& name = guest.name;
        CustomerCard card{
            .key = u"customer-"_s + id,
            .id = id,
            .name = name.isEmpty() ? t.noName() : name,
            .phone = TabroFormat::phone(guest.phone.value_or(QString())),
            .segments = CrmLabels::segmentsText(guest.lifecycle, guest.flags, &t),
            .orders = t.ordersCount(ordersText(guest)),
            .revenue = CrmLabels::moneyWhole(guest.revenue, &t),
            .last = guest.lastOrderAt ? t.lastOrderOn(dmOf(guest.lastOrderAt, clock, t)) : t.noOrdersYet(),
            .branch = guest.mainRestaurantName};
        // Joins all the painted texts into one string. The separator U+001F does not occur in
        // ordinary text, so shifting a letter between fields still gives a different string: "ab"
        // and "c" differ from "a" and "bc".
        card.measure = QStringList{card.name, card.phone, card.segments, card.orders, card.revenue, card.last,
                                   card.branch}
                           .join(QChar(0x1f));
        cards.push_back(std::move(card));
    }
    _cards->setRows(std::move(cards));
}

void CustomersTab::_drawPanel() {
    // Outside the wide layout there is no guest to show and the panel is hidden, but its card is
    // kept, and it is used again if the same guest is due when the window widens.
    const std::optional<QString> shown = _wide ? shownId() : std::nullopt;
    _panel->setVisible(shown.has_value());
    if (!shown) {
        return;
    }
    // The same guest keeps the card already built, so a reload of the list or a change of language
    // does not throw away its state or scroll position.
    if (_guestView && _panelId == *shown)
        return;
    // Another guest gets a fresh card.
    if (QWidget* old = _panelScroll->takeWidget())
        old->deleteLater();
    _panelId = *shown;
    _guestView = new Customer360View(controller(), *shown);
    // The panel has no padding of its own, so that its scroll bar stands at its edge: the guest
    // keeps off the edges, its task button too.
    _guestView->setContentsMargins(16, 16, 16, 16);
    // The scroll area takes ownership of the new card here, just as takeWidget above gave up the
    // old one, which then had to be deleted by hand.
    _panelScroll->setWidget(_guestView);
}

#include "moc_customers_tab.cpp"
