/*
 * Builds a start page out of blocks (quick actions, figures, an accountant's day, documents to
 * post, decisions waiting for an answer, sent documents, recent places) and keeps it current.
 * Three loads, each under its own call key, bring the decisions, the figures and the accountant's
 * counters; new decisions wait in _arrived, and _relay queues one _redraw for whatever has come
 * in. _redraw moves _arrived into _decisions and _waiting and builds a new page body, or shows a
 * spinner or a retry while no decisions have come yet. Blocks whose look is unchanged pass from
 * the old body to the new one through _kept, which applies new words and widths in place. Presses
 * on rows end in _openDocument, _openWaiting or _act, and apply refreshes the answer rows alone,
 * without a redraw.
 */
#include "ui/today/today_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/common/recent_places.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/control/control_api.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "ui/common/area_registry.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/place_rules.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/control/control_common.h"
#include "ui/control/problem_card.h"
#include "ui/finance/accountant_day.h"
#include "ui/finance/approvals_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/today/today_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"
#include "widgets/states.h"
#include "widgets/tabro_spinner.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Keys the loads run under in calls(). Each load has its own, so the list, the figures and the
// accountant's block are tracked apart; kPull covers the run that awaits all three in turn.
const QString kDecisions = u"decisions"_s;
const QString kFigures = u"figures"_s;
const QString kAccountant = u"accountant"_s;
const QString kPull = u"pull"_s;
constexpr int kGap = 12;
constexpr int kSideWidth = 340;
// Cap on the waiting items drawn as rows; _answerRows adds links for the places whose items do not
// fit.
constexpr int kAnswerRows = 8;

// What a figure's tile shows, so that the same figures keep their tiles.
// What a figure's tile shows apart from its words: which figure, its tones and whether it opens.
// A figure read again in other words (a new language) keeps its tile, which takes them in place.
QString kpiLook(const DashboardKpi& kpi) {
    // The parts are read only for their tones and for whether the tile opens, none of which goes
    // into the look as words. A tone enters as its number and an absent one as "-", so gaining or
    // losing a tone changes the look and the tiles are made anew.
    const KpiTile::Parts parts = KpiTile::partsOf(appStrings().control(), kpi, true);
    const auto tone = [](const std::optional<TabroStatus>& status) {
        return status ? QString::number(int(*status)) : u"-"_s;
    };
    return QStringList{kpi.code, tone(parts.tone), tone(parts.captionTone), parts.opens ? u"o"_s : QString()}
        .join(u'\x1e');
}
QString kpiWords(const DashboardKpi& kpi) {
    // A present text gets a leading '+', so a value that is present but empty ("+") differs from
    // one that is absent ("").
    const auto part = [](const std::optional<QString>& text) { return text ? u'+' + *text : QString(); };
    return QStringList{kpi.name,         kpi.unit,         kpi.status,          kpi.trend,
                       kpi.period,       part(kpi.value),  part(kpi.previous),  part(kpi.delta),
                       part(kpi.deltaPct), part(kpi.note), part(kpi.description), part(kpi.formula),
                       part(kpi.drillPath)}
        .join(u'\x1e');
}

// A quick action: its icon beside its label from 220 px, above it when narrower. Painted whole:
// the page repaints its tiles on every frame of a scroll.
class QuickTile : public TabroPressable {
public:
    QuickTile(const QuickAction& action, const QString& label, int width, std::function<void()> onTap)
        : TabroPressable(nullptr, 12, Node::button), _icon(action.icon), _label(label) {
        setObjectName(u"quick-"_s + action.id);
        setTileWidth(width);
        setAccessibleName(label);
        setOnTap(std::move(onTap));
    }
    // A new width within the page's width class; the tile stays.
    void setTileWidth(int width) {
        // The order matters: _labelBox reads both _beside and width(), so they are set before the
        // height is worked out. At 220 px the label starts at 12 + 24 + 8 = 44 and has 220 - 44 -
        // 12 = 164 px; at 219 px it stands under the icon, starts at 12 and has 195 px.
        _beside = width >= 220;
        setFixedWidth(width);
        // bottom() is the last pixel row inside the label, hence the + 1. A label 20 px high under
        // the icon starts at 10 + 24 + 8 = 42 and gives 42 + 20 + 10 = 72; beside the icon it
        // would give 40, so the floor of 64 applies.
        setFixedHeight(std::max(64, _labelBox().bottom() + 1 + kPad));
        update();
    }
    // The label in a new language; the tile stays.
    void setLabel(const QString& label) {
        _label = label;
        setAccessibleName(label);
        // A translated label can wrap into more or fewer lines, so the height is worked out again
        // while the width stays.
        setFixedHeight(std::max(64, _labelBox().bottom() + 1 + kPad));
        update();
    }

protected:
    void paintSurface(QPainter& painter) override {
        const TabroTheme& th = theme();
        // The outlined face is copied: the page repaints its tiles on every frame.
        tabroPaintOutlined(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, th.neutrals.border,
                           th.neutrals.surface);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect label = _labelBox();
        // Beside the label the icon is centred in the tile's height, for example (64 - 24) / 2 =
        // 20; above the label it keeps the top padding.
        const int iconTop = _beside ? (height() - kIcon) / 2 : kPad;
        _icon.paint(painter, QRectF(12, iconTop, kIcon, kIcon), th.action());
        painter.setPen(th.neutrals.text);
        // _labelBox always starts the box at a fixed top, so the label is shifted here to the
        // middle when it stands beside the icon. In a tile 64 px high a 20 px label moves by 22 -
        // 10 = 12.
        tabroPaintText(painter, _beside ? label.translated(0, (height() - label.height()) / 2 - label.top()) : label,
                       font(), _label);
    }

private:
    static constexpr int kPad = 10;
    static constexpr int kIcon = 24;
    static const QFont& font() {
        static const QFont f = tabroKitFont(14, 500);
        return f;
    }
    // Where the label stands: right of the icon, or under it.
    QRect _labelBox() const {
        const int left = _beside ? 12 + kIcon + 8 : 12;
        const int room = std::max(1, width() - left - 12);
        const int top = _beside ? kPad : kPad + kIcon + 8;
        return QRect(left, top, room, tabroWrappedHeight(font(), room, _label));
    }

