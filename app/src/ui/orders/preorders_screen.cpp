/*
 * Reads the current branch's preorders and draws them twice: as a page of rows that can be
 * narrowed to one day, and as a banner naming the first preorder that is due to start soon. Both
 * read the same server list through calls(), each under its own key, and draw from the fields the
 * last answer left. The page builds itself anew in _show after an answer or a choice of day. The
 * banner reads again on each tick and when the branch changes, and between reads takes the passed
 * minutes off the last answer. Both word the coming start through preorderStartMessage.
 */
#include "ui/orders/preorders_screen.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/stock/goods_texts.h"
#include "state/common/business_controller.h"
#include "state/orders/orders_api.h"
#include "ui/common/minute_tick.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/orders/order_card_dialog.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys of the two reads in calls(): a run, its busy check, its failure and its drop find each
// other only by the same key.
const QString kLoad = u"preorders"_s;
const QString kSoon = u"preorderSoon"_s;

// No branch gives nullopt, which equals another nullopt and differs from every id, so callers can
// compare two results directly.
std::optional<QString> branchIdOf(const BusinessController& c) {
    if (!c.currentBranch())
        return std::nullopt;
    return c.currentBranch()->id;
}

BranchClock clockOf(const BusinessController& c) {
    return BranchClock(c.currentBranch() ? c.currentBranch()->timezone : std::nullopt);
}

// Keeps the order of the answer, and the banner relies on it when it names the first one.
QList<Preorder> soonOf(const QList<Preorder>& preorders) {
    QList<Preorder> soon;
    for (const Preorder& preorder : preorders)
        if (preorder.soon())
            soon.append(preorder);
    return soon;
}

// Quantity "2", name "Latte" and modifiers "oat" and "large" give "2 × Latte (oat, large)";
// without modifiers the brackets are left out.
QString itemLine(const PreorderItem& item) {
    QString line = item.qty + u" × "_s + item.name;
    if (!item.modifiers.isEmpty())
        line += u" ("_s + item.modifiers.join(u", "_s) + u')';
    return line;
}

// The real ticks, used by the banner when its constructor is given none.
class TimerTicks : public PreorderBannerTicks {
public:
    void start(std::function<void()> tick) override {
        _timer.setInterval(PreorderSoonBanner::kPeriod);
        // Each start adds a connection, so a second start without a stop between them would make
        // every timeout tick twice.
        QObject::connect(&_timer, &QTimer::timeout, &_timer, std::move(tick));
        _timer.start();
    }
    void stop() override {
        _timer.stop();
        // Drops the callback as well as the timer, so a later start begins with one connection.
        _timer.disconnect();
    }

private:
    QTimer _timer;
};

} // namespace

// Takes what follows the first space of the clock's text: "05.03 14:30" gives "14:30". Without a
// promised time, or without a space in the text, the result is empty.
QString preorderTime(const Preorder& preorder, const BranchClock& clock) {
    const QString when = preorder.promisedAt ? clock.format(*preorder.promisedAt) : QString();
    const qsizetype space = when.indexOf(u' ');
    return space < 0 ? QString() : when.mid(space + 1);
}

// The server's minutes are true at readAt, so the whole minutes since then are taken off. With 10
// minutes read at 12:00:00 and now at 12:03:50, 230 seconds make 3 passed minutes and the message
// says 7. If either time is invalid nothing is taken off; a clock set back counts as no time
// passed, and the result stops at 0.
QString preorderStartMessage(const GoodsTexts& texts, const Preorder& preorder, const BranchClock& clock,
                             const QDateTime& readAt, const QDateTime& now) {
    const qint64 passed = readAt.isValid() && now.isValid() ? std::max<qint64>(0, readAt.secsTo(now) / 60) : 0;
    const int minutes = int(std::max<qint64>(0, preorder.startsInMinutes - passed));
    return texts.startsSoon(preorder.number, preorderTime(preorder, clock), minutes);
}

// ---- the page

