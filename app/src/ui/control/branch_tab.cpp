/*
 * Loads a branch's live answer and its dashboard answer and draws them as one scrolling column.
 * BranchView::_load fetches both in turn, stores what arrived in _live and _dashboard, and hands
 * over to _rebuild, which reuses the card and tiles when it can and makes new ones otherwise.
 * LiveCard builds its content from one answer and passes a pressed problem's window back to the
 * view, which waits for it to close and loads again. Texts are registered with boundTexts so that
 * a language change sets them again in place, while colours are renewed through restyle.
 */
#include "ui/control/branch_tab.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/money.h"
#include "state/control/control_api.h"
#include "theme/colors.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/theme_dot.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/control/control_common.h"
#include "ui/control/online_pause_panel.h"
#include "ui/control/problem_card.h"
#include "widgets/colour_dot.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by _load, which runs under this key, and loading(), which asks about it. Problem windows
// wait under keys of their own, so an open window does not count as loading.
const QString kLoad = u"load"_s;

// The round mark beside the card's title, in the brand's colour while the branch works.
QWidget* stateDot(bool working) {
    // The colour is worked out from the theme passed in, while working is fixed when the dot is
    // made; a changed branch state therefore needs a new dot, which LiveCard::setAnswer gets by
    // building its content again.
    auto* dot = new ThemeDot(
        [working](const TabroTheme& theme) {
            const QColor brand = theme.isDark() ? theme.palette.darkAccent : theme.palette.color;
            return working ? brand : theme.neutrals.outline;
        },
        10);
    dot->setObjectName(u"liveDot"_s);
    return dot;
}

// The severity badge of a problem row: a circle of radius 14 with the label's first letter, in
// the severity's colour of the theme as it is now.
class SeverityBadge : public QWidget {
public:
    explicit SeverityBadge(QString severity, QWidget* parent = nullptr)
        : QWidget(parent), _severity(std::move(severity)) {
        setFixedSize(28, 28);
        // Without this the two colours would be invalid QColors until the card's next restyle.
        restyle();
    }
    // Called from the row's bound text with the first letter of the severity label, so the letter
    // changes with the language while the badge itself stays.
    void setLetter(const QString& letter) {
        _letter = letter;
        setProperty("letter", _letter);
        update();
    }
    // Run by the constructor and again by LiveCard::restyle. The background must be set first,
    // because the letter's colour is chosen to read well on it.
    void restyle() {
        _background = LiveCard::badgeBackground(TabroTheme::of(this), _severity);
        _colour = LiveCard::letterColour(_background);
        setProperty("letterColour", _colour);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // No pen for the circle, or it would get an outline; the pen is set again below, since
        // drawText takes its colour from it.
        p.setPen(Qt::NoPen);
        p.setBrush(_background);
        p.drawEllipse(rect());
        QFont font = TabroTextStyle::base().font();
        font.setPixelSize(10);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(_colour);
        p.drawText(rect(), Qt::AlignCenter, _letter);
    }

private:
    QString _severity;
    QString _letter;
    QColor _background;
    QColor _colour;
};

// The facts in rows, each as wide as the width they are offered allows.
class FactsBlock : public QWidget {
public:
    explicit FactsBlock(QWidget* parent = nullptr) : QWidget(parent) {
        _layout = new WrapLayout(this, 16);
        _layout->setLineGap(12);
        _layout->setContentsMargins(0, 0, 0, 0);
        setObjectName(u"liveFacts"_s);
    }
    // Fits the fact at once with the width the block has now; resizeEvent fits it again when the
    // real width turns out different. The fact must already have its layout, because fit asks that
    // layout for the height.
    void add(QWidget* fact) {
        _facts.append(fact);
        _layout->addWidget(fact);
        fit(fact, LiveCard::factWidth(width()));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Widths that give the same result cost nothing: going from 400 to 500 leaves factWidth at
        // 170, so no fact is measured again.
        const int w = LiveCard::factWidth(width());
        for (QWidget* fact : _facts)
            if (fact->minimumWidth() != w)
                fit(fact, w);
    }

private:
    // The row places each fact at its size: a value that wraps needs the height it takes.
    static void fit(QWidget* fact, int w) {
        // A fixed width sets the minimum as well, which is why resizeEvent can compare
        // minimumWidth() to learn the width a fact was last fitted to.
        fact->setFixedWidth(w);
        fact->setFixedHeight(fact->layout()->heightForWidth(w));
    }

