/*
 * Shows the reconciliation days of a branch or the network and runs the work on one of them. The
 * screen holds the list, the shown day, the chosen line and its investigation. A load replaces the
 * list and then reads the day to show; an action sends its change, takes the day the server
 * returns and loads again. Paths that succeed end in _rebuild(), which lays the page out anew or,
 * when its inputs are unchanged, refreshes the history alone. The day's lines are painted by one
 * widget whose layout functions serve measuring, painting and pressing alike.
 */
#include "ui/finance/accounts/reconciliation_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/common/text_map.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_dashboard_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/theme_inks.h"
#include "ui/common/retext.h"
#include "ui/common/stat_tile.h"
#include "ui/common/tile_grid.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/accounts/reconciliation_dialogs.h"
#include "ui/finance/finance_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keys of the screen's calls. The key given to run() is the one later given to drop(), which is
// how an action discards a read still under way.
const QString kLoad = u"load"_s;
const QString kShow = u"show"_s;
const QString kOpen = u"open"_s;
const QString kRefresh = u"refreshSystem"_s;
const QString kClose = u"close"_s;
const QString kMore = u"more"_s;
const QString kActual = u"actual"_s;
const QString kInvestigate = u"investigate"_s;
const QString kExplain = u"explain"_s;
// Status codes as the records carry them. ISSUE is also the filter sent with the list query when
// only days with a variance are wanted.
const QString kClosed = u"CLOSED"_s;
const QString kIssue = u"ISSUE"_s;

constexpr int kGap = 12;
// The lines' column beside the findings is a table from this width of text.
constexpr int kTableBesideFindingsFrom = 820;

// No amount counts as no variance, so callers need not test the optional first, and a true result
// means that it can be dereferenced.
bool nonZero(const std::optional<QString>& amount) {
    return amount && moneySign(*amount) != 0;
}

QString statusLabel(const QString& code, const FinanceTexts& f) {
    return codeWords::reconciliationStatuses.of(f, code);
}

TabroStatus statusTone(const QString& code) {
    // A code other than these two, an unknown one included, falls through to the info tone.
    if (code == kIssue)
        return TabroStatus::problem;
    if (code == kClosed)
        return TabroStatus::success;
    return TabroStatus::info;
}

// The accounts help the page only: a failure of the dashboard shows nothing.
QCoro::Task<std::optional<QList<MoneyAccountSummary>>> quietAccounts(BusinessController* c, bool network) {
    // The catch takes exceptions of any type, so awaiting this task cannot break the load of the
    // list that runs beside it. The caller gets none and draws no account cards.
    try {
        auto dashboardCall = FinanceApi(*c).moneyDashboard(network);
        const MoneyDashboard dashboard = co_await std::move(dashboardCall);
        co_return dashboard.accounts;
    } catch (...) {
        co_return std::nullopt;
    }
}

// A business date as the date readers take it; an invalid value for none.
QVariant dayValue(const std::optional<QString>& businessDate) {
    return businessDate ? QVariant(*businessDate) : QVariant();
}

QLabel* line(const QString& text, double size, int weight, const ThemeInk& ink, const QString& key = {}) {
    QLabel* label = themedLabel(text, size, weight, ink, key);
    // Account names and the server's words pass through here. As plain text, a name with angle
    // brackets is shown as written and not read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The same with words of the catalogue, bound on the owner's set: they follow the language.
QLabel* line(QWidget* owner, TextOf text, double size, int weight, const ThemeInk& ink, const QString& key = {}) {
    QLabel* label = line(QString(), size, weight, ink, key);
    boundTexts(owner).text(label, std::move(text));
    return label;
}

// "5 марта" of a business date in the catalogue's language; an empty text for one that is no date.
QString dayOf(const QString& businessDate, const Strings& s) {
    // Ten characters hold the day of an ISO date, with or without a time after it. If that piece
    // is no date, the whole text is tried as a date with time before giving up.
    QDate day = QDate::fromString(businessDate.left(10), Qt::ISODate);
    if (!day.isValid())
        day = QDateTime::fromString(businessDate, Qt::ISODate).date();
    if (!day.isValid())
        return QString();
    return dayMonth(day, s.common());
}

// The wide header: the recent days at the left and the day's controls at the right, on one line
// where both fit at their one-line widths; else the controls above, wrapping at the right, and the
// days below them across the whole width, so neither is squeezed into a narrow column.
class HeadRow : public QLayout {
public:
    // The first widget added is taken for the days and the second for the controls; place() tells
    // them apart by position alone.
    explicit HeadRow(QWidget* parent) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(kGap);
    }
    // The layout owns its items but not the widgets in them, so the items are taken out and
    // deleted here. takeAt() returns null when none is left, which ends the loop.
    ~HeadRow() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { _items.append(item); }
    int count() const override { return int(_items.size()); }
    // value() gives null for an index out of range, which is how Qt learns that the items have
    // ended.
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    // A trial run: place() computes the height for this width and moves nothing.
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override {
        // The larger of the items and not their sum, since the two may stand under each other. A
        // sum would keep the page from shrinking to the width at which they stack.
        QSize size;
        for (const QLayoutItem* item : _items)
            size = size.expandedTo(item->minimumSize());
        return size;
    }
    QSize sizeHint() const override {
        // The size of the one-line form, which oneLine() compares with the real width. With days
        // of 500, controls of 300 and the gap of 12 the hint is 812 wide: at 812 they share a
        // line, at 811 they stack.
        if (_items.size() < 2)
            return minimumSize();
        const QSize days = _items[0]->sizeHint();
        const QSize controls = _items[1]->sizeHint();
        return {days.width() + spacing() + controls.width(), std::max(days.height(), controls.height())};
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        place(rect, true);
    }
    // Whether the days and the controls stand on one line at that width.
    bool oneLine(int width) const { return _items.size() >= 2 && sizeHint().width() <= width; }

private:
    // Wrapping children grow taller as they get narrower, so their height is asked for the width
    // they are about to get.
    static int heightOf(const QLayoutItem* item, int width) {
        return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    }
    // Serves measuring and placing alike, so the height reported and the geometry set cannot drift
    // apart. With apply false nothing is moved. A single item takes the full width, and an empty
    // layout has a height of 0.
    int place(const QRect& rect, bool apply) const {
        if (_items.size() < 2) {
            if (_items.isEmpty())
                return 0;
            if (apply)
                _items[0]->setGeometry(QRect(rect.topLeft(), QSize(rect.width(), heightOf(_items[0], rect.width()))));
            return heightOf(_items[0], rect.width());
        }
        QLayoutItem* days = _items[0];
        QLayoutItem* controls = _items[1];
        if (oneLine(rect.width())) {
            const int controlsWidth = controls->sizeHint().width();
            // The controls keep their natural width and the days take what is left: at 900 wide
            // with controls of 300 the days get 900 - 12 - 300 = 588.
            const int daysWidth = rect.width() - spacing() - controlsWidth;
            const int height = std::max(heightOf(days, daysWidth), heightOf(controls, controlsWidth));
            if (apply) {
                days->setGeometry(QRect(rect.x(), rect.y(), daysWidth, heightOf(days, daysWidth)));
                // QRect::right() is the last column inside, one less than x + width, hence the 1.
                // For x 0 and width 900 the controls of 300 start at 600.
                controls->setGeometry(QRect(rect.right() + 1 - controlsWidth, rect.y(), controlsWidth,
                                            heightOf(controls, controlsWidth)));
            }
            return height;
        }
        // The stacked form, where both get the full width: controls 40 high above days 72 high
        // make 40 + 12 + 72 = 124.
        const int controlsHeight = heightOf(controls, rect.width());
        const int daysHeight = heightOf(days, rect.width());
        if (apply) {
            controls->setGeometry(QRect(rect.x(), rect.y(), rect.width(), controlsHeight));
            days->setGeometry(QRect(rect.x(), rect.y() + controlsHeight + spacing(), rect.width(), daysHeight));
        }
        return controlsHeight + spacing() + daysHeight;
    }
    QList<QLayoutItem*> _items;
};

// A pressable chip: a recent day (its border marks the shown one) or the history's filter (its
// soft fill marks it on).
class RecChip : public TabroPressable {
public:
    RecChip(QString text, std::optional<TabroStatus> tone, bool marked, bool filled, std::function<void()> onTap,
            QWidget* parent = nullptr)
        : TabroPressable(parent, 16), _text(std::move(text)), _tone(tone), _marked(marked),
          _filled(filled) {
        setOnTap(std::move(onTap));
        setAccessibleName(_text);
        // Fixed in both directions, so a layout gives the chip its sizeHint() and does not stretch
        // it.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    bool marked() const { return _marked; }
    QString text() const { return _text; }
    void setText(const QString& text) {
        // The spoken name, the size and the paint are renewed with the text. Chips are made here
        // with an empty text and get their words from a binding, so without updateGeometry() they
        // could keep the width of an empty chip.
        _text = text;
        setAccessibleName(_text);
        updateGeometry();
        update();
    }
    QSize sizeHint() const override {
        // 28 is 14 of room at each side of the text: a text 80 wide makes a chip of 108 by 32.
        return {QFontMetrics(chipFont()).horizontalAdvance(_text) + 28, 32};
    }

protected:
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        p.setRenderHint(QPainter::Antialiasing);
        const double border = _marked ? 2 : 1;
        // A pen is drawn centred on its path, so the box is pulled in by half the border: by 1 for
        // the marked chip's border of 2, by 0.5 for the thin one. Otherwise the outer half would
        // be cut off at the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        p.setPen(QPen(_marked ? t.palette.color : t.neutrals.border, border));
        p.setBrush(_filled ? t.palette.soft : t.neutrals.surface);
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        p.setFont(chipFont());
        // A tone wins over the ink that goes with the soft fill; the plain text colour is the last
        // choice.
        p.setPen(_tone ? t.status(*_tone).foreground : _filled ? t.palette.onSoft : t.neutrals.text);
        p.drawText(rect(), Qt::AlignCenter, _text);
    }

private:
    // sizeHint() and the painting both take this font; with two different ones the text could
    // outgrow its chip.
    QFont chipFont() const {
        QFont f = font();
        f.setPixelSize(13);
        return f;
    }
    QString _text;
    std::optional<TabroStatus> _tone;
    bool _marked;
    bool _filled;
};

// A box of the findings, or of the selected line's row: a rounded fill behind its content.
class FillBox : public TabroControl {
public:
    // The fill is a function of the theme and not a colour. It is asked at each paint, so the box
    // takes the colours of the theme in force at that moment.
    FillBox(std::function<QColor(const TabroTheme&)> fill, double radius, QWidget* parent = nullptr)
        : TabroControl(parent), _fill(std::move(fill)), _radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // A fill may answer with an invalid or fully transparent colour to have nothing drawn
        // behind the content.
        const QColor color = _fill(theme());
        if (!color.isValid() || color.alpha() == 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(rect()), _radius, _radius);
    }