PreordersScreen::PreordersScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"preordersScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"preorders"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _body = new QWidget;
    _body->setAutoFillBackground(false);
    _box = new QVBoxLayout(_body);
    _box->setContentsMargins(24, 16, 24, 24);
    _box->setSpacing(12);
    _scroll->setWidget(_body);
    _scroll->viewport()->setAutoFillBackground(false);
    root->addWidget(_scroll);
    // Connected before the first read so that its end is heard too. It tells only that no read is
    // running, so a failed read also ends in loaded().
    connect(&calls(), &TabroScreenCalls::changed, this, [this] {
        if (!calls().busy(kLoad))
            Q_EMIT loaded();
    });
    // Drawn before the read starts: with no list yet this puts up the loading note.
    _show();
    retranslate();
    apply();
    _load();
}

void PreordersScreen::_load() {
    // The old list is left in place while a new read runs, so a refresh keeps the rows on screen
    // and the loading note appears only before the first answer.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto preordersCall = OrdersApi(controller()).preorders();
        QList<Preorder> preorders = co_await ticket.step(preordersCall);
        _preorders = std::move(preorders);
        _show();
    });
}

bool PreordersScreen::loading() const {
    return calls().busy(kLoad);
}

std::exception_ptr PreordersScreen::error() const {
    return calls().failure(kLoad);
}

// Made at first use and then kept, with the time zone of the branch that is current at that
// moment.
const BranchClock& PreordersScreen::_clock() {
    if (!_branchClock)
        _branchClock = clockOf(controller());
    return *_branchClock;
}

// Counts days from today by the branch clock. If today is 5 March, "2025-03-05" gives the word for
// today, "2025-03-06" the one for tomorrow, and "2025-03-07" or any past day a plain date such as
// "07.03". Only the first ten characters are parsed, so a time after the date does no harm; text
// that is no date comes back unchanged.
QString PreordersScreen::_dayLabel(const QString& day, bool lower) {
    const GoodsTexts& g = Strings::of(this).goods();
    const QDate date = QDate::fromString(day.left(10), Qt::ISODate);
    if (!date.isValid())
        return day;
    const qint64 difference = _clock().now().date().daysTo(date);
    if (difference == 0)
        return lower ? g.today().toLower() : g.today();
    if (difference == 1)
        return lower ? g.tomorrow().toLower() : g.tomorrow();
    return date.toString(u"dd.MM"_s);
}

// Takes any day without checking it: _show puts the choice back to all days if the loaded list has
// no such day.
void PreordersScreen::setDay(std::optional<QString> day) {
    _day = std::move(day);
    _show();
}

void PreordersScreen::_open(const QString& orderId) {
    spawn(openOrderCard(this, controller(), orderId), u"order card"_s);
}

// Title and subtitle are functions, so the first texts and those after a language change come from
// the same code. They hold a copy of the preorder, because _preorders may be replaced while the
// row still stands.
QWidget* PreordersScreen::_row(const Preorder& preorder, bool last) {
    const QString id = preorder.orderId;
    const auto title = [this, preorder] {
        const GoodsTexts& g = Strings::of(this).goods();
        const QString& day = preorder.day;
        // The day goes in front of the time in lower case, as in "tomorrow 14:30"; a preorder
        // without a day shows the time alone.
        QString text = g.preorderTitle(preorder.number, (day.isEmpty() ? QString() : _dayLabel(day, true) + u' ') +
                                                            preorderTime(preorder, _clock()));
        if (const QString type = g.orderType(preorder.orderType); !type.isEmpty())
            text += u" · "_s + type;
        return text;
    };
    const auto subtitle = [this, preorder] {
        const GoodsTexts& g = Strings::of(this).goods();
        QStringList lines;
        for (const PreorderItem& item : preorder.items)
            lines << itemLine(item);
        QStringList guest;
        const QString name = preorder.customerName.trimmed();
        guest << (name.isEmpty() ? g.noGuest() : name);
        guest << TabroFormat::phone(preorder.customerPhone) << g.source(preorder.source);
        // A blank phone or source is taken out before joining, or the line would show separators
        // with nothing between them.
        guest.removeAll(QString());
        lines << guest.join(u" · "_s);
        return lines.join(u'\n');
    };
    std::optional<QString> value;
    if (preorder.total)
        value = tengeWholeOrAsIs(*preorder.total);
    auto* row = new TabroListRow({.title = title(),
                                  .subtitle = subtitle(),
                                  .value = value,
                                  .onTap = [this, id] { _open(id); },
                                  .last = last});
    row->setObjectName(u"preorder-"_s + id);
    retextOnLanguage(row, [row, title, subtitle, value] { row->setTexts(title(), subtitle(), value); });
    return row;
}

