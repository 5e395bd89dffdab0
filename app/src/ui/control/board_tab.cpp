/*
 * Loads the control board's dashboard answer and builds the board from it. A choice of board kind,
 * channel or place, F5 and a language switch lead to load(), which stores the main answer in
 * _answer, rebuilds, then fetches the chart, channel and problem data into _extra and rebuilds
 * again. _rebuild() compares the wordless shape of these data with the shape the present body was
 * made for: on a match the bound texts are applied again in place, otherwise _body() makes a new
 * body. The bound lambdas therefore read _answer and _extra afresh when they run, and guard their
 * indexes. The filters, the pause banner and the hints outlive the bodies, while presses lead to a
 * city, a branch page, the problems section or a revenue drill-down.
 */
#include "ui/control/board_tab.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/view_settings.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/worded_part.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/control/branch_tab.h"
#include "ui/control/drill_down.h"
#include "ui/control/online_pause_panel.h"
#include "ui/reports/hints_panel.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The key load() runs under and loading() asks about; both must use the same one, or the title
// line would not show the loading state.
const QString kLoad = u"load"_s;
// The order is the order of the segments in the filter. The codes also go to the dashboard call as
// they stand and pick the label and the object name of their segment.
const QStringList kBoards{u"OWNER"_s, u"OPERATIONS"_s, u"RESOURCES"_s, u"CUSTOMERS"_s};

// Text that is empty or no ISO date gives an invalid QDate, not an exception.
QDate dayOf(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}

// A failure of one side request leaves its part empty.
template <typename T> QCoro::Task<std::optional<T>> orNone(QCoro::Task<T> call) {
    // Whatever the call throws comes out as an empty optional, so load() needs no catch around its
    // side requests. The end of the flow itself is thrown by ticket.step outside this function, so
    // it is not swallowed here.
    try {
        T answer = co_await std::move(call);
        co_return answer;
    } catch (...) {
        co_return std::nullopt;
    }
}

// A task with an empty answer, of the same type as orNone gives, so that breakdown() can return
// either one.
QCoro::Task<std::optional<QList<RevenueRow>>> none() {
    co_return std::nullopt;
}

// Revenue rows grouped by hour, day or channel, or nothing when the right or the start day is
// absent. It is a plain function, not a coroutine: it hands on the task of none() or orNone(). The
// request carries no sales channel, so its rows suit a board without a channel filter.
QCoro::Task<std::optional<QList<RevenueRow>>> breakdown(BusinessController& c, bool allowed, QString by,
                                                        std::optional<QDate> from, QDate to,
                                                        std::optional<QString> cityId) {
    // This check comes before *from is read. It is also how an answer without a comparison period
    // skips the second chart request.
    if (!allowed || !from)
        return none();
    return orNone(ControlApi(c).revenueRows(by, *from, to, cityId));
}

// P3 and a code not listed here both get the neutral tone.
TabroStatus severityTone(const QString& severity) {
    if (severity == u"P1")
        return TabroStatus::problem;
    if (severity == u"P2")
        return TabroStatus::attention;
    return TabroStatus::neutral;
}

QColor toneText(const TabroTheme& theme, const std::optional<TabroStatus>& tone) {
    return tone ? theme.status(*tone).foreground : theme.neutrals.text;
}

// A panel with its heading note and an optional heading action; its words are bound on the owner.
QWidget* panel(QWidget* owner, const QString& key, TextOf title, TextOf note, QWidget* child,
               QWidget* action = nullptr) {
    // Both words go through the owner's bound texts, so a language switch or a kept body rewords
    // the panel without making it again.
    BoundTexts& texts = boundTexts(owner);
    QWidget* trailing = nullptr;
    // The trailing part is made only for a note or an action; with neither, the panel gets a null
    // trailing widget.
    if (note || action) {
        trailing = new QWidget;
        auto* row = new QHBoxLayout(trailing);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        if (note)
            row->addWidget(texts.text(new TabroPanelNote(QString()), std::move(note)));
        if (action)
            row->addWidget(action);
    }
    // The title is called once here for the first words and only then moved into the binding; the
    // other way round would call an emptied function.
    auto* box = new TabroPanel({.title = title(Strings::of(owner)), .trailing = trailing, .child = child});
    texts.text(box, std::move(title));
    box->setObjectName(key);
    return box;
}

// Two panels side by side (two shares and one) in the wide layout, else one under the other.
QWidget* pair(QWidget* first, QWidget* second, bool wide, int gap) {
    // Either part may be null, as the chart and the channels are without their data. The one
    // present is then returned bare, with no holder, and two nulls give null.
    if (!first || !second)
        return first ? first : second;
    auto* holder = new QWidget;
    QBoxLayout* box = wide ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                           : static_cast<QBoxLayout*>(new QVBoxLayout(holder));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(wide ? 14 : gap);
    // Top alignment keeps the shorter panel at its own height in the wide layout instead of
    // stretching it to its neighbour's. The stretch of 2 to 1 gives the second panel about a third
    // of the width, which _problemsPanel() counts on when it lays out its lines.
    box->addWidget(first, wide ? 2 : 0, wide ? Qt::AlignTop : Qt::Alignment());
    box->addWidget(second, wide ? 1 : 0, wide ? Qt::AlignTop : Qt::Alignment());
    return holder;
}

QWidget* column(int spacing) {
    auto* w = new QWidget;
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return w;
}

// The holder must have a layout already, as the widgets from column() do; layout() is used without
// a check. The layout gives the child its parent and so its owner.
void add(QWidget* holder, QWidget* child) {
    holder->layout()->addWidget(child);
}

// The shape of an answer: the words the server wrote and the figures blanked, what decides the
// parts and their tones kept (codes, ids, order, statuses, which values are present).

QList<DashboardKpi> shapeOf(QList<DashboardKpi> kpis) {
    // The list came by value, so the shown answer keeps its words. Fields not touched here, such
    // as the code and the status, stay in the shape, and a change in one of them leads to a new
    // body.
    for (DashboardKpi& k : kpis) {
        k.name.clear();
        // These are pointers to the fields of this record, so the loop changes the record itself
        // and not copies of the optionals.
        for (std::optional<QString>* text :
             {&k.value, &k.previous, &k.delta, &k.deltaPct, &k.note, &k.description, &k.formula})
            markWords(*text);
    }
    return kpis;
}

// The final flag and the id stay: the id is part of a campaign line's object name, which is set
// when the line is made and not worded again.
QList<DashboardEffect> shapeOf(QList<DashboardEffect> effects) {
    for (DashboardEffect& e : effects) {
        e.name.clear();
        e.treatment.clear();
        e.control.clear();
        markWords(e.conversionUplift);
    }
    return effects;
}

