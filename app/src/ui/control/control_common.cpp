/*
 * Turns the control screens' raw codes, numbers and periods into words, and holds two widgets that
 * show them. A KPI record runs through changeText, kpiValue and kpiHint into KpiTile::partsOf, the
 * one place that decides what a tile says; the constructor builds the card from the result, and
 * reword sets its texts again for a new record or language. WholeWords shrinks its text when a
 * word is wider than the widget, so its measuring and painting must use the same font and layout
 * width.
 */
#include "ui/control/control_common.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/control/control_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/common/strings.h"
#include "state/control/control_api.h"
#include "state/common/view_settings.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/control/drill_down.h"
#include "widgets/charts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/states.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// The widest scope wins: a set with both CITY and NETWORK reads as the whole network. Any other
// set, an empty one included, reads as the user's branches.
QString scopeWords(const QSet<QString>& scopes, const Strings& strings) {
    if (scopes.contains(u"NETWORK"_s))
        return strings.wholeNetwork();
    if (scopes.contains(u"CITY"_s))
        return strings.yourCity();
    return strings.yourBranches();
}

// ---- WholeWords ---------------------------------------------------------------------------------

WholeWords::WholeWords(QString text, TabroTextStyle style, QWidget* parent)
    : TabroControl(parent), _text(std::move(text)), _style(std::move(style)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void WholeWords::setText(QString text) {
    _text = std::move(text);
    // The size hints are worked out from the text, so the layout has to ask for them again; the
    // repaint alone would keep the old size.
    updateGeometry();
    update();
}

// Merges the same styles and text scale that widestWord measures with. If the two differed, a word
// could be drawn wider than it was measured.
QFont WholeWords::font() const {
    return TabroTextStyle::base().merged(_style).font(tabroTextScale(this));
}

double WholeWords::widestWord() const {
    return TabroFit::longestWord({_text}, TabroTextStyle::base().merged(_style), tabroTextScale(this));
}

// Shrinks and never enlarges. A widest word of 120 in a width of 100 gives 100 / 121, about 0.83.
// The extra 1 matches the layout width of widest + 1 used for measuring and painting, so the
// scaled layout comes out at exactly 100.
double WholeWords::scaleFor(int width) const {
    const double widest = widestWord();
    if (widest <= width)
        return 1.0;
    return width / (widest + 1);
}

QSizeF WholeWords::laidOut(double width) const {
    QTextDocument doc;
    // The document's default margin would otherwise be counted into the size.
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font());
    doc.setPlainText(_text);
    doc.setTextWidth(width);
    return doc.size();
}

QSize WholeWords::sizeHint() const {
    // A text width of -1 turns wrapping off, so this is the size of the text with no line wrapped.
    const QSizeF one = laidOut(-1);
    return QSize(int(std::ceil(one.width())), int(std::ceil(one.height())));
}

QSize WholeWords::minimumSizeHint() const {
    // A minimum width of 0 lets a layout squeeze the widget below its longest word; scaleFor then
    // makes the text fit.
    return QSize(0, sizeHint().height());
}

// Lays the text out at its unscaled width and scales the resulting height. With the widest word
// 120 and a width of 100, a layout 40 high at width 121 needs 40 * 100 / 121, rounded up to 34.
int WholeWords::heightForWidth(int width) const {
    const double scale = scaleFor(width);
    const double layoutWidth = scale < 1.0 ? widestWord() + 1 : width;
    return int(std::ceil(laidOut(layoutWidth).height() * scale));
}

void WholeWords::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double scale = scaleFor(width());
    // The same choice as in heightForWidth; the two must stay alike, or the text would wrap
    // differently from the height reserved for it.
    const double layoutWidth = scale < 1.0 ? widestWord() + 1 : width();
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font());
    doc.setPlainText(_text);
    doc.setTextWidth(layoutWidth);
    const double drawnHeight = doc.size().height() * scale;
    // Moved before scaling, so the offset is in the widget's own pixels: 34 drawn in a height of
    // 50 starts at 8. Text taller than the widget starts at the top instead of above it.
    p.translate(0, std::max(0.0, (height() - drawnHeight) / 2));
    p.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, theme().neutrals.text);
    doc.documentLayout()->draw(&p, context);
}

// ---- Periods, KPI values and hints --------------------------------------------------------------