    WrapLayout* _layout;
    QList<QWidget*> _facts;
};

QWidget* divider() {
    auto* line = new TabroDivider;
    line->setObjectName(u"liveDivider"_s);
    return line;
}

} // namespace

// ---- Live card ---------------------------------------------------------------------------------

LiveCard::LiveCard(LiveBranch answer, BusinessController& controller,
                   std::function<void(WindowSpec)> openWindowFor, QWidget* parent)
    : TabroControl(parent), _answer(std::move(answer)), _controller(controller),
      _openWindowFor(std::move(openWindowFor)) {
    // The controller is kept by reference and must outlive the card. The root layout made here
    // stays for the card's whole life; setAnswer empties it and fills it again through _build.
    setObjectName(u"liveCard"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _build(root);
}

// Lets the view keep one card across reloads. An equal answer returns early and leaves the widgets
// untouched; a different one replaces the content but not the card, so the view's pointers to it
// stay valid.
void LiveCard::setAnswer(const LiveBranch& answer) {
    if (answer == _answer)
        return;
    // Another answer: the card stays and its content is made for it.
    auto* root = static_cast<QVBoxLayout*>(layout());
    // takeAt hands over the layout item, which has to be deleted here, and deleting it does not
    // delete its widget. The widget is hidden at once because deleteLater keeps it alive until the
    // event loop runs, and it would otherwise show together with the new content.
    while (QLayoutItem* item = root->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The registers of labels and badges are emptied before _build fills them again, so that
    // restyle deals with the new content. The answer must also be in place first, since _build
    // reads _answer and not a parameter.
    _styles = TabroLabelStyles();
    _badges.clear();
    _answer = answer;
    _build(root);
}

// Two facts of 170 and the gap of 16 need 356, so from there on a fact stays at 170. Below that
// two facts share the row: 300 offered gives (300 - 16) / 2 = 142. Offers under 16 would turn
// negative and are held at 0.
int LiveCard::factWidth(int offered) {
    return offered >= 356 ? 170 : std::max(0, (offered - 16) / 2);
}

// P1 and P2 have colours of their own; any other severity, an unknown one included, gets the
// neutral outline colour.
QColor LiveCard::badgeBackground(const TabroTheme& theme, const QString& severity) {
    if (severity == u"P1")
        return theme.problem.foreground;
    if (severity == u"P2")
        return theme.attention.foreground;
    return theme.neutrals.outline;
}

QColor LiveCard::letterColour(const QColor& background) {
    return readableOn(background);
}

// Returns eight facts in a fixed order whatever the answer holds, because a missing value changes
// a fact's words and never drops the fact. _build relies on this: its bound texts call the method
// again in the new language and pick a fact by its index.
QList<LiveCard::Fact> LiveCard::facts(const ControlTexts& t, const TabroStrings& kit, const LiveBranch& a) {
    QList<Fact> list;
    list.append({u"liveOrdersToday"_s, t.ordersToday(), a.ordersToday, t.ordersTodayHint()});
    // A missing revenue reads as no access and a missing till as no data. The choice is made here
    // because kpiValue would say no data for both.
    const std::optional<QString>& revenue = a.revenueToday;
    list.append({u"liveRevenue"_s, t.revenueToday(),
                 revenue ? kpiValue(t, u"MONEY"_s, revenue) : t.noAccess(), t.revenueTodayHint()});
    const std::optional<QString>& till = a.cashRegister;
    list.append(
        {u"liveTill"_s, t.tillNow(), till ? kpiValue(t, u"MONEY"_s, till) : t.kpiNoData(), t.tillNowHint()});
    list.append({u"liveInProgress"_s, t.inProgress(), a.ordersInProgress, t.inProgressHint()});
    list.append({u"liveKitchen"_s, t.inKitchen(), t.kitchenValue(a.ordersInKitchen, a.kitchenTasks),
                 t.inKitchenHint()});
    // The red mark comes from the order's own late flag. With no oldest order the fact stays, says
    // there is none, and keeps the default of not red.
    if (const std::optional<LiveOldestOrder>& o = a.oldestOrder) {
        list.append({u"liveOldest"_s, t.oldest(), u"№ "_s + o->number + u" · "_s + kit.duration(o->ageMinutes),
                     t.oldestHint(), o->late});
    } else {
        list.append({u"liveOldest"_s, t.oldest(), t.valueNone(), t.oldestHint()});
    }
    const int late = a.lateOrders;
    list.append({u"liveLate"_s, t.late(), QString::number(late), t.lateHint(), late > 0});
    // Red when nobody is available although couriers are at work: 0 available with 3 busy is red,
    // while 0 available with 0 busy is not. Missing courier data reads as no access.
    if (const std::optional<LiveCouriers>& c = a.couriers) {
        const int available = c->available;
        const int busy = c->busy;
        list.append({u"liveCouriers"_s, t.couriersFact(), t.couriersValue(available, busy, c->unavailable),
                     t.couriersHint(),
                     available == 0 && busy != 0});
    } else {
        list.append({u"liveCouriers"_s, t.couriersFact(), t.noAccess(), t.couriersHint()});
    }
    return list;
}

void LiveCard::openProblem(const LiveProblem& problem) {
    // A problem without a type name is called by its title in the window.
    const QString name = problem.typeName.isEmpty() ? problem.title : problem.typeName;
    WindowSpec window = problemWindow(_controller, problem.id, name, problem.restaurantName);
    // With a callback the owner runs the window and can act once it closes, as BranchView does by
    // loading again. Without one the window is started on its own and nothing here waits for it.
    if (_openWindowFor)
        _openWindowFor(std::move(window));
    else
        spawn(openWindow(this, std::move(window)), u"problem window"_s);
}

// Made once for the answer: a change of language sets the bound texts again, a change of theme
// re-colours the labels and badges in place.
void LiveCard::_build(QVBoxLayout* root) {
    BoundTexts& texts = boundTexts(this);
    // This names the member and is not a copy, so the text functions below that capture it by
    // reference stay valid after _build returns and read the card's present answer.
    const LiveBranch& a = _answer;
    using Tone = TabroLabelStyles::Tone;

    // The content is gathered under one widget, which goes to root inside a single TabroCard at
    // the end. Clearing root in setAnswer therefore takes the whole content with it.
    auto* inner = new QWidget;
    auto* box = new QVBoxLayout(inner);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);

    // Header.
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    headerRow->addWidget(stateDot(a.state == u"WORKING"), 0, Qt::AlignVCenter);
    headerRow->addWidget(texts.text(_styles.make(this, 16, 600, Tone::text, u"liveTitle"_s),
                                    [&a](const Strings& s) {
                                        const ControlTexts& t = s.control();
                                        return t.liveTitle(a.name, t.liveState(a.state), dmy(a.businessDate));
                                    }),
                         1);
    box->addWidget(header);

    // A notice per device that is not plainly online.
    const QList<LiveDevice>& devices = a.devices;
    // The devices are walked twice: those offline become notices here, above the facts, and those
    // online become muted lines further down.
    for (const LiveDevice& device : devices) {
        if (device.online)
            continue;
        const bool edge = device.kind == u"BRANCH_EDGE";
        const QString& name = device.name;
        // Made with a text: the notice keeps a line for it only then.
        const ControlTexts& t = Strings::of(this).control();
        auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = t.device(edge, name, false),
                                        .text = t.deviceOfflineText(edge),
                                        .icon = TabroIcon::named(u"print_disabled"),
                                        .key = u"deviceOffline-"_s + name});
        // The name is captured by value, because the loop's reference points into _answer, which a
        // later setAnswer overwrites.
        texts.bind(notice, [notice, edge, name](const Strings& s) {
            notice->setTexts(s.control().device(edge, name, false), s.control().deviceOfflineText(edge));
        });
        box->addWidget(notice);
    }

    // Facts: the same keys in the same order in every language.
    auto* factsBlock = new FactsBlock;
    // This first list supplies the keys, the starting texts and the red marks. Keys and marks do
    // not depend on the language, so the bound texts below never touch them.
    const QList<Fact> shown = facts(Strings::of(this).control(), Strings::of(this).common(), a);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Fact& fact = shown[i];
        // Works out the whole list again in the given language and takes the same position from
        // it, which holds because the order and number of facts are fixed.
        const auto factNow = [&a, i](const Strings& s) { return facts(s.control(), s.common(), a)[i]; };
        auto* cell = new QWidget;
        auto* cellBox = new QVBoxLayout(cell);
        cellBox->setContentsMargins(0, 0, 0, 0);
        cellBox->setSpacing(2);
        auto* labelRow = new QHBoxLayout;
        labelRow->setContentsMargins(0, 0, 0, 0);
        labelRow->setSpacing(0);
        // The value carries the plain key and its label the key with a suffix, such as liveTill
        // and liveTillLabel, so the two can be told apart.
        QLabel* label = _styles.make(this, 12, 400, Tone::muted, fact.key + u"Label"_s);
        labelRow->addWidget(label, 0, Qt::AlignVCenter);
        auto* hint = new HintIcon(fact.key, fact.label, fact.hint);
        labelRow->addWidget(hint, 0, Qt::AlignVCenter);
        // Takes up the spare width, so the hint icon stays right beside its label.
        labelRow->addStretch(1);
        cellBox->addLayout(labelRow);
        QLabel* value = _styles.make(this, 16, 600, fact.red ? Tone::problem : Tone::text, fact.key);
        cellBox->addWidget(value);
        // One binding for the cell renews the label, the hint, the hint's name and the value
        // together, so they cannot end up in different languages.
        texts.bind(cell, [label, hint, value, factNow](const Strings& s) {
            const Fact now = factNow(s);
            label->setText(now.label);
            hint->setHint(now.hint);
            hint->setName(now.label);
            value->setText(now.value);
        });
        cell->setProperty("red", fact.red);
        // Added last, when the cell's layout is filled, since add measures the height straight
        // away.
        factsBlock->add(cell);
    }
    box->addWidget(factsBlock);

    // Late orders.
    if (!a.late.isEmpty()) {
        box->addWidget(texts.text(_styles.make(this, 12, 400, Tone::text, u"liveLateList"_s),
                                  [&a](const Strings& s) {
                                      QStringList parts;
                                      for (const LiveLateOrder& order : a.late)
                                          parts << s.control().lateOrder(order.number,
                                                                         s.common().duration(order.lateMinutes));
                                      return s.control().lateList(parts.join(u", "_s));
                                  }));
    }

    // People on shift.
    QStringList people;
    for (const LivePerson& person : a.onShift)
        people << person.name + u" ("_s + person.position + u')';
    // Unlike the list of late orders, this line is shown for an empty list too and then says that
    // nobody is on shift. Names and positions are the answer's own words, joined once; the words
    // around them follow the language.
    box->addWidget(texts.text(_styles.make(this, 12, 400, Tone::text, u"liveOnShift"_s),
                              [people](const Strings& s) {
                                  return people.isEmpty() ? s.control().nobodyOnShift()
                                                          : s.control().onShift(people.join(u", "_s));
                              }));

    // Devices online.
    int onlineIndex = 0;
    // The number in the key counts online devices and skips the others: for offline, online,
    // online the keys end in 0 and 1.
    for (const LiveDevice& device : devices) {
        if (!device.online)
            continue;
        const bool edge = device.kind == u"BRANCH_EDGE";
        box->addWidget(texts.text(
            _styles.make(this, 12, 400, Tone::muted, u"deviceOnline-"_s + QString::number(onlineIndex++)),
            [edge, name = device.name](const Strings& s) { return s.control().device(edge, name, true); }));
    }

    // Critical problems.
    const QList<LiveProblem>& problems = a.problems;
    // Without problems the divider and the heading are left out too, so the card ends with the
    // devices.
    if (!problems.isEmpty()) {
        box->addWidget(divider());
        box->addWidget(texts.text(_styles.make(this, 14, 600, Tone::text, u"liveProblemsHeading"_s),
                                  &ControlTexts::criticalProblems));
        for (const LiveProblem& problem : problems) {
            const QString& severity = problem.severity;
            auto* row = new QWidget;
            auto* rowBox = new QHBoxLayout(row);
            rowBox->setContentsMargins(4, 4, 4, 4);
            rowBox->setSpacing(12);
            // The badge needs a place in the widget tree from the start, because its constructor
            // already looks up the theme through itself. The row's layout then takes it over from
            // the card.
            auto* badge = new SeverityBadge(severity, this);
            badge->setObjectName(u"liveBadge-"_s + problem.id);
            // Labels are re-coloured through _styles, but the badge paints itself, so restyle
            // needs this list to reach it.
            _badges.append(badge);
            rowBox->addWidget(badge, 0, Qt::AlignVCenter);
            auto* lines = new QVBoxLayout;
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(0);
            QLabel* title = _styles.make(this, 14, 500, Tone::text);
            // The title is the answer's own text and is set once; the severity line and the
            // badge's letter come from the language and are bound below.
            title->setText(problem.title);
            lines->addWidget(title);
            QLabel* kind = _styles.make(this, 12, 400, Tone::muted);
            lines->addWidget(kind);
            // The letter is cut from the translated label and not from the code: a label "High"
            // gives H. An empty label would give an empty badge.
            texts.bind(kind, [kind, badge, severity](const Strings& s) {
                const QString label = s.control().severity(severity);
                kind->setText(label);
                badge->setLetter(label.left(1));
            });
            rowBox->addLayout(lines, 1);
            // The problem is captured by value, so a press does not depend on the loop's reference
            // into _answer.
            auto* pressable = new TabroPressable(
                row, [this, problem] { openProblem(problem); }, 8);
            pressable->setObjectName(u"liveProblem-"_s + problem.id);
            box->addWidget(pressable);
        }
    }

    root->addWidget(new TabroCard({.child = inner}));
}

