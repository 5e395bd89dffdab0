/*
 * Lets the user tick the values of one field and answers them when the footer button is pressed.
 * The sheet first draws a spinner, then loads the values once and draws again as a list, an empty
 * note or a failure. Ticks live in _picked and the search text in _query, both apart from the
 * widgets, so taps and typing change that state and then rebuild the rows and the footer from it.
 * _openFilterSheet() opens the sheet and awaits the list it pops.
 */
#include "ui/reports/pivot_filter_sheet.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/reports/analytics_api.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/pivot_setup_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_text.h"
#include "widgets/tabro_spinner.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pivot {
namespace {

// The name under which the sheet's single request runs in _calls.
const QString kLoad = u"values"_s;

// A value without a label goes by its key. The rows and the search both use this form, so a search
// matches what the user reads.
QString shownLabel(const QString& key, const QString& label) {
    return label.isEmpty() ? key : label;
}

// A row's tick box, drawn once per look and reused: its antialiased outline and mark cost more
// per row than the rest of the row when the list scrolls.
const QPixmap& checkBox(bool ticked, const TabroTheme& t, qreal dpr) {
    struct Kept {
        QRgb action = 0, onAction = 0, border = 0;
        qreal dpr = 0;
        QPixmap on, off;
    };
    // One pair of pictures is kept for the whole program and redrawn when a colour or the pixel
    // ratio differs from the kept one. The returned reference points into it, so draw it at once
    // and do not hold it across another call.
    static Kept kept;
    const QRgb action = t.action().rgba(), onAction = t.onAction().rgba(), border = t.neutrals.fieldBorder.rgba();
    if (kept.on.isNull() || kept.action != action || kept.onAction != onAction || kept.border != border ||
        kept.dpr != dpr) {
        kept = {action, onAction, border, dpr, {}, {}};
        const auto draw = [&](bool on) {
            // The picture has 18 × ratio device pixels a side, 36 at a ratio of 2. Setting the
            // ratio on it lets the drawing below go on in 18 logical units.
            QPixmap pixmap(QSize(18, 18) * dpr);
            pixmap.setDevicePixelRatio(dpr);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            const QRectF check(0, 0, 18, 18);
            if (on) {
                p.setPen(Qt::NoPen);
                p.setBrush(t.action());
                p.drawRoundedRect(check, 4, 4);
                QPainterPath mark;
                // In the 18-unit square the mark runs from (4, 9) down to (7.5, 13) and up to (14,
                // 5).
                mark.moveTo(check.left() + 4, check.center().y());
                mark.lineTo(check.left() + 7.5, check.bottom() - 5);
                mark.lineTo(check.right() - 4, check.top() + 5);
                p.setPen(QPen(t.onAction(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPath(mark);
            } else {
                p.setPen(QPen(t.neutrals.fieldBorder, 1.5));
                p.setBrush(Qt::NoBrush);
                // The inset is half of the 1.5 pen, which keeps the outline's outer edge inside
                // the picture instead of cut off by it.
                p.drawRoundedRect(check.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
            }
            return pixmap;
        };
        kept.on = draw(true);
        kept.off = draw(false);
    }
    return ticked ? kept.on : kept.off;
}

} // namespace

ValueList::ValueList(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroKeyedRows<ValueRow>(std::move(onTap), parent) {
    setObjectName(u"filterValues"_s);
    // The list paints the sheet's surface under its rows itself: the sheet, its barrier and the
    // window under it are not painted again on every frame of a scroll.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ValueList::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before the base class paints its rows: a widget may
        // have just one active painter at a time. With the opaque attribute set, the exposed area
        // has to be filled here or old pixels would show between the rows.
        QPainter p(this);
        p.fillRect(event->rect(), theme().neutrals.surface);
    }
    TabroKeyedRows<ValueRow>::paintEvent(event);
}

// Changes the ticks in place by the values' ids; the rows, their order and their heights stay, so
// a repaint is enough.
void ValueList::setTicked(const QSet<QString>& ticked) {
    for (ValueRow& row : _rows)
        row.ticked = ticked.contains(row.id);
    update();
}

// A fixed height that goes with measureKey(), which gives one shared key for the rows. If the
// height ever came to depend on the row or the width, that key would have to tell the cases apart.
int ValueList::measureRow(int, int) const {
    return 44;
}

void ValueList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const ValueRow& value = _rows[row];
    const TabroTheme& t = theme();
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, box, 8, t, state.hovered, state.focused);
    // The 18-unit box is centred on the row by going up 9 from its middle. The ratio is taken from
    // the device being painted, so the cached picture is sharp on that screen.
    p.drawPixmap(QPoint(box.left() + 2, box.center().y() - 9), checkBox(value.ticked, t, p.device()->devicePixelRatioF()));
    // Made on the first paint and kept, as building a font and its metrics for each row would be
    // repeated while scrolling.
    static const QFont font = tabroFont(15, 400);
    static const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(t.neutrals.text);
    // The label starts 32 to the right of the row's edge: 2 before the box, 18 for the box and 12
    // after it.
    tabroDrawLine(p, QRectF(box.adjusted(2 + 18 + 12, 0, -4, 0)), Qt::AlignLeft, value.label, font, metrics);
}

QString ValueList::spokenRow(int row) const {
    return _rows[row].label;
}

FilterSheet::FilterSheet(TabroRoute* route, BusinessController& controller, ReportFilter filter,
                         QString fieldKey, QList<PivotFilterValue> chosen, QWidget* parent)
    : TabroControl(parent), _route(route), _controller(controller), _filter(std::move(filter)),
      _fieldKey(std::move(fieldKey)) {
    setObjectName(u"filterSheet"_s);
    // A value given twice is taken once, by its key. The rest of the sheet relies on this:
    // _toggle() removes the first match and stops.
    for (const PivotFilterValue& value : chosen)
        if (!_isPicked(value.key))
            _picked.append({value.key, value.label});
    const QPointer<TabroRoute> open(route);
    // Made before the sheet, which takes it as its pinned button. Its label is left empty here and
    // comes from _refreshFooter() through the binding below.
    _apply = new TabroButton({.label = {},
                              .action =
                                  [this, open] {
                                      if (open && !open->isClosed())
                                          open->pop(QVariant::fromValue(answer()));
                                  },
                              .fullWidth = true,
                              .key = u"filterApply"_s});
    _sheet = new PinnedSheet({.title = Strings::of(route).reports().pivotField(_fieldKey),
                              .closeKey = u"filterClose"_s,
                              .children = {},
                              .button = _apply},
                             this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_sheet);
    boundTexts(this).bind(_sheet, [this](const Strings& s) { _sheet->setTitle(s.reports().pivotField(_fieldKey)); });
    boundTexts(this).bind(_apply, [this](const Strings&) { _refreshFooter(); });
    // Neither values nor an error are there yet, so this draws the spinner; _load() draws again
    // when the answer or the failure arrives.
    _draw();
    _load();
}

// Follows the order of _picked, where a value ticked off and on again moves to the end.
QList<PivotFilterValue> FilterSheet::answer() const {
    QList<PivotFilterValue> out;
    for (const auto& [key, label] : _picked)
        out.append(PivotFilterValue{.key = key, .label = label});
    return out;
}

void FilterSheet::_load() {
    // Asks for the field as the one row and a single measure. The report's filter is passed on but
    // not the pivot's other value filters, so the choice is not narrowed by them.
    PivotQuery query{.filter = _filter, .rows = {_fieldKey}, .columns = {}, .measures = {u"orders"_s}};
    BusinessController* c = &_controller;
    _calls.run(kLoad, [this, c, query](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto valuesCall = AnalyticsApi::pivotValues(*c, query);
            const QList<PivotFieldValue> answer = co_await ticket.step(valuesCall);
            QList<Value> values;
            for (const PivotFieldValue& v : answer)
                values.append({v.key, v.label});
            // Values chosen earlier stay choosable even when this period has none of them.
            QList<Value> earlier;
            // Chosen values that the answer lacks are added after it: with A and B loaded and B
            // and C chosen, the list becomes A, B, C. Without this C would stay picked with no row
            // to untick it.
            for (const Value& picked : std::as_const(_picked)) {
                const bool there = std::any_of(values.begin(), values.end(),
                                               [&picked](const Value& v) { return v.first == picked.first; });
                if (!there)
                    earlier.append(picked);
            }
            values += earlier;
            _values = std::move(values);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failed load: it is passed on, and neither the error
            // text nor the redraw below happens.
            throw;
        } catch (...) {
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        _draw();
    });
}

// The parts bind their words as they are made: a change of language keeps the list, the typed
// search and what the user picked.
void FilterSheet::_draw() {
    const ReportsTexts& t = Strings::of(this).reports();
    BoundTexts& bound = boundTexts(this);
    std::vector<QWidget*> children;
    // The old parts are about to be replaced by setChildren(). Clearing the pointers first keeps
    // _refreshList() from touching a list that the new state no longer has.
    _list = nullptr;
    _search = nullptr;
    _all = _none = nullptr;
    // The error is tested first because a failed load leaves _values empty too, and the next
    // branch would take that for loading.
    if (_error) {
        auto* failed = new TabroNotice(
            {.tone = TabroStatus::problem, .title = t.valuesFailed(), .text = *_error, .key = u"filterFailed"_s});
        bound.bind(failed, [failed, error = *_error](const Strings& s) { failed->setTexts(s.reports().valuesFailed(), error); });
        children.push_back(failed);
    } else if (!_values) {
        auto* box = new QWidget;
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(24, 24, 24, 24);
        auto* spinner = new TabroSpinner;
        spinner->setObjectName(u"filterLoading"_s);
        row->addWidget(spinner, 0, Qt::AlignCenter);
        children.push_back(box);
    } else if (_values->isEmpty()) {
        children.push_back(bound.text(tabroPlainLabel(t.noValues(), 14, 400, theme().neutrals.muted, u"filterNoValues"_s),
                                      &ReportsTexts::noValues));
    } else {
        // The search appears from nine values on; eight or fewer are shown without it.
        if (_values->size() > 8) {
            auto* search = new QLineEdit;
            search->setObjectName(u"filterSearch"_s);
            bound.placeholder(search, &ReportsTexts::valueSearch);
            search->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
            search->setMinimumHeight(40);
            // Set before the signal is connected, so putting the kept text back does not run the
            // handler.
            search->setText(_query);
            _search = search;
            connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
                _query = text.trimmed();
                _refreshList();
            });
            children.push_back(search);
            auto* gap = new QWidget;
            gap->setFixedHeight(8);
            children.push_back(gap);
        }
        auto* actions = new QWidget;
        auto* wrap = new WrapLayout(actions, 8);
        wrap->setContentsMargins(0, 0, 0, 4);
        wrap->addWidget(_all = new TabroButton({.label = QString(),
                                         .action =
                                             [this] {
                                                 // Adds the values the search shows and keeps earlier
                                                 // picks: with A picked and B and C shown, the picks
                                                 // become A, B, C.
                                                 for (const Value& v : _shown())
                                                     if (!_isPicked(v.first))
                                                         _picked.append(v);
                                                 _refreshList();
                                             },
                                         .kind = TabroButtonKind::secondary,
                                         .compact = true,
                                         .key = u"filterAll"_s}));
        bound.text(_all, &ReportsTexts::selectAll);
        wrap->addWidget(_none = new TabroButton({.label = QString(),
                                         .action =
                                             [this] {
                                                 // Empties the picks as a whole, including those the
                                                 // search hides at the moment.
                                                 _picked.clear();
                                                 _refreshList();
                                             },
                                         .kind = TabroButtonKind::secondary,
                                         .compact = true,
                                         .key = u"filterNone"_s}));
        bound.text(_none, &ReportsTexts::clearAll);
        children.push_back(actions);
        _list = new ValueList([this](const QString& key) { _toggle(key); });
        // A row's label may be a word of the catalogue (an empty value).
        bound.bind(_list, [this](const Strings&) { _refreshList(); });
        children.push_back(_list);
    }
    _sheet->setChildren(std::move(children));
    // The list was made without rows and gets them here. In the other states there is no list and
    // this comes down to the footer.
    _refreshList();
}