std::optional<ControlDashboard> shapeOf(std::optional<ControlDashboard> answer) {
    if (!answer)
        return answer;
    answer->scopeName.clear();
    answer->period.comparison.clear();
    answer->kpis = shapeOf(answer->kpis);
    // The counts are words on the chips and the banner. Whether there is a banner and in which
    // tone is compared apart, as Made::banner.
    answer->problems = {};
    for (DashboardChild& child : answer->children) {
        child.name.clear();
        // A child's tone depends on having at least one urgent problem, not on how many. Going
        // from 3 to 5 gives 1 both times and keeps the body, while going from 0 to 1 makes a new
        // one with the problem tone.
        child.openP1 = child.openP1 >= 1 ? 1 : 0;
        child.kpis = shapeOf(child.kpis);
    }
    // Absent customers stay absent in the shape, so their panel coming or going makes a new body.
    if (DashboardCustomers* customers = answer->customers ? &*answer->customers : nullptr) {
        for (DashboardSegment& segment : customers->avgCheckBySegment) {
            markWords(segment.avgCheck);
            segment.orders.clear();
        }
        customers->campaigns = shapeOf(customers->campaigns);
        customers->audiences = shapeOf(customers->audiences);
    }
    return answer;
}

// The chart's bars take new figures in place; a share bar keeps its share, so only its label
// is words.
BoardExtra shapeOf(BoardExtra extra) {
    if (extra.chart)
        for (QList<RevenueRow>* rows : {&extra.chart->first, &extra.chart->second})
            for (RevenueRow& row : *rows) {
                row.label.clear();
                markWords(row.netRevenue);
                row.orders.clear();
            }
    // The revenue of these rows is kept, because the share of a bar is set when the bar is made
    // and setTexts does not change it. A new channel amount therefore makes a new body.
    if (extra.channels)
        for (RevenueRow& row : *extra.channels)
            row.label.clear();
    if (extra.problems) {
        // What is left of an item, such as its id and severity, decides the object name and the
        // chip tone of its line, neither of which is worded again in place.
        extra.problems->counts = {};
        for (ProblemSummary& item : extra.problems->items) {
            item.title.clear();
            item.typeName.clear();
            item.restaurantName.clear();
            item.ownerName.clear();
            markWords(item.summary);
        }
    }
    return extra;
}

// The warning box over the tiles that opens the problems section.
class ProblemBanner : public TabroPressable {
public:
    // The text serves as the accessible name too, since the box paints its words itself and has no
    // label that a screen reader could read.
    ProblemBanner(QString text, QString open, TabroStatus tone, std::function<void()> onTap)
        : TabroPressable(nullptr, 12, Node::button), _text(std::move(text)), _open(std::move(open)),
          _tone(tone) {
        setObjectName(u"problemBanner"_s);
        setAccessibleName(_text);
        setOnTap(std::move(onTap));
        setMinimumHeight(52);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    TabroStatus tone() const { return _tone; }
    const QString& text() const { return _text; }
    // Takes new words but no new tone: another tone differs in Made::banner, so _rebuild() makes
    // another banner for it.
    void setTexts(QString text, QString open) {
        _text = std::move(text);
        _open = std::move(open);
        setAccessibleName(_text);
        update();
    }
    QSize sizeHint() const override { return {320, 52}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const StatusColors colours = theme().status(_tone);
        p.setPen(Qt::NoPen);
        p.setBrush(colours.background);
        p.drawRoundedRect(QRectF(rect()), 14, 14);
        TabroIcon::named(u"warning").paint(p, QRectF(14, (height() - 18) / 2.0, 18, 18), colours.foreground);
        QFont open = tabroFont(14, 400);
        const double openWidth = QFontMetricsF(open).horizontalAdvance(_open);
        p.setPen(colours.foreground);
        p.setFont(tabroFont(15, 600));
        // The text starts after the icon (14 + 18) and a gap of 10, and stops 14 short of the open
        // word, which itself stands 14 from the edge. At a width of 400 with an open word of 60
        // the text gets 400 - 42 - 60 - 28 = 270, so it runs from 42 to 312 and the open word
        // starts at 326.
        const QRectF textBox(42, 0, width() - 42 - openWidth - 28, height());
        // A long text is cut with an ellipsis at the box's width, so that it never runs under the
        // open word.
        p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(p.font()).elidedText(_text, Qt::ElideRight, textBox.width()));
        p.setFont(open);
        p.drawText(QRectF(width() - openWidth - 14, 0, openWidth, height()), Qt::AlignVCenter, _open);
        // The tint for hover and focus is painted last, over the background and the words.
        TabroPressable::paintTint(p, QRectF(rect()), 12, theme(), hovered(), hasFocus());
    }

private:
    QString _text;
    QString _open;
    TabroStatus _tone;
};

// The branch view on a page of its own under a bar with the branch's name.
QCoro::Task<void> openBranchPage(QWidget* context, BusinessController& controller, QString id, QString name) {
    // Made before the page opens, so that the wait below is tied to the life of the context
    // widget.
    const TabroOwnerWatch<QWidget> watched(context);
    BusinessController* c = &controller;
    // The page is built inside this callback, from copies of the id and the name and a pointer to
    // the controller. The controller must outlive the page.
    auto pageCall = openFullPage(context, u"branchPage"_s, [c, id, name](QWidget*) -> QWidget* {
        auto* page = new QWidget;
        page->setObjectName(u"branchPageBody"_s);
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        auto* close = new TabroCloseButton([page] { closeWindowOf(page); });
        close->setObjectName(u"branchPageClose"_s);
        box->addWidget(new TitledBar(name, {close}, nullptr, u"branchPageTitle"_s));
        box->addWidget(new BranchView(*c, id), 1);
        return page;
    });
    co_await watched.step(pageCall);
}

} // namespace

// ---- The screen -----------------------------------------------------------------------------

BoardTab::BoardTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"controlBoard"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"boardScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(pagePadding(this));
    _column->setSpacing(0);
    // The stretch stays last in the column and takes the spare height, so a short body stays at
    // the top.
    _column->addStretch(1);
    _scroll->setWidget(body);
    root->addWidget(_scroll);
    // Made once: each loads by itself, and a rebuild of the board must not load them again.
    if (controller.canPauseOnline()) {
        // Made without a parent; the first _rebuild() takes it, and the hints too, under this
        // widget. Without the right to pause, _pauseBanner stays null, and the later uses check
        // for that.
        _pauseBanner = new OnlinePauseBanner(controller);
        _pauseBanner->hide();
    }
    _hints = new HintsPanel(controller, ReportScope{});
    _hints->hide();
    const ViewPlace& place = controller.place();
    // A city is kept only when the place is a city; for another scope the board starts without a
    // city filter.
    _cityId = place.scope == u"CITY" ? place.cityId : std::nullopt;
    // The filters stand above the body for the board's life: a rebuild or a language switch
    // keeps their choice and the focus.
    _column->insertWidget(0, _filters());
    // The filters have index 0 and this space index 1, which is why _rebuild() puts the body at
    // index 2.
    _column->insertSpacing(1, 16);
    // The answer comes again in the new language (ReloadOnLanguage); the filters take their
    // words in place.
    boundTexts(this).bind(_boards, [this](const Strings&) { _applyFilters(); });
    connect(&controller, &BusinessController::viewChanged, this, [this] { _follow(); });
    new ReloadOnLanguage(this, controller.language(), [this] { load(); });
    auto* f5 = new QShortcut(QKeySequence::Refresh, this);
    // F5 reloads only while the focus is in the board or one of its children, so other parts of
    // the window can have an F5 of their own.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { load(); });
    connect(&calls(), &TabroScreenCalls::changed, this, [this] {
        // The loading flag shows only in the title line.
        if (auto* title = findChild<QLabel*>(u"boardTitle"_s); title && _answer)
            title->setText(BoardRules::titleLine(Strings::of(this).control(), *_answer, loading()));
        if (!loading())
            Q_EMIT shown();
    });
    // With no answer yet, this shows the spinner and gives the parentless pause banner and hints
    // their place under this widget.
    _rebuild();
    load();
}