    TabroIcon _icon;
    QString _label;
    bool _beside = false;
};

// A block's head: its title, the count beside it and a note under them, painted.
class BlockHead : public TabroControl {
public:
    BlockHead(const QString& title, int count, const QString& note) : _title(title), _note(note) {
        setObjectName(u"todayBlockHead"_s);
        // A count of zero or less leaves _count empty, and then neither the number nor its gap
        // takes up room. The text has to be set before _name, which puts it into the property and
        // the accessible name.
        if (count > 0)
            _count = QString::number(count);
        _name(title);
        // As tall as its lines at the width it gets: a note wraps in the narrow side group.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    // The words in a new language; the count and the block stay.
    void setTexts(const QString& title, const QString& note) {
        // Nothing here changes _count. A block whose count changes therefore needs a new head,
        // which _rowsBlock gets by making the count part of the look.
        _title = title;
        _note = note;
        _name(title);
        // New words may wrap differently, so the layout has to ask for the height again; update()
        // alone would repaint within the old height.
        updateGeometry();
        update();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return _laid(width).height; }
    QSize sizeHint() const override { return {200, heightForWidth(width() > 0 ? width() : 400)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& th = theme();
        const Laid l = _laid(width());
        QPainter painter(this);
        painter.setPen(th.neutrals.text);
        tabroPaintText(painter, l.title, titleFont(), _title);
        painter.setPen(th.neutrals.muted);
        if (!_count.isEmpty())
            tabroPaintText(painter, l.count, countFont(), _count);
        if (!_note.isEmpty())
            tabroPaintText(painter, l.note, noteFont(), _note);
    }

private:
    // Places of the three texts and the height they need together. heightForWidth and paintEvent
    // both take them from _laid, so the measured height and the painted lines agree at the same
    // width.
    struct Laid {
        QRect title, count, note;
        int height = 0;
    };
    static const QFont& titleFont() {
        static const QFont f = tabroKitFont(16, 600);
        return f;
    }
    static const QFont& countFont() {
        static const QFont f = tabroKitFont(16, 400);
        return f;
    }
    static const QFont& noteFont() {
        static const QFont f = tabroKitFont(13, 400);
        return f;
    }
    Laid _laid(int width) const {
        Laid l;
        const int countWidth = _count.isEmpty() ? 0 : int(std::ceil(TabroCellParts::advance(countFont(), _count)));
        // Room for the title: the width less 16 px on each side and, if there is a count, less the
        // count and its 8 px gap. At 340 px with a count 18 px wide that is 340 - 32 - 26 = 282.
        // The floor of 1 keeps the wrapping width positive in a very narrow head.
        const int room = std::max(1, width - 32 - (countWidth ? countWidth + 8 : 0));
        // The count follows the title's end; a title that wraps takes the whole room.
        const int titleWidth = std::min(room, int(std::ceil(TabroCellParts::advance(titleFont(), _title))) + 1);
        const int titleHeight = tabroWrappedHeight(titleFont(), room, _title);
        l.title = QRect(16, 14, titleWidth, titleHeight);
        l.count = QRect(l.title.right() + 1 + 8, 14, countWidth, titleHeight);
        // With a note only 2 px part it from the title, and the closing 10 px come after the note.
        // A 20 px title alone gives 14 + 20 + 10 = 44; with a 16 px note it gives 14 + 20 + 2 + 16
        // + 10 = 62.
        int y = 14 + titleHeight + (_note.isEmpty() ? 10 : 2);
        if (!_note.isEmpty()) {
            const int noteHeight = tabroWrappedHeight(noteFont(), std::max(1, width - 32), _note);
            l.note = QRect(16, y, std::max(1, width - 32), noteHeight);
            y += noteHeight + 10;
        }
        l.height = y;
        return l;
    }

    void _name(const QString& title) {
        setProperty("title", title);
        setProperty("count", _count);
        setAccessibleName(_count.isEmpty() ? title : title + u' ' + _count);
    }

    QString _title;
    QString _count;
    QString _note;
};

QWidget* tilesRow(const QList<QWidget*>& tiles) {
    auto* row = new QWidget;
    auto* wrap = new WrapLayout(row, kGap);
    wrap->setLineGap(kGap);
    wrap->setBalanced(true);
    for (QWidget* tile : tiles)
        wrap->addWidget(tile);
    return row;
}

} // namespace

// Wires up what makes the page read again. The timer reads only the decisions, a changed view only
// the figures, a recorded change the decisions and the accountant's day, and F5 or a new language
// all three.
TodayScreen::TodayScreen(BusinessController& controller, std::chrono::milliseconds pollPeriod, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"todayScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(reloadInLanguage(), u"today"_s); });
    _poll = new QTimer(this);
    _poll->setInterval(pollPeriod);
    // Polls while shown: a tab in the background waits for its turn.
    connect(_poll, &QTimer::timeout, this, [this] {
        // The timer keeps running while the page is hidden; its ticks just start no load then.
        if (isVisible())
            spawn(_load(), u"today"_s);
    });
    connect(&controller.recent(), &RecentPlaces::changed, this, &TodayScreen::_changed);
    connect(&controller, &BusinessController::viewChanged, this, [this] { spawn(_loadKpis(), u"today"_s); });
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, &TodayScreen::_pull);
    // A write elsewhere (an expense posted in its own section, a till request refused there)
    // reaches the list and the accountant's counters now, not at the next poll or start.
    RecordChanges::listen(this, controller,
                          {RecordKind::decision, RecordKind::problem, RecordKind::guestChat, RecordKind::order,
                           RecordKind::tillShift, RecordKind::cashOperation, RecordKind::supply},
                          [this] {
                              spawn(_load(), u"today"_s);
                              spawn(_loadAccountant(), u"today"_s);
                          });
    // Drawn before any load starts, so the page shows its spinner at once. The three loads then
    // start side by side, and the figures or the accountant's day may answer before the decisions.
    _redraw();
    spawn(_load(), u"today"_s);
    spawn(_loadKpis(), u"today"_s);
    spawn(_loadAccountant(), u"today"_s);
    _poll->start();
}

