/*
 * Builds the team mood page: for a chosen period it loads figures and settings together, then
 * shows the setting switches, figure tiles, a bar series, tables by branch and position, and the
 * comments. A load empties _data and _error, and _rebuild chooses between error notice, spinner
 * and full body from those two, before the calls and again after them. A settings change goes
 * through _set, which disables the switches while it saves and reloads after success. Averages
 * arrive as decimal texts and are formatted or scaled from their digits. A language change refills
 * the existing widgets without a new load.
 */
#include "ui/staff/team_mood_tab.h"

#include "api/api_exception.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/reports/reports_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "state/staff/team_mood_api.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/report_cells.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/reports/report_page.h"
#include "ui/staff/staff_time.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Kept on the controller itself, so that each controller has its own mark and it goes with it.
constexpr const char* kMoodRequest = "teamMoodRequest";

// The names the two kinds of call run under. showFailure tells them apart by name, so a save's
// failure is passed on while a load's is not.
const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;

// A plain decimal as the server writes it: digits, an optional point and fraction.
std::optional<QString> decimalOf(const std::optional<QString>& text) {
    // Anchored at both ends: "4.25" and "-1" pass, while "4.", ".5" and "1e3" give no value.
    // moodAverage and moodLevel share this check, so a bar's text and its length agree on which
    // averages count as missing.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(uR"(-?\d+(\.\d+)?)"_s));
    if (!text || !plain.match(*text).hasMatch())
        return std::nullopt;
    return text;
}

QString percentOf(const std::optional<QString>& share, const ReportsTexts* texts = nullptr) {
    return report::percent(share, texts);
}