bool BoardTab::loading() const {
    return calls().busy(kLoad);
}

bool BoardTab::wide() const {
    return wideWidth();
}

// Serves both the user's press and a call from code, so the selected segment is set here again.
// The rebuild comes before the answer: the old figures show with the columns of the new board
// until load() brings its own.
void BoardTab::chooseBoard(const QString& board) {
    _board = board;
    TabroSegmented::Params boards = _boards->params();
    // The present parameters are read, changed and set back, which keeps the handler and the
    // segments as they are.
    boards.selected = _board;
    _boards->setParams(boards);
    _rebuild();
    load();
}

void BoardTab::chooseChannel(const std::optional<QString>& channel) {
    _channel = channel;
    // A choice made in the select shows there already; one made from outside is shown.
    if (_channelSelect->combo()->currentIndex() !=
        (channel ? int(BoardRules::channelCodes().indexOf(*channel)) + 1 : 0))
        _applyFilters();
    _rebuild();
    load();
}

// Runs on a change of the controller's view: a new place sets or clears the city, and the load
// that follows reads the controller's period again.
void BoardTab::_follow() {
    const ViewPlace& place = controller().place();
    if (place.scope == u"RESTAURANT")
        return; // the overview puts the branch view in place of the board
    _cityId = place.scope == u"CITY" ? place.cityId : std::nullopt;
    _rebuild();
    load();
}

// Fetches the board in two steps: the dashboard answer first, shown at once, then the side data. A
// failed first load shows in the body with a retry, a later one as a message over the old figures,
// and a failed side request just leaves its panel or lines out.
void BoardTab::load() {
    // Cleared before the run, so that the rebuild inside it puts the spinner in place of an
    // earlier failure.
    _error = nullptr;
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A copy for the whole flow: _cityId may change during a wait, and the breakdowns must ask
        // for the same city as the dashboard.
        const std::optional<QString> cityId = _cityId;
        const DashboardQuery q =
            BoardRules::query(cityId, _channel, controlPeriod(c->period(), c->viewToday()));
        _rebuild();
        std::optional<ControlDashboard> answer;
        try {
            auto dashboardCall = ControlApi(*c).dashboard(_board, q);
            answer = co_await ticket.step(dashboardCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (const ApiException& refused) {
            const std::optional<Branch>& branch = c->currentBranch();
            // A user whose rights do not reach the whole network is refused when no city is set.
            // The board then takes the city of the current branch and loads again. This cannot go
            // round in circles: the second run has a city, so another refusal falls through to the
            // error.
            if (refused.code == u"FORBIDDEN" && !_cityId && branch && branch->cityId) {
                _cityId = branch->cityId;
                load();
                co_return;
            }
            _error = std::current_exception();
        } catch (...) {
            _error = std::current_exception();
        }
        if (!answer) {
            // With an earlier answer the board stays up and the failure is only a message. The
            // error is then cleared, because it is part of the shape and would make a new body for
            // nothing.
            if (_answer) {
                showError(this, _error);
                _error = nullptr;
            }
            _rebuild();
            co_return;
        }
        // The main answer is shown and shown() emitted before the side requests start, so the
        // tiles wait for none of them. Until these come, the panels use the side data of the load
        // before.
        _answer = answer;
        _rebuild();
        Q_EMIT shown();

        const DashboardPeriod& period = answer->period;
        const QDate from = dayOf(period.from);
        const QDate to = dayOf(period.to);
        // A period of one day is split by hours, a longer one by days. _chart() takes its heading
        // from the same oneDay(), so the two agree.
        const QString kind = period.oneDay() ? u"hour"_s : u"day"_s;
        // The breakdown requests carry no channel, so with one chosen their figures would cover
        // more than the board does. They are then skipped, as they are without the right, and the
        // chart and the channels leave the board.
        const bool money = FinanceApi(*c).has(u"pnl.view"_s) && !_channel;
        const std::optional<QDate> previousFrom =
            period.previousFrom ? std::optional(dayOf(*period.previousFrom)) : std::nullopt;
        // All four at once; each fails alone.
        auto currentCall = breakdown(*c, money, kind, from, to, cityId);
        auto comparisonCall =
            breakdown(*c, money, kind, previousFrom, dayOf(period.previousTo.value_or(QString())), cityId);
        auto channelsCall = breakdown(*c, money, u"channel"_s, from, to, cityId);
        auto problemsCall = orNone(ControlApi(*c).problemList());
        // The calls are running already, so waiting for them one after the other takes about as
        // long as the slowest. A wait ends in a value or none; only the end of the flow leaves
        // this block by an exception.
        const std::optional<QList<RevenueRow>> current = co_await ticket.step(currentCall);
        const std::optional<QList<RevenueRow>> comparison = co_await ticket.step(comparisonCall);
        const std::optional<QList<RevenueRow>> channels = co_await ticket.step(channelsCall);
        const std::optional<ProblemList> problems = co_await ticket.step(problemsCall);
        // The chart needs the current rows. When only the comparison is absent it gets an empty
        // list, and the bars are drawn without it.
        _extra = {.chart = current ? std::optional(std::pair{*current, comparison.value_or(QList<RevenueRow>{})})
                                   : std::nullopt,
                  .channels = channels,
                  .problems = problems};
        _rebuild();
    });
}

void BoardTab::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // Tile widths and the layout follow the width; rebuilt once the size settles.
    if (event->oldSize().width() != event->size().width())
        QTimer::singleShot(0, this, [this] { _rebuild(); });
}