// ---- Loads

QCoro::Task<void> TodayScreen::_load() {
    return calls().runAwaited(kDecisions, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The badge's key: a home refresh begun before this load no longer writes over it.
        const TabroCallTicket badge = controller().counts().begin(u"waiting"_s);
        try {
            auto decisionsCall = ControlApi(controller()).decisions();
            Decisions answer = co_await ticket.step(decisionsCall);
            // Worked out before the comparison below, so the badge is brought up to date even by
            // an answer that changes nothing on the page. With the badge at 5, a partial answer
            // totalling 3 leaves it at 5 and one totalling 7 raises it to 7; a full answer sets it
            // either way.
            Waiting waiting = waitingOf(controller(), answer);
            // A partial answer never lowers the badge.
            if (badge.newest() && (!waiting.failed || controller().waitingCount() < waiting.total))
                controller().setWaitingCount(waiting.total);
            // Most polls bring what is shown already: the page stays as it stands.
            const Decisions* shown = _arrived ? &_arrived->decisions : _decisions ? &*_decisions : nullptr;
            // The comparison is with the newest answer held, which is the one still waiting in
            // _arrived if there is one, and otherwise the one already drawn.
            if (shown && shown->answer == answer.answer)
                co_return;
            _arrived = Arrived{.decisions = std::move(answer), .waiting = std::move(waiting)};
            _relay();
        } catch (const TabroFlowEnded&) {
            // An ended flow is passed on and not taken for a failed load, so it neither sets
            // _failed nor draws the retry.
            throw;
        } catch (...) {
            // After a success the last good list stays; the next poll tries again.
            if (!_decisions && !_arrived) {
                // Redrawn directly, because _relay does nothing as long as there are no decisions
                // at all. _failed is cleared only when an answer is taken over in _redraw, so the
                // retry stays on the page while a new attempt runs.
                _failed = true;
                _redraw();
            }
        }
    });
}

// Picks the dashboard by the first rule that fits, so the order decides for people with several
// rights: one operations right is enough for OPERATIONS even if the person also acts in money or
// stock. With none of these rights the board is OWNER.
QString TodayScreen::boardFor(const Rights& rights) {
    const QStringList& operations = RightsTable::operationsRights();
    if (std::any_of(operations.begin(), operations.end(),
                    [&](const QString& right) { return rights.permissions.contains(right); }))
        return u"OPERATIONS"_s;
    if (actsIn(rights, u"money"_s) || actsIn(rights, u"stock"_s))
        return u"RESOURCES"_s;
    return u"OWNER"_s;
}

QCoro::Task<void> TodayScreen::_loadKpis() {
    return calls().runAwaited(kFigures, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The figures are the overview's: asked only of those who may open it.
        if (!RightsTable::allows(controller(), u"overview"_s))
            co_return;
        const ViewPlace& place = controller().place();
        try {
            auto boardCall = ControlApi(controller())
                                 .dashboard(boardFor(Rights::of(controller())),
                                            {.cityId = place.cityId, .restaurantId = place.restaurantId});
            const ControlDashboard board = co_await ticket.step(boardCall);
            // Keeps the first four figures at most, which is one full row in the widest layout; a
            // shorter list stays as it is. Unlike the other two loads this one relays even when
            // the figures are the same, and _kept then decides which tiles stay.
            _kpis = board.kpis.mid(0, 4);
            _relay();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The figures shown stay.
        }
    });
}

QCoro::Task<void> TodayScreen::_loadAccountant() {
    return calls().runAwaited(kAccountant, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!FinanceApi(controller()).canSeeAccountantDay())
            co_return;
        try {
            auto dayCall = FinanceApi(controller()).accountantDay();
            const AccountantDay day = co_await ticket.step(dayCall);
            // A re-read that brings the same counters leaves the block as it stands.
            if (_accountantDay == day)
                co_return;
            _accountantDay = day;
            // deleteLater rather than an immediate delete, because this load can be started by the
            // old block's own reload callback, which may still be running.
            if (_accountant)
                _accountant->deleteLater();
            _accountant = new AccountantDayBlock(
                controller(), day, [this](const QString& place) { _openPlace(place); },
                [page = QPointer(this)]() -> QCoro::Task<void> {
                    // The callback holds the page through a QPointer, so a reload asked for after
                    // the page is gone turns into a task that does nothing. That lambda captures
                    // nothing, so its coroutine needs nothing from the temporary closure once the
                    // call has returned.
                    if (page)
                        return page->_loadAccountant();
                    return []() -> QCoro::Task<void> { co_return; }();
                },
                this);
            _accountant->setObjectName(u"today.accountant"_s);
            // Hidden until _redraw gives it a place: as a child of the page outside its layout it
            // would otherwise have no proper position.
            _accountant->hide();
            _relay();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The block stays as it was.
        }
    });
}

// Awaits the three loads one after another. Each handles its own failed requests, so a list that
// can't be read does not keep the figures from being read; only an ended flow breaks off the
// chain.
QCoro::Task<void> TodayScreen::reloadInLanguage() {
    return calls().runAwaited(kPull, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto decisionsCall = _load();
        co_await ticket.step(decisionsCall);
        auto figuresCall = _loadKpis();
        co_await ticket.step(figuresCall);
        auto accountantCall = _loadAccountant();
        co_await ticket.step(accountantCall);
    });
}