ControlPeriodWords controlPeriod(const ViewPeriod& period, const QDateTime& today) {
    static const QHash<QString, QString> words{{u"TODAY"_s, u"today"_s},
                                               {u"YESTERDAY"_s, u"yesterday"_s},
                                               {u"DAYS_7"_s, u"week"_s},
                                               {u"THIS_MONTH"_s, u"month"_s}};
    if (const auto word = words.constFind(period.preset); word != words.constEnd())
        return {.period = *word};
    const QPair<QDate, QDate> range = period.range(today);
    return {.period = u"custom"_s, .from = ymd(range.first), .to = ymd(range.second)};
}

// A missing value reads as no data whatever the unit, and a unit not listed here returns the value
// as it came. For hours the decimal point becomes a comma, 7.5 to 7,5, on a copy because replace
// changes the string in place.
QString kpiValue(const ControlTexts& t, const QString& unit, const std::optional<QString>& value) {
    if (!value)
        return t.kpiNoData();
    if (unit == u"MONEY")
        return tengeWholeOrAsIs(*value);
    if (unit == u"PERCENT")
        return pct(*value);
    if (unit == u"MINUTES")
        return t.minutesValue(*value);
    if (unit == u"HOURS")
        return t.hoursUnit(QString(*value).replace(u'.', u','));
    return *value;
}

// Matches capital-letter names that contain an underscore, such as ORDER_TOTAL; a plain
// abbreviation such as KPI does not match. The pattern is made once and shared.
const QRegularExpression& coreCode() {
    static const QRegularExpression pattern(u"\\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\\b"_s);
    return pattern;
}

// The record's own description comes before the app's text for the code. A formula that contains a
// code name is left out: "revenue / orders" is shown, "PAID_SUM / orders" is not. If nothing but
// blanks remains, the default hint is given.
QString kpiHint(const ControlTexts& t, const DashboardKpi& kpi) {
    QStringList parts;
    if (kpi.description)
        parts.append(*kpi.description);
    else if (const std::optional<QString> about = t.kpiAbout(kpi.code))
        parts.append(*about);
    if (kpi.formula && !coreCode().match(*kpi.formula).hasMatch())
        parts.append(t.howCounted(*kpi.formula));
    if (kpi.note)
        parts.append(*kpi.note);
    const QString hint = parts.join(u"\n\n"_s);
    return hint.trimmed().isEmpty() ? t.kpiHintDefault() : hint;
}

QString severityLabel(const QWidget* context, const QString& severity) {
    return Strings::of(context).control().severity(severity);
}

// Text of spaces alone counts as blank, but other text comes back as it was, with its outer
// spaces.
QString ifBlank(const QString& text, const QString& other) {
    return text.trimmed().isEmpty() ? other : text;
}

