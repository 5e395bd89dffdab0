/*
 * Shows one month of lost guests: the month switcher, the figures, the win-back switch with the
 * churn rule, and the list of guests. Everything below the switcher is drawn from _answer, which
 * _load fills and _shift clears; _redraw then words it all again, and without an answer that part
 * is hidden. Changed rules are sent to the server and followed by a new load, so the tab shows the
 * server's values and not what was pressed. A month is read from the server under its "year-month"
 * key.
 */
#include "state/guests/crm_api.h"
#include "ui/crm/churn_tab.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/settings/network_rules_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/same_height_row.h"
#include "ui/common/tab_frame.h"
#include "ui/common/theme_inks.h"
#include "ui/crm/crm_labels.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Names under which the tab's calls run. Separate names keep the flows apart, so busy() can ask
// about the win-back call alone.
const QString kLoad = u"load"_s;
const QString kWinBack = u"winBack"_s;
const QString kDays = u"days"_s;

// The days field's value: a whole number from 7 to 365, else none.
std::optional<int> churnDaysOf(const QString& text) {
    // One to three digits and nothing else, so signs, decimals and an empty field give none, and
    // toInt cannot overflow. The range is checked afterwards: "007" gives 7, while "6" and "366"
    // match the pattern but are refused.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"[0-9]{1,3}"_s));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    const int days = trimmed.toInt();
    if (days < 7 || days > 365)
        return std::nullopt;
    return days;
}

// Months are held as their first day, so stepping is never shortened by a month's length: from
// January 31 one month on would be the end of February.
QDate firstOfMonth(const QDate& day) {
    return QDate(day.year(), day.month(), 1);
}

} // namespace