void TodayScreen::_pull() {
    spawn(reloadInLanguage(), u"today"_s);
}

// ---- Opening

void TodayScreen::_openPlace(const QString& place) {
    // Without a page scope above, or without an open function in it, the press has no effect.
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(place);
}

void TodayScreen::_openDocument(const QString& id, const QString& type, const QString& number) {
    controller().recent().document(id, type, number);
    calls().run(u"document"_s, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The factory captures the controller pointer and a copy of the id, not the caller's
        // references: this coroutine goes on after _openDocument has returned, when the row that
        // was pressed may already be gone.
        auto pageCall = openFullPage(this, u"document"_s,
                                     [c, id](QWidget* holder) -> QWidget* { return new DocumentScreen(*c, id, holder); });
        co_await ticket.step(pageCall);
        // A document posted there leaves the blocks.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void TodayScreen::_openWaiting(const WaitingItem& item) {
    // A problem opens in a window over this page, and the list is read again when that window's
    // call ends. Every other place is opened through the scope, without a reload here.
    if (item.place == u"problems"_s) {
        const QString title = item.title(Strings::of(this));
        calls().run(u"problem"_s, [this, id = item.id, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto windowCall = openWindow(this, problemWindow(controller(), id, title));
            co_await ticket.step(windowCall);
            auto reloadCall = _load();
            co_await ticket.step(reloadCall);
        });
        return;
    }
    // Set before the place is opened, so that the request is already there when the place starts
    // up.
    if (item.focus)
        controller().focusRequest = QPair<QString, QString>(item.focus->kind, item.focus->id);
    _openPlace(item.place);
}

// Runs a waiting item's decision in one of three ways: an approval through ApprovalsLoader, an
// item with its own action through guard, and an item with neither by just opening it. The key is
// the one _answerRow asks about: place "approvals" and id "17" give "act-approvals-17" in both, so
// a change to one has to be made in the other.
void TodayScreen::_act(const WaitingItem& item) {
    const QString key = u"act-"_s + item.place + u'-' + item.id;
    // Drops a second press that comes before the button has been redrawn as resting.
    if (calls().busy(key))
        return;
    if (item.approval) {
        calls().run(key, [this, approval = *item.approval](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // What it decided may be one of the accountant's cases too.
            const ApprovalsLoader loader(this, controller(), [this] {
                spawn(_load(), u"today"_s);
                spawn(_loadAccountant(), u"today"_s);
            });
            // The loader is a local of the coroutine, so it lives in its frame and lasts until the
            // awaited approval has ended.
            auto approveCall = loader.approveItem(ticket, approval);
            co_await ticket.step(approveCall);
        });
        return;
    }
    if (!item.action) {
        _openWaiting(item);
        return;
    }
    calls().run(key, [this, action = item.action, place = item.place](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actionCall = guard(this, action);
        // A result of false ends the call without the announcement, the message or the reload, so
        // the row stays as it was.
        const bool done = co_await ticket.step(actionCall);
        if (!done)
            co_return;
        RecordChanges::of(controller()).announce(RecordKind::decision, place, this);
        showInfo(this, Strings::of(this).waitingDone());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// ---- Drawing

QString TodayScreen::_docTitle(const Strings& s, const DecisionDocument& document) {
    // The document's kind comes from the docs texts, with the general stock name as the fallback.
    // An empty number is passed on as absent, and empty parts are dropped before joining, so a
    // missing part leaves no stray space.
    const QString& type = document.type;
    const QString& number = document.docNo;
    QStringList parts{s.docs().kind(type).value_or(s.stock().documentType(type)),
                      s.goods().docNo(type, number.isEmpty() ? std::nullopt : std::optional(number))};
    parts.removeAll(QString());
    return parts.join(u' ');
}

// Joins whichever of the supplier, the amount and the drafter are known. The sent block passes
// false for author and so leaves the drafter out.
QString TodayScreen::_docNote(const Strings& s, const DecisionDocument& document, bool author) {
    QStringList parts;
    if (document.supplierName)
        parts << *document.supplierName;
    if (document.totalAmount)
        parts << moneyWhole(document.totalAmount, &s.finance());
    if (author && document.createdByName)
        parts << s.todayDraftedBy(*document.createdByName);
    return parts.join(u" · "_s);
}

int TodayScreen::columnsFor(WidthClass page, int width, double textScale) {
    if (page == WidthClass::wide)
        return 4;
    // Two columns need room for two tiles of 150 px, scaled with the text, and the 12 px gap. At
    // scale 1 a width of 312 gives exactly 150 and two columns, while 311 gives 149.5 and one; at
    // scale 1.5 the limit is 2 * 225 + 12 = 462.
    if ((width - kGap) / 2.0 >= 150 * textScale)
        return 2;
    return 1;
}

bool TodayScreen::_wantsSideBySide() const {
    return wideWidth();
}

// Puts a head and its content into one card named by key. The head brings its own 16 px side
// margins, so only padded content, such as tiles, gets them here; rows run the full width of the
// card.
QWidget* TodayScreen::_block(const QString& key, const QString& title, int count, const QString& note,
                             QWidget* inside, bool padded) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, padded ? 16 : 4);
    column->setSpacing(0);
    column->addWidget(new BlockHead(title, count, note));
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(padded ? 16 : 0, 0, padded ? 16 : 0, 0);
    inner->setSpacing(0);
    inner->addWidget(inside);
    column->addLayout(inner);
    auto* card = new TabroCard({.child = body, .padding = QMargins()});
    card->setObjectName(key);
    return card;
}

// Returns the block for key, either the one already there or a new one. A new look replaces the
// widget, new words go through reword, and fit runs on each kept widget. Whatever reword and fit
// do not change must therefore be part of look, or a change in it would not reach the page.
QWidget* TodayScreen::_kept(const QString& key, const QString& look, const QString& words,
                            const std::function<QWidget*()>& make, const std::function<void(QWidget*)>& reword,
                            const std::function<void(QWidget*)>& fit) {
    KeptBlock& kept = _keptBlocks[key];
    if (!kept.widget || kept.look != look) {
        if (kept.widget)
            kept.widget->deleteLater();
        kept = {.widget = make(), .look = look, .words = words};
    } else {
        if (kept.words != words) {
            // The same block in other words (a new language): re-worded in place.
            reword(kept.widget);
            kept.words = words;
        }
        // The same block at another width of its class: laid out anew in place.
        if (fit)
            fit(kept.widget);
    }
    // Marks the block as used in this redraw; _redraw deletes the blocks without this mark at its
    // end.
    _drawnBlocks.insert(key);
    return kept.widget;
}

namespace {
// What rows show: which rows, and whether a row, its part and the part can be pressed; apart
// from it, their words, which a new language changes in place.
struct RowsShown {
    QString look;
    QString words;
};
// Flattens rows into two strings to compare, with separators between rows and between their parts.
// A row "waiting-approvals-17" with a warning, a tap and a working button gives the look
// "waiting-approvals-17!t" and then "waitingAct-approvals-17p". When the button rests the last "p"
// goes, so the look differs although the words are the same.
RowsShown rowsShown(const QList<TodayRowValues>& rows) {
    RowsShown shown;
    for (const TodayRowValues& row : rows) {
        shown.look += u'\x1e' + row.key + (row.warning ? u"!"_s : QString()) + (row.onTap ? u"t"_s : QString());
        shown.words += u'\x1e' + row.kind + u'\x1f' + row.title + u'\x1f' + row.note;
        if (row.part) {
            shown.look += u'\x1f' + row.part->key + (row.part->onPress ? u"p"_s : QString());
            shown.words += u'\x1f' + row.part->text;
        }
    }
    return shown;
}
} // namespace

QWidget* TodayScreen::_rowsBlock(const QString& key, const QString& title, int count, const QString& note,
                                 QList<TodayRowValues> rows) {
    const RowsShown shown = rowsShown(rows);
    // The count is in the look because a head can't change its number in place: going from 3 to 4
    // makes the block anew even if the rows shown are the same.
    const QString look = QString::number(count) + shown.look;
    const QString words = title + u'\x1e' + note + shown.words;
    return _kept(
        key, look, words,
        [&] { return _block(key, title, count, note, new TodayRows(key + u"Rows"_s, rows), false); },
        [&](QWidget* block) {
            block->findChild<BlockHead*>()->setTexts(title, note);
            block->findChild<TodayRows*>()->setRows(rows);
        });
}

// Turns a waiting item into a row whose button has three states: absent if the action is not
// offered, present but without a press if an obstacle stands or the decision is running, and
// working otherwise. An obstacle's text also takes the place of the subtitle. The presses hold
// copies of the item, since the next answer replaces _waiting.
TodayRowValues TodayScreen::_answerRow(const WaitingItem& item) {
    const Strings& s = Strings::of(this);
    std::optional<QString> warning;
    // Nothing the user's rights do not allow is offered; the row still opens its place.
    bool offered = item.right.isEmpty() || RightsTable::allowsAction(controller(), item.right);
    // For an approval the loader's own check replaces the answer of the general rights check
    // above.
    if (item.approval) {
        if (item.approval->obstacle)
            warning = (*item.approval->obstacle)(s.finance());
        offered = ApprovalsLoader(this, controller(), {}).canApproveItem(*item.approval);
    }
    const bool mayAct = offered && !warning;
    const QString suffix = item.place + u'-' + item.id;
    std::optional<TabroCellPart> button;
    if (item.actionLabel && offered) {
        const QString label = (*item.actionLabel)(s);
        button = TabroCellPart{.key = u"waitingAct-"_s + suffix, .kind = TabroPartKind::button, .text = label};
        // One request per press: the button rests while its decision runs.
        if (mayAct && !calls().busy(u"act-"_s + suffix))
            button->onPress = [this, item] { _act(item); };
    }
    return {.key = u"waiting-"_s + suffix,
            .kind = s.waitingKind(item.place),
            .title = item.title(s),
            .note = warning.value_or(item.subtitle(s)),
            .warning = bool(warning),
            .part = button,
            .onTap = [this, item] { _openWaiting(item); }};
}

// Needs _waiting to be set. The first kAnswerRows items become rows, followed by link rows for the
// places that have more.
QList<TodayRowValues> TodayScreen::_answerRows() {
    const Strings& s = Strings::of(this);
    QList<TodayRowValues> rows;
    QHash<QString, int> shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(kAnswerRows, _waiting->items.size()); ++i) {
        const WaitingItem& item = _waiting->items[i];
        rows << _answerRow(item);
        ++shown[item.place];
    }
    // Items cut off by the row cap always get a link.
    const PageScope* scope = PageScope::maybeOf(this);
    if (!scope)
        return rows;
    // With 10 approvals and 2 problems and the first 8 items all approvals, both places get a link
    // for 2 more: 10 - 8 and 2 - 0, as a place with no row counts as 0. Places outside the visible
    // sections get no link. The two approval places get a link to the whole list even when all of
    // their items are shown.
    for (const auto& [place, count] : _waiting->counts) {
        if (!scope->data().visibleSections.contains(place))
            continue;
        QString label;
        const int onScreen = shown.value(place);
        if (count > onScreen)
            label = s.waitingMore(count - onScreen);
        else if ((place == u"till-approvals"_s || place == u"approvals"_s) && count > 0)
            label = s.todayWholeList(s.sectionTitle(place));
        if (label.isEmpty())
            continue;
        rows << TodayRowValues{.key = u"today.more-"_s + place,
                               .kind = s.waitingKind(place),
                               .part = TabroCellPart{.key = u"today.more-"_s + place,
                                                     .kind = TabroPartKind::link,
                                                     .text = label,
                                                     .onPress = [this, place] { _openPlace(place); }},
                               .link = true};
    }
    return rows;
}

void TodayScreen::_changed() {
    // A newly made widget also counts as hidden in Qt, so the second test picks out a page that
    // was really hidden by a call. Such a page only notes that it is stale and is redrawn on its
    // next Show event; one that has not been shown yet is redrawn at once.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        _staleWhileHidden = true;
        return;
    }
    _redraw();
}