private:
    std::function<QColor(const TabroTheme&)> _fill;
    double _radius;
};

// The text of one finding's items: each given part, joined by " · ".
template <typename Item, typename Part> QString joined(const QList<Item>& items, const Part& part) {
    // An empty list gives an empty text, so the callers test for that first and put words of their
    // own in its place.
    QStringList parts;
    for (const Item& item : items)
        parts << part(item);
    return parts.join(u" · "_s);
}

// The findings of a line's variance investigation: the line and its variance, each check with
// whether it found something, the day's operations, and on an open day the explanation's button.
class ReconciliationFindings {
public:
    // open: the day is still open; explain: what the explanation's button does (none: no button,
    // nor on a settled line).
    static QWidget* make(const ReconciliationAccountLine& lineRecord,
                         const VarianceInvestigation& investigation, bool open,
                         std::function<void()> explain);
};

} // namespace

// ---- helpers of the page

std::pair<TabroStatus, QString> ReconciliationScreen::_lineStatus(const ReconciliationAccountLine& line,
                                                                  const FinanceTexts& f) {
    // The order decides. A missing actual comes first, whatever the variance says; then a missing
    // or zero variance counts as a match. A variance that is left is explained on a settled line
    // and a discrepancy on any other: an actual with a variance of -500 on an unsettled line gets
    // the problem tone.
    if (!line.actualBalance)
        return {TabroStatus::neutral, f.lineNotEntered()};
    if (!nonZero(line.variance))
        return {TabroStatus::success, f.lineMatches()};
    if (line.settled)
        return {TabroStatus::info, f.lineExplained()};
    return {TabroStatus::problem, f.discrepancy()};
}

QString ReconciliationScreen::_shortText(const QString& amount, const FinanceTexts& f) {
    // The sign becomes a word and is cut from the amount: "-1500" is worded as short by 1500,
    // "1500" as extra. A zero would be worded as extra too, so _phoneBanner() tests for it before
    // calling.
    if (amount.startsWith(u'-'))
        return f.short_(tenge(amount.mid(1)));
    return f.extra(tenge(amount));
}

QString ReconciliationScreen::_day(const QString& businessDate) const {
    return dayOf(businessDate, Strings::of(this));
}

const FinanceTexts& ReconciliationScreen::_s() const {
    return Strings::of(this).finance();
}

bool ReconciliationScreen::wide() const {
    // Without a page scope the screen's own width decides alone; with one, both the scope and the
    // width have to say wide.
    const PageScope* scope = PageScope::maybeOf(this);
    return (!scope || scope->data().wide) && wideWidth();
}

// False also when no day is shown, so a caller that needs an open day has to test _shown as well.
bool ReconciliationScreen::_closed() const {
    return _shown && _shown->closed();
}

// ---- the page

ReconciliationScreen::ReconciliationScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"reconciliationScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(kGap);

    // The wide page's header stands outside the scroll area and stays in place while the day and
    // the history scroll. On a narrow page it is hidden, and the same parts are put into the
    // scrolled content.
    _top = new QWidget(this);
    _topBox = new QVBoxLayout(_top);
    _topBox->setContentsMargins(0, 0, 0, 0);
    _topBox->setSpacing(kGap);
    root->addWidget(_top);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"reconciliationList"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    _contentBox = new QVBoxLayout(content);
    _contentBox->setContentsMargins(0, 0, 0, 0);
    _contentBox->setSpacing(16);
    _scroll->setWidget(content);
    body->addWidget(_scroll, 1);

    _side = new QScrollArea(this);
    _side->setObjectName(u"investigationColumn"_s);
    _side->setWidgetResizable(true);
    _side->setFrameShape(QFrame::NoFrame);
    // Kept fixed because _linesAsTable() subtracts this width to learn how much room the lines
    // have left.
    _side->setFixedWidth(kFindingsWidth);
    auto* sideContent = new QWidget;
    _sideBox = new QVBoxLayout(sideContent);
    _sideBox->setContentsMargins(0, 0, 0, 0);
    _side->setWidget(sideContent);
    _side->hide();
    body->addWidget(_side);
    root->addLayout(body, 1);

    auto* reload = new QAction(this);
    reload->setShortcut(QKeySequence::Refresh);
    connect(reload, &QAction::triggered, this, [this] { spawn(_load(), u"reconciliation"_s); });
    addAction(reload);
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"reconciliation"_s); });

    // Built once before the load: with no list yet this puts up the spinner, and the load builds
    // the page again with its data.
    _rebuild();
    spawn(_load(), u"reconciliation"_s);
}

// The rows hold ready colours, so they are made again from the new theme. _updatedHistory() would
// not notice this change, because it compares keys, marks and cells but not styles.
void ReconciliationScreen::restyle() {
    // The page's parts re-colour themselves; the history's rows carry the colour of a variance.
    if (_historyTable)
        _historyTable->setRows(_historyRows(_list ? _list->mid(0, _shownCount) : QList<Reconciliation>()));
    AppScreen::restyle();
}

// The page shows no busy state of its own: only a change of what the central state decides
// (the branch, the rights) makes it again; its own changes rebuild it where they happen.
void ReconciliationScreen::apply() {
    if (_centralInputs() != _builtInputs)
        _rebuild();
}

// One text for what the page takes from the central state: the branch's id and name, then the two
// rights as 0 or 1. A branch "7" named "Main" with just the first right gives 7, a separator
// character, Main and "|10". The separator keeps the id and the name from running together.
QString ReconciliationScreen::_centralInputs() const {
    const std::optional<Branch>& branch = controller().currentBranch();
    return (branch ? branch->id + u'\x1f' + branch->name : QString()) + u'|' +
           QString::number(RightsTable::allowsAction(controller(), u"money/createOperation"_s)) +
           QString::number(RightsTable::allowsAction(controller(), u"reconciliation/close"_s));
}

void ReconciliationScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // Dragging a window's edge sends many resizes. The page is made again just at the widths where
    // its form changes, not at each of them.
    if (_shape() != _builtShape)
        _rebuild();
}

QString ReconciliationScreen::_shape() const {
    const bool isWide = wide();
    const bool findings = isWide && _selectedLineRecord() && _investigation;
    // Three digits: wide, findings beside, lines as a table. "101" is a wide page without
    // findings, "110" one whose findings leave the lines too little room, so that they become
    // cards, and "000" a narrow page.
    return QString::number(isWide) + QString::number(findings) + QString::number(_linesAsTable(findings));
}

// A wide page shows the lines as a table; beside the findings their column is judged on its own.
bool ReconciliationScreen::_linesAsTable(bool findings) const {
    if (!wide())
        return false;
    if (!findings)
        return true;
    // What is left beside the findings is the body less their column and the 16 of spacing between
    // the two. The limit grows with the text: at a scale of 1.25 it is 820 * 1.25 = 1025.
    return _bodyWidth() - kFindingsWidth - 16 >= kTableBesideFindingsFrom * tabroTextScale(this);
}

int ReconciliationScreen::_bodyWidth() const {
    const QMargins pad = pagePadding(this);
    return width() - pad.left() - pad.right();
}

// Looked up in the shown day at each call, so after a reload the findings get the line's new
// figures and not those of the moment it was chosen.
std::optional<ReconciliationAccountLine> ReconciliationScreen::_selectedLineRecord() const {
    if (!_shown || !_selectedLine)
        return std::nullopt;
    return _shown->line(*_selectedLine);
}

// ---- loading and showing

QCoro::Task<void> ReconciliationScreen::_load() {
    // Returned as a task so that an action can await the load as its last step; other callers
    // spawn it.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> ReconciliationScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    const bool network = _network;
    const ReconciliationsQuery query{.status = _issuesOnly ? std::optional(kIssue) : std::nullopt,
                                     .network = network};
    // The accounts are asked for beside the list, not after it.
    auto listCall = guard(this, [c, query] { return FinanceApi(*c).reconciliations(query); });
    auto accountsCall = quietAccounts(c, network);
    // Nothing is stored until both answers are in. A failed list ends the load with the old data
    // kept, while failed accounts just leave the page without its account cards.
    const std::optional<QList<Reconciliation>> list = co_await ticket.step(listCall);
    std::optional<QList<MoneyAccountSummary>> accounts = co_await ticket.step(accountsCall);
    if (!list)
        co_return;
    // An answer with something in it may have older days behind it. _more() finds out, and clears
    // the flag when a page brings nothing new.
    const bool morePossible = !list->isEmpty();
    _list = *list;
    _morePossible = morePossible;
    _accounts = std::move(accounts);
    // A shown day is read again. Otherwise the first day of the list that is not closed is taken:
    // for closed, open, open it is the second. If every day is closed none is chosen, and the page
    // shows a hint in its place.
    std::optional<QString> id;
    if (_shown && !_shown->id.isEmpty()) {
        id = _shown->id;
    } else {
        for (const Reconciliation& summary : *_list)
            if (!summary.closed()) {
                id = summary.id;
                break;
            }
    }
    // The day to show comes next: the page is built once, with it.
    if (id)
        _show(*id);
    else
        _rebuild();
}

// The former day stays on the page until the new record is in. The id is captured by value,
// because the chip or row it came from may be replaced before the answer arrives.
void ReconciliationScreen::_show(const QString& id) {
    calls().run(kShow, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto recordCall = guard(this, [c, id] { return FinanceApi(*c).reconciliation(id); });
        const std::optional<Reconciliation> record = co_await ticket.step(recordCall);
        if (!record) {
            // The list that came before it is shown all the same.
            _rebuild();
            co_return;
        }
        _setShown(*record);
    });
}

void ReconciliationScreen::_setShown(const Reconciliation& record) {
    // Findings belong to one day. Another day clears the chosen line and drops an investigation
    // under way, whose answer would otherwise land beside the wrong day. The same day read again
    // keeps its findings.
    if (!_shown || _shown->id != record.id) {
        _selectedLine.reset();
        _investigation.reset();
        calls().drop(kInvestigate);
    }
    _shown = record;
    _rebuild();
}

// The way in for a record that a change has returned. Its callers follow it with a load, so that
// the list and the history catch up with the day.
void ReconciliationScreen::_takeAnswer(const Reconciliation& record) {
    // A read of a day sent before the change would show the day as it was.
    calls().drop(kShow);
    _setShown(record);
}

// Choosing the scope already in force costs no request. The shown day has to go, since the load
// would otherwise read that same day again and not choose one from the new list.
void ReconciliationScreen::setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    _shown.reset();
    _selectedLine.reset();
    _investigation.reset();
    // Answers of the other scope are no longer wanted.
    for (const QString& key : {kShow, kInvestigate, kMore})
        calls().drop(key);
    // A dropped page request may not get to the line that clears this flag, and a flag left set
    // would keep _more() from asking again.
    _loadingMore = false;
    _rebuild();
    spawn(_load(), u"reconciliation"_s);
}