QList<FilterSheet::Value> FilterSheet::_shown() const {
    if (!_values)
        return {};
    if (_query.isEmpty())
        return *_values;
    QList<Value> out;
    const QString q = _query.toLower();
    for (const Value& v : *_values)
        if (shownLabel(v.first, v.second).toLower().contains(q))
            out.append(v);
    return out;
}

// Rows are rebuilt from _shown() and _picked, so call this after either the picks or the search
// text changed.
void FilterSheet::_refreshList() {
    if (_list) {
        QList<ValueRow> rows;
        const QList<Value> shown = _shown();
        rows.reserve(shown.size());
        // An empty value key gets the row key "filterValue-none", while id stays empty, because
        // _toggle() compares the id with the real key.
        for (const auto& [key, label] : shown)
            rows.append({.key = u"filterValue-"_s + (key.isEmpty() ? u"none"_s : key),
                         .id = key,
                         .label = shownLabel(key, label),
                         .ticked = _isPicked(key)});
        _list->setRows(std::move(rows));
    }
    _refreshFooter();
}

void FilterSheet::_refreshFooter() {
    const ReportsTexts& t = Strings::of(this).reports();
    // The count covers the picks the search hides, too. With nothing picked the button says that
    // the filter is off, and pressing it answers an empty list.
    _apply->setLabel(_picked.isEmpty() ? t.filterOff() : t.filterApply(int(_picked.size())));
}