std::optional<QString> ifBlankNull(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

// Any text becomes a single dot, whatever its length, while an empty one stays empty, so checks
// for emptiness give the same result afterwards.
void markWords(QString& text) {
    if (!text.isEmpty())
        text = u"·"_s;
}

void markWords(std::optional<QString>& text) {
    if (text)
        markWords(*text);
}

// ---- KpiTile ------------------------------------------------------------------------------------

std::optional<QString> KpiTile::changeText(const ControlTexts& t, const DashboardKpi& kpi) {
    const std::optional<QString>& delta = kpi.delta;
    if (!delta)
        return std::nullopt;
    // A negative delta brings its own minus; anything else gets a plus, zero included. A delta of
    // 12 in a unit shown as it is, with a percentage of 4.5, gives "+12 (4,5 %)".
    QString text = delta->startsWith(u'-') ? QString() : u"+"_s;
    text += kpiValue(t, kpi.unit, delta);
    if (const std::optional<QString>& pctText = kpi.deltaPct)
        text += u" ("_s + QString(*pctText).replace(u'.', u',') + u" %)"_s;
    return text;
}

KpiTile::Parts KpiTile::partsOf(const ControlTexts& t, const DashboardKpi& kpi, bool compact) {
    Parts parts;
    const QString& unit = kpi.unit;
    const QString& status = kpi.status;
    const std::optional<QString> change = changeText(t, kpi);
    std::optional<QString> previousLine;
    const std::optional<QString>& previous = kpi.previous;
    // The change is shown as part of the previous value's line, so a record with a delta but no
    // previous value shows neither.
    if (!compact && kpi.period == u"PERIOD" && previous) {
        QString line = t.previousValue(kpiValue(t, unit, previous));
        if (change)
            line += u" · "_s + *change;
        previousLine = line;
    }
    static const QStringList noted{u"NO_ACCESS"_s, u"NOT_APPLICABLE"_s, u"NO_DATA"_s};
    // For these statuses the value gives way to a note about the status, and the record's own note
    // is left out of the caption; kpiHint still includes it.
    const bool statusNoted = noted.contains(status);
    std::optional<QString> noteLine;
    if (!compact && !statusNoted)
        noteLine = kpi.note;
    parts.label = kpi.name;
    parts.value = statusNoted ? t.statusNote(status) : kpiValue(t, unit, kpi.value);
    QStringList caption;
    if (previousLine)
        caption.append(*previousLine);
    if (noteLine)
        caption.append(*noteLine);
    parts.caption = caption.join(u'\n');
    if (parts.caption.trimmed().isEmpty())
        parts.caption.clear();
    // The trend colours the caption only if the comparison is there to be read; a caption made of
    // the note alone keeps its default tone.
    if (previousLine) {
        const QString& trend = kpi.trend;
        if (trend == u"WORSE")
            parts.captionTone = TabroStatus::problem;
        else if (trend == u"BETTER")
            parts.captionTone = TabroStatus::success;
    }
    if (status == u"RED")
        parts.tone = TabroStatus::problem;
    else if (status == u"WARN")
        parts.tone = TabroStatus::attention;
    parts.hint = kpiHint(t, kpi);
    parts.opens = kpi.drillPath.has_value();
    return parts;
}

KpiTile::KpiTile(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    const QString code = _params.kpi.code;
    setObjectName(u"kpi-"_s + code);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const Parts parts = partsOf(Strings::of(this).control(), _params.kpi, _params.compact);
    std::function<void()> tap;
    // A tile can be pressed when the record has a drill path and a controller was given. The
    // action reads _params.kpi at the moment of the press, so after setKpi it opens the newer
    // record.
    if (parts.opens && _params.controller) {
        BusinessController* c = _params.controller;
        tap = [this, c] { spawn(openDrillDown(this, *c, _params.kpi), u"kpi drill-down"_s); };
    }
    _hint = new HintIcon(code, parts.label, parts.hint);
    _card = new TabroMetricCard({.label = parts.label,
                                 .value = parts.value,
                                 .note = parts.caption,
                                 .noteTone = parts.captionTone,
                                 .tone = parts.tone,
                                 .onTap = std::move(tap),
                                 .tapHint = {},
                                 .openKey = u"kpiOpen-"_s + code,
                                 .valueKey = u"kpiValue-"_s + code,
                                 .hint = _hint},
                                this);
    // The whole tile tells its hint on hover.
    setToolTip(parts.hint);
    // The card takes the tile's width, however wide its texts would like to be.
    _card->setSizePolicy(QSizePolicy::Ignored, _card->sizePolicy().verticalPolicy());
    column->addWidget(_card);
    // Gives a first width from what is known now; showEvent sets it again once the tile stands in
    // its window.
    applyWidth();
    // The record's own words (name, note) stay; the words the app adds follow the language.
    boundTexts(this).bind(this, [this](const Strings& s) { reword(s.control()); });
}

double KpiTile::tileWidth() const {
    if (_params.width)
        return *_params.width;
    // The leading :: reaches the free function, which the method of the same name would otherwise
    // hide.
    return ::tileWidth(this, _params.compact ? 170 : 220);
}

void KpiTile::applyWidth() {
    setFixedWidth(int(tileWidth()));
}

// The object name and keys stay those of the first record, so the new one should have the same
// code, as BranchView::_rebuild checks before it calls this.
void KpiTile::setKpi(const DashboardKpi& kpi) {
    _params.kpi = kpi;
    reword(Strings::of(this).control());
}

void KpiTile::setWidth(std::optional<double> width) {
    _params.width = width;
    applyWidth();
}

// Shared by setKpi and the language binding. The parts are worked out afresh and put into the
// existing card, hint and tooltip, so the tile is not made again.
void KpiTile::reword(const ControlTexts& t) {
    const Parts parts = partsOf(t, _params.kpi, _params.compact);
    _card->setTexts({.label = parts.label, .value = parts.value, .note = parts.caption});
    _hint->setHint(parts.hint);
    _hint->setName(parts.label);
    setToolTip(parts.hint);
}



void KpiTile::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    // The width follows the window's.
    if (_watched != window()) {
        // A tile may be shown again in another window, so the filter is taken off the old one;
        // otherwise that window's resizes would go on reaching this tile.
        if (_watched)
            _watched->removeEventFilter(this);
        _watched = window();
        _watched->installEventFilter(this);
    }
    applyWidth();
}

// Looks at the resize without consuming it: the result is the base class's, so the window still
// handles its own event.
bool KpiTile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _watched && event->type() == QEvent::Resize)
        applyWidth();
    return TabroControl::eventFilter(watched, event);
}

#include "moc_control_common.cpp"