// Brings the board in line with _answer, _extra, _error, the board kind and the width. It may be
// called at any time and as often as needed: when nothing that decides the parts has changed, it
// only words them again.
void BoardTab::_rebuild() {
    // Comes before the early return, as the button belongs to the filters and must follow the city
    // even when the body stays.
    _syncToNetwork();
    // The shape the body is made for: the same again (a reload in a new language, a load that
    // found new figures) keeps it, its words and figures read again from the answer.
    const PageScope* scope = PageScope::maybeOf(this);
    const auto banner = _answer ? BoardRules::banner(Strings::of(this).control(), _answer->problems) : std::nullopt;
    // Whatever a part fixes when it is made, and does not read again in its bound text, has to be
    // in here; otherwise a change of it would keep a stale body. The width is in because of the
    // tiles and the layout, and opens because the problem lines are pressable only with it.
    Made made{.answer = shapeOf(_answer),
              .extra = shapeOf(_extra),
              .banner = banner ? std::optional(banner->second) : std::nullopt,
              .error = _error,
              .width = width(),
              .board = _board,
              .opens = scope && scope->data().open};
    if (_shown && _made == made) {
        // The ages of the problems are told against the clock of this load.
        boundTexts(this).applyAll();
        return;
    }
    _made = std::move(made);
    // The pause banner and the hints live on: take them out of the body that goes.
    for (QWidget* kept : {_pauseBanner, _hints})
        if (kept) {
            kept->hide();
            // Given back to this widget, as a child left in the old body would be deleted with it.
            // With no answer they wait here, hidden, until _body() adds them again.
            kept->setParent(this);
        }
    _column->setContentsMargins(pagePadding(this));
    // Out of the tree at once, so that nothing finds the old body; deleted once its own
    // handlers (a choice of the filters may be running) have returned.
    if (_shown) {
        _shown->hide();
        _shown->setParent(nullptr);
        _shown->deleteLater();
    }
    _shown = column(0);
    _shown->setObjectName(u"boardBody"_s);
    add(_shown, _body());
    // Index 2 is right only with the filters and the space before it and the old body gone from
    // the layout, which its setParent(nullptr) above has seen to.
    _column->insertWidget(2, _shown);
    _shown->show();
    _wasWide = wide();
}

// Makes the filter widgets without words. _applyFilters() gives them their segments, options and
// labels, and it also sets the handler of the channel select.
QWidget* BoardTab::_filters() {
    auto* row = new QWidget;
    row->setObjectName(u"boardFilters"_s);
    auto* wrap = new WrapLayout(row, 12);
    wrap->setLineGap(10);
    wrap->setContentsMargins(0, 0, 0, 0);
    _boards = new TabroSegmented({.onChanged = [this](const QVariant& v) { chooseBoard(v.toString()); },
                                  .height = 32,
                                  .compact = true});
    _boards->setObjectName(u"board"_s);
    wrap->addWidget(_boards);
    _channelSelect = new TabroSelect({});
    _channelSelect->setObjectName(u"channel"_s);
    _channelSelect->setMinimumWidth(200);
    wrap->addWidget(_channelSelect);
    return row;
}

// The way back to the whole network, only while a city is shown to a user who sees the network.
void BoardTab::_syncToNetwork() {
    const bool wanted = controller().networkScope() && _cityId;
    // When the button is already as wanted nothing is touched, so rebuilds do not make it again
    // and it keeps the focus.
    if (wanted == bool(_toNetwork))
        return;
    QLayout* wrap = _channelSelect->parentWidget()->layout();
    if (!wanted) {
        // Its own press may be what hides it: gone from the tree now, deleted once that returns.
        _toNetwork->hide();
        _toNetwork->setParent(nullptr);
        _toNetwork->deleteLater();
        _toNetwork = nullptr;
        return;
    }
    BusinessController* c = &controller();
    _toNetwork = new TabroButton({.label = Strings::of(this).control().wholeNetwork(),
                                  .action =
                                      [c, this] {
                                          // After the fallback the place is the network already, so
                                          // setting it changes nothing: clear the city and load here.
                                          if (c->place().scope == u"NETWORK") {
                                              _cityId.reset();
                                              _rebuild();
                                              load();
                                              return;
                                          }
                                          // The change of place comes back through viewChanged and
                                          // _follow(), which clears the city and loads, so nothing
                                          // is loaded here.
                                          spawn(c->setPlace(ViewPlace::network()), u"whole network"_s);
                                      },
                                  .glyph = TabroIcon::named(u"arrow_upward"),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"toNetwork"_s});
    // Between the board kinds and the channel; the channel select stays where it is in the tree.
    wrap->removeWidget(_channelSelect);
    wrap->addWidget(_toNetwork);
    wrap->addWidget(_channelSelect);
}

// Sets all words and the present choices of the filters for the current language. The widgets are
// the same ones, so this can run at each language switch and after a choice made from outside.
void BoardTab::_applyFilters() {
    const ControlTexts& t = Strings::of(this).control();
    std::vector<TabroSegment> segments;
    for (const QString& code : kBoards)
        segments.push_back({.value = code, .label = t.board(code), .key = u"board-"_s + code});
    TabroSegmented::Params boards = _boards->params();
    boards.segments = segments;
    boards.selected = _board;
    _boards->setParams(boards);
    if (_toNetwork)
        _toNetwork->setLabel(t.wholeNetwork());
    // The entry for all channels carries an empty code, and the handler below turns an empty code
    // back into no channel. It must stay first, since chooseChannel() counts on it being at index
    // 0.
    std::vector<std::pair<QVariant, QString>> options{{QVariant(QString()), t.allChannels()}};
    for (const QString& code : BoardRules::channelCodes())
        options.emplace_back(code, t.channel(code));
    _channelSelect->setParams({.value = QVariant(_channel.value_or(QString())),
                               .options = options,
                               .onChanged =
                                   [this](const QVariant& v) {
                                       const QString code = v.toString();
                                       chooseChannel(code.isEmpty() ? std::nullopt : std::optional(code));
                                   },
                               .label = t.channelFilter()});
}