// Empties the layout and builds every widget again, so each one hangs up its own language hook
// here. Does nothing until the constructor has made the layout.
void PreordersScreen::_show() {
    if (!_box)
        return;
    tabroEmptyLayout(_box);
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();

    auto* head = new QWidget(_body);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    QLabel* heading = themedLabel(g.preordersTitle(), 22, QFont::Bold, textInk, u"preordersHeading"_s);
    headRow->addWidget(heading, 1);
    auto* refresh = new TabroButton({.label = s.delivery().refresh(),
                                     .action = [this] { _load(); },
                                     .glyph = TabroIcon::named(u"refresh"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"preordersRefresh"_s},
                                    head);
    headRow->addWidget(refresh);
    retextOnLanguage(head, [this, heading, refresh] {
        heading->setText(Strings::of(this).goods().preordersTitle());
        refresh->setLabel(Strings::of(this).delivery().refresh());
    });
    _box->addWidget(head);
    // Looks the texts up at each call. The hooks run after a language change, when the g taken for
    // this drawing may hold the former words.
    const auto goods = [this]() -> const GoodsTexts& { return Strings::of(this).goods(); };

    if (!_preorders) {
        auto* note =
            themedLabel(g.preordersTitle(), 15, QFont::Normal, mutedInk, u"preordersLoading"_s);
        note->setAlignment(Qt::AlignCenter);
        retextOnLanguage(note, [note, goods] { note->setText(goods().preordersTitle()); });
        _box->addStretch(1);
        // One part of the free height above and two below put the note a third of the way down.
        _box->addWidget(note);
        _box->addStretch(2);
        return;
    }

    // Goes through the whole list, not the chosen day's, so a day filter never hides a coming
    // start.
    for (const Preorder& preorder : soonOf(*_preorders)) {
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .title = preorderStartMessage(g, preorder, _clock()),
                                        .icon = TabroIcon::named(u"alarm"),
                                        .key = u"preorderSoon-"_s + preorder.orderId},
                                       _body);
        retextOnLanguage(notice, [this, notice, goods, preorder] {
            notice->setTexts(preorderStartMessage(goods(), preorder, _clock()));
        });
        _box->addWidget(notice);
    }

    // Each day once, sorted as text, which for ISO dates is also the order of time. A preorder
    // without a day gets no chip and is listed only under all days.
    QStringList days;
    for (const Preorder& preorder : *_preorders)
        if (const QString& day = preorder.day; !day.isEmpty() && !days.contains(day))
            days << day;
    std::sort(days.begin(), days.end());
    // After a new read the chosen day may be gone; keeping it would leave an empty list with no
    // chip selected.
    if (_day && !days.contains(*_day))
        _day.reset();
    if (days.size() >= 2) {
        // The empty value stands for all days and is turned back into nullopt when chosen.
        std::vector<TabroSegment> segments{{QString(), g.allDays(), u"preorderDay-all"_s}};
        for (const QString& day : days)
            segments.push_back({day, _dayLabel(day), u"preorderDay-"_s + day});
        auto* chips = new TabroSegmented({.segments = std::move(segments),
                                          .selected = _day ? QVariant(*_day) : QVariant(QString()),
                                          .onChanged =
                                              [this](const QVariant& value) {
                                                  // Copied out now, since the argument is a reference
                                                  // and setDay runs only after this callback has
                                                  // returned.
                                                  const QString day = value.toString();
                                                  // Redrawn later: the choice is a part of what goes.
                                                  QTimer::singleShot(0, this, [this, day] {
                                                      setDay(day.isEmpty() ? std::nullopt
                                                                           : std::optional<QString>(day));
                                                  });
                                              },
                                          .compact = true,
                                          .wrap = true},
                                         _body);
        chips->setObjectName(u"preorderDays"_s);
        retextOnLanguage(chips, [this, chips, goods] {
            // Works on a copy of the chips' own settings and changes only the labels. Each
            // segment's value still holds its day, so the label can be worked out again from it.
            TabroSegmented::Params again = chips->params();
            for (TabroSegment& segment : again.segments) {
                const QString day = segment.value.toString();
                segment.label = day.isEmpty() ? goods().allDays() : _dayLabel(day);
            }
            chips->setParams(std::move(again));
        });
        _box->addWidget(chips, 0, Qt::AlignLeft);
    }

    QList<Preorder> shown;
    for (const Preorder& preorder : *_preorders)
        if (!_day || preorder.day == *_day)
            shown << preorder;
    // Reached only when the answer held no preorders: a chosen day that survived the check above
    // has at least one row.
    if (shown.isEmpty()) {
        auto* empty =
            themedLabel(g.noPreorders(), 15, QFont::Normal, mutedInk, u"preordersEmpty"_s);
        empty->setAlignment(Qt::AlignCenter);
        empty->setMinimumHeight(80);
        retextOnLanguage(empty, [empty, goods] { empty->setText(goods().noPreorders()); });
        auto* panel = new TabroCard({.child = empty});
        panel->setObjectName(u"preordersEmptyPanel"_s);
        _box->addWidget(panel);
    } else {
        auto* column = new QWidget;
        auto* rows = new QVBoxLayout(column);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (qsizetype i = 0; i < shown.size(); ++i)
            rows->addWidget(_row(shown[i], i + 1 == shown.size()));
        auto* card = new TabroCard({.child = column, .padding = QMargins(0, 4, 0, 4)});
        card->setObjectName(u"preordersCard"_s);
        _box->addWidget(card);
    }
    auto* hint = themedLabel(g.preordersHint(), 13, QFont::Normal, mutedInk, u"preordersHint"_s);
    hint->setWordWrap(true);
    retextOnLanguage(hint, [hint, goods] { hint->setText(goods().preordersHint()); });
    _box->addWidget(hint);
    _box->addStretch(1);
}