void LiveCard::restyle() {
    _styles.restyle(theme());
    // The cast holds because _build puts nothing but SeverityBadge widgets into this list. The
    // pointers turn null when a badge is deleted, hence the test.
    for (const QPointer<QWidget>& badge : std::as_const(_badges))
        if (badge)
            static_cast<SeverityBadge*>(badge.data())->restyle();
    update();
}

// ---- Branch view -------------------------------------------------------------------------------

BranchView::BranchView(BusinessController& controller, QString branchId, QWidget* parent)
    : AppScreen(controller, parent), _branchId(std::move(branchId)) {
    setObjectName(u"branch-"_s + _branchId);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"branchScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(pagePadding(this));
    _column->setSpacing(16);
    // This stretch stays the last item and pushes the content to the top. _rebuild inserts the
    // tiles at count() - 1, just before it, so nothing may be added after it.
    _column->addStretch(1);
    _scroll->setWidget(body);
    root->addWidget(_scroll);
    if (controller.canPauseOnline()) {
        _pausePanel = new OnlinePausePanel(controller, _branchId);
        _column->insertWidget(0, _pausePanel);
    }
    connect(&controller, &BusinessController::viewChanged, this, [this] { _load(); });
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    // The desktop's refresh gesture.
    auto* f5 = new QShortcut(QKeySequence::Refresh, this);
    // The key works while the focus is inside this view, so pressing it elsewhere in the window
    // does not load this branch.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { refresh(); });
    // No answer has come yet, so this puts the loading widget in place before the first load
    // starts.
    _rebuild();
    // Once the view stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { _load(); });
}