// Builds the parts from top to bottom: title, pause banner, problem banner, tiles, hints, chart
// with channels, children with problems, customers. Without an answer it gives the failure with a
// retry, or else the spinner.
QWidget* BoardTab::_body() {
    BoundTexts& texts = boundTexts(this);
    if (!_answer) {
        if (_error) {
            auto* failed = new LoadFailed(_error, [this] { load(); });
            failed->setObjectName(u"boardFailed"_s);
            return failed;
        }
        auto* waiting = new QWidget;
        waiting->setObjectName(u"boardLoading"_s);
        auto* box = new QVBoxLayout(waiting);
        box->setContentsMargins(32, 32, 32, 32);
        box->addWidget(new TabroSpinner(32), 0, Qt::AlignCenter);
        return waiting;
    }
    const bool isWide = wide();
    const QMargins pad = pagePadding(this);
    // The board is taller than its view nearly always: its scroll bar's room is kept aside, or
    // tiles made for the whole width would not fit one line once the bar shows.
    const int bar = _scroll->verticalScrollBar()->sizeHint().width();
    // With a board 1000 wide, side margins of 24 and a bar of 14 the tiles get 1000 - 24 - 24 - 14
    // = 938. The lower bound of 0 covers a board not yet laid out, whose width may be less than
    // the margins.
    const double inner = std::max(0, width() - pad.left() - pad.right() - bar);
    auto* body = column(0);
    add(body, texts.text(themedLabel(QString(), 14, 400, mutedInk, u"boardTitle"_s), [this](const Strings& s) {
            return _answer ? BoardRules::titleLine(s.control(), *_answer, loading()) : QString();
        }));
    body->layout()->addItem(new QSpacerItem(0, 12));
    if (_pauseBanner) {
        add(body, _pauseBanner);
        _pauseBanner->show();
    }
    // The narrow layout alone has this banner: there the problems panel comes far down, under the
    // children. No banner and no gap are added when there are no open problems.
    if (!isWide)
        if (QWidget* b = _problemBanner()) {
            add(body, b);
            body->layout()->addItem(new QSpacerItem(0, 12));
        }
    add(body, _tiles(inner));
    add(body, _hints);
    _hints->show();
    QWidget* chart = _chart();
    QWidget* channels = _channelsPanel();
    // Both are null without their data, and then the gap goes too; with one of them, pair() gives
    // it the whole width.
    if (chart || channels) {
        body->layout()->addItem(new QSpacerItem(0, 14));
        add(body, pair(chart, channels, isWide, 12));
    }
    body->layout()->addItem(new QSpacerItem(0, 14));
    add(body, pair(_children(), _problemsPanel(), isWide, 12));
    if (_answer->customers) {
        body->layout()->addItem(new QSpacerItem(0, 14));
        add(body, _customers());
    }
    return body;
}

// Lays out one tile for each KPI of the answer, all of one common width. The given width is fixed
// for this body; a new board width makes a new one.
QWidget* BoardTab::_tiles(double width) {
    auto* tiles = new QWidget;
    tiles->setObjectName(u"boardTiles"_s);
    auto* wrap = new WrapLayout(tiles, 12);
    wrap->setLineGap(12);
    wrap->setBalanced(true);
    wrap->setContentsMargins(0, 0, 0, 0);
    // The width fits the names the server wrote, so it follows them with the figures.
    const auto widthOf = [this, width] {
        const double scale = TabroTextScale::factor();
        const QFontMetricsF metrics(tabroFont(13 * scale, 400));
        // The words are measured in the tile's name font at the present text scale. Rounding down
        // keeps the sum of the tiles within the line; rounding up could push the last one to the
        // next line.
        return std::floor(BoardRules::tileWidth(width, scale, wide(), _answer->kpis, [&metrics](const QString& word) {
            return metrics.horizontalAdvance(word);
        }));
    };
    QList<KpiTile*> made;
    const double w = widthOf();
    for (const DashboardKpi& kpi : _answer->kpis) {
        made.append(new KpiTile({.kpi = kpi, .controller = &controller(), .width = w}));
        wrap->addWidget(made.last());
    }
    boundTexts(this).bind(tiles, [this, made, widthOf, first = true](const Strings&) mutable {
        // The first run is skipped, as the tiles were made with these very figures just above.
        if (std::exchange(first, false))
            return;
        const double w = widthOf();
        // Bounded by both lists: a body on its way out may be worded from a new answer with fewer
        // KPIs than it has tiles.
        for (qsizetype i = 0; i < made.size() && i < _answer->kpis.size(); ++i) {
            made[i]->setWidth(w);
            made[i]->setKpi(_answer->kpis[i]);
        }
    });
    return tiles;
}

QWidget* BoardTab::_problemBanner() {
    const ControlTexts& t = Strings::of(this).control();
    const ProblemCounts problems = _answer->problems;
    const auto shown = BoardRules::banner(t, problems);
    if (!shown)
        return nullptr;
    auto* banner = new ProblemBanner(shown->first, t.bannerOpen(), shown->second, [this] { _openProblems(); });
    boundTexts(this).bind(banner, [this, banner](const Strings& s) {
        // When the new answer has no open problems the old words stay: the banner's going is a
        // change of shape, and _rebuild() replaces the body.
        if (const auto now = BoardRules::banner(s.control(), _answer->problems))
            banner->setTexts(now->first, s.control().bannerOpen());
    });
    return banner;
}

void BoardTab::_openProblems() {
    // Without a page around the board, or with one that cannot open sections, the press does
    // nothing.
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(u"problems"_s);
}

// A city becomes the place of the whole control view, and the board follows through _follow(). A
// child of another level opens as a branch page, and the board stays where it is.
void BoardTab::_openChild(const DashboardChild& child) {
    const QString& id = child.id;
    if (child.level == u"CITY") {
        spawn(controller().setPlace(ViewPlace::city(id)), u"board city"_s);
        return;
    }
    spawn(openBranchPage(this, controller(), id, child.name), u"branch view"_s);
}