// ---- the banner

PreorderSoonBanner::PreorderSoonBanner(BusinessController& controller, std::function<void()> onTap,
                                       bool hidden, QMargins padding,
                                       std::unique_ptr<PreorderBannerTicks> ticks, QWidget* parent)
    : AppScreen(controller, parent), _onTap(std::move(onTap)), _hidden(hidden), _padding(padding),
      _ticks(ticks ? std::move(ticks) : std::make_unique<TimerTicks>()) {
    setObjectName(u"preorderSoonBannerHolder"_s);
    _box = new QVBoxLayout(this);
    _box->setContentsMargins(0, 0, 0, 0);
    connect(&controller, &BusinessController::changed, this, [this] { _branchChanged(); });
    connect(&calls(), &TabroScreenCalls::changed, this, [this] {
        if (!calls().busy(kSoon))
            Q_EMIT loaded();
    });
    // Each tick reads from the server again, whether or not the banner is hidden.
    _ticks->start([this] { _load(); });
    // The minutes until the kitchen starts count down between reads.
    MinuteTick::follow(this, [this] { _show(); });
    _show();
    _load();
}

PreorderSoonBanner::~PreorderSoonBanner() {
    // The tick's callback holds this, so it must be stopped before the members it uses are
    // destroyed.
    _ticks->stop();
}