// Gives out the clock itself by reference, so it can be replaced. The tab reads it for its
// starting month and again at each redraw to find the current month; a replacement must be in
// place before the tab is built to affect the starting month.
std::function<QDateTime()>& churnNow() {
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// ---- the lost guests

LostGuestRow LostGuestRow::of(const LostGuest& g, const CrmTexts& crm, const BonusTexts& bonus) {
    // A blank name counts as no name. The phone then becomes the title and is left out of the
    // detail, so it is not shown twice; with a name, the phone leads the detail line.
    const QString name = g.name.value_or(QString()).trimmed();
    const QString phone = TabroFormat::phone(g.phone);
    QStringList detail;
    if (!name.isEmpty())
        detail << phone;
    detail << bonus.lastOrder(CrmLabels::dmy(g.lastOrderAt, &crm))
           << bonus.ordersAndRevenue(int(g.orders), CrmLabels::moneyWhole(g.revenue, &crm));
    std::optional<QString> contacted;
    if (g.contactedAt)
        contacted = bonus.contacted(CrmLabels::dmy(*g.contactedAt, &crm));
    return LostGuestRow{.key = u"lost-"_s + g.customerId,
                        .id = g.customerId,
                        .title = name.isEmpty() ? phone : name,
                        .detail = detail.join(u" · "_s),
                        .days = bonus.daysWithout(int(g.daysWithout)),
                        .contacted = contacted};
}

LostGuestList::LostGuestList(QWidget* parent)
    : TabroShapedRows(
          [](const LostGuestRow& row) {
              // The days at the right, and under them the chip when somebody wrote to the guest.
              TabroRowShape shape{.title = row.title, .subtitle = row.detail, .value = row.days, .wrap = true};
              if (row.contacted)
                  shape.chips.push_back({*row.contacted, TabroStatus::info});
              return shape;
          },
          parent) {}

// ---- the tab

ChurnTab::ChurnTab(BusinessController& c, QWidget* parent)
    : AppScreen(c, parent), _month(firstOfMonth(churnNow()().date())) {
    setObjectName(u"churnTab"_s);
    // The widget the column lies in, body, is the parent for the month buttons, the title and the
    // shown part.
    _column = scrollingColumn(this, u"churn"_s, QMargins(16, 8, 16, 16), 16);
    QWidget* body = _column->parentWidget();

    BoundTexts& texts = boundTexts(this);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    // Makes one month button. The icon is set inside followTheme so that its colour comes from the
    // theme handed in, and the tip goes through the bound texts instead of being set once.
    const auto monthButton = [this, body, &texts](const QString& key, int step, const TabroIcon& glyph, TextOf tip) {
        auto* button = new QToolButton(body);
        button->setObjectName(key);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, [this, step] { _shift(step); });
        followTheme(button, [button, glyph](const TabroTheme& th) {
            button->setIcon(glyph.toIcon(th.action()));
        });
        return texts.tip(button, std::move(tip));
    };
    _prev = monthButton(u"churnPrev"_s, -1, TabroIcon::named(u"chevron_left"), &BonusTexts::prevMonth);
    _next = monthButton(u"churnNext"_s, 1, TabroIcon::named(u"chevron_right"), &BonusTexts::nextMonth);
    _monthTitle = followTheme(tabroMakeLabel(body, QString(), false), 16, 600, textInk);
    _monthTitle->setObjectName(u"churnMonth"_s);
    bar->addWidget(_prev);
    bar->addWidget(_monthTitle);
    bar->addWidget(_next);
    bar->addStretch(1);
    _column->addLayout(bar);

    // Everything that depends on a loaded month sits in this one widget, so a single visibility
    // switch hides it while there is no answer.
    _shown = new QWidget(body);
    _shown->setObjectName(u"churnShown"_s);
    auto* shown = new QVBoxLayout(_shown);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(16);
    auto* figures = new QWidget(_shown);
    _figures = new SameHeightRow(figures, 16);
    _figures->setColumnBelow(640, 12);
    shown->addWidget(figures);

    auto* winBackBody = new QWidget;
    auto* winBack = new QVBoxLayout(winBackBody);
    winBack->setContentsMargins(0, 0, 0, 0);
    winBack->setSpacing(8);
    // Created without any values; apply() gives the switch its title, note, state and handler.
    _winBackSwitch = new TabroSwitchRow({}, winBackBody);
    _winBackSwitch->setObjectName(u"winBack"_s);
    winBack->addWidget(_winBackSwitch);
    _winBackSent = followTheme(tabroMakeLabel(winBackBody, QString()), 13, 400, mutedInk);
    winBack->addWidget(_winBackSent);
    auto* ruleRow = new QHBoxLayout;
    ruleRow->setSpacing(8);
    _rule = followTheme(tabroMakeLabel(winBackBody, QString()), 14, 400, textInk);
    _rule->setObjectName(u"churnRule"_s);
    ruleRow->addWidget(_rule, 1);
    // Decided once, when the tab is built: without the right the button does not exist, and code
    // that words it must check for null. The switch, by contrast, asks for the right at each
    // apply().
    if (c.networkSettings()) {
        _changeDays = new TabroButton({.label = {},
                                       .action = [this] {
                                           // The dialog starts from the server's current number,
                                           // so without an answer there is nothing to open it
                                           // with.
                                           if (_answer)
                                               _days(_answer->churnDays);
                                       },
                                       .kind = TabroButtonKind::text,
                                       .key = u"changeChurnDays"_s},
                                      winBackBody);
        ruleRow->addWidget(_changeDays, 0, Qt::AlignVCenter);
    }
    winBack->addLayout(ruleRow);
    shown->addWidget(new TabroCard({.child = winBackBody}, _shown));

    auto* listBody = new QWidget;
    auto* list = new QVBoxLayout(listBody);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    _listTitle = followTheme(tabroMakeLabel(listBody, QString(), false), 16, 600, textInk);
    list->addWidget(_listTitle);
    _noLost = followTheme(tabroMakeLabel(listBody, QString()), 14, 400, mutedInk);
    _noLost->setObjectName(u"noLost"_s);
    list->addWidget(_noLost);
    _lostList = new LostGuestList(listBody);
    _lostList->setObjectName(u"lostGuests"_s);
    list->addWidget(_lostList);
    shown->addWidget(new TabroCard({.child = listBody}, _shown));
    _shown->hide();
    _column->addWidget(_shown);
    _column->addStretch(1);

    // The desktop's pull to refresh: the refresh key, once there is something shown to refresh.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    // The refresh key works while the focus is within this tab, so it does not fire for other
    // parts of the window.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] {
        if (_answer)
            spawn(_load(), u"churn"_s);
    });
    // Must come after all widgets are made: the redraw behind it uses the buttons, labels and
    // cards without checking most of them for null. It also puts the month's title up before the
    // first load answers.
    retranslate();
    apply();
    spawn(_load(), u"churn"_s);
}

// The month is padded to two digits: March 2025 gives "2025-03".
QString ChurnTab::_monthKey(const QDate& month) {
    return QString::number(month.year()) + u'-' + QStringLiteral("%1").arg(month.month(), 2, 10, QChar(u'0'));
}

// Counts the win-back call alone; a running load or an open days dialog does not lock the switch.
bool ChurnTab::busy() const {
    return calls().busy(kWinBack);
}