// The panel of cities or branches: a table with KPI columns in the wide layout, list rows in the
// narrow one, or a line of text when there are no children.
QWidget* BoardTab::_children() {
    BoundTexts& texts = boundTexts(this);
    const bool network = _answer->scopeLevel == u"NETWORK";
    const QList<DashboardChild>& children = _answer->children;
    const QList<DashboardKpi>& kpis = _answer->kpis;
    QWidget* content = column(0);
    if (children.isEmpty()) {
        add(content, texts.text(themedLabel(QString(), 14, 400, mutedInk, u"childrenEmpty"_s), [network](const Strings& s) {
                return network ? s.control().noDataCities() : s.control().noDataBranches();
            }));
    } else if (wide()) {
        // The codes are fixed for the table's life and copied into both lambdas below, so that
        // captions and cells follow the same order. With 3 codes a table has 2 + 3 + 1 = 6
        // columns: name, urgent count, the KPIs and the narrow one for the mark.
        const QStringList codes = BoardRules::columnCodes(_board, kpis);
        const auto columnsFor = [this, network, codes](const ControlTexts& t) {
            const QList<DashboardKpi>& kpis = _answer->kpis;
            std::vector<TabroTableColumn> columns{
                {.caption = network ? t.cityColumn() : t.branchColumn(), .share = 2},
                {.caption = t.urgentColumn(), .share = 0.6, .numeric = true}};
            for (const QString& code : codes) {
                // A table of a body on its way out may find its code gone from the answer.
                const QString head = t.column(code);
                const std::optional<DashboardKpi> kpi = BoardRules::kpiOf(kpis, code);
                // A code without a caption of its own in the texts is headed by the KPI's name
                // from the answer.
                columns.push_back({.caption = head.isEmpty() && kpi ? kpi->name : head, .numeric = true});
            }
            columns.push_back({.width = 28});
            return columns;
        };
        // The rows take their inks and words when made: made again, in the same table, in a new
        // theme's or language's.
        const auto rowsFor = [this, codes](const TabroTheme& th) {
            const ControlTexts& t = Strings::of(this).control();
            // Adds one cell and one style for each code, even when the record has no such KPI,
            // because a skipped cell would move the later ones under the wrong caption.
            auto cellsOf = [&](TabroTableRow& row, const QList<DashboardKpi>& own) {
                for (const QString& code : codes) {
                    const BoardCell cell = BoardRules::kpiCell(t, BoardRules::kpiOf(own, code));
                    row.cells.append(cell.text);
                    TabroTableCellStyle style{.weight = cell.bold ? 600 : 400};
                    // A tone shows either as a chip around the text or as the text's colour, not
                    // both.
                    if (cell.chip)
                        style.badge = cell.tone;
                    else if (cell.tone)
                        style.color = toneText(th, cell.tone);
                    row.styles.push_back(style);
                }
            };
            std::vector<TabroTableRow> rows;
            for (const DashboardChild& child : _answer->children) {
                const int p1 = child.openP1;
                TabroTableRow row{.cells = {child.name, QString::number(p1)},
                                  .onTap = [this, child] { _openChild(child); },
                                  .key = u"child-"_s + child.id};
                row.styles = {{.weight = 600},
                              {.color = p1 >= 1 ? std::optional(th.status(TabroStatus::problem).foreground)
                                                : std::nullopt}};
                cellsOf(row, child.kpis);
                row.cells.append(QString());
                row.styles.push_back({.mark = TabroIcon::named(u"open_in_new")});
                rows.push_back(row);
            }
            // The last row sums up the whole scope from the answer's own counts and KPIs; nothing
            // is added up from the rows above. It has no press and no mark, only an empty last
            // cell to fill the columns.
            TabroTableRow summary{.cells = {_answer->scopeName, QString::number(_answer->problems.p1)},
                                  .highlighted = true,
                                  .key = u"childrenSummary"_s};
            summary.styles = {{.weight = 600}, {}};
            cellsOf(summary, _answer->kpis);
            summary.cells.append(QString());
            rows.push_back(summary);
            return rows;
        };
        auto* table = new TabroTable({.columns = columnsFor(Strings::of(this).control()),
                                      .rows = rowsFor(TabroTheme::of(this)),
                                      .spacing = 10,
                                      .fitRows = true});
        // A new theme needs new rows only, since the columns carry no colours.
        restyleOnTheme(table, [table, rowsFor](const TabroTheme& theme) {
            TabroTable::Params params = table->params();
            params.rows = rowsFor(theme);
            table->setParams(std::move(params));
        });
        // Rewords the captions and the rows together after a language switch or new figures. The
        // first run is skipped because the table was just made with them.
        texts.bind(table, [this, table, columnsFor, rowsFor, made = true](const Strings& s) mutable {
            if (std::exchange(made, false))
                return;
            TabroTable::Params params = table->params();
            params.columns = columnsFor(s.control());
            params.rows = rowsFor(TabroTheme::of(this));
            table->setParams(std::move(params));
        });
        table->setObjectName(u"childrenTable"_s);
        add(content, table);
    } else {
        // A row's words and figures are read from the answer shown, so a new answer of the same
        // children words them in place (a row of a body on its way out may find none).
        const auto childAt = [this](qsizetype i) { return _answer->children.value(i); };
        const auto figure = [childAt](qsizetype i, const QString& code) -> std::optional<QString> {
            const DashboardKpi* kpi = kpiOfCode(childAt(i).kpis, code);
            return kpi ? kpi->value : std::nullopt;
        };
        for (qsizetype i = 0; i < children.size(); ++i) {
            const DashboardChild& child = children[i];
            const int p1 = child.openP1;
            const DashboardKpi* sla = kpiOfCode(child.kpis, u"DELIVERY_SLA_PCT"_s);
            // The orders and the urgent count, joined by a dot. A part without a figure is left
            // out: 0 urgent problems with some orders gives the orders alone, and with neither
            // there is no subtitle at all.
            const auto subtitle = [childAt, figure, i](const ControlTexts& t) -> std::optional<QString> {
                QStringList second;
                if (const std::optional<QString> orders = figure(i, u"ORDERS"_s))
                    second.append(t.ordersShort(*orders));
                if (const int p1 = childAt(i).openP1; p1 >= 1)
                    second.append(t.urgentCount(p1));
                return second.isEmpty() ? std::nullopt : std::optional(second.join(u" · "_s));
            };
            const auto value = [figure, i](const ControlTexts& t) -> std::optional<QString> {
                const std::optional<QString> revenue = figure(i, u"NET_REVENUE"_s);
                return revenue ? std::optional(kpiValue(t, u"MONEY"_s, revenue)) : std::nullopt;
            };
            TabroChip* chip = nullptr;
            // The chip is made only with a value. Whether a value is present belongs to the shape,
            // so a value that comes or goes makes a new body and the chip need not appear later.
            if (sla && sla->value)
                chip = texts.text(new TabroChip(QString(), sla->status == u"OK" ? TabroStatus::success : TabroStatus::attention),
                                  [figure, i](const Strings& s) {
                                      return s.control().onTime(
                                          kpiValue(s.control(), u"PERCENT"_s, figure(i, u"DELIVERY_SLA_PCT"_s)));
                                  });
            const ControlTexts& t = Strings::of(this).control();
            auto* row = new TabroListRow({.title = child.name,
                                          .subtitle = subtitle(t),
                                          .tone = p1 >= 1 ? std::optional(TabroStatus::problem) : std::nullopt,
                                          .value = value(t),
                                          .trailing = chip,
                                          .onTap = [this, childAt, i] { _openChild(childAt(i)); },
                                          .last = i == children.size() - 1});
            texts.bind(row, [row, childAt, i, subtitle, value](const Strings& s) {
                row->setTexts(childAt(i).name, subtitle(s.control()), value(s.control()));
            });
            row->setObjectName(u"child-"_s + child.id);
            add(content, row);
        }
    }
    return panel(this, u"children"_s, network ? TextOf(&ControlTexts::cities) : TextOf(&ControlTexts::branchesPanel),
                 &ControlTexts::badBranchNote, content);
}