// A picked key is removed; any other is looked up in _values so that its label is picked along
// with it. A key found in neither changes nothing.
void FilterSheet::_toggle(const QString& key) {
    for (int i = 0; i < _picked.size(); ++i)
        if (_picked[i].first == key) {
            _picked.removeAt(i);
            _refreshList();
            return;
        }
    if (_values)
        for (const Value& v : std::as_const(*_values))
            if (v.first == key) {
                _picked.append(v);
                break;
            }
    _refreshList();
}

bool FilterSheet::_isPicked(const QString& key) const {
    return std::any_of(_picked.begin(), _picked.end(), [&key](const Value& v) { return v.first == key; });
}

// Two outcomes must be kept apart: no value means the sheet was closed without applying, while an
// empty list means the user applied no ticks, which turns the filter off.
QCoro::Task<std::optional<QList<PivotFilterValue>>> _openFilterSheet(QWidget* context,
                                                                BusinessController& controller,
                                                                ReportFilter filter, QString fieldKey,
                                                                QList<PivotFilterValue> chosen) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroSheet(
        context,
        [c, filter, fieldKey, chosen](TabroRoute* r) {
            return new FilterSheet(r, *c, filter, fieldKey, chosen);
        },
        std::nullopt, false);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    if (!ended)
        co_return std::nullopt;
    co_return ended->value<QList<PivotFilterValue>>();
}

} // namespace pivot

#include "moc_pivot_filter_sheet.cpp"