// The filter is part of the query, so the list has to be asked for again, and the count of shown
// rows starts over. The shown day is left alone: the load reads it by its id whether or not the
// filtered list has it.
void ReconciliationScreen::setIssuesOnly(bool on) {
    _issuesOnly = on;
    _shownCount = kStartCount;
    calls().drop(kMore);
    _loadingMore = false;
    _rebuild();
    spawn(_load(), u"reconciliation"_s);
}

// ---- the day's actions

void ReconciliationScreen::_open() {
    calls().run(kOpen, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const bool network = _network;
        // Read once, so the end of the span and the proposed day come from the same moment even
        // around midnight.
        const QDateTime now = financeNow();
        const QDate first = PeriodBar::earliestDay();
        const QDate last = now.date();
        // The day before, kept inside the span: on its first day the day before is out of reach.
        const QDate initial = TabroDatePicker::within(now.addDays(-1).date(), first, last);
        auto pickCall = showTabroDatePicker(
            this, TabroDateParams{.title = network ? _s().companyDayReconciliation() : _s().businessDayReconciliation(),
                                  .first = first,
                                  .last = last,
                                  .initial = initial});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        const QDate picked = *day;
        auto openCall =
            guard(this, [c, picked, network] { return FinanceApi(*c).openReconciliation(picked, network); });
        const std::optional<Reconciliation> opened = co_await ticket.step(openCall);
        // None means that the request did not succeed: the page keeps what it shows, and no load
        // follows.
        if (!opened)
            co_return;
        // The new day is shown first, and the load then brings a list that can include it. As it
        // is the shown day by then, the load reads it again and does not pick another.
        _takeAnswer(*opened);
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// The empty last argument means that no message follows the change.
void ReconciliationScreen::_refresh() {
    _dayChange(kRefresh, [](FinanceApi finance, QString id) { return finance.refreshSystem(std::move(id)); },
               {});
}

void ReconciliationScreen::_close() {
    _dayChange(
        kClose, [](FinanceApi finance, QString id) { return finance.closeReconciliation(std::move(id)); },
        _s().reconciliationClosed());
}

// The common course of the actions that change a day with a single call. The id is taken at the
// press, so the change goes to the day the user saw. After a failure the page is left as it was;
// after a success the answer is shown, then the message if there is one, and the load comes last.
void ReconciliationScreen::_dayChange(const QString& key, DayCall call, const QString& done) {
    if (!_shown)
        return;
    calls().run(key, [this, call, done, id = _shown->id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto changeCall = guard(this, [c, call, id] { return call(FinanceApi(*c), id); });
        const std::optional<Reconciliation> record = co_await ticket.step(changeCall);
        if (!record)
            co_return;
        _takeAnswer(*record);
        if (!done.isEmpty())
            showInfo(this, done);
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void ReconciliationScreen::_more() {
    if (!_list)
        return;
    // Rows already loaded come first, without a request: with 30 days in the list and 20 shown, a
    // press just raises the count. Overshooting does no harm, since mid() stops at the end of the
    // list.
    if (_shownCount < _list->size()) {
        _shownCount += kPageStep;
        _refreshHistory();
        Q_EMIT rebuilt();
        return;
    }
    // One page at a time: the flag holds back a second press, which would ask from the same last
    // day again.
    if (!_morePossible || _list->isEmpty() || _loadingMore)
        return;
    calls().run(kMore, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The last loaded day is the upper bound of the next page. That day may come back in the
        // answer, and the ids below filter it out. If its date is missing or unreadable the query
        // goes out without a bound.
        const QDate to = QDate::fromString(_list->last().businessDate.value_or(QString()).left(10), Qt::ISODate);
        const ReconciliationsQuery query{.status = _issuesOnly ? std::optional(kIssue) : std::nullopt,
                                         .to = to.isValid() ? std::optional(to) : std::nullopt,
                                         .network = _network};
        // The flag goes up before the refresh, because _placeMore() reads it and takes the
        // button's action away. It comes down right after the wait, before either outcome draws
        // the button again.
        _loadingMore = true;
        _refreshHistory();
        auto pageCall = guard(this, [c, query] { return FinanceApi(*c).reconciliations(query); });
        const std::optional<QList<Reconciliation>> page = co_await ticket.step(pageCall);
        _loadingMore = false;
        if (!page || !_list) {
            _refreshHistory();
            Q_EMIT rebuilt();
            co_return;
        }
        // The ids seen so far, those of the page itself included as it is walked. With A, B, C
        // loaded, a page of C, D appends D alone, and a page of C appends nothing.
        QSet<QString> known;
        for (const Reconciliation& summary : *_list)
            known.insert(summary.id);
        int appended = 0;
        for (const Reconciliation& summary : *page) {
            const QString& id = summary.id;
            if (known.contains(id))
                continue;
            known.insert(id);
            _list->append(summary);
            ++appended;
        }
        // A page without a new day marks the end of the history. The button then goes as soon as
        // the loaded rows are all shown.
        _morePossible = appended > 0;
        _shownCount += kPageStep;
        _refreshHistory();
        Q_EMIT rebuilt();
    });
}

void ReconciliationScreen::_actual(const ReconciliationAccountLine& lineRecord) {
    if (!_shown)
        return;
    calls().run(kActual, [this, lineRecord, id = _shown->id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog lives in this coroutine's frame, so it is still there to be asked for its
        // answer after the wait. The page changes if the form reported a save and an answer came
        // with it.
        const ReconciliationActualDialog dialog(controller(), id, lineRecord);
        auto dialogCall = dialog.open(this);
        const bool saved = co_await ticket.step(dialogCall);
        const std::optional<Reconciliation> answer = dialog.answer();
        if (!saved || !answer)
            co_return;
        _takeAnswer(*answer);
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// ---- the investigation

void ReconciliationScreen::_investigate(const ReconciliationAccountLine& lineRecord) {
    if (!_shown)
        return;
    calls().run(kInvestigate, [this, lineRecord, id = _shown->id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString lineId = lineRecord.id;
        auto investigateCall =
            guard(this, [c, id, lineId] { return FinanceApi(*c).investigate(id, lineId); });
        const std::optional<VarianceInvestigation> found = co_await ticket.step(investigateCall);
        if (!found)
            co_return;
        // The line and its findings are set together and after the answer is in, so a failed
        // request leaves the former pair as it was.
        _selectedLine = lineId;
        _investigation = *found;
        _rebuild();
        // On a wide page the rebuild has already put the findings into the side column. A narrow
        // page has no such column and opens them in a sheet.
        if (wide())
            co_return;
        const VarianceInvestigation investigation = *found;
        // The sheet's builder works from copies and a guarded pointer; with the page gone it
        // returns an empty holder.
        const QPointer<ReconciliationScreen> page(this);
        TabroRoute* sheet = showTabroSheet(this, [page, lineRecord, investigation](TabroRoute* route) -> QWidget* {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            auto* holder = new QWidget;
            auto* box = new QVBoxLayout(holder);
            box->setContentsMargins(20, 12, 20, 20);
            if (page)
                box->addWidget(page->_findings(lineRecord, investigation, true, route));
            scroll->setWidget(holder);
            return scroll;
        });
        // Waiting for the sheet's result keeps this call running under its key until the sheet is
        // closed.
        auto sheetCall = TabroRoute::result(sheet);
        co_await ticket.step(sheetCall);
    });
}

// Builds from its arguments alone and reads no state of the screen, which lets the side column and
// the sheet share it. explain may be empty; otherwise it is moved into the button.
QWidget* ReconciliationFindings::make(const ReconciliationAccountLine& lineRecord,
                                      const VarianceInvestigation& investigation, bool open,
                                      std::function<void()> explain) {
    auto* holder = new QWidget;
    holder->setObjectName(u"investigation"_s);
    // Its words are bound on its own set: the findings follow the language in the side column
    // and in the sheet alike.
    const auto bound = [holder](TextOf text, double size, int weight, const ThemeInk& ink, const QString& key = {}) {
        return line(holder, std::move(text), size, weight, ink, key);
    };
    auto* box = new QVBoxLayout(holder);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    box->addWidget(bound(&FinanceTexts::findReason, 12, 400, mutedInk));
    // The account's name is data and not a word of the catalogue, so it is set once and not bound.
    box->addWidget(line(lineRecord.account.name, 20, 700, textInk, u"investigationAccount"_s));
    if (const std::optional<QString>& variance = lineRecord.variance)
        box->addWidget(bound([amount = *variance](const Strings& s) {
                                 return ReconciliationScreen::_shortText(amount, s.finance());
                             },
                             14, 600, statusInk(TabroStatus::problem), u"investigationVariance"_s));
    if (const QString& comment = lineRecord.actualComment; !comment.isEmpty())
        box->addWidget(bound([comment](const Strings& s) { return s.finance().factComment(comment); }, 13, 400,
                             mutedInk, u"investigationFactComment"_s));
    box->addSpacing(8);
    box->addWidget(bound(&FinanceTexts::whatWasChecked, 12, 400, mutedInk));

    // Numbers the cards in the order they are made, for their object names. Hints come first and
    // shift the rest: with two hints the check for later postings is check-2, with none it is
    // check-0.
    int checkNo = 0;
    // Adds one card, with the title and the verdict in its head and the text below. found picks
    // the fill and the verdict and is kept as a property of the card. It is true for a hint, and
    // for the other checks when their list is not empty.
    const auto check = [&](TextOf title, TextOf text, bool found) {
        auto* card = new FillBox(
            [found](const TabroTheme& theme) { return found ? theme.info.background : theme.neutrals.surface; }, 12);
        card->setObjectName(u"check-"_s + QString::number(checkNo++));
        card->setProperty("found", found);
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(12, 12, 12, 12);
        inner->setSpacing(4);
        auto* head = new QHBoxLayout;
        head->addWidget(bound(std::move(title), 14, 600, textInk, u"checkTitle"_s), 1);
        head->addWidget(found ? bound(&FinanceTexts::looksLikeIt, 13, 600, statusInk(TabroStatus::info), u"checkMark"_s)
                              : bound(&FinanceTexts::trChecked, 13, 400, mutedInk, u"checkMark"_s),
                        0, Qt::AlignTop);
        inner->addLayout(head);
        inner->addWidget(bound(std::move(text), 13, 400, mutedInk, u"checkText"_s));
        box->addSpacing(8);
        box->addWidget(card);
    };
    for (const QString& hint : investigation.hints)
        check(&FinanceTexts::hint, [text = plainText(hint)](const Strings&) { return text; }, true);
    // Copied, like the lists below, because the text is made again from it at a change of
    // language, when the investigation passed in may be gone.
    const QList<InvestigatedOperation> late = investigation.late;
    check(
        &FinanceTexts::postedLater,
        [late](const Strings& s) -> QString {
            const FinanceTexts& f = s.finance();
            return late.isEmpty() ? f.nothingPostedLater() : joined(late, [&](const InvestigatedOperation& o) -> QString {
                return o.label + u": "_s + money(o.amount, &f);
            });
        },
        !late.isEmpty());
    const QList<CourierCashAtCut> couriers = investigation.courierCash;
    // The two cash types get the courier check even with an empty list; another type gets it if
    // the answer names a courier. Otherwise the card is left out and the next one takes its
    // number.
    const QString& accountType = lineRecord.account.type;
    if (!couriers.isEmpty() || accountType == u"CASH_REGISTER" || accountType == u"COURIER_CASH")
        check(
            &FinanceTexts::courierCashAtCut,
            [couriers](const Strings& s) -> QString {
                const FinanceTexts& f = s.finance();
                return couriers.isEmpty() ? f.noCourierCash() : joined(couriers, [&](const CourierCashAtCut& o) -> QString {
                    return o.courierName + u": "_s + money(o.balance, &f);
                });
            },
            !couriers.isEmpty());
    const QList<PendingExpense> pending = investigation.pending;
    check(
        &FinanceTexts::pendingOfDay,
        [pending](const Strings& s) -> QString {
            const FinanceTexts& f = s.finance();
            return pending.isEmpty() ? f.noPending() : joined(pending, [&](const PendingExpense& o) -> QString {
                return money(o.amount, &f) + u' ' + o.categoryName;
            });
        },
        !pending.isEmpty());

    box->addSpacing(12);
    box->addWidget(bound([opening = investigation.openingBalance](const Strings& s) {
                             const FinanceTexts& f = s.finance();
                             return f.dayOperations(money(opening, &f));
                         },
                         12, 400, mutedInk, u"dayOperations"_s));
    const QList<InvestigatedOperation>& operations = investigation.operations;
    if (operations.isEmpty())
        box->addWidget(bound(&FinanceTexts::noDayOperations, 13, 400, mutedInk, u"noDayOperations"_s));
    // The operation's type and amount are worded in the binding, while the label is the server's
    // own text and stays the same in any language.
    for (const InvestigatedOperation& op : operations) {
        auto* row = new QWidget;
        row->setObjectName(u"operation-"_s + op.transactionId);
        auto* rowBox = new QHBoxLayout(row);
        rowBox->setContentsMargins(0, 4, 0, 4);
        rowBox->addWidget(bound([type = op.type, label = op.label](const Strings& s) -> QString {
                                    return codeWords::transactionTypes.of(s.finance(), type) + u" · "_s + label;
                                },
                                13, 400, textInk),
                          1);
        rowBox->addWidget(bound([amount = op.amount](const Strings& s) { return money(amount, &s.finance()); }, 13,
                                600, textInk),
                          0, Qt::AlignTop);
        box->addWidget(row);
    }
    // A closed day gets neither the gap nor the button. On an open one the button also needs an
    // action to run and a line that is not settled.
    if (open) {
        box->addSpacing(12);
        if (explain && !lineRecord.settled) {
            auto* save = new TabroButton({.label = Strings::of().finance().saveExplanation(),
                                          .action = std::move(explain),
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"explainHere-"_s + lineRecord.account.id});
            boundTexts(holder).text(save, &FinanceTexts::saveExplanation);
            box->addWidget(save, 0, Qt::AlignLeft);
        }
    }
    box->addStretch(1);
    return holder;
}

QWidget* ReconciliationScreen::_findings(const ReconciliationAccountLine& lineRecord,
                                         const VarianceInvestigation& investigation, bool bare,
                                         TabroRoute* sheet) {
    // The action is made for an open day and a user who may create operations. In other cases it
    // stays empty, and make() leaves the button out.
    const bool open = _shown && !_shown->closed();
    std::function<void()> explain;
    if (open && RightsTable::allowsAction(controller(), u"money/createOperation"_s)) {
        const QPointer<ReconciliationScreen> page(this);
        // Set for the sheet alone. In the side column it is null, so there is nothing to dismiss.
        const QPointer<TabroRoute> route(bare ? sheet : nullptr);
        explain = [page, route, lineRecord] {
            // The dialog opens over the page, not over the sheet.
            if (route)
                route->dismiss();
            if (page)
                page->_explain(lineRecord);
        };
    }
    return ReconciliationFindings::make(lineRecord, investigation, open, std::move(explain));
}

void ReconciliationScreen::_explain(const ReconciliationAccountLine& lineRecord) {
    if (!_shown)
        return;
    calls().run(kExplain, [this, lineRecord, id = _shown->id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString lineId = lineRecord.id;
        std::optional<VarianceInvestigation> investigation;
        // Findings already on the page for this line are used again and save a request; otherwise
        // they are asked for. If that request fails the dialog opens all the same, with no
        // operations to choose from.
        if (_selectedLine == lineId && _investigation) {
            investigation = _investigation;
        } else {
            auto investigateCall =
                guard(this, [c, id, lineId] { return FinanceApi(*c).investigate(id, lineId); });
            investigation = co_await ticket.step(investigateCall);
        }
        const ReconciliationExplainDialog dialog(
            *c, id, lineId, investigation ? investigation->candidates() : QList<InvestigatedOperation>());
        auto dialogCall = dialog.open(this);
        const bool saved = co_await ticket.step(dialogCall);
        const std::optional<Reconciliation> answer = dialog.answer();
        if (!saved || !answer)
            co_return;
        _takeAnswer(*answer);
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// ---- the day's lines, painted

namespace {
// The columns' shares of the row, as the lines were laid out in widgets; margins and gaps between.
constexpr int kLineShares[] = {18, 12, 15, 10, 11, 23};
// Shared by the layout functions and the painting. A number written into one of them alone would
// make the drawn row differ from the measured one.
constexpr int kLineMargin = 10;
constexpr int kLinePad = 8;
constexpr int kLineGap = 10;
constexpr int kButtonHeight = 40;
constexpr int kButtonGap = 6;
constexpr int kCardPadX = 12;
constexpr int kCardPadY = 10;
constexpr int kCardSpacing = 4;
constexpr int kCardGap = 8;

// Measuring and painting have to name the same size and weight for a text; otherwise it wraps
// differently from the height kept for it.
QFont lineFont(double size, int weight) {
    return tabroFont(size, weight);
}

// The columns' left edges and widths in a row's box.
std::array<std::pair<int, int>, 6> lineColumns(const QRect& box) {
    // Two margins of 10 and five gaps of 10 come off first, so a box of 1000 leaves 930. A box too
    // narrow for them gives columns of width 0 and not negative ones.
    const int room = std::max(0, box.width() - 2 * kLineMargin - 5 * kLineGap);
    int sum = 0;
    for (const int share : kLineShares)
        sum += share;
    std::array<std::pair<int, int>, 6> columns{};
    int x = box.left() + kLineMargin;
    int used = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        // Integer division drops fractions, so the last column takes what is left. With 930 of
        // room and shares adding up to 89, the first five get 188, 125, 156, 104 and 114, which
        // make 687, and the sixth gets 243.
        const int w = i + 1 == columns.size() ? room - used : room * kLineShares[i] / sum;
        columns[i] = {x, w};
        used += w;
        x += w + kLineGap;
    }
    return columns;
}

// A small secondary button's width for its label, at most the room.
int buttonWidth(const QString& label, int room) {
    // The text's width rounded up, 2 and 28 added, and at least 48 in all. A text of 61.3 gives 62
    // + 2 + 28 = 92 and one of 10 gives 48. In a room of 80 the first is cut down to 80.
    const int natural = std::max(48, int(std::ceil(TabroCellParts::advance(lineFont(14, 600), label))) + 2 + 28);
    return std::max(0, std::min(room, natural));
}

// A small secondary button painted as the kit's button draws it, with the hover tint and the focus ring.
void paintLineButton(QPainter& p, const QRectF& box, const QString& label, const TabroTheme& t, bool hovered,
                     bool focused) {
    // Drawn in layers: the body, the hover tint inside its border, the focus ring, and the label
    // last so that nothing covers it. The label's inset of 14 at each side matches the 28 that
    // buttonWidth() adds.
    const TabroNeutrals& n = t.neutrals;
    p.setPen(QPen(n.outline, 1));
    p.setBrush(n.surface);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 12, 12);
    if (hovered) {
        p.setPen(Qt::NoPen);
        p.setBrush(tabroAlpha(n.text, 0.08));
        p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 11.5, 11.5);
    }
    if (focused) {
        p.setPen(QPen(n.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 13, 13);
    }
    const QFont font = lineFont(14, 600);
    p.setPen(n.text);
    tabroPaintLine(p, box.adjusted(14, 0, -14, 0), font, label, Qt::AlignHCenter);
}
} // namespace

// What laying out one row yields: its height and its buttons with their boxes. The parts point
// into _lines, so a result must not be kept across setLines().
struct ReconciliationLines::Laid {
    int height = 0;
    std::vector<TabroPlacedPart> parts;
};

ReconciliationLines::ReconciliationLines(QStringList captions, std::vector<ReconciliationLine> lines, bool cards,
                                         QWidget* parent)
    : TabroPaintedList(parent), _captions(std::move(captions)), _lines(std::move(lines)), _cards(cards) {
    rowsChanged();
}

// Replaces the rows as a whole, which invalidates pointers taken earlier from line() or
// rowParts(). rowsChanged() comes last, once the captions and the lines agree.
void ReconciliationLines::setLines(QStringList captions, std::vector<ReconciliationLine> lines) {
    _captions = std::move(captions);
    _lines = std::move(lines);
    rowsChanged();
}

// The result points into _lines and is null when no row has that key. The search is linear.
const ReconciliationLine* ReconciliationLines::line(const QString& key) const {
    for (const ReconciliationLine& l : _lines)
        if (l.key == key)
            return &l;
    return nullptr;
}

// Computes a card's height and the boxes of its buttons. _paintCard() walks down the same steps
// with the same gaps, so a change in one has to be made in the other.
ReconciliationLines::Laid ReconciliationLines::_layCard(int row, const QRect& box) const {
    Laid laid;
    const ReconciliationLine& l = _lines[size_t(row)];
    const int left = box.left() + kCardPadX;
    const int inner = std::max(0, box.width() - 2 * kCardPadX);
    int y = box.top() + kCardPadY;
    const QSize chip = l.status.isEmpty() ? QSize() : TabroChip::chipSize(l.status);
    // The name wraps in what the chip leaves, less a gap of 6, but in no less than 40. With an
    // inner width of 300 and a chip of 90 it gets 204.
    const int name = tabroWrappedHeight(lineFont(14, 600), std::max(40, inner - chip.width() - 6), l.name);
    y += std::max(name, chip.height()) + kCardSpacing;
    y += tabroWrappedHeight(lineFont(12, 400), inner, l.figures);
    // 4 before the first note and 2 between notes: two notes of 15 add 4 + 15 + 2 + 15 = 36.
    for (qsizetype i = 0; i < l.notes.size(); ++i)
        y += (i == 0 ? kCardSpacing : 2) + tabroWrappedHeight(lineFont(12, 400), inner, l.notes[i]);
    y += kCardSpacing;
    // The actual and the actions share the bottom line, half and half.
    const int half = std::max(0, (inner - kCardSpacing) / 2);
    int bottom = 0;
    // The left half sets the starting height of the bottom line: 40 for the button, or the wrapped
    // height of the fact on a row without one.
    if (l.actual) {
        laid.parts.push_back(
            {.part = &*l.actual, .box = QRectF(left, y, buttonWidth(l.actual->text, half), kButtonHeight)});
        bottom = kButtonHeight;
    } else {
        bottom = tabroWrappedHeight(lineFont(14, 400), half, l.fact);
    }
    const int from = left + half + kCardSpacing;
    int x = from;
    int at = y;
    for (const TabroCellPart& action : l.actions) {
        const int w = buttonWidth(action.text, half);
        // The test x > from keeps the first button of a line where it is. With halves of 150,
        // buttons of 90 and 80 do not fit side by side: the second would end at 96 + 80 = 176. It
        // moves down by 46, and the bottom line becomes 46 + 40 = 86 high.
        if (x > from && x + w > left + inner) {
            x = from;
            at += kButtonHeight + kButtonGap;
        }
        laid.parts.push_back({.part = &action, .box = QRectF(x, at, w, kButtonHeight)});
        x += w + kButtonGap;
        bottom = std::max(bottom, at + kButtonHeight - y);
    }
    y += bottom + kCardPadY;
    // The gap to the next card is part of this card's row, and the last card has none.
    // _paintCard() takes it off again before filling the background.
    laid.height = y - box.top() + (row + 1 < int(_lines.size()) ? kCardGap : 0);
    return laid;
}

// The table's counterpart of _layCard(), which it hands over to for cards. Row 0 holds the
// captions, so row n shows _lines[n - 1]. paintRow() takes the buttons' boxes from here but steps
// through the name and its notes by itself, and the two have to agree.
ReconciliationLines::Laid ReconciliationLines::_lay(int row, const QRect& box) const {
    if (_cards)
        return _layCard(row, box);
    Laid laid;
    if (row == 0) {
        laid.height = 2 * kLinePad + QFontMetrics(lineFont(12, 600)).height();
        return laid;
    }
    const ReconciliationLine& l = _lines[size_t(row - 1)];
    const auto columns = lineColumns(box);
    // The row's first pixel belongs to the divider that paintRow() draws, so the content starts 1
    // + 8 below the top.
    const int top = box.top() + 1 + kLinePad;
    int name = tabroWrappedHeight(lineFont(14, 600), columns[0].second, l.name);
    for (const QString& note : l.notes)
        name += 2 + tabroWrappedHeight(lineFont(12, 400), columns[0].second, note);
    // Stands for the system balance and the difference, which count as one line each in the row's
    // height.
    const int text = QFontMetrics(lineFont(14, 400)).height();
    int fact = text;
    if (l.actual) {
        laid.parts.push_back({.part = &*l.actual,
                              .box = QRectF(columns[2].first, top, buttonWidth(l.actual->text, columns[2].second),
                                            kButtonHeight)});
        fact = kButtonHeight;
    } else {
        fact = tabroWrappedHeight(lineFont(14, 400), columns[2].second, l.fact);
    }
    // The actions wrap under each other where their column is narrow.
    int x = columns[5].first;
    int y = top;
    int actions = 0;
    for (const TabroCellPart& action : l.actions) {
        const int w = buttonWidth(action.text, columns[5].second);
        // As in a card, a button that would pass the right edge starts a new line unless it is the
        // first on its own. buttonWidth() has already cut it to the column, so it fits there.
        if (x > columns[5].first && x + w > columns[5].first + columns[5].second) {
            x = columns[5].first;
            y += kButtonHeight + kButtonGap;
        }
        laid.parts.push_back({.part = &action, .box = QRectF(x, y, w, kButtonHeight)});
        x += w + kButtonGap;
        actions = y + kButtonHeight - top;
    }
    const int chip = l.status.isEmpty() ? 0 : TabroChip::chipSize(l.status).height();
    // The tallest cell sets the height. With a name of 36, a text of 17, a fact of 40, a chip of
    // 24 and wrapped actions of 86 the row is 1 + 16 + 86 = 103.
    laid.height = 1 + 2 * kLinePad + std::max({name, text, fact, chip, actions});
    return laid;
}

// Of the box just the width counts towards the height, so it stands at the origin with no height
// of its own.
int ReconciliationLines::measureRow(int row, int width) const {
    return _lay(row, QRect(0, 0, width, 0)).height;
}

// Gathers the texts that a row's height is made from. A text added to the layout that can change
// the height has to be added here too. Notes are joined with one separator and fields with
// another, so a second note cannot be taken for the next field.
QString ReconciliationLines::measureKey(int row) const {
    if (headingRow(row))
        return _captions.join(u'\x1f');
    const ReconciliationLine& l = _lines[size_t(row - _first())];
    // A card's height also depends on whether a gap follows it.
    QStringList texts{l.name,   l.notes.join(u'\x1e'), l.fact, l.actual ? l.actual->text : QString(),
                      l.status, l.figures,            _cards && row + 1 == rowCount() ? u"last"_s : QString()};
    for (const TabroCellPart& action : l.actions)
        texts << action.text;
    return texts.join(u'\x1f');
}

// The actual's button comes first where there is one, then the actions in their order. The
// painting counts through the same order, which is what makes hoveredPart and focusedPart point at
// the right button.
std::vector<TabroPlacedPart> ReconciliationLines::rowParts(int row, const QRect& box) const {
    return headingRow(row) ? std::vector<TabroPlacedPart>{} : _lay(row, box).parts;
}

QString ReconciliationLines::spokenRow(int row) const {
    if (headingRow(row))
        return tabroSpokenRow(_captions);
    // The status is spoken right after the name, ahead of the figures. The actual is taken from
    // the button's text on rows that have a button, and from the fact on the others.
    const ReconciliationLine& l = _lines[size_t(row - _first())];
    return tabroSpokenRow({l.name, l.status, l.notes.join(u". "_s), l.system, l.actual ? l.actual->text : l.fact,
                           l.difference});
}

void ReconciliationLines::_paintCard(QPainter& p, int row, const QRect& box, const TabroRowState& state) const {
    const TabroTheme& t = theme();
    const ReconciliationLine& l = _lines[size_t(row)];
    const Laid laid = _layCard(row, box);
    // The row's box includes the gap below the card. If it were not taken off, the fills of
    // neighbouring cards would touch.
    const int gap = row + 1 < int(_lines.size()) ? kCardGap : 0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(l.selected ? t.palette.soft : t.neutrals.background);
    p.drawRoundedRect(QRectF(box.left(), box.top(), box.width(), box.height() - gap), 12, 12);
    const int left = box.left() + kCardPadX;
    const int inner = std::max(0, box.width() - 2 * kCardPadX);
    int y = box.top() + kCardPadY;
    const QSize chip = l.status.isEmpty() ? QSize() : TabroChip::chipSize(l.status);
    const int nameWidth = std::max(40, inner - chip.width() - 6);
    const int name = tabroWrappedHeight(lineFont(14, 600), nameWidth, l.name);
    p.setPen(t.neutrals.text);
    // The name in the middle of the head's height, the chip at its top.
    const int head = std::max(name, chip.height());
    // For a name of 17 and a chip of 24 the head is 24 high and the name starts (24 - 17) / 2 = 3
    // lower. A name taller than the chip starts at the top.
    tabroPaintText(p, QRect(left, y + (head - name) / 2, nameWidth, name), lineFont(14, 600), l.name);
    if (!l.status.isEmpty())
        TabroChip::paintChip(p, QRectF(left + inner - chip.width(), y, chip.width(), chip.height()), l.status,
                             t.status(l.tone));
    y += head + kCardSpacing;
    p.setPen(t.neutrals.muted);
    const int figures = tabroWrappedHeight(lineFont(12, 400), inner, l.figures);
    tabroPaintText(p, QRect(left, y, inner, figures), lineFont(12, 400), l.figures);
    y += figures;
    for (qsizetype i = 0; i < l.notes.size(); ++i) {
        y += i == 0 ? kCardSpacing : 2;
        const int h = tabroWrappedHeight(lineFont(12, 400), inner, l.notes[i]);
        tabroPaintText(p, QRect(left, y, inner, h), lineFont(12, 400), l.notes[i]);
        y += h;
    }
    y += kCardSpacing;
    // Skipped on rows with a button for the actual, since the button carries that text.
    if (!l.actual) {
        p.setPen(t.neutrals.text);
        const int half = std::max(0, (inner - kCardSpacing) / 2);
        tabroPaintText(p, QRect(left, y, half, tabroWrappedHeight(lineFont(14, 400), half, l.fact)), lineFont(14, 400),
                       l.fact);
    }
    for (size_t i = 0; i < laid.parts.size(); ++i)
        paintLineButton(p, laid.parts[i].box, laid.parts[i].part->text, t, state.hoveredPart == int(i),
                        state.focusedPart == int(i));
    p.restore();
}

void ReconciliationLines::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    if (_cards)
        return _paintCard(p, row, box, state);
    const TabroTheme& t = theme();
    const auto columns = lineColumns(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (row == 0) {
        p.setPen(t.neutrals.muted);
        const QFont font = lineFont(12, 600);
        // Just the top and the height of this rectangle are used; the left edges and widths come
        // from the columns.
        const QRectF band(0, box.top() + kLinePad, 0, QFontMetrics(font).height());
        // Five captions for six columns: the one with the actions has none. Columns 1 and 3 hold
        // amounts set at the right, and their captions stand at the right with them.
        for (int i = 0; i < int(_captions.size()) && i < 5; ++i)
            tabroPaintLine(p, QRectF(columns[size_t(i)].first, band.top(), columns[size_t(i)].second, band.height()),
                           font, _captions[i], i == 1 || i == 3 ? Qt::AlignRight : Qt::AlignLeft);
        p.restore();
        return;
    }
    const ReconciliationLine& l = _lines[size_t(row - 1)];
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), t.neutrals.divider);
    // Starts below the divider, so the fill of a selected row does not cover the line. The top
    // taken from it is then the same as in _lay().
    const QRect body = box.adjusted(0, 1, 0, 0);
    if (l.selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.palette.soft);
        p.drawRoundedRect(QRectF(body), 8, 8);
    }
    const int top = body.top() + kLinePad;
    const auto cell = [&](int column, int height) {
        return QRect(columns[size_t(column)].first, top, columns[size_t(column)].second, height);
    };
    // The height between the paddings. The cells for the system balance, the fact and the
    // difference get all of it, whichever column made the row this tall.
    const int room = body.height() - 2 * kLinePad;
    const QFont nameFont = lineFont(14, 600);
    const QFont noteFont = lineFont(12, 400);
    const QFont textFont = lineFont(14, 400);
    p.setPen(t.neutrals.text);
    int y = top;
    const int nameHeight = tabroWrappedHeight(nameFont, columns[0].second, l.name);
    tabroPaintText(p, QRect(columns[0].first, y, columns[0].second, nameHeight), nameFont, l.name);
    y += nameHeight;
    p.setPen(t.neutrals.muted);
    for (const QString& note : l.notes) {
        const int h = tabroWrappedHeight(noteFont, columns[0].second, note);
        tabroPaintText(p, QRect(columns[0].first, y + 2, columns[0].second, h), noteFont, note);
        y += 2 + h;
    }
    p.setPen(t.neutrals.text);
    tabroPaintText(p, cell(1, room), textFont, l.system, Qt::AlignRight);
    if (!l.actual)
        tabroPaintText(p, cell(2, room), textFont, l.fact);
    p.setPen(l.problem ? t.problem.foreground : t.neutrals.text);
    tabroPaintText(p, cell(3, room), lineFont(14, 600), l.difference, Qt::AlignRight);
    if (!l.status.isEmpty()) {
        const QSize chip = TabroChip::chipSize(l.status);
        // A chip wider than its column is cut to the column's width, so it cannot reach into the
        // actions.
        TabroChip::paintChip(p, QRectF(columns[4].first, top, std::min(chip.width(), columns[4].second), chip.height()),
                             l.status, t.status(l.tone));
    }
    // Laid out again from the same box, so the buttons are drawn where rowParts() reports them.
    const std::vector<TabroPlacedPart> parts = _lay(row, box).parts;
    for (size_t i = 0; i < parts.size(); ++i)
        paintLineButton(p, parts[i].box, parts[i].part->text, t, state.hoveredPart == int(i),
                        state.focusedPart == int(i));
    p.restore();
}

// ---- building the page

void ReconciliationScreen::_rebuild() {
    // The same read again (in a new language, or a reload that found nothing new) keeps the
    // page: its words follow the language by themselves.
    Made made{.list = _list,
              .shown = _shown,
              .accounts = _accounts,
              .selectedLine = _selectedLine,
              .investigation = _investigation,
              .network = _network,
              .issuesOnly = _issuesOnly,
              .shape = _shape(),
              .inputs = _centralInputs()};
    // The history is refreshed even so, because the number of shown rows, the loading flag and the
    // possibility of more days are not part of Made. The signal goes out on this path too.
    if (_made == made) {
        _refreshHistory();
        Q_EMIT rebuilt();
        return;
    }
    _made = std::move(made);
    // resizeEvent() and apply() compare with these two, so they are taken from the same snapshot
    // that the page is built from.
    _builtShape = _made->shape;
    _builtInputs = _made->inputs;
    const bool isWide = wide();
    tabroEmptyLayout(_topBox);
    // The history is not made again with the page: taken out, then kept where its shape holds.
    if (_historyPanel)
        _contentBox->removeWidget(_historyPanel);
    tabroEmptyLayout(_contentBox);
    tabroEmptyLayout(_sideBox);

    const std::optional<ReconciliationAccountLine> selected = _selectedLineRecord();
    const bool findings = isWide && selected && _investigation;
    const bool closed = _closed();
    const QMargins pad = pagePadding(this);
    // No padding at the bottom, so the scrolled content runs to the lower edge of the screen.
    layout()->setContentsMargins(pad.left(), pad.top(), pad.right(), 0);

    if (isWide) {
        _top->show();
        auto* row = new QWidget;
        row->setObjectName(u"recHead"_s);
        // HeadRow goes by the order of its widgets: the chips of the days have to be added before
        // the controls.
        auto* rowBox = new HeadRow(row);
        rowBox->addWidget(_recentChips(true));
        rowBox->addWidget(_headerControls(true));
        _topBox->addWidget(row);
        if (QWidget* cards = _accountCards(true))
            _topBox->addWidget(cards);
    } else {
        _top->hide();
        if (_shown)
            if (QWidget* banner = _phoneBanner(*_shown))
                _contentBox->addWidget(banner);
        if (QWidget* cards = _accountCards(false))
            _contentBox->addWidget(cards);
        _contentBox->addWidget(_headerControls(false));
        _contentBox->addWidget(_recentChips(false));
    }
    // A shown day gets its panel, and a loaded list without a shown day gets a hint. Before the
    // first list has come there is neither, and the spinner among the chips stands for both.
    if (_shown) {
        _contentBox->addWidget(_recPanel(*_shown, closed, _linesAsTable(findings)));
    } else if (_list) {
        auto* hint = line(this, &FinanceTexts::openReconciliationHint, 13, 400, mutedInk, u"openReconciliationHint"_s);
        auto* panel = new TabroPanel({.child = hint});
        panel->setObjectName(u"recPanel"_s);
        _contentBox->addWidget(panel);
    }
    _contentBox->addWidget(_updatedHistory());
    // The stretch has to stay the last item, because _refreshHistory() counts on it when it
    // inserts a panel just before the end.
    _contentBox->addStretch(1);

    // The condition is the one that _shape() uses, so the column is visible when, and just when,
    // the lines were laid out to leave room for it.
    _side->setVisible(findings);
    if (findings) {
        auto* panel = new TabroPanel({.child = _findings(*selected, *_investigation, false, nullptr)});
        _sideBox->addWidget(panel);
        _sideBox->addStretch(1);
    }
    Q_EMIT rebuilt();
}

QWidget* ReconciliationScreen::_headerControls(bool isWide) {
    auto* holder = new QWidget;
    holder->setObjectName(u"recControls"_s);
    auto* box = new WrapLayout(holder, 8, true);
    if (isWide) {
        // Beside the recent chips, on one line where it fits; wrapped at the right where the
        // page is too narrow, never past its edge.
        box->setAlignEnd(true);
        box->setOneLineHint(true);
    }
    const std::optional<Branch>& branch = controller().currentBranch();
    const QPointer<ReconciliationScreen> page(this);
    const std::optional<QString> branchLabel = branch ? std::optional(branch->name) : std::nullopt;
    // Goes through the guarded pointer, so a switch used after the page is gone does nothing.
    const auto onScope = [page](bool network) {
        if (page)
            page->setNetwork(network);
    };
    QWidget* scope = scopeSwitch(branchLabel, _network, onScope);
    BoundTexts& texts = boundTexts(this);
    // "Вся сеть" in the new language; the switch and its focus stay.
    texts.bind(scope, [scope, branchLabel, network = _network, onScope](const Strings&) {
        // The scope is captured by value. That holds because a change of scope makes the header
        // again, with a new switch and a new binding.
        setScopeSwitch(scope, branchLabel, network, onScope);
    });
    box->addWidget(scope);
    auto* open = new TabroButton({.label = _s().businessDayReconciliation(),
                                  .action = [this] { _open(); },
                                    .glyph = TabroIcon::named(u"add"),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"openReconciliation"_s});
    // The words go by the scope, as the title of the date picker in _open() does. A member of the
    // catalogue is passed and not a finished text, so the binding can word it again in another
    // language.
    texts.text(open, _network ? &FinanceTexts::companyDayReconciliation : &FinanceTexts::businessDayReconciliation);
    box->addWidget(open);
    // Both actions change the day, so a closed day offers neither. Their rights differ: taking the
    // system balances again goes by the right to create operations, closing the day by a right of
    // its own.
    if (_shown && !_closed()) {
        if (RightsTable::allowsAction(controller(), u"money/createOperation"_s))
            box->addWidget(texts.text(new TabroButton({.label = _s().takeSystemAgain(),
                                                       .action = [this] { _refresh(); },
                                            .glyph = TabroIcon::named(u"refresh"),
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"refreshSystem"_s}),
                                     &FinanceTexts::takeSystemAgain));
        if (RightsTable::allowsAction(controller(), u"reconciliation/close"_s))
            box->addWidget(texts.text(new TabroButton({.label = _s().closeReconciliation(),
                                                       .action = [this] { _close(); },
                                            .glyph = TabroIcon::named(u"lock"),
                                            .kind = TabroButtonKind::main,
                                            .compact = true,
                                            .key = u"closeReconciliation"_s}),
                                     &FinanceTexts::closeReconciliation));
    }
    return holder;
}

QWidget* ReconciliationScreen::_recentChips(bool oneLineHint) {
    // No list yet and an empty list are told apart: the first shows a spinner, the second says
    // that there are no reconciliations.
    if (!_list) {
        auto* spinner = new TabroSpinner(20);
        spinner->setObjectName(u"recLoading"_s);
        return spinner;
    }
    if (_list->isEmpty())
        return line(this, &FinanceTexts::noReconciliations, 13, 400, mutedInk, u"recChipsEmpty"_s);
    auto* holder = new QWidget;
    holder->setObjectName(u"recChips"_s);
    auto* box = new WrapLayout(holder, 8, true);
    box->setOneLineHint(oneLineHint);
    // Stays empty when no day is shown, and then matches none of the listed days, so no chip is
    // marked.
    const QString shownId = _shown ? _shown->id : QString();
    for (const Reconciliation& summary : _list->mid(0, kChipCount)) {
        const QString id = summary.id;
        const QString& status = summary.status;
        // The first five characters of the day's text are kept, which leaves room on the chip for
        // the status.
        const QString day = dmy(dayValue(summary.businessDate)).left(5);
        // Made without a text, which the binding below supplies. Only the ISSUE status gets a
        // tone; other days keep the plain ink.
        auto* chip = new RecChip({}, status == kIssue ? std::optional(TabroStatus::problem) : std::nullopt,
                                 id == shownId, false, [this, id] { _show(id); });
        boundTexts(this).text(chip, [day, status](const Strings& s) -> QString {
            return day + u" · "_s + statusLabel(status, s.finance());
        });
        chip->setObjectName(u"rec-"_s + id);
        chip->setProperty("marked", id == shownId);
        box->addWidget(chip);
    }
    return holder;
}

QWidget* ReconciliationScreen::_accountCards(bool isWide) {
    if (!_accounts || _accounts->isEmpty())
        return nullptr;
    const int count = int(_accounts->size());
    // Columns, not tiles. A wide page puts up to five accounts in one row, so three accounts make
    // three columns and seven show the first five. A narrow page has two columns and shows at most
    // four accounts in two rows.
    const int most = isWide ? std::clamp(count, 1, 5) : 2;
    std::vector<QWidget*> tiles;
    for (const MoneyAccountSummary& account : _accounts->mid(0, isWide ? 5 : 4)) {
        // Holds its own copy of the account, since it runs again at a change of language, when
        // _accounts may have been replaced.
        const auto texts = [account](const FinanceTexts& f) {
            return StatTileParams{.name = account.name,
                                  .value = moneyWhole(account.balance, &f),
                                  .hint = f.accountBalanceHint(),
                                  .note = codeWords::accountTypes.of(f, account.type).toLower()};
        };
        auto* tile = new StatTile(texts(_s()));
        tile->setObjectName(u"account-"_s + account.id);
        boundTexts(this).bind(tile, [tile, texts](const Strings& s) { tile->setTexts(texts(s.finance())); });
        tiles.push_back(tile);
    }
    // The answer is the same for any width of the grid: a change between wide and narrow makes the
    // page again, and the grid with it.
    auto* grid = new TileGrid(std::move(tiles), [most](double) { return most; });
    grid->setObjectName(u"recAccounts"_s);
    return grid;
}

QWidget* ReconciliationScreen::_phoneBanner(const Reconciliation& record) {
    const std::optional<QString>& variance = record.totalVariance;
    // The banner needs both the ISSUE status and a variance that is not zero. The second test also
    // makes the dereference below valid.
    if (record.status != kIssue || !nonZero(variance))
        return nullptr;
    auto* banner = new FillBox([](const TabroTheme& theme) { return theme.problem.background; }, 12);
    banner->setObjectName(u"phoneBanner"_s);
    auto* box = new QVBoxLayout(banner);
    box->setContentsMargins(16, 12, 16, 12);
    box->setSpacing(4);
    const QString date = record.businessDate.value_or(QString());
    const QString amount = *variance;
    box->addWidget(line(
        this, [date](const Strings& s) { return s.finance().reconciliationOfDay(dayOf(date, s)); }, 12, 400,
        statusInk(TabroStatus::problem), u"phoneBannerDay"_s));
    box->addWidget(line(
        this, [amount](const Strings& s) { return _shortText(amount, s.finance()); }, 20, 700,
        statusInk(TabroStatus::problem), u"phoneBannerAmount"_s));
    box->addWidget(line(this, &FinanceTexts::findReasonHint, 12, 400, statusInk(TabroStatus::problem)));
    return banner;
}

QWidget* ReconciliationScreen::_recPanel(const Reconciliation& record, bool closed, bool table) {
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(10);

    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    // A record without a restaurant's name is titled as the company's accounts.
    const QString restaurant = record.restaurantName;
    const QString date = record.businessDate.value_or(QString());
    head->addWidget(line(
                        this,
                        [restaurant, date](const Strings& s) {
                            const FinanceTexts& f = s.finance();
                            return f.reconciliationTitle(dayOf(date, s),
                                                         restaurant.isEmpty() ? f.companyAccountsLower() : restaurant);
                        },
                        16, 600, textInk, u"recTitle"_s),
                    1);
    const QString status = record.status;
    auto* chip = new TabroChip({}, statusTone(status));
    chip->setObjectName(u"recStatus"_s);
    texts.text(chip, [status](const Strings& s) { return statusLabel(status, s.finance()); });
    head->addWidget(chip, 0, Qt::AlignVCenter);
    // This button reads the page again and asks for no change on the server; _refresh() is the one
    // that calls refreshSystem().
    auto* refresh = new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(), _s().refresh(),
                                         [this] { spawn(_load(), u"reconciliation"_s); });
    refresh->setObjectName(u"refresh"_s);
    texts.tip(refresh, &FinanceTexts::refresh);
    head->addWidget(refresh, 0, Qt::AlignVCenter);
    box->addLayout(head);

    // The last argument asks for cards, hence the negation.
    box->addWidget(_linesOf(record.lines, closed, !table));
    // The totals come from the record itself and are not summed from the lines here.
    box->addWidget(line(
        this,
        [system = record.totalSystem, actual = record.totalActual, variance = record.totalVariance](const Strings& s) {
            const FinanceTexts& f = s.finance();
            return f.recTotals(moneyWhole(system, &f), moneyWhole(actual, &f), moneyWhole(variance, &f));
        },
        13, 400, mutedInk, u"recTotals"_s));
    box->addWidget(line(this, &FinanceTexts::systemNote, 12, 400, mutedInk, u"recNote"_s));
    auto* panel = new TabroPanel({.child = content});
    panel->setObjectName(u"recPanel"_s);
    return panel;
}

QStringList ReconciliationDayLines::notes(const ReconciliationAccountLine& l, const FinanceTexts& f) {
    QStringList notes;
    // The explanation comes ahead of the comment. The document's reference is joined to it before
    // the whole is worded: "rounding" and "A-17" give "rounding · A-17". Without an explanation
    // the reference is not shown.
    if (l.settled && !l.explanation.isEmpty()) {
        QStringList said{l.explanation};
        if (!l.explainedDocumentRef.isEmpty())
            said << l.explainedDocumentRef;
        notes << f.explainedLower(said.join(u" · "_s));
    }
    if (!l.actualComment.isEmpty())
        notes << f.factComment(l.actualComment);
    return notes;
}

// Gives one painted row for each line, in the order given. The row maker captures copies of the
// arguments, because the binding calls it again at a change of language, long after this function
// has returned.
QWidget* ReconciliationDayLines::make(const QList<ReconciliationAccountLine>& lines, bool closed,
                                      bool explains, const std::optional<QString>& selected, bool cards,
                                      const Actions& actions) {
    // The lines are painted from their words: made again in a new language, the list kept.
    const auto rowsIn = [lines, closed, explains, selected, actions](const FinanceTexts& f) {
        std::vector<ReconciliationLine> rows;
        for (const ReconciliationAccountLine& l : lines) {
            // The account's id names the row and its buttons, while selected is compared with the
            // line's own id. The two must not be swapped.
            const QString& id = l.account.id;
            const std::optional<QString>& actual = l.actualBalance;
            const std::optional<QString>& variance = l.variance;
            const auto [tone, label] = ReconciliationScreen::_lineStatus(l, f);
            // Each press takes the line's record it was made with, as the buttons did.
            const auto press = [l](const std::function<void(const ReconciliationAccountLine&)>& action) {
                return std::function<void()>([l, action] { action(l); });
            };
            ReconciliationLine row{.key = u"recLine-"_s + id,
                                   .name = l.account.name,
                                   .system = money(l.systemBalance, &f),
                                   .difference = variance ? tenge(*variance) : QString(),
                                   .problem = tone == TabroStatus::problem,
                                   .status = label,
                                   .tone = tone,
                                   .selected = selected && *selected == l.id};
            row.notes = notes(l, f);
            // The cards show this single text where the table has columns for the system balance
            // and the difference. Without a variance its second half is left out.
            row.figures = f.systemLower(money(l.systemBalance, &f));
            if (variance)
                row.figures += u" · "_s + f.diffLower(money(variance, &f));
            const auto button = [](const QString& key, const QString& text, std::function<void()> onPress) {
                return TabroCellPart{.key = key, .kind = TabroPartKind::button, .text = text, .onPress = std::move(onPress)};
            };
            // A row has either fact or actual set, and the painted list goes by that: a text on a
            // closed day, a button on an open one. The button shows the entered amount, or the
            // words for entering it.
            if (closed)
                row.fact = actual ? money(actual, &f) : f.notEntered();
            else
                row.actual =
                    button(u"actual-"_s + id, actual ? money(actual, &f) : f.enterFact(), press(actions.actual));
            // Looking for the reason is offered on a closed day too. Explaining also needs
            // explains, which _linesOf() sets to false for a closed day, and a line that is not
            // settled.
            if (nonZero(variance)) {
                row.actions.push_back(button(u"investigate-"_s + id, f.findReason(), press(actions.investigate)));
                if (explains && !l.settled)
                    row.actions.push_back(button(u"explain-"_s + id, f.explain(), press(actions.explain)));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    };
    const auto captionsIn = [](const FinanceTexts& f) {
        return QStringList{f.account(), f.system(), f.fact(), f.difference(), f.status()};
    };
    // Made empty; the binding gives it its captions and rows. A change of language goes the same
    // way, so the widget stays and just its content is replaced.
    auto* painted = new ReconciliationLines({}, {}, cards);
    painted->setObjectName(cards ? u"recCards"_s : u"recTable"_s);
    boundTexts(painted).bind(painted, [painted, rowsIn, captionsIn](const Strings& s) {
        painted->setLines(captionsIn(s.finance()), rowsIn(s.finance()));
    });
    return painted;
}

QWidget* ReconciliationScreen::_linesOf(const QList<ReconciliationAccountLine>& lines, bool closed,
                                        bool cards) {
    const bool explains = !closed && RightsTable::allowsAction(controller(), u"money/createOperation"_s);
    const QPointer<ReconciliationScreen> page(this);
    // Turns a method of the page into a plain function that does nothing once the page is gone.
    // The three actions are all made this way.
    const auto onPage = [page](void (ReconciliationScreen::*action)(const ReconciliationAccountLine&)) {
        return [page, action](const ReconciliationAccountLine& l) {
            if (page)
                (page->*action)(l);
        };
    };
    return ReconciliationDayLines::make(lines, closed, explains, _selectedLine, cards,
                                        {.actual = onPage(&ReconciliationScreen::_actual),
                                         .investigate = onPage(&ReconciliationScreen::_investigate),
                                         .explain = onPage(&ReconciliationScreen::_explain)});
}

QString ReconciliationScreen::_historyShape(bool isWide) const {
    // A change in this text calls for new widgets in the history and not just new rows: the width
    // class, the extra column of the network, the filter chip's fill, an empty list or the central
    // inputs.
    const bool empty = !_list || _list->isEmpty() || _shownCount <= 0;
    return QString::number(isWide) + QString::number(_network) + QString::number(_issuesOnly) +
           QString::number(empty) + u'|' + _centralInputs();
}

std::vector<TabroTableRow> ReconciliationScreen::_historyRows(const QList<Reconciliation>& shownList) const {
    const FinanceTexts& f = _s();
    const TabroTheme& t = theme();
    const QString shownId = _shown ? _shown->id : QString();
    // The method is const, but a press has to call _show(), which is not; hence the cast.
    const QPointer<ReconciliationScreen> page(const_cast<ReconciliationScreen*>(this));
    std::vector<TabroTableRow> rows;
    rows.reserve(size_t(shownList.size()));
    for (const Reconciliation& s : shownList) {
        const QString id = s.id;
        const QString& status = s.status;
        const std::optional<QString>& variance = s.totalVariance;
        const std::optional<QString>& system = s.totalSystem;
        const std::optional<QString>& actual = s.totalActual;
        // Cells and styles go in step, one style for each cell: five for a branch, six for the
        // network. A cell added without its style would move the variance's colour and the status
        // badge to the wrong column.
        QStringList cells{dmy(dayValue(s.businessDate))};
        std::vector<TabroTableCellStyle> styles{{}};
        if (_network) {
            const QString& name = s.restaurantName;
            cells << (name.isEmpty() ? f.companyAccounts() : name);
            styles.push_back({});
        }
        cells << money(system, &f) << (actual ? tenge(*actual) : f.notEnteredMasc())
              << (variance ? tenge(*variance) : f.notEntered()) << statusLabel(status, f);
        styles.push_back({});
        styles.push_back({});
        // Coloured when the variance is not zero. A missing variance is worded as not entered and
        // keeps the usual ink.
        styles.push_back(
            {.weight = 600, .color = nonZero(variance) ? std::optional(t.problem.foreground) : std::nullopt});
        styles.push_back({.badge = statusTone(status)});
        rows.push_back({.cells = cells,
                        .onTap =
                            [page, id] {
                                if (page)
                                    page->_show(id);
                            },
                        .selected = id == shownId,
                        .key = u"recRow-"_s + id,
                        .styles = styles});
    }
    return rows;
}

std::vector<TabroRowValues> ReconciliationScreen::_historyLines(const QList<Reconciliation>& shownList) const {
    const FinanceTexts& f = _s();
    const QPointer<ReconciliationScreen> page(const_cast<ReconciliationScreen*>(this));
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(shownList.size()));
    for (const Reconciliation& s : shownList) {
        const QString id = s.id;
        const std::optional<QString>& variance = s.totalVariance;
        const std::optional<QString>& actual = s.totalActual;
        // For the narrow page: the status, the place and the figures stand on lines of their own
        // under the day. The rows have the same keys as those of the table.
        QStringList sub{statusLabel(s.status, f)};
        if (_network) {
            const QString& name = s.restaurantName;
            sub << (name.isEmpty() ? f.companyAccounts() : name);
        }
        sub << f.bySystemOf(money(s.totalSystem, &f))
            << f.factOf(actual ? tenge(*actual) : f.notEnteredMasc())
            << f.varianceOf(variance ? tenge(*variance) : f.notEntered());
        rows.push_back({.key = u"recRow-"_s + id,
                        .title = dmy(dayValue(s.businessDate)),
                        .subtitle = sub.join(u'\n'),
                        .tone = nonZero(variance) ? std::optional(TabroStatus::problem) : std::nullopt,
                        .onTap = [page, id] {
                            if (page)
                                page->_show(id);
                        }});
    }
    return rows;
}

void ReconciliationScreen::_takeHistoryTable(QWidget* panel) {
    // At most one of the two is found, since _history() makes either a table or a row list, and
    // neither for an empty history. The names have to match the ones it sets.
    _historyTable = panel ? panel->findChild<TabroTable*>(u"recTableAll"_s) : nullptr;
    _historyList = panel ? panel->findChild<TabroRowList*>(u"recHistoryRows"_s) : nullptr;
}

// Returns the panel to be placed: the kept one with its rows brought up to date, or a new one if
// the shape has changed. With an empty history neither pointer is set, so the panel is made again
// at each call.
QWidget* ReconciliationScreen::_updatedHistory() {
    const bool isWide = wide();
    const QString shape = _historyShape(isWide);
    if (_historyPanel && _historyTable && shape == _historyBuilt) {
        // Rows are values: those that stayed are kept, new ones under them are appended, and
        // only a change among them sets them all again.
        std::vector<TabroTableRow> rows = _historyRows(_list ? _list->mid(0, _shownCount) : QList<Reconciliation>());
        // Refers to the table's own rows, so it has to be read to the end before appendRows() or
        // setRows() changes them.
        const std::vector<TabroTableRow>& had = _historyTable->params().rows;
        // Counts the rows that agree from the top in key, mark and cells. With A, B, C shown and
        // A, B, C, D wanted the count is 3 and D is appended. If the mark moves from A to B the
        // count is 0 and the rows are all set again. With equal lists the table is not touched.
        size_t kept = 0;
        while (kept < had.size() && kept < rows.size() && had[kept].key == rows[kept].key &&
               had[kept].selected == rows[kept].selected && had[kept].cells == rows[kept].cells)
            ++kept;
        if (kept == had.size() && kept < rows.size())
            _historyTable->appendRows(std::vector<TabroTableRow>(std::make_move_iterator(rows.begin() + qsizetype(kept)),
                                                                 std::make_move_iterator(rows.end())));
        else if (kept != had.size() || kept != rows.size())
            _historyTable->setRows(std::move(rows));
        _placeMore();
        return _historyPanel;
    }
    if (_historyPanel && _historyList && shape == _historyBuilt) {
        _historyList->setRows(_historyLines(_list ? _list->mid(0, _shownCount) : QList<Reconciliation>()));
        _placeMore();
        return _historyPanel;
    }
    // Dropped later and not at once: the filter chip sits in this panel, and its own press leads
    // here through setIssuesOnly().
    if (_historyPanel)
        tabroDropLater(_historyPanel);
    _historyPanel = _history(isWide);
    _historyBuilt = shape;
    _takeHistoryTable(_historyPanel);
    return _historyPanel;
}

void ReconciliationScreen::_refreshHistory() {
    // The panel before and after are compared: the same one is already in its place, while a new
    // one has to take it. The old one can still be used here because it is not deleted at once.
    QWidget* before = _historyPanel;
    QWidget* now = _updatedHistory();
    if (now == before)
        return;
    // replaceWidget() hands the old widget's layout item to the caller, hence the delete; the
    // widget itself is not deleted by it. If the old panel is not in the layout, the new one goes
    // in just before the stretch at the end.
    if (before && _contentBox->indexOf(before) >= 0)
        delete _contentBox->replaceWidget(before, now);
    else
        _contentBox->insertWidget(std::max(0, _contentBox->count() - 1), now);
}

void ReconciliationScreen::_placeMore() {
    // Wanted while loaded rows are still hidden or older days may exist. With all of 30 loaded
    // days shown and no more possible the button is taken away.
    const bool wanted = _list && (_shownCount < _list->size() || _morePossible);
    auto* more = qobject_cast<TabroButton*>(_historyMore.data());
    if (!wanted) {
        if (more) {
            _historyBox->removeWidget(more);
            tabroDropLater(more);
        }
        return;
    }
    // Left empty while a page is on its way, so that the button has nothing to start until the
    // answer is in.
    std::function<void()> action;
    if (!_loadingMore)
        action = [this] { _more(); };
    // An existing button is kept and just gets its action anew, so it is not replaced under the
    // user's pointer by each press.
    if (more) {
        more->setAction(std::move(action));
        return;
    }
    more = boundTexts(this).text(
        new TabroButton({.label = _s().showMore(),
                         .action = std::move(action),
                         .kind = TabroButtonKind::secondary,
                         .key = u"moreRecs"_s}),
        &FinanceTexts::showMore);
    _historyBox->addWidget(more, 0, Qt::AlignLeft);
    _historyMore = more;
}

QWidget* ReconciliationScreen::_history(bool isWide) {
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    // Both are set before _placeMore() runs below. It adds its button to this box, and a button
    // remembered from the former panel would be taken for one already in the new panel.
    _historyBox = box;
    _historyMore = nullptr;
    const QList<Reconciliation> shownList = _list ? _list->mid(0, _shownCount) : QList<Reconciliation>();
    const QPointer<ReconciliationScreen> page(this);
    // The days' rows are painted from their words: worded again in a new language, in place.
    const auto shownNow = [this] { return _list ? _list->mid(0, _shownCount) : QList<Reconciliation>(); };
    if (shownList.isEmpty()) {
        box->addWidget(line(this, _issuesOnly ? &FinanceTexts::noIssues : &FinanceTexts::noReconciliations, 13, 400,
                            mutedInk, u"recHistoryEmpty"_s));
    } else if (isWide) {
        // The columns follow the order of the cells in _historyRows(): the day, the place for the
        // network, the system total, the actual, the variance and the status. A column has to be
        // added in both.
        const auto columnsIn = [network = _network](const FinanceTexts& f) {
            std::vector<TabroTableColumn> columns{{.caption = f.day(), .share = 1.0}};
            if (network)
                columns.push_back({.caption = f.recWhere(), .share = 1.4});
            columns.push_back({.caption = f.bySystemColumn(), .share = 1.2, .numeric = true});
            columns.push_back({.caption = f.fact(), .share = 1.2, .numeric = true});
            columns.push_back({.caption = f.discrepancy(), .share = 1.2, .numeric = true});
            columns.push_back({.caption = f.status(), .share = 1.1});
            return columns;
        };
        auto* table =
            new TabroTable({.columns = columnsIn(_s()), .rows = _historyRows(shownList), .fitRows = true});
        table->setObjectName(u"recTableAll"_s);
        texts.bind(table, [this, table, columnsIn, shownNow](const Strings& s) {
            // Starts from the table's present parameters, so fitRows and its other settings stay.
            // The columns and the rows are replaced, the rows from the list as it is now and not
            // as it was when the table was made.
            TabroTable::Params params = table->params();
            params.columns = columnsIn(s.finance());
            params.rows = _historyRows(shownNow());
            table->setParams(std::move(params));
        });
        box->addWidget(table);
    } else {
        auto* rows = new TabroRowList(_historyLines(shownList));
        rows->setObjectName(u"recHistoryRows"_s);
        texts.bind(rows, [this, rows, shownNow](const Strings&) { rows->setRows(_historyLines(shownNow())); });
        box->addWidget(rows);
    }
    _placeMore();
    // The fill is fixed when the chip is made. That is enough, because the filter is part of the
    // history's shape, so changing it makes a new panel and a new chip.
    auto* issues = new RecChip({}, std::nullopt, false, _issuesOnly, [page] {
        if (page)
            page->setIssuesOnly(!page->issuesOnly());
    });
    issues->setObjectName(u"recIssues"_s);
    issues->setProperty("on", _issuesOnly);
    texts.text(issues, &FinanceTexts::withVariance);
    auto* panel = new TabroPanel({.title = _s().allReconciliations(), .trailing = issues, .child = content});
    panel->setObjectName(u"recHistory"_s);
    texts.text(panel, &FinanceTexts::allReconciliations);
    return panel;
}

#include "moc_reconciliation_screen.cpp"