// The counts come from the main answer and the lines from the side request, so the chips show at
// once and the lines join them on the second rebuild.
QWidget* BoardTab::_problemsPanel() {
    BoundTexts& texts = boundTexts(this);
    const PageScope* scope = PageScope::maybeOf(this);
    const bool opens = scope && scope->data().open;
    auto openAll = [this] { _openProblems(); };
    TabroButton* all = nullptr;
    if (opens)
        all = texts.text(new TabroButton({.action = openAll,
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"allProblems"_s}),
                         [this](const Strings& s) {
                             const ProblemCounts& n = _answer->problems;
                             // The total for the button: 2 of P1, 3 of P2 and 5 of P3 give 10. The
                             // overdue count is not added; it has a chip of its own below.
                             return s.control().allCount(n.p1 + n.p2 + n.p3);
                         });
    QWidget* content = column(0);
    auto* chips = new QWidget;
    chips->setObjectName(u"problemCounts"_s);
    auto* wrap = new WrapLayout(chips, 8);
    wrap->setLineGap(6);
    wrap->setContentsMargins(0, 0, 0, 8);
    for (const QString& severity : {u"P1"_s, u"P2"_s, u"P3"_s})
        wrap->addWidget(texts.text(new TabroChip(QString(), severityTone(severity)),
                                   [this, severity](const Strings& s) -> QString {
                                       return s.control().severity(severity) + u": "_s +
                                              QString::number(_answer->problems.of(severity));
                                   }));
    wrap->addWidget(texts.text(new TabroChip(QString(), TabroStatus::neutral), [this](const Strings& s) {
        return s.control().overdueCount(_answer->problems.overdue);
    }));
    add(content, chips);
    // Without the list, because it has not come yet or its request failed, neither lines nor the
    // text for no open problems show: the counts above could say otherwise.
    if (_extra.problems) {
        const QList<ProblemSummary> items = _problemLines();
        // A line's words are read from the list shown, so a new list of the same problems words
        // them in place.
        const auto itemAt = [this](qsizetype i) {
            const QList<ProblemSummary> now = _problemLines();
            // The list is worked out anew and may have become shorter than the panel's lines; an
            // index past its end gives a blank record.
            return i < now.size() ? now[i] : ProblemSummary{};
        };
        if (items.isEmpty())
            add(content, texts.text(themedLabel(QString(), 14, 400, mutedInk, u"noOpenProblems"_s),
                                    &ControlTexts::noOpenProblems));
        // At most 4 lines; the rest is behind the button for all problems. With 2 problems there
        // are 2 lines, with 9 there are 4.
        for (qsizetype i = 0; i < std::min<qsizetype>(4, items.size()); ++i) {
            const ProblemSummary& item = items[i];
            auto* line = new QWidget;
            auto* box = new QVBoxLayout(line);
            box->setContentsMargins(0, 8, 0, 8);
            box->setSpacing(4);
            auto* separator = new TabroDivider;
            const QString& severity = item.severity;
            auto* lineTexts = column(2);
            add(lineTexts, texts.text(themedLabel(QString(), 14, 600, textInk),
                                      [itemAt, i](const Strings&) { return itemAt(i).title; }));
            add(lineTexts, texts.text(themedLabel(QString(), 12, 400, mutedInk),
                                      [itemAt, i](const Strings& s) {
                                          const ProblemSummary now = itemAt(i);
                                          QStringList details;
                                          // A problem without a branch name is shown as the
                                          // network's, and a blank type name is dropped, so no
                                          // separator stands alone.
                                          for (const QString& part :
                                               {now.typeName, ifBlank(now.restaurantName, s.control().networkLower())})
                                              if (!part.isEmpty())
                                                  details.append(part);
                                          return details.join(u" · "_s);
                                      }));
            auto* age = texts.text(themedLabel(QString(), 12, 400, mutedInk, u"age"_s),
                                   [this, itemAt, i](const Strings& s) {
                                       return BoardRules::_age(s.control(), s.common(), itemAt(i).detectedAt,
                                                               controller().viewToday());
                                   });
            age->setWordWrap(false);
            auto* top = new QHBoxLayout;
            top->setSpacing(10);
            top->addWidget(texts.text(new TabroChip(QString(), severityTone(severity)),
                                      [severity](const Strings& s) { return s.control().severity(severity); }),
                           0, Qt::AlignTop);
            // The words stand beside the chip when the panel has 360 units at the text scale, its
            // width taken as a third of the board's in the wide layout. At scale 1 that is a board
            // of 360 narrow or 1080 wide, at scale 1.5 it is 540 or 1620. Below that the words go
            // under the chip and the age.
            const bool oneRow = width() * (wide() ? 1.0 / 3 : 1.0) >= 360 * TabroTextScale::factor();
            if (oneRow)
                top->addWidget(lineTexts, 1);
            else
                top->addStretch(1);
            top->addWidget(age, 0, Qt::AlignTop);
            box->addLayout(top);
            if (!oneRow)
                box->addWidget(lineTexts);
            auto* holder = column(0);
            add(holder, separator);
            QWidget* shownLine = line;
            if (opens)
                shownLine = new TabroPressable(line, openAll, 8);
            add(holder, shownLine);
            holder->setObjectName(u"openProblem-"_s + item.id);
            add(content, holder);
        }
    }
    return panel(this, u"openProblems"_s, &ControlTexts::openProblems, {}, content, all);
}

// The customers panel: average check by segment, then campaigns, then audiences, all as plain text
// lines. The number of lines and the campaign keys come from the copy taken here, the words from
// the answer at the time they are read.
QWidget* BoardTab::_customers() {
    BoundTexts& texts = boundTexts(this);
    const DashboardCustomers customers = _answer->customers.value_or(DashboardCustomers{});
    // The lines read the answer shown, so a new answer of the same lines words them in place.
    const auto now = [this] { return _answer->customers.value_or(DashboardCustomers{}); };
    QWidget* content = column(4);
    auto line = [&](TextOf text, int weight, const ThemeInk& ink, const QString& key = {}) {
        add(content, texts.text(themedLabel(QString(), 14, weight, ink, key), std::move(text)));
    };
    auto gap = [&] { content->layout()->addItem(new QSpacerItem(0, 12)); };
    line(&ControlTexts::segmentsAvgCheck, 600, textInk);
    for (qsizetype i = 0; i < customers.avgCheckBySegment.size(); ++i)
        line([now, i](const Strings& s) {
                 const ControlTexts& t = s.control();
                 const DashboardSegment entry = now().avgCheckBySegment.value(i);
                 const QString& code = entry.lifecycle;
                 static const QStringList known{u"NO_ORDERS"_s, u"NEW"_s, u"ACTIVE"_s,     u"SLEEPING"_s,
                                                u"LOST"_s,      u"VIP"_s, u"CHURN_RISK"_s, u"PROMO_DEPENDENT"_s};
                 // Only a known code is passed to the guest texts; another one gets the label for
                 // no segment.
                 const QString label = known.contains(code) ? s.crm().segment(code) : t.noSegment();
                 return t.segmentLine(label, kpiValue(t, u"MONEY"_s, entry.avgCheck), entry.orders);
             },
             400, textInk);
    using Effects = QList<DashboardEffect> DashboardCustomers::*;
    auto effect = [&](Effects list, qsizetype i, const QString& key) {
        line([now, list, i](const Strings& s) {
                 // value(i) gives a blank record past the end, so a line that a new answer no
                 // longer has does not read out of bounds.
                 const DashboardEffect e = (now().*list).value(i);
                 const std::optional<QString>& uplift = e.conversionUplift;
                 return s.control().campaignEffect(e.name, e.treatment, e.control,
                                                   uplift ? std::optional(decimalText(*uplift)) : std::nullopt, e.final);
             },
             400, textInk, key);
    };
    gap();
    line(&ControlTexts::campaigns, 600, textInk);
    const QList<DashboardEffect>& campaigns = customers.campaigns;
    if (campaigns.isEmpty())
        line(&ControlTexts::noCampaigns, 400, mutedInk);
    for (qsizetype i = 0; i < campaigns.size(); ++i)
        effect(&DashboardCustomers::campaigns, i, u"campaign-"_s + campaigns[i].id);
    gap();
    line(&ControlTexts::audiences, 600, textInk);
    const QList<DashboardEffect>& audiences = customers.audiences;
    if (audiences.isEmpty())
        line(&ControlTexts::noAudiences, 400, mutedInk);
    for (qsizetype i = 0; i < audiences.size(); ++i)
        effect(&DashboardCustomers::audiences, i, QString());
    return panel(this, u"customers"_s, [](const Strings& s) { return s.control().board(u"CUSTOMERS"_s); }, {},
                 content);
}