void TodayScreen::_redraw() {
    // Cleared first, so a redraw called directly also covers one that is still queued: the queued
    // call finds the flag down and does nothing.
    _relayPending = false;
    _staleWhileHidden = false;
    if (_arrived) {
        // The only place where a new answer becomes the one shown. Until then _decisions and
        // _waiting match the rows on the page, and both change together.
        _decisions = std::move(_arrived->decisions);
        _waiting = std::move(_arrived->waiting);
        _failed = false;
        _arrived.reset();
    }
    const Strings& s = Strings::of(this);
    int scrolled = 0;
    if (auto* before = qobject_cast<QScrollArea*>(_content))
        scrolled = before->verticalScrollBar()->value();
    // The block is a child of the old body by now and would be deleted with it, so it is moved to
    // the page first. The kept blocks below are moved for the same reason.
    if (_accountant) {
        _accountant->hide();
        _accountant->setParent(this);
    }
    // Kept blocks leave the page that goes; those drawn again come back, the rest go with it.
    for (const KeptBlock& kept : std::as_const(_keptBlocks)) {
        if (kept.widget) {
            kept.widget->hide();
            kept.widget->setParent(this);
        }
    }
    _drawnBlocks.clear();
    // The page's scroll area stays while the page shows; only what it scrolls is made anew.
    auto* scroll = qobject_cast<QScrollArea*>(_content);
    if (scroll && _decisions) {
        // takeWidget hands the old body over to this code. If it were left in place, setWidget
        // further down would delete it at once.
        QWidget* before = scroll->takeWidget();
        dropLater(before);
    } else {
        dropLater(_content);
        scroll = nullptr;
    }
    // The rows it points to may go with the old body. It is set again only if an answer block is
    // drawn, and while it is null apply does nothing.
    _answers = nullptr;
    _sideBySide = false;

    if (!_decisions) {
        auto* holder = new QWidget;
        auto* centre = new QVBoxLayout(holder);
        if (_failed) {
            auto* error = new TabroLoadError({.message = s.waitingNotLoaded(),
                                              .onRetry = [this] { spawn(_load(), u"today"_s); },
                                              .retryKey = u"todayRetryButton"_s});
            error->setObjectName(u"todayRetry"_s);
            centre->addStretch(1);
            centre->addWidget(error, 0, Qt::AlignCenter);
            centre->addStretch(1);
        } else {
            holder->setObjectName(u"todayLoading"_s);
            centre->addStretch(1);
            centre->addWidget(new TabroSpinner(36), 0, Qt::AlignCenter);
            centre->addStretch(1);
        }
        _content = holder;
        _root->addWidget(_content, 1);
        return;
    }

    const PageScope* scope = PageScope::maybeOf(this);
    const QSet<QString> visible = scope ? scope->data().visibleSections : QSet<QString>();
    const QMargins padding = pagePadding(this);
    // The room of a block's inside: the page less its padding, the scroll bar and a card's own.
    // The page less a scroll bar, shown or not: the tiles never wrap when one comes.
    const int room = width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a page 1000 px wide, a 16 px scroll bar and 24 px of padding on each side, pageWidth is
    // 936. The figures stand inside a card with 16 px on each side, so tilesWidth is 904.
    const int pageWidth = std::max(0, room - padding.left() - padding.right());
    const int tilesWidth = std::max(0, pageWidth - 32);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(padding);
    column->setSpacing(16);

    if (!scope || scope->data().wide)
        column->addWidget(themedLabel(s.todayNote(), 14, 400, mutedInk, u"todayNote"_s));
    if (_waiting->failed) {
        column->addWidget(new TabroNotice({.tone = TabroStatus::attention,
                                           .title = s.waitingPartlyTitle(),
                                           .text = s.waitingPartlyText(),
                                           .key = u"waitingPartly"_s}));
    }

    // Quick actions and figures share the column rule.
    const int columns = columnsFor(widthClass(), tilesWidth + 32, TabroTextScale::factor());
    // Rounded down, so a row of tiles never becomes wider than the page. Four columns in 936 px
    // give (936 - 36) / 4 = 225, which is wide enough for the icon to stand beside the label.
    const int quickWidth = std::max(0, (pageWidth - kGap * (columns - 1)) / columns);
    const QList<QuickAction> quick = scope ? quickActionsOf(Rights::of(controller()), visible) : QList<QuickAction>();
    // The tiles' width is no part of what they show: within a width class they are kept and
    // only given their new width.
    if (!quick.isEmpty()) {
        // The width class is part of the look, so crossing into another class makes the tiles
        // anew, while a resize within the class only passes through the fit step.
        QString look = QString::number(int(widthClass()));
        for (const QuickAction& action : quick)
            look += u'\x1f' + action.id;
        QString words;
        for (const QuickAction& action : quick)
            words += u'\x1f' + s.quickAction(action.id);
        column->addWidget(_kept(
            u"today.quick"_s, look, words,
            [&] {
                QList<QWidget*> tiles;
                for (const QuickAction& action : quick) {
                    const QString place =
                        action.page ? QString(action.section + u'/' + *action.page) : action.section;
                    tiles << new QuickTile(action, s.quickAction(action.id), quickWidth,
                                           [this, place] { _openPlace(place); });
                }
                QWidget* row = tilesRow(tiles);
                row->setObjectName(u"today.quick"_s);
                return row;
            },
            [&](QWidget* row) {
                // Tiles are found by the object name the QuickTile constructor gives them. The
                // look holds the same action ids in the same order, so a kept row has the tile of
                // each action.
                for (const QuickAction& action : quick)
                    if (auto* tile = row->findChild<QuickTile*>(u"quick-"_s + action.id))
                        tile->setLabel(s.quickAction(action.id));
            },
            [&](QWidget* row) {
                for (QuickTile* tile : row->findChildren<QuickTile*>())
                    tile->setTileWidth(quickWidth);
            }));
    }
    const bool figures = _kpis && !_kpis->isEmpty();
    if (figures) {
        // Measured by the room inside the card, not by the page, so the figures can have fewer
        // columns than the quick actions. With pageWidth 330 at text scale 1 outside the wide
        // class, the actions get two columns from (330 - 12) / 2 = 159, and the figures get one
        // from (298 - 12) / 2 = 143.
        const int figureColumns = columnsFor(widthClass(), tilesWidth, TabroTextScale::factor());
        const double tileWidth = std::max(0, (tilesWidth - kGap * (figureColumns - 1)) / figureColumns);
        QString look = QString::number(int(widthClass()));
        QString words = s.todayNumbers();
        for (const DashboardKpi& kpi : std::as_const(*_kpis)) {
            look += u'\x1f' + kpiLook(kpi);
            words += u'\x1f' + kpiWords(kpi);
        }
        // The figures word themselves; the head follows here.
        column->addWidget(_kept(
            u"today.numbers"_s, look, words,
            [&] {
                QList<QWidget*> tiles;
                for (const DashboardKpi& kpi : std::as_const(*_kpis))
                    tiles << new KpiTile(
                        {.kpi = kpi, .controller = &controller(), .compact = true, .width = tileWidth});
                return _block(u"today.numbers"_s, s.todayNumbers(), 0, {}, tilesRow(tiles), true);
            },
            [&](QWidget* block) {
                block->findChild<BlockHead*>()->setTexts(s.todayNumbers(), {});
                for (const DashboardKpi& kpi : std::as_const(*_kpis))
                    if (auto* tile = block->findChild<KpiTile*>(u"kpi-"_s + kpi.code))
                        tile->setKpi(kpi);
            },
            [&](QWidget* block) {
                for (KpiTile* tile : block->findChildren<KpiTile*>())
                    tile->setWidth(tileWidth);
            }));
    }

    // Main group.
    QList<QWidget*> main;
    if (_accountant)
        main << _accountant.data();
    const int drafted = _decisions->stockDrafts.count.value_or(0);
    if (const QList<DecisionDocument>& drafts = _decisions->stockDrafts.items; !drafts.isEmpty()) {
        QList<TodayRowValues> rows;
        for (const DecisionDocument& doc : drafts) {
            const QString id = doc.id;
            const QString type = doc.type;
            const QString number = doc.docNo;
            // A document without an id gets an empty function, so its row is still shown but
            // neither the row nor its button opens anything.
            const std::function<void()> open =
                id.isEmpty() ? std::function<void()>() : [this, id, type, number] { _openDocument(id, type, number); };
            rows << TodayRowValues{.key = u"today.toPost-"_s + id,
                                   .title = _docTitle(s, doc),
                                   .note = _docNote(s, doc),
                                   .part = TabroCellPart{.key = u"today.toPostOpen-"_s + id,
                                                         .kind = TabroPartKind::button,
                                                         .text = s.todayPost(),
                                                         .onPress = open},
                                   .onTap = open};
        }
        main << _rowsBlock(u"today.toPost"_s, s.todayToPost(), drafted, {}, rows);
    }
    if (!_waiting->items.isEmpty()) {
        // The drafts to post have a block of their own, so their number is taken off: a total of 9
        // with 4 drafts shows 5 here. If nothing remains, the head shows no number.
        const int count = _waiting->total - drafted;
        QWidget* answer = _rowsBlock(u"today.answer"_s, s.todayAnswer(), count, {}, _answerRows());
        _answers = answer->findChild<TodayRows*>();
        main << answer;
    }

    // Side group.
    QList<QWidget*> side;
    if (const QList<DecisionDocument>& sent = _decisions->sent.items; !sent.isEmpty()) {
        QList<TodayRowValues> rows;
        for (const DecisionDocument& doc : sent) {
            const QString id = doc.id;
            const QString type = doc.type;
            const QString number = doc.docNo;
            rows << TodayRowValues{.key = u"today.sent-"_s + id,
                                   .title = _docTitle(s, doc),
                                   .note = _docNote(s, doc, false),
                                   .onTap = id.isEmpty() ? std::function<void()>()
                                                         : [this, id, type, number] { _openDocument(id, type, number); }};
        }
        side << _rowsBlock(u"today.sent"_s, s.todaySent(), _decisions->sent.count.value_or(0),
                           s.todaySentNote(), rows);
    }
    if (scope) {
        QList<TodayRowValues> rows;
        const auto shown = [&visible](const RecentEntry& place) {
            return visible.contains(movedPlace(place.section, place.page).section);
        };
        for (const RecentPlaceRow& row : recentPlaceRows(s, controller().recent().entries(), shown)) {
            const RecentEntry place = *row.place;
            rows << TodayRowValues{
                .key = u"today.recent-"_s + QString::number(rows.size()),
                .title = row.label,
                .onTap = [this, place] {
                    // A recent document opens as a page of its own here. Another entry opens its
                    // section, or section and page joined by a slash, after a focus request if
                    // both the kind and the id are known.
                    if (place.documentId) {
                        _openDocument(*place.documentId, place.type.value_or(QString()),
                                      place.number.value_or(QString()));
                        return;
                    }
                    if (place.focus && place.focusId)
                        controller().focusRequest = QPair<QString, QString>(*place.focus, *place.focusId);
                    _openPlace(place.page ? QString(place.section + u'/' + *place.page) : place.section);
                }};
        }
        if (!rows.isEmpty())
            side << _rowsBlock(u"today.recent"_s, s.todayRecent(), 0, {}, rows);
    }

    // The quick actions and the partial notice do not count as content here, so the empty state
    // can stand below them.
    if (main.isEmpty() && side.isEmpty() && !figures) {
        auto* empty = new TabroEmpty({.icon = TabroIcon::named(u"today"),
                                      .title = s.todayNothing(),
                                      .text = s.todayNothingHint()});
        empty->setObjectName(u"todayNothing"_s);
        // The state block centres itself in the room it gets.
        column->addWidget(empty, 1);
    } else if (!main.isEmpty() && !side.isEmpty() && _wantsSideBySide()) {
        // Two columns are used only when both groups have something and the page is wide. The side
        // group keeps 340 px and the main one takes the rest: of 936 px that is 936 - 340 - 16 =
        // 580.
        _sideBySide = true;
        auto* groups = new QHBoxLayout;
        groups->setSpacing(16);
        auto* mainColumn = new QVBoxLayout;
        mainColumn->setSpacing(16);
        for (QWidget* part : main)
            mainColumn->addWidget(part);
        mainColumn->addStretch(1);
        auto* sideHolder = new QWidget;
        sideHolder->setObjectName(u"today.side"_s);
        sideHolder->setFixedWidth(kSideWidth);
        auto* sideColumn = new QVBoxLayout(sideHolder);
        sideColumn->setContentsMargins(0, 0, 0, 0);
        sideColumn->setSpacing(16);
        for (QWidget* part : side)
            sideColumn->addWidget(part);
        sideColumn->addStretch(1);
        groups->addLayout(mainColumn, 1);
        groups->addWidget(sideHolder, 0, Qt::AlignTop);
        column->addLayout(groups);
    } else {
        for (QWidget* part : main)
            column->addWidget(part);
        for (QWidget* part : side)
            column->addWidget(part);
    }
    // Needed because the block was hidden explicitly above, and a layout does not show a widget
    // hidden that way. The kept blocks are shown below for the same reason.
    if (_accountant)
        _accountant->show();
    // Shows the blocks drawn this time and deletes the others, which have been children of the
    // page since they were moved out of the old body and would otherwise stay there unseen. erase
    // returns the next entry, so the loop moves on by hand only for the blocks that stay.
    for (auto kept = _keptBlocks.begin(); kept != _keptBlocks.end();) {
        if (kept->widget && _drawnBlocks.contains(kept.key())) {
            kept->widget->show();
            ++kept;
            continue;
        }
        if (kept->widget)
            kept->widget->deleteLater();
        kept = _keptBlocks.erase(kept);
    }
    // The stretch holds the blocks at the top. The empty state already stretches, and a second
    // stretch beside it would take half of its room.
    if (!body->findChild<TabroEmpty*>(u"todayNothing"_s))
        column->addStretch(1);

    if (!scroll) {
        scroll = new QScrollArea;
        scroll->setObjectName(u"todayList"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _content = scroll;
        _root->addWidget(_content, 1);
    }
    scroll->setWidget(body);
    // The new body has its height only after the layout has run, so the position is set on the
    // next turn of the event loop; set now, it could be cut to an outdated range. If the new page
    // is shorter, the scroll bar limits the value to its end.
    if (scrolled > 0)
        QTimer::singleShot(0, scroll, [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

void TodayScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // A change of height alone leaves the columns and tile widths as they are, so it needs no new
    // page.
    if (event->oldSize().width() != event->size().width())
        _relay();
}

void TodayScreen::_relay() {
    // The tiles' widths and the groups follow the width, and the figures and the accountant's
    // day, which mostly answer together, come in: one redraw for all that the loop has queued.
    if ((!_decisions && !_arrived) || _relayPending)
        return;
    // Later calls return early until the redraw has run. Figures or accountant's counters that
    // come before the first decisions are not lost: they stay in their members, and the first
    // answer's redraw picks them up.
    _relayPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because a direct _redraw may have run since this call was queued.
            if (_relayPending)
                _redraw();
        },
        Qt::QueuedConnection);
}

// Makes the answer rows anew from the current busy state and hands them over only if their look or
// words differ. The rest of the page, its scroll position included, is not touched.
void TodayScreen::apply() {
    // One request per press: a row's button rests while its decision runs. Rows that show the
    // same stay as they are laid out.
    if (!_waiting || !_answers)
        return;
    QList<TodayRowValues> rows = _answerRows();
    const RowsShown now = rowsShown(_answers->rows());
    const RowsShown next = rowsShown(rows);
    if (now.look != next.look || now.words != next.words)
        _answers->setRows(std::move(rows));
}

bool TodayScreen::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        // The page scope above decides what may open; it is found once the page is placed.
        if (PageScope* scope = PageScope::maybeOf(this); scope && scope != _scope) {
            // Remembered so that later Show events with the same scope neither connect the signal
            // again nor redraw for it. The constructor may have drawn the page before it had a
            // scope, so content that is already there is drawn again with the scope's sections.
            _scope = scope;
            connect(scope, &PageScope::changed, this, &TodayScreen::_redraw);
            if (_decisions || _arrived)
                _redraw();
        }
        // A redraw for a new scope just above has already lowered this flag, so one Show event
        // does not draw the page twice.
        if (event->type() == QEvent::Show && _staleWhileHidden)
            _redraw();
    }
    return AppScreen::event(event);
}

// The shell's section "today", built afresh for every chosen branch.
[[maybe_unused]] const bool todaySection =
    AreaRegistry::addSection(u"today"_s, [](BusinessController& controller) -> QWidget* {
        // Registered while the program's static objects are set up; the constant exists only so
        // that this call runs. The poll period is left to the constructor's default.
        return new TodayScreen(controller);
    });

#include "moc_today_screen.cpp"