QCoro::Task<void> ChurnTab::_load() {
    // The bar is for an empty tab. A reload with figures on screen leaves them there and adds no
    // bar, and a bar already present, as after quick month changes, is used again instead of a
    // second one being inserted.
    if (!_answer && !_pageLoading) {
        // The thin bar under the month while the month's figures are on their way; it takes a
        // failure of the load with its retry.
        auto* progress = new QProgressBar;
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(4);
        _pageLoading = new PageLoading(this, progress, _column->parentWidget());
        _pageLoading->setObjectName(u"churnLoading"_s);
        // Index 0 is the month bar, so 1 places the loading bar directly under it.
        _column->insertWidget(1, _pageLoading);
    }
    BusinessController* c = &controller();
    // Taken before the call starts, so the request keeps the month it was made for even if _month
    // moves on meanwhile.
    const QString month = _monthKey(_month);
    return calls().runAwaited(kLoad, [this, c, month](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto churnCall = guard(this, [c, month] { return CrmApi(*c).crmChurn(month); });
        std::optional<ChurnFigures> answer = co_await ticket.step(churnCall);
        // No figures came: the earlier answer, if there is one, stays as it was, and loaded() is
        // not emitted.
        if (!answer)
            co_return;
        // The answer is stored before the redraw, which reads it, and loaded() comes last, so
        // listeners find the tab already drawn.
        _answer = std::move(*answer);
        endLoading(_pageLoading);
        _redraw();
        Q_EMIT loaded();
    });
}

// The order matters. Clearing _answer first makes the redraw hide the old month's figures, which
// would otherwise stand under the new title, and makes _load show its bar. From 2024-12-01 a step
// of 1 gives 2025-01-01. The limit at the current month lies in the disabled next button, not
// here.
void ChurnTab::_shift(int step) {
    _month = firstOfMonth(_month).addMonths(step);
    _answer.reset();
    _redraw();
    spawn(_load(), u"churn"_s);
}

// Sends the switch's new value as a network rule. _answer is not touched, so until the reload the
// switch is drawn with the old value.
void ChurnTab::_winBack(bool value) {
    BusinessController* c = &controller();
    calls().run(kWinBack, [this, c, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto ruleCall = guard(this, [c, value] {
            return NetworkRulesApi(*c).setNetworkRule({.rule = u"guests.win_back"_s, .value = value});
        });
        if (co_await ticket.step(ruleCall))
            showInfo(this, Strings::of(this).settings().ruleSaved());
        // Whatever the outcome, the switch shows the server's value again; the switch is free
        // once this flow ends, before the figures come back.
        spawn(_load(), u"churn"_s);
    });
    // Called after the call has been started: while busy() holds, the switch gets no handler and
    // cannot send a second change.
    apply();
}

// Asks for a new number of days, sends it and reloads. The typed text is shared by the field, the
// validity check and this flow, which reads it again once the dialog is closed.
void ChurnTab::_days(qint64 current) {
    BusinessController* c = &controller();
    calls().run(kDays, [this, c, current](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const BonusTexts* b = &Strings::of(this).bonus();
        auto text = std::make_shared<QString>(QString::number(current));
        auto dialogCall = formDialog(
            this, FormDialogParams{
                      .actionLabel = b->save(),
                      .actionKey = u"saveChurnDays"_s,
                      .title = b->churnDays(),
                      .body = [text, b](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                          auto* field = new QLineEdit(*text);
                          field->setObjectName(u"churnDays"_s);
                          field->setInputMethodHints(Qt::ImhDigitsOnly);
                          QObject::connect(field, &QLineEdit::textChanged, field,
                                           [text, edit](const QString& now) { edit([&] { *text = now; }); });
                          QLabel* help = tabroPlainLabel(b->churnDaysHelp(), 13, 400, TabroTheme::of().neutrals.muted,
                                                         u"churnDaysHelp"_s);
                          return {new LabeledField(b->churnDays(), field), help};
                      },
                      .valid = [text] { return churnDaysOf(*text).has_value(); }});
        const bool saved = co_await ticket.step(dialogCall);
        // The dialog reports just whether it was confirmed, so the number is parsed again from the
        // shared text. After a cancel nothing is sent and nothing reloaded.
        const std::optional<int> days = churnDaysOf(*text);
        if (!saved || !days)
            co_return;
        const int n = *days;
        auto ruleCall = guard(this, [c, n] {
            return NetworkRulesApi(*c).setNetworkRule({.rule = u"guests.churn_days"_s, .value = n});
        });
        if (co_await ticket.step(ruleCall))
            showInfo(this, Strings::of(this).settings().ruleSaved());
        // After a refusal too: the rule line shows the server's number.
        auto reloadCall = _load();
        // Awaited inside this call, unlike the load after a win-back change, so the days flow
        // lasts until the reload has ended.
        co_await ticket.step(reloadCall);
    });
}