QWidget* BoardTab::_chart() {
    if (!_extra.chart)
        return nullptr;
    const bool oneDay = _answer->period.oneDay();
    const auto heading = [oneDay](const Strings& s) {
        return oneDay ? s.control().revenueByHours() : s.control().revenueByDays();
    };
    // The bars and their words in a language, from the answer shown: made again in place on a
    // change of it or of the figures.
    const auto paramsFor = [this, heading](const Strings& s) {
        const ControlTexts* t = &s.control();
        const auto series = _extra.chart.value_or(std::pair<QList<RevenueRow>, QList<RevenueRow>>{});
        const std::vector<BoardBar> bars = BoardRules::chartBars(*t, s.common(), *_answer, series.first, series.second);
        std::vector<TabroBarGroup> groups;
        for (const BoardBar& bar : bars)
            groups.push_back(
                {.label = bar.label,
                 .value = bar.value,
                 .second = bar.comparison,
                 .onTap = [this, bar] { _drill(bar.drillName, bar.from, bar.to, std::nullopt, bar.note); },
                 .key = bar.key,
                 .semanticLabel = bar.spoken});
        return TabroBarChart::Params{.groups = groups,
                                     .format = [t](double v) { return BoardRules::axisLabel(*t, v); },
                                     .label = BoardRules::chartSpoken(heading(s), bars),
                                     .height = 220};
    };
    auto* chart = wordedPart<TabroBarChart>(this, paramsFor);
    chart->setObjectName(u"revenueBars"_s);
    QWidget* content = column(8);
    add(content, chart);
    auto* legend = new TabroLegend(QString(), QString());
    boundTexts(this).bind(legend, [this, legend](const Strings& s) {
        // The name of the first series comes from the period chosen in the controller, the words
        // of the comparison from the answer.
        legend->setTexts(s.periodName(controller().period().preset),
                         s.control().legendComparison(_answer->period.comparison));
    });
    add(content, legend);
    return panel(this, u"revenueChart"_s, heading, {}, content);
}

QWidget* BoardTab::_channelsPanel() {
    if (!_extra.channels)
        return nullptr;
    BoundTexts& texts = boundTexts(this);
    QWidget* content = column(16);
    // Lines are worked out again at each use, by index. The order holds while the body does, since
    // the rows' revenue is part of the shape.
    const auto linesIn = [this](const Strings& s) {
        return BoardRules::channelLines(s.control(), s.finance(), _extra.channels.value_or(QList<RevenueRow>{}));
    };
    const std::vector<BoardChannel> lines = linesIn(Strings::of(this));
    if (lines.empty())
        add(content, texts.text(themedLabel(QString(), 14, 400, mutedInk, u"noSales"_s), &ControlTexts::noSales));
    for (size_t i = 0; i < lines.size(); ++i) {
        const BoardChannel& line = lines[i];
        auto* bar = new TabroShareBar({.title = line.label,
                                       .note = line.detail,
                                       .value = line.amount,
                                       .share = line.share,
                                       .onTap = [this, i, linesIn, key = line.key] {
                                           const Strings& s = Strings::of(this);
                                           const std::vector<BoardChannel> now = linesIn(s);
                                           // The name in the drill-down's title follows the
                                           // present language; when the line is no longer there,
                                           // the channel's code stands in for it.
                                           const QString label = i < now.size() ? now[i].label : key;
                                           const DashboardPeriod& period = _answer->period;
                                           _drill(s.control().revenueOf(label), period.from, period.to, key,
                                                  std::nullopt);
                                       }});
        texts.bind(bar, [bar, i, linesIn](const Strings& s) {
            const std::vector<BoardChannel> now = linesIn(s);
            if (i < now.size())
                bar->setTexts(now[i].label, now[i].detail, now[i].amount);
        });
        bar->setObjectName(u"channel-"_s + line.key);
        add(content, bar);
    }
    const DashboardKpi* own = kpiOfCode(_answer->kpis, u"OWN_CHANNELS_SHARE"_s);
    // The box for own channels needs the KPI with a value; the shape keeps that presence, so a
    // later value makes a new body with the box.
    if (own && own->value) {
        auto* label = texts.text(themedLabel(QString(), 13, 400, mutedInk, u"ownChannels"_s), [this](const Strings& s) {
            const DashboardKpi* now = kpiOfCode(_answer->kpis, u"OWN_CHANNELS_SHARE"_s);
            return s.control().ownChannels(kpiValue(s.control(), u"PERCENT"_s, now ? now->value : std::nullopt));
        });
        auto* box = new TabroCard({.child = label, .padding = QMargins(12, 10, 12, 10)});
        box->setObjectName(u"ownChannelsBox"_s);
        add(content, box);
    }
    return panel(this, u"channels"_s, &ControlTexts::channelsPanel, &ControlTexts::revenueShare, content);
}

// The open problems for the board's city, or all of them without one. Before the problem list has
// come, the result is an empty list, just as when nothing is open, so _problemsPanel() asks for
// _extra.problems first.
QList<ProblemSummary> BoardTab::_problemLines() const {
    return _extra.problems ? BoardRules::problemLines(*_extra.problems, _cityId, controller().branches())
                           : QList<ProblemSummary>{};
}

void BoardTab::_drill(const QString& name, const QString& from, const QString& to,
                      const std::optional<QString>& channel, const std::optional<QString>& note) {
    // A KPI record made up for the occasion, so that a bar or a channel opens the same drill-down
    // as a tile. The city is read at the press, and an absent channel leaves the drill-down
    // without a channel filter.
    const DashboardKpi kpi{
        .name = name, .unit = u"MONEY"_s, .drillPath = BoardRules::_drillPath(from, to, _cityId, channel)};
    spawn(openDrillDown(this, controller(), kpi, note), u"revenue drill-down"_s);
}

#include "moc_board_tab.cpp"
