/*
 * Shows the places as rows in a scrolling list and closes the route with the one chosen. The
 * constructor builds the head, the optional note, the optional search field and an empty list, and
 * fill() then makes the rows. Each change of the search text runs fill() again, which rebuilds the
 * rows from listed(). A chosen row pops the route with its ViewPlace, while the close button
 * dismisses it without one.
 */
#include "ui/common/place_picker.h"

#include "i18n/common/strings.h"
#include "ui/common/choice_row.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Names a row after its place, for instance "branch-7" for the restaurant with id 7. A scope that
// is neither a city nor a restaurant gets the network's key.
QString keyOf(const ViewPlace& place) {
    if (place.scope == u"CITY")
        return QStringLiteral("place-city-") + place.cityId.value_or(QString());
    if (place.scope == u"RESTAURANT")
        return QStringLiteral("branch-") + place.restaurantId.value_or(QString());
    return QStringLiteral("place-network");
}

// Drawn marks for the three kinds of place: a globe, a city building, a shop front.
QIcon placeIcon(const ViewPlace& place, const QColor& color) {
    if (place.scope == u"NETWORK")
        return TabroIcon::named(u"public").toIcon(color);
    if (place.scope == u"CITY")
        return TabroIcon::named(u"location_city").toIcon(color);
    return TabroIcon::named(u"store").toIcon(color);
}
} // namespace

// The label and the button belong to picker at once, but the returned layout has no parent until
// the caller adds it to its own. The button keeps the bare route pointer, so the route must live
// as long as the button can be clicked.
QLayout* pickerHead(QWidget* picker, const QString& title, TabroRoute* route, const QString& closeKey) {
    auto* head = new QHBoxLayout;
    QLabel* label = tabroMakeLabel(picker, title);
    tabroStyleLabel(label, 22, 700, TabroTheme::of(picker).neutrals.text);
    head->addWidget(label, 1);
    auto* close = new TabroCloseButton([route] { route->dismiss(); }, picker);
    close->setObjectName(closeKey);
    close->setToolTip(Strings::of(picker).common().close());
    head->addWidget(close);
    return head;
}

PlacePicker::PlacePicker(QList<PlaceChoice> choices, ViewPlace current, TabroRoute* route,
                         std::optional<QString> note, QWidget* parent)
    : TabroControl(parent), _choices(std::move(choices)), _current(std::move(current)), _route(route) {
    setObjectName(QStringLiteral("placePicker"));
    const Strings& s = Strings::of(this);
    const TabroTheme& t = theme();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addLayout(pickerHead(this, s.whereTitle(), route, QStringLiteral("placeClose")));
    if (note) {
        QLabel* line = tabroMakeLabel(this, *note);
        line->setObjectName(QStringLiteral("placeNote"));
        line->setWordWrap(true);
        tabroStyleLabel(line, 14, 400, t.neutrals.muted);
        column->addWidget(line);
    }
    // With 8 places or fewer _search stays null, and both fill() and showEvent() test for that.
    if (_choices.size() > 8) {
        _search = new QLineEdit(this);
        _search->setObjectName(QStringLiteral("placeSearch"));
        _search->setPlaceholderText(s.placeSearch());
        _search->addAction(TabroIcon::named(u"info").toIcon(t.neutrals.muted),
                           QLineEdit::LeadingPosition);
        connect(_search, &QLineEdit::textChanged, this, &PlacePicker::fill);
        column->addWidget(_search);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Needs no parent, since setWidget() below makes the scroll area its owner.
    auto* holder = new QWidget;
    _rows = new QVBoxLayout(holder);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(2);
    scroll->setWidget(holder);
    holder->setAutoFillBackground(false);  // set after: the scroll area fills it otherwise
    column->addWidget(scroll, 1);
    // Runs last because it needs _rows, and reads _search when there is one.
    fill();
}

QList<PlaceChoice> PlacePicker::listed(const QList<PlaceChoice>& choices, const QString& query) {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return choices;
    QList<PlaceChoice> found;
    // Matches lose their depth: a branch may be listed without its city above it, and an indent
    // would then point at the wrong row. The order of the choices is kept.
    for (const PlaceChoice& choice : choices)
        if (choice.label.toLower().contains(q))
            found.append({0, choice.label, choice.place});
    return found;
}

void PlacePicker::showEvent(QShowEvent* event) {
    // The width is read on showing, as the picker may not stand in its final window while it is
    // being built. In windows narrower than 900 the user has to click the field first.
    if (_search && window()->width() >= 900)
        _search->setFocus();
    TabroControl::showEvent(event);
}

void PlacePicker::fill() {
    // Clears the rows, the empty notice and the closing stretch of the last fill, which would
    // otherwise pile up with every typed letter.
    tabroEmptyLayout(_rows);
    const QList<PlaceChoice> rows = listed(_choices, _search ? _search->text() : QString());
    const TabroTheme& t = theme();
    for (const PlaceChoice& choice : rows) {
        // The row's handler runs long after this loop, when the local rows list is gone, so it
        // holds copies of the route pointer and the place.
        TabroRoute* route = _route;
        const ViewPlace place = choice.place;
        // The indent grows by 20 per level from a base of 12: 12 for depth 0, 32 for depth 1 and
        // 52 for depth 2.
        _rows->addWidget(new ChoiceRow(ChoiceRow::Params{.label = choice.label,
                                                         .key = keyOf(choice.place),
                                                         .selected = choice.place == _current,
                                                         .indent = choice.depth * 20 + 12,
                                                         .icon = placeIcon(choice.place, t.neutrals.muted),
                                                         .check = true},
                                       [route, place] { route->pop(QVariant::fromValue(place)); }));
    }
    if (rows.isEmpty()) {
        // Created without a parent; adding it to _rows hands it to the list's holder.
        QLabel* nothing = tabroMakeLabel(nullptr, Strings::of(this).placeNothing());
        nothing->setObjectName(QStringLiteral("placeNothing"));
        nothing->setContentsMargins(20, 20, 20, 20);
        tabroStyleLabel(nothing, 14, 400, t.neutrals.muted);
        _rows->addWidget(nothing);
    }
    // Takes the spare height, so a few rows stay together at the top instead of spreading out.
    _rows->addStretch(1);
}

#include "moc_place_picker.cpp"