bool BranchView::loading() const {
    return calls().busy(kLoad);
}

void BranchView::refresh() {
    _load();
}

// A period whose two ends are equal shows its date once; otherwise both dates go into the range
// wording.
QString BranchView::periodLine(const ControlTexts& t, const ControlDashboard& dashboard) {
    const QString& from = dashboard.period.from;
    const QString& to = dashboard.period.to;
    const QString days = from == to ? dmy(from) : t.range(dmy(from), dmy(to));
    return days + u" · "_s + t.comparison(dashboard.period.comparison);
}

void BranchView::_openProblemWindow(WindowSpec window) {
    // One flow per window: closing any of them loads again, and a closed view awaits nothing.
    const QString key = u"problemWindow-"_s + QString::number(++_windowsOpened);
    calls().run(key,
                [this, window = std::move(window)](TabroCallTicket& ticket) mutable -> QCoro::Task<void> {
                    // Moving the window out of the closure is what makes the lambda need to be
                    // mutable.
                    auto windowCall = openWindow(this, std::move(window));
                    co_await ticket.step(windowCall);
                    _load();
                });
}

// Asks for the live answer, then for the dashboard, and redraws once after both, so the card and
// the tiles change together. A live call without an answer does not stop the dashboard call.
void BranchView::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString id = _branchId;
        auto liveCall = guard(this, [c, id] { return ControlApi(*c).liveBranch(id); });
        const std::optional<LiveBranch> live = co_await ticket.step(liveCall);
        // A known preset travels as one word, such as week, with no dates; any other period
        // travels as custom with its first and last day.
        const ControlPeriodWords words = controlPeriod(c->period(), c->viewToday());
        const DashboardQuery query{
            .restaurantId = id, .period = words.period, .from = words.from, .to = words.to};
        auto dashboardCall =
            guard(this, [c, query] { return ControlApi(*c).dashboard(u"BRANCH"_s, query); });
        const std::optional<ControlDashboard> dashboard = co_await ticket.step(dashboardCall);
        // The answers are kept independently: if just the dashboard arrives, the tiles are renewed
        // and the card goes on showing the previous live answer.
        if (live)
            _live = *live;
        if (dashboard)
            _dashboard = *dashboard;
        _rebuild();
        // Sent even when one or both calls gave no answer, so a receiver should look at live() and
        // dashboard() to learn what there is.
        Q_EMIT loaded();
    });
}