QString answersText(const StaffTexts& t, qint64 n) {
    // The shown count is the grouped text of the full number. The int beside it is clamped first,
    // because narrowing a larger qint64 would change its value: 3000000000 is passed as
    // 1000000000.
    return t.answersN(grouped(n), int(std::clamp<qint64>(n, 0, 1'000'000'000)));
}

// In the muted ink of the theme in force, taken again on every change of theme.
QLabel* greyNote(const QString& text, const QString& key = {}) {
    return themedLabel(text, 13, 400, mutedInk, key);
}

// Caps a child's width and keeps it at the start of its row.
QWidget* atMost(QWidget* child, int width) {
    child->setMaximumWidth(width);
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The child holds the only stretch factor, so it grows with the row up to its maximum width;
    // the room beyond that falls to the empty stretch after it.
    row->addWidget(child, 1);
    row->addStretch(0);
    return box;
}

QWidget* gap(int height) {
    auto* spacer = new QWidget;
    spacer->setFixedHeight(height);
    return spacer;
}

} // namespace

// ---- The request mark ------------------------------------------------------------------------

bool requestTeamMood(BusinessController& controller) {
    controller.setProperty(kMoodRequest, true);
    return true;
}

bool takeTeamMoodRequest(BusinessController& controller) {
    const bool requested = controller.property(kMoodRequest).toBool();
    // Writing an invalid QVariant removes a dynamic property. A request is thus taken once: the
    // next call finds no property and toBool gives false.
    controller.setProperty(kMoodRequest, QVariant());
    return requested;
}

// ---- Figures ---------------------------------------------------------------------------------

QString moodAverage(const std::optional<QString>& average, const StaffTexts& texts) {
    const std::optional<QString> decimal = decimalOf(average);
    if (!decimal)
        return texts.none();
    // The reports' percentage rounds the text itself, half up on the second fraction digit.
    QString text = report::percent(decimal);
    // Only the number is wanted here, so the percent sign goes and then any space before it, in
    // that order. A whole result gets a fraction added: "4" becomes "4,0".
    if (text.endsWith(u'%'))
        text.chop(1);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (!text.contains(u','))
        text += u",0"_s;
    return text;
}

int moodLevel(const std::optional<QString>& average) {
    // Hundredths from the digits themselves: a number the server wrote as 3.00 reads "3" here,
    // so the fraction is padded to two digits rather than the point simply dropped.
    const std::optional<QString> decimal = decimalOf(average);
    if (!decimal)
        return 0;
    QString text = *decimal;
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    // The fraction is padded or cut to exactly two digits, so joining it to the whole part gives
    // hundredths: "3.5" becomes "350", "4" becomes "400", and "4.256" becomes "425", cut rather
    // than rounded.
    const QString fraction = (point < 0 ? QString() : text.mid(point + 1)).leftJustified(2, u'0', true);
    bool ok = false;
    const qint64 level = QString(whole + fraction).toLongLong(&ok);
    // Digits too many for 64 bits make the conversion fail. They end at 0 like a negative or
    // missing average, which leaves the bar empty.
    if (!ok || negative)
        return 0;
    // Capped before the cast, so that the value fits an int; filled limits it further to the scale
    // of the bar.
    return int(std::min<qint64>(level, 100000));
}

// ---- One bar of the series -------------------------------------------------------------------

namespace {
constexpr int kBarHeight = 14;
constexpr int kLineHeight = 18;
constexpr int kSummaryWidth = 230;
} // namespace

// The level is worked out once here and setTexts does not touch it, so a bar must be retexted with
// the point it was made from. _weekly has to be set before setTexts runs, since that reads it to
// choose the label.
MoodBar::MoodBar(const MoodPoint& point, bool weekly, const StaffTexts& texts, QWidget* parent)
    : TabroControl(parent), _level(moodLevel(point.figures.average)), _weekly(weekly) {
    setTexts(point, texts);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MoodBar::setTexts(const MoodPoint& point, const StaffTexts& texts) {
    const bool weekly = _weekly;
    const QString period = point.period.value_or(QString());
    // Only the first ten characters are read, so a period with a time behind its date still
    // parses: "2025-03-03T00:00:00" gives 3 March 2025.
    const QDate day = QDate::fromString(period.left(10), Qt::ISODate);
    // A weekly point whose date does not parse takes the same path as a daily one, and an absent
    // period reaches dmy as an invalid QVariant.
    if (weekly && day.isValid())
        _label = texts.weekFrom(day);
    else
        _label = dmy(point.period ? QVariant(period) : QVariant()).left(5);
    _summary = moodAverage(point.figures.average, texts) + u" · "_s + answersText(texts, point.figures.answers) +
               u" · "_s + texts.hardLower(percentOf(point.figures.hardPct));
    setAccessibleName(_label + u' ' + _summary);
    // In the narrow layout the height depends on how long the texts are, so a new language can
    // change it; the layout has to ask again, not just repaint.
    updateGeometry();
    update();
}

QColor MoodBar::barColor() const {
    const TabroTheme& t = theme();
    return attention() ? t.attention.foreground : t.palette.color;
}

// The single source of the geometry: painting, the filled part and the height all come from here,
// so they cannot drift apart.
MoodBar::Lines MoodBar::_lines(int width) const {
    Lines lines;
    const QFontMetrics metrics(tabroFont(13));
    if (wideAt(width)) {
        const int labelWidth = _weekly ? 120 : 64;
        const int barLeft = labelWidth;
        // The track gets what the label, a gap of 12 and the summary leave. A weekly bar 700 wide
        // has 700 - 120 - 12 - 230 = 338 for it; on a width too small for the columns the result
        // stops at 0 instead of going negative.
        const int barWidth = std::max(0, width - labelWidth - 12 - kSummaryWidth);
        lines.height = std::max(kLineHeight, kBarHeight) + 6;
        const int middle = lines.height / 2;
        lines.label = QRect(0, middle - kLineHeight / 2, labelWidth, kLineHeight);
        lines.track = QRect(barLeft, middle - kBarHeight / 2, barWidth, kBarHeight);
        lines.summary = QRect(width - kSummaryWidth, middle - kLineHeight / 2, kSummaryWidth, kLineHeight);
        return lines;
    }
    // Narrow: label and summary side by side, the summary on its own line when both do not fit.
    const int labelWidth = metrics.horizontalAdvance(_label) + 1;
    // One pixel more than the measured advance, for the label above as well.
    const int summaryWidth = metrics.horizontalAdvance(_summary) + 1;
    lines.label = QRect(0, 0, std::min(labelWidth, width), kLineHeight);
    int top = 0;
    if (labelWidth + 10 + summaryWidth <= width) {
        lines.summary = QRect(labelWidth + 10, 0, summaryWidth, kLineHeight);
    } else {
        top = kLineHeight + 2;
        lines.summary = QRect(0, top, width, kLineHeight);
    }
    lines.track = QRect(0, top + kLineHeight + 4, width, kBarHeight);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the margin of 4.
    // With both texts on one line the track starts at 22 and the height is 40; with the summary on
    // its own line they are 42 and 60.
    lines.height = lines.track.bottom() + 1 + 4;
    return lines;
}

QRect MoodBar::track(int width) const {
    return _lines(width).track;
}

QRect MoodBar::filled(int width) const {
    const QRect whole = track(width);
    // The full track stands for level 500, an average of 5. Level 425 on a track of 338 fills 338
    // * 425 / 500 = 287 pixels, the remainder dropped. The product is made in 64 bits so that it
    // cannot overflow, and levels above 500 stop at the track's end.
    const int length = int(qint64(whole.width()) * std::clamp(_level, 0, 500) / 500);
    return QRect(whole.left(), whole.top(), length, whole.height());
}

int MoodBar::heightForWidth(int width) const {
    return _lines(width).height;
}

QSize MoodBar::sizeHint() const {
    return {600, heightForWidth(600)};
}

QSize MoodBar::minimumSizeHint() const {
    return {120, heightForWidth(120)};
}

void MoodBar::paintEvent(QPaintEvent*) {
    const TabroTheme& t = theme();
    const Lines lines = _lines(width());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Must stay the font that _lines measures with, or the narrow layout would decide on widths
    // that differ from the drawn ones.
    p.setFont(tabroFont(13));
    p.setPen(t.neutrals.muted);
    p.drawText(lines.label, Qt::AlignLeft | Qt::AlignVCenter, _label);
    p.setPen(t.neutrals.text);
    const Qt::Alignment summaryAlign = wideAt(width()) ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(lines.summary, summaryAlign | Qt::AlignVCenter,
               p.fontMetrics().elidedText(_summary, Qt::ElideRight, lines.summary.width()));
    p.setPen(Qt::NoPen);
    p.setBrush(t.neutrals.divider);
    // The radius is half of kBarHeight, which makes the ends round; a change of the height needs a
    // change here and for the filled part below.
    p.drawRoundedRect(lines.track, 7, 7);
    const QRect bar = filled(width());
    if (bar.width() > 0) {
        p.setBrush(barColor());
        p.drawRoundedRect(bar, 7, 7);
    }
}

// ---- The tab ---------------------------------------------------------------------------------

TeamMoodTab::Range TeamMoodTab::_range(const QString& period) {
    // Today is the date in the machine's zone, not a branch's. Counting both ends, the ranges are
    // whole weeks: -6 gives 7 days, -27 gives 28 days or 4 weeks, and -90 gives 91 days or 13
    // weeks.
    const QDate today = staffNow()().toLocalTime().date();
    if (period == u"week")
        return {today.addDays(-6), today, u"day"_s};
    if (period == u"quarter")
        return {today.addDays(-90), today, u"week"_s};
    // Taken for "month" and for any code not matched above.
    return {today.addDays(-27), today, u"week"_s};
}

TeamMoodTab::TeamMoodTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"teamMoodTab"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The choice and the range note start without content. _showPeriod and _showRange fill them,
    // bound below for the language and called again when the period changes or a load starts.
    _choice = new TabroSegmented({});
    _choice->setObjectName(u"moodPeriod"_s);
    _rangeNote = greyNote(QString(), u"moodRange"_s);
    auto* holder = new QWidget;
    _holder = new QVBoxLayout(holder);
    _holder->setContentsMargins(0, 0, 0, 0);
    _holder->setSpacing(0);
    _page = new ReportPage({.children = {atMost(_choice, 520), gap(8), _rangeNote, gap(12), holder},
                            .onRefresh = [this] { _load(); },
                            .listKey = u"teamMood"_s});
    layout->addWidget(_page);
    BoundTexts& texts = boundTexts(this);
    texts.bind(_choice, [this](const Strings&) { _showPeriod(); });
    texts.bind(_rangeNote, [this](const Strings&) { _showRange(); });
}

TeamMoodTab::~TeamMoodTab() = default;

TabroRowList* TeamMoodTab::commentList() const {
    return _comments.data();
}

void TeamMoodTab::firstShow() {
    _load();
}

void TeamMoodTab::setPeriod(const QString& period) {
    // Choosing the period already shown stops here, so it neither drops the loaded body nor asks
    // the server again.
    if (period == _period)
        return;
    _period = period;
    _showPeriod();
    _load();
}

void TeamMoodTab::_showPeriod() {
    const StaffTexts& t = Strings::of(this).staff();
    std::vector<TabroSegment> segments;
    for (const QString& code : {u"week"_s, u"month"_s, u"quarter"_s})
        segments.push_back({.value = code, .label = t.moodPeriod(code), .key = u"moodPeriod-"_s + code});
    _choice->setParams({.segments = std::move(segments),
                        .selected = _period,
                        .onChanged = [this](const QVariant& value) { setPeriod(value.toString()); }});
}

void TeamMoodTab::_showRange() {
    const StaffTexts& t = Strings::of(this).staff();
    const Range range = _range(_period);
    _rangeNote->setText(t.moodRangeNote(t.moodRange(range.from, range.to)));
}

void TeamMoodTab::_load() {
    // Both are emptied before _rebuild, which then shows the spinner. _settings is kept, so the
    // last known settings remain while the reload runs or if it fails.
    _data.reset();
    _error.reset();
    // Taken once and captured by value: the calls ask for the range that was current when the load
    // began, even if _period changes meanwhile.
    const Range range = _range(_period);
    _showRange();
    _rebuild();
    BusinessController* c = &controller();
    calls().run(kLoad, [this, c, range](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Both are asked before either is awaited.
        auto moodCall = TeamMoodApi(*c).teamMood(range.from, range.to, range.by);
        auto settingsCall = TeamMoodApi(*c).teamMoodSettings();
        std::exception_ptr failure;
        std::optional<TeamMood> mood;
        std::optional<TeamMoodSettings> settings;
        try {
            // A failure here is remembered rather than thrown, so the settings call is still
            // awaited. TabroFlowEnded is the exception: it is passed on, and an ended flow leaves
            // before it touches _data, _error or the widgets.
            mood = co_await ticket.step(moodCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            settings = co_await ticket.step(settingsCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // When both calls fail, the message comes from the first one.
            if (!failure)
                failure = std::current_exception();
        }
        // One failure is enough for the notice: figures that did arrive are not stored without
        // their settings. Without a failure both steps have returned, so both optionals hold a
        // value and may be dereferenced.
        if (failure) {
            _error = errorMessage(failure, Strings::of(this));
        } else {
            _data = *mood;
            _settings = *settings;
        }
        _rebuild();
        Q_EMIT loaded();
    });
}

void TeamMoodTab::_set(const QString& key, bool value) {
    if (!StaffApi::canManageEmployees(controller()))
        return;
    // One save at a time. A second change would start from settings that the running save is about
    // to replace.
    if (_saving)
        return;
    // Set before _applySettings, which reads it to take the handlers off both switches.
    _saving = true;
    _applySettings();
    BusinessController* c = &controller();
    const TeamMoodSettings given = _settings.value_or(TeamMoodSettings{});
    // The save is given both the settings as they were and the edited copy. The conditional below
    // picks the field to write; a key other than "enabled" writes showNames.
    TeamMoodSettings edited = given;
    (key == u"enabled" ? edited.enabled : edited.showNames) = value;
    calls().run(kSave, [this, c, given, edited](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall =
            guard(this, [c, given, edited] { return TeamMoodApi(*c).saveTeamMoodSettings(given, edited); });
        const std::optional<TeamMoodSettings> saved = co_await ticket.step(saveCall);
        // Cleared before either _applySettings below, or the switches would stay without handlers.
        // Without a saved value _settings is unchanged, so applying it puts the switch back to
        // where it stood before the change.
        _saving = false;
        if (!saved) {
            _applySettings();
            co_return;
        }
        _settings = *saved;
        _applySettings();
        // The figures carry their own showNames, which decides the heading over the comments, so
        // they are fetched again under the new settings.
        _load();
    });
}

void TeamMoodTab::showFailure(const QString& key) {
    // A load's failure has its notice under the period choice.
    if (key == kLoad)
        return;
    AppScreen::showFailure(key);
}

void TeamMoodTab::_rebuild() {
    // The old content is only handed over for dropping, so the pointers into it are cleared by
    // hand below. Otherwise _applySettings could still write to switches that are on their way
    // out.
    if (_shown) {
        _holder->removeWidget(_shown);
        tabroDropLater(_shown);
    }
    _enabledSwitch.clear();
    _namesSwitch.clear();
    _ownerNote.clear();
    _comments.clear();
    QWidget* shown = nullptr;
    if (_error) {
        auto* notice = new TabroNotice({.tone = TabroStatus::problem, .text = *_error, .key = u"moodError"_s});
        // The heading follows the language, while the error text is a copy in the language that
        // was in force when the load failed.
        boundTexts(this).bind(notice, [notice, error = *_error](const Strings& s) {
            notice->setTexts(s.common().loadFailed(), error);
        });
        shown = notice;
    } else if (!_data) {
        shown = new QWidget;
        shown->setObjectName(u"moodLoading"_s);
        auto* box = new QVBoxLayout(shown);
        box->setContentsMargins(40, 40, 40, 40);
        box->addWidget(new TabroSpinner(36), 0, Qt::AlignHCenter);
    } else {
        shown = _body();
    }
    _shown = shown;
    _holder->addWidget(shown);
}

QWidget* TeamMoodTab::_settingsCard() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    _enabledSwitch = new TabroSwitchRow({});
    _enabledSwitch->setObjectName(u"moodEnabled"_s);
    _namesSwitch = new TabroSwitchRow({});
    _namesSwitch->setObjectName(u"moodNames"_s);
    _ownerNote = greyNote(QString(), u"ownerChanges"_s);
    BoundTexts& texts = boundTexts(this);
    texts.text(_ownerNote.data(), &StaffTexts::ownerChanges);
    // The widgets join the column before _applySettings is bound: it needs both switches, and it
    // changes the note's visibility, which on a widget without a parent would open a window of its
    // own.
    column->addWidget(_enabledSwitch);
    column->addWidget(_namesSwitch);
    column->addWidget(_ownerNote);
    // The switches' words follow the language with the settings they show.
    texts.bind(content, [this](const Strings&) { _applySettings(); });
    auto* panel = new TabroPanel({.title = QString(), .child = content});
    panel->setObjectName(u"moodSettings"_s);
    return atMost(panel, 680);
}

void TeamMoodTab::_applySettings() {
    // While the spinner or the error notice is shown there are no switches. _set may still call
    // this then, for example when a save ends during a reload.
    if (!_enabledSwitch || !_namesSwitch)
        return;
    const StaffTexts& t = Strings::of(this).staff();
    const TeamMoodSettings settings = _settings.value_or(TeamMoodSettings());
    const bool canManage = settings.canManage;
    const bool enabled = settings.enabled;
    const bool showNames = settings.showNames;
    // An empty handler is how a switch is made inactive. Its value still comes from _settings, so
    // users without the right to manage see the current state, with the note below telling who may
    // change it.
    const bool active = canManage && !_saving;
    _enabledSwitch->setParams(
        {.title = t.askMood(),
         .note = enabled ? t.moodOnNote() : t.moodOffNote(),
         .value = enabled,
         .onChanged = active ? std::function<void(bool)>([this](bool on) { _set(u"enabled"_s, on); }) : nullptr});
    _namesSwitch->setParams(
        {.title = t.showNames(),
         .note = t.showNamesNote(),
         .value = showNames,
         .onChanged = active ? std::function<void(bool)>([this](bool on) { _set(u"showNames"_s, on); }) : nullptr});
    _ownerNote->setVisible(!canManage);
}

QString TeamMoodTab::_trend(const MoodBranch& branch) const {
    const StaffTexts& t = Strings::of(this).staff();
    const QList<MoodPoint>& series = branch.series;
    // Two points are the least that make a trend. Only the ends count: averages of 3.9, 2.0 and
    // 4.2 are described as going from 3.9 to 4.2.
    if (series.size() < 2)
        return t.fewData();
    return t.trend(moodAverage(series.first().figures.average, t), moodAverage(series.last().figures.average, t));
}

QWidget* TeamMoodTab::_body() {
    const Strings& s = Strings::of(this);
    const StaffTexts& t = s.staff();
    const TeamMood& data = *_data;
    const bool weekly = data.weekly();

    auto* body = new QWidget;
    body->setObjectName(u"moodBody"_s);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(_settingsCard());
    column->addWidget(gap(16));

    // Figure tiles.
    auto* averageTile = new TabroMetricCard({.valueKey = u"moodAverageValue"_s});
    averageTile->setObjectName(u"moodAverage"_s);
    auto* answersTile = new TabroMetricCard({.valueKey = u"moodAnswersValue"_s});
    answersTile->setObjectName(u"moodAnswers"_s);
    auto* hardTile = new TabroMetricCard({.valueKey = u"moodHardValue"_s});
    hardTile->setObjectName(u"moodHard"_s);
    // Fetches texts and figures anew instead of using the references of _body, which are gone by
    // the time the language changes. _data is checked because _load empties it before the old body
    // is replaced.
    const auto retextTiles = [this, averageTile, answersTile, hardTile] {
        if (!_data)
            return;
        const Strings& s = Strings::of(this);
        const StaffTexts& t = s.staff();
        const MoodFigures& total = _data->total;
        const MoodFigures& previous = _data->previous;
        averageTile->setTexts({.label = t.averageOf5(),
                               .value = moodAverage(total.average, t),
                               .note = t.before(moodAverage(previous.average, t))});
        answersTile->setTexts({.label = t.answers(),
                               .value = grouped(total.answers),
                               .note = t.before(grouped(previous.answers))});
        hardTile->setTexts({.label = t.hardShare(),
                            .value = percentOf(total.hardPct, &s.reports()),
                            .note = t.shareOfAnswers()});
    };
    // Fills the tiles now; the same function is registered below for later changes of language.
    retextTiles();
    auto* tiles = new ReportTiles({averageTile, answersTile, hardTile});
    retextOnLanguage(tiles, retextTiles);
    column->addWidget(tiles);
    column->addWidget(gap(20));

    // The series.
    auto* seriesHeading = new ReportHeading(QString(), QString());
    const auto retextSeries = [this, seriesHeading, weekly] {
        const Strings& s = Strings::of(this);
        seriesHeading->setTexts(weekly ? s.staff().byWeeks() : s.finance().byDays(), s.staff().seriesNote());
    };
    retextSeries();
    retextOnLanguage(seriesHeading, retextSeries);
    column->addWidget(seriesHeading);
    column->addWidget(gap(8));
    auto* bars = new QWidget;
    bars->setObjectName(u"moodSeries"_s);
    auto* barColumn = new QVBoxLayout(bars);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(8);
    const QList<MoodPoint>& series = data.series;
    if (series.isEmpty()) {
        QLabel* empty = greyNote(t.noAnswers(), u"moodSeriesEmpty"_s);
        retextOnLanguage(empty, [this, empty] { empty->setText(Strings::of(this).staff().noAnswers()); });
        barColumn->addWidget(empty);
    }
    for (const MoodPoint& point : series) {
        auto* bar = new MoodBar(point, weekly, t);
        // The point is captured by value, since the next load replaces the data it came from.
        retextOnLanguage(bar, [this, bar, point] { bar->setTexts(point, Strings::of(this).staff()); });
        barColumn->addWidget(bar);
    }
    column->addWidget(new TabroPanel({.title = QString(), .child = bars}));
    column->addWidget(gap(20));

    // By branch.
    auto* branchesHeading = new ReportHeading(t.byBranches(), t.branchesNote());
    retextOnLanguage(branchesHeading, [this, branchesHeading] {
        branchesHeading->setTexts(Strings::of(this).staff().byBranches(), Strings::of(this).staff().branchesNote());
    });
    column->addWidget(branchesHeading);
    column->addWidget(gap(8));
    auto* branchTable = new ReportTable(_branchRows());
    branchTable->setObjectName(u"moodBranches"_s);
    // The whole table is described again, because its cells hold finished texts with words of the
    // language in them.
    retextOnLanguage(branchTable, [this, branchTable] {
        if (_data)
            branchTable->setParams(_branchRows());
    });
    // The trend column is written in the theme's muted ink.
    restyleOnTheme(branchTable, [this, branchTable](const TabroTheme&) {
        if (_data)
            branchTable->setParams(_branchRows());
    });
    column->addWidget(new TabroPanel({.title = QString(), .child = branchTable}));
    column->addWidget(gap(20));

    // By position.
    auto* positionsHeading = new ReportHeading(t.byPositions());
    retextOnLanguage(positionsHeading,
                     [this, positionsHeading] { positionsHeading->setTexts(Strings::of(this).staff().byPositions()); });
    column->addWidget(positionsHeading);
    column->addWidget(gap(8));
    auto* positionTable = new ReportTable(_positionRows());
    positionTable->setObjectName(u"moodPositions"_s);
    retextOnLanguage(positionTable, [this, positionTable] {
        if (_data)
            positionTable->setParams(_positionRows());
    });
    column->addWidget(new TabroPanel({.title = QString(), .child = positionTable}));
    column->addWidget(gap(20));

    // Comments: a painted list, as many as the period brought.
    const bool named = data.showNames;
    // Taken from the loaded figures and not from _settings, so the heading describes the comments
    // that came with it even after the setting has changed.
    auto* commentsHeading = new ReportHeading(t.comments(), named ? t.commentsNamed() : t.commentsAnonymous());
    retextOnLanguage(commentsHeading, [this, commentsHeading, named] {
        const StaffTexts& t = Strings::of(this).staff();
        commentsHeading->setTexts(t.comments(), named ? t.commentsNamed() : t.commentsAnonymous());
    });
    column->addWidget(commentsHeading);
    column->addWidget(gap(8));
    QWidget* commentsChild = nullptr;
    if (data.comments.isEmpty()) {
        QLabel* none = greyNote(t.noComments(), u"noComments"_s);
        retextOnLanguage(none, [this, none] { none->setText(Strings::of(this).staff().noComments()); });
        commentsChild = none;
    } else {
        _comments = new TabroRowList(_commentRows());
        _comments->setObjectName(u"moodComments"_s);
        // The function below holds its own list. _comments is cleared by _rebuild and may already
        // point to the list of a newer body.
        TabroRowList* list = _comments;
        retextOnLanguage(list, [this, list] {
            if (_data)
                list->setRows(_commentRows());
        });
        commentsChild = _comments;
    }
    column->addWidget(new TabroPanel({.title = QString(), .child = commentsChild}));
    return body;
}

ReportTableParams TeamMoodTab::_branchRows() const {
    const Strings& s = Strings::of(this);
    const StaffTexts& t = s.staff();
    // Reads _data without a check, as _positionRows and _commentRows do: callers must make sure
    // that a load is stored.
    const TeamMood& data = *_data;
    const QColor grey = TabroTheme::of(this).neutrals.muted;
    ReportTableParams branches{.columns = {{s.reports().branch(), 2, false},
                                           {t.answers(), 1, true},
                                           {t.average(), 1, true},
                                           {t.hardColumn(), 1, true},
                                           {t.trendColumn(), 1.6, false}},
                               .emptyText = t.noAnswers()};
    for (const MoodBranch& row : data.restaurants) {
        const QString average = moodAverage(row.figures.average, t);
        const QString hard = percentOf(row.figures.hardPct, &s.reports());
        const QString trend = _trend(row);
        // Each row carries its figures twice, as cells for the columns and as title, subtitle and
        // value, so a change to one form belongs in the other too.
        branches.rows.push_back(ReportRow{
            .id = u"mood-"_s + row.restaurantId.value_or(QString()),
            .cells = {report::ReportCell{.text = row.name}, report::numCell(grouped(row.figures.answers)),
                      report::numCell(average, {}, true), report::numCell(hard),
                      report::ReportCell{.text = trend, .color = grey}},
            .title = row.name,
            .subtitle = answersText(t, row.figures.answers) + u" · "_s + t.hardIs(hard) + u" · "_s + trend,
            .value = average});
    }
    return branches;
}

ReportTableParams TeamMoodTab::_positionRows() const {
    const Strings& s = Strings::of(this);
    const StaffTexts& t = s.staff();
    const TeamMood& data = *_data;
    ReportTableParams positions{.columns = {{t.position(), 2, false},
                                            {t.answers(), 1, true},
                                            {t.average(), 1, true},
                                            {t.hardColumn(), 1, true}},
                                .emptyText = t.noAnswers()};
    for (const MoodPosition& row : data.positions) {
        const QString average = moodAverage(row.figures.average, t);
        const QString hard = percentOf(row.figures.hardPct, &s.reports());
        positions.rows.push_back(ReportRow{
            .id = u"mood-position-"_s + row.positionId.value_or(QString()),
            .cells = {report::ReportCell{.text = row.name}, report::numCell(grouped(row.figures.answers)),
                      report::numCell(average, {}, true), report::numCell(hard)},
            .title = row.name,
            .subtitle = answersText(t, row.figures.answers) + u" · "_s + t.hardIs(hard),
            .value = average});
    }
    return positions;
}

std::vector<TabroRowValues> TeamMoodTab::_commentRows() const {
    const StaffTexts& t = Strings::of(this).staff();
    const QList<MoodComment>& comments = _data->comments;
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(comments.size()));
    for (const MoodComment& comment : comments) {
        QStringList parts{t.moodScore(int(comment.score)),
                          dmy(comment.businessDate ? QVariant(*comment.businessDate) : QVariant()),
                          comment.restaurantName};
        // Position and name are left out when empty, so an anonymous comment does not end in a
        // bare separator. The score, date and branch before them are joined in any case.
        for (const QString& text : {comment.positionName, comment.employeeName})
            if (!text.isEmpty())
                parts << text;
        rows.push_back({.key = u"moodComment-"_s + comment.id.value_or(QString()),
                        .title = comment.comment,
                        .subtitle = parts.join(u" · "_s)});
    }
    return rows;
}

#include "moc_team_mood_tab.cpp"