bool PreorderSoonBanner::loading() const {
    return calls().busy(kSoon);
}

// Only the drawing depends on the flag. Reads go on while the banner is hidden, so showing it
// again uses the latest answer without a wait.
void PreorderSoonBanner::setHiddenFlag(bool hidden) {
    if (_hidden == hidden)
        return;
    _hidden = hidden;
    _show();
}

// The controller also signals changes that leave the branch as it was; only another id, or a
// branch gained or lost, causes a read.
void PreorderSoonBanner::_branchChanged() {
    if (branchIdOf(controller()) != _branchId)
        _load();
}

void PreorderSoonBanner::_load() {
    // Noted before anything else, even when no read follows, so that _branchChanged compares with
    // the branch of the latest attempt.
    _branchId = branchIdOf(controller());
    if (!_branchId || !OrdersApi::canSeePreorders(controller())) {
        // With no branch, or no right to see preorders, a read still running is given up and the
        // former branch's notice is taken down.
        calls().drop(kSoon);
        if (!_soon.isEmpty()) {
            _soon.clear();
            _show();
        }
        return;
    }
    // Kept for the check after the wait. _branchId may have moved on through a newer read, and the
    // controller may have changed branch already, so the answer is compared with both.
    const QString forBranch = *_branchId;
    calls().run(kSoon, [this, forBranch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto preordersCall = OrdersApi(controller()).preorders();
        const QList<Preorder> preorders = co_await ticket.step(preordersCall);
        // An answer for a branch no longer current is dropped.
        if (_branchId != forBranch || branchIdOf(controller()) != forBranch)
            co_return;
        QList<Preorder> soon = soonOf(preorders);
        // The same answer again says nothing new: its minutes go on counting from the first.
        if (soon != _soon || !_readAt.isValid()) {
            // The two change together: preorderStartMessage takes the time since _readAt off the
            // minutes held in _soon, so renewing only one would make the count wrong.
            _soon = std::move(soon);
            _readAt = MinuteTick::now();
        }
        _show();
    });
}

// Safe to call at any time and often: it either finds nothing new, rewords the standing notice,
// takes it down or builds it. Only the first preorder of _soon is named.
void PreorderSoonBanner::_show() {
    if (!_box)
        return;
    const bool shows = !_hidden && !_soon.isEmpty() && controller().currentBranch();
    const QString message =
        shows ? preorderStartMessage(Strings::of(this).goods(), _soon.first(), clockOf(controller()), _readAt,
                                     MinuteTick::now())
              : QString();
    // The message itself is the key, so calls within the same minute and language change nothing,
    // and an empty key means that no notice is up.
    const QString key = shows ? message : QString();
    if (key == _shownKey)
        return;
    // Another minute, or another language: the shown notice takes its new words in place (and
    // a new theme's colours on its own).
    const bool inPlace = shows && _notice && !_shownKey.isEmpty();
    // Overwritten only now, because inPlace had to be judged by the former key.
    _shownKey = key;
    if (inPlace) {
        _notice->setTexts(message);
        return;
    }
    // Reached only when the notice appears or goes away; a change of words has returned above.
    tabroEmptyLayout(_box);
    setVisible(shows);
    if (!shows)
        return;
    _box->setContentsMargins(_padding);
    auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                    .title = message,
                                    .icon = TabroIcon::named(u"alarm"),
                                    .key = u"preorderSoonBannerNotice"_s});
    // Kept for rewording in place. Once the layout has been emptied without a new notice, the
    // empty _shownKey keeps this pointer from being used.
    _notice = notice;
    // The notice sits inside the pressable, so the whole of it takes the tap; without an _onTap
    // the tap does nothing.
    auto* tap = new TabroPressable(notice, [this] {
        if (_onTap)
            _onTap();
    });
    tap->setObjectName(u"preorderSoonBanner"_s);
    _box->addWidget(tap);
}

#include "moc_preorders_screen.cpp"