// Runs from the constructor without answers and from _load after its calls. A card is refilled,
// the first live answer replaces the loading widget with a card, and without an answer a loading
// widget already in place stays.
void BranchView::_rebuild() {
    // A reload (a new language's among them) refills the card and the tiles it made.
    if (_liveCard && _live) {
        _liveCard->setAnswer(*_live);
    } else if (_live || !_livePlace) {
        dropLater(_livePlace);
        // When a card is shown, _livePlace and _liveCard point to the same widget, so both have to
        // change together.
        _liveCard = nullptr;
        if (_live) {
            // Sends the window through the view's own flow, so that closing it loads the branch
            // again.
            _liveCard = new LiveCard(*_live, controller(),
                                     [this](WindowSpec window) { _openProblemWindow(std::move(window)); });
            _livePlace = _liveCard;
        } else {
            _livePlace = new PageLoading(this);
            _livePlace->setObjectName(u"branchLoading"_s);
            _livePlace->setMinimumHeight(160);
        }
        _column->insertWidget(0, _livePlace);
    }

    // Tiles are kept when the new answer has the same KPI codes in the same order. Tiles kpi-A and
    // kpi-B fit an answer of A, B; an answer of B, A, or one with another count, makes them again.
    if (_kpis && _live && _dashboard && _tiles.size() == _dashboard->kpis.size()) {
        bool same = true;
        for (qsizetype i = 0; i < _tiles.size() && same; ++i)
            same = _tiles[i] && _tiles[i]->objectName() == u"kpi-"_s + _dashboard->kpis[i].code;
        if (same) {
            for (qsizetype i = 0; i < _tiles.size(); ++i)
                _tiles[i]->setKpi(_dashboard->kpis[i]);
            // The period line is bound to a function that reads _dashboard. The answer has changed
            // without a change of language, so the bound texts must be asked to run again.
            boundTexts(this).applyAll();
            return;
        }
    }
    dropLater(_kpis);
    _tiles.clear();
    // The tiles wait for both answers, so a dashboard that arrives without a live answer is stored
    // but not drawn yet.
    if (_live && _dashboard) {
        _kpis = new QWidget;
        _kpis->setObjectName(u"branchKpis"_s);
        auto* box = new QVBoxLayout(_kpis);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(8);
        QLabel* period = themedLabel(QString(), 12, 400, mutedInk, u"branchPeriod"_s);
        // Reads the member each time it runs instead of keeping a copy, which is what lets the
        // early return above renew this line.
        boundTexts(this).text(period, [this](const Strings& s) {
            return _dashboard ? periodLine(s.control(), *_dashboard) : QString();
        });
        box->addWidget(period);
        auto* tiles = new QWidget;
        tiles->setObjectName(u"branchTiles"_s);
        auto* wrap = new WrapLayout(tiles, 8);
        wrap->setLineGap(8);
        wrap->setBalanced(true);
        wrap->setContentsMargins(0, 0, 0, 0);
        for (const DashboardKpi& kpi : _dashboard->kpis) {
            auto* tile = new KpiTile({.kpi = kpi, .controller = &controller()});
            _tiles.append(tile);
            wrap->addWidget(tile);
        }
        box->addWidget(tiles);
        // After the live card and the online orders panel.
        _column->insertWidget(_column->count() - 1, _kpis);
    }
}

// The id is taken by value and so lives in the coroutine, but the controller is a reference: the
// caller has to keep it alive until the page is closed.
QCoro::Task<void> openBranchView(QWidget* context, BusinessController& controller, QString branchId) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    auto pageCall = openFullPage(context, u"branchPage"_s, [c, branchId](QWidget*) -> QWidget* {
        return new BranchView(*c, branchId);
    });
    co_await page.step(pageCall);
}

#include "moc_branch_tab.cpp"