// The figures, the rule and the list's row values are worded from the answer read: worded
// again; the cards and the list stay.
void ChurnTab::retranslate() {
    _redraw();
}

void ChurnTab::apply() {
    // Nothing can be set before the constructor has made the switch.
    if (!_winBackSwitch)
        return;
    // Needs both the right to network settings and no win-back call under way; otherwise onChanged
    // stays empty.
    const bool can = controller().networkSettings() && !busy();
    TabroSwitchRowParams params{.title = Strings::of(this).bonus().winBack(),
                                .note = std::nullopt,
                                .value = _answer && _answer->winBack.enabled,
                                .onChanged = {}};
    if (_answer)
        params.note = Strings::of(this).bonus().winBackNote(int(_answer->winBack.everyDays));
    if (can)
        params.onChanged = [this](bool value) { _winBack(value); };
    _winBackSwitch->setParams(std::move(params));
}

void ChurnTab::_redraw() {
    const BonusTexts& b = Strings::of(this).bonus();
    const QDate now = churnNow()().date();
    // The next button is off at the current month, so the user cannot step into the future: in
    // March 2025 it is off for March and on for February. The clock is read at each redraw, so a
    // tab left open over a month's end gains the step at its next redraw.
    _next->setEnabled(!(_month.year() == now.year() && _month.month() == now.month()));
    _monthTitle->setText(b.monthTitle(_month.year(), _month.month()));
    _shown->setVisible(_answer.has_value());
    _drawFigures();
    _drawWinBack();
    apply();
}

void ChurnTab::_drawFigures() {
    // While a month loads the figures hide with the rest of what is shown.
    if (!_answer)
        return;
    const BonusTexts& b = Strings::of(this).bonus();
    // The share comes as text with a point and is shown with a comma: "12.5" becomes "12,5 %".
    QString share = _answer->share;
    share.replace(u'.', u',');
    // A tile's position here is its card's position in the row. Cards made earlier are matched by
    // index alone and keep their object names, so the order must not vary between redraws.
    const std::vector<std::pair<QString, TabroMetricCard::Params>> tiles{
        {u"churnLost"_s, {.label = b.lostIn(b.monthName(_month.month())), .value = _answer->lost}},
        {u"churnShare"_s, {.label = b.lostShare(), .value = share + u" %"_s, .note = b.shareNote(int(_answer->base))}},
        {u"churnNow"_s, {.label = b.lostNow(), .value = _answer->lostNow}}};
    // The cards stay over a new month or language: only their words change.
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto& [key, params] = tiles[i];
        if (QLayoutItem* item = _figures->itemAt(int(i))) {
            // The cast holds because this function fills the row with TabroMetricCard widgets and
            // nothing else; another kind of widget in the row would break it.
            static_cast<TabroMetricCard*>(item->widget())->setTexts(
                {.label = params.label, .value = params.value, .note = params.note});
            continue;
        }
        TabroMetricCard::Params made = params;
        made.valueKey = key + u"Value"_s;
        auto* card = new TabroMetricCard(std::move(made));
        card->setObjectName(key);
        _figures->addWidget(card);
    }
}

void ChurnTab::_drawWinBack() {
    const CrmTexts& t = Strings::of(this).crm();
    const BonusTexts& b = Strings::of(this).bonus();
    // These words need no answer, so they are set before the check below; a language change during
    // a load would otherwise leave them in the old language.
    if (_changeDays)
        _changeDays->setLabel(b.edit());
    _listTitle->setText(b.churnList());
    _noLost->setText(b.noLost());
    if (!_answer)
        return;
    _winBackSent->setText(b.winBackSent(int(_answer->winBack.sentLast30Days)) + u". "_s + b.winBackOffer());
    _rule->setText(b.churnRule(int(_answer->churnDays)));
    // Either the empty note or the list is visible, never both.
    _noLost->setVisible(_answer->items.isEmpty());
    _lostList->setVisible(!_answer->items.isEmpty());
    QList<LostGuestRow> rows;
    rows.reserve(_answer->items.size());
    for (const LostGuest& g : std::as_const(_answer->items))
        rows.append(LostGuestRow::of(g, t, b));
    // The whole list is replaced at each redraw, since every row holds finished texts in the
    // current language.
    _lostList->setRows(std::move(rows));
}

#include "moc_churn_tab.cpp"
