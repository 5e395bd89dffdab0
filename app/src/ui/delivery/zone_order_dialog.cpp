/*
 * Lets the user reorder zones with arrows and saves the new order with a reason. The dialog works
 * on its own copy of the list: an arrow moves a zone in it and the rows are built again, after
 * which the save button is offered or withdrawn. Saving sends the ids in their new order, and
 * success closes the route with true, which open() hands to its caller. A failed save leaves the
 * dialog open with the order and reason as they were.
 */
#include "state/delivery/delivery_zones_api.h"
#include "ui/common/offered_action.h"
#include "ui/delivery/zone_order_dialog.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_dialog_frame.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kContentWidth = 420;

QStringList idsOf(const QList<Zone>& zones) {
    QStringList ids;
    for (const Zone& zone : zones)
        ids.append(zone.id);
    return ids;
}

QToolButton* arrow(BoundTexts& texts, const QString& key, const TabroIcon& icon, QString (DeliveryTexts::*tip)() const) {
    auto* button = texts.tip(new QToolButton, tip);
    button->setObjectName(key);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(icon.toIcon());
    button->setIconSize({20, 20});
    return button;
}
} // namespace

// Waits for the dialog's route to end. A missing result and one that does not read as true both
// count as not saved. The builder keeps its own copy of the zones.
QCoro::Task<bool> ZoneOrderDialog::open(QWidget* context, BusinessController& controller, QList<Zone> zones) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroDialog(
        context, [c, zones](TabroRoute* r) { return new ZoneOrderDialog(r, *c, zones); }, kContentWidth + 48);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    co_return ended && ended->toBool();
}

// The ids are taken from _zones and not from the parameter, which has been moved from by then.
// This needs _zones to stay declared before _given, as members are initialised in the order of
// declaration.
ZoneOrderDialog::ZoneOrderDialog(TabroRoute* route, BusinessController& controller, QList<Zone> zones)
    : _zones(std::move(zones)), _route(route), _controller(controller), _given(idsOf(_zones)) {
    BoundTexts& texts = boundTexts(this);
    setObjectName(u"zoneOrderDialog"_s);
    MessageArea::host(this);
    auto* content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _help = texts.text(followTheme(tabroMakeLabel(content, {}), 12, 400, mutedInk), &DeliveryTexts::zoneOrderHelp);
    column->addWidget(_help);
    _rows = new QVBoxLayout;
    _rows->setSpacing(2);
    column->addLayout(_rows);
    _reason = new QLineEdit;
    _reason->setObjectName(u"orderReason"_s);
    _reason->setMaxLength(500);
    column->addWidget(new LabeledField([](const Strings& s) { return s.delivery().orderReason(); }, _reason));
    connect(_reason, &QLineEdit::textChanged, this, [this] { _offerSave(); });

    // Must be set before _offerSave() first runs, which uses the button unchecked; _rebuild()
    // below ends in that call and so comes last.
    _saveButton = frameZoneDialog(
        this, route,
        [](const Strings& s) { return std::pair(s.delivery().zoneOrderButton(), TabroStrings::of().save()); },
        content, u"cancelOrder"_s, {.key = u"saveOrder"_s});
    _rebuild();
}

// Compares with the order the dialog was opened with, so moving a zone down and up again counts as
// no change and takes the save offer away.
bool ZoneOrderDialog::_changed() const {
    return idsOf(_zones) != _given;
}

// A step that would leave the list does nothing: position 0 with step -1 gives -1 and returns.
void ZoneOrderDialog::_move(int position, int step) {
    const int to = position + step;
    if (position < 0 || position >= _zones.size() || to < 0 || to >= _zones.size())
        return;
    _zones.move(position, to);
    _rebuild();
}

// The rows in the zones' order, made again only when it changes: their labels follow the theme.
void ZoneOrderDialog::_rebuild() {
    BoundTexts& texts = boundTexts(this);
    // Out of the tree at once, so nothing finds it, and deleted once idle: the pressed arrow
    // may be in it.
    tabroEmptyLayout(_rows);
    for (int i = 0; i < _zones.size(); ++i) {
        const Zone& zone = _zones[i];
        auto* line = new QWidget;
        line->setObjectName(u"orderRow-"_s + zone.code);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        QLabel* place = tabroMakeLabel(line, QString::number(i + 1), false);
        place->setFixedWidth(20);
        followTheme(place, 13, 400, mutedInk);
        row->addWidget(place);
        row->addWidget(new ZoneColorMark(zone.color, 12, false));
        QLabel* name = tabroMakeLabel(line, zone.name, false);
        // Zone names are typed by people; as plain text, a name with markup in it shows as
        // written.
        name->setTextFormat(Qt::PlainText);
        followTheme(name, 14, 500, textInk);
        row->addWidget(name, 1);
        QToolButton* up = arrow(texts, u"moveUp-"_s + zone.code, TabroIcon::named(u"arrow_upward"), &DeliveryTexts::moveUp);
        QToolButton* down =
            arrow(texts, u"moveDown-"_s + zone.code, TabroIcon::named(u"arrow_downward"), &DeliveryTexts::moveDown);
        up->setEnabled(i > 0);
        down->setEnabled(i < _zones.size() - 1);
        // The row's position is fixed into its arrows here, so it is right only until the order
        // changes. That is why every move builds all the rows again.
        connect(up, &QToolButton::clicked, this, [this, i] { _move(i, -1); });
        connect(down, &QToolButton::clicked, this, [this, i] { _move(i, 1); });
        row->addWidget(up);
        row->addWidget(down);
        _rows->addWidget(line);
    }
    // The order may just have become different from the given one, or equal to it again.
    _offerSave();
}

void ZoneOrderDialog::_offerSave() {
    // The reason counts without its outer spaces: "ok" is too short, " new " with three letters
    // will do. An empty function withdraws the button's action.
    const bool ready = _changed() && _reason->text().trimmed().size() >= 3 && !_saving;
    _saveButton->setAction(ready ? std::function<void()>([this] { _save(); }) : std::function<void()>());
}

void ZoneOrderDialog::_save() {
    if (!offersAction(_controller, u"zone/edit"_s))
        return;
    if (_saving)
        return;
    // Set before _offerSave(), which reads it and withdraws the button for as long as the call
    // runs.
    _saving = true;
    _offerSave();
    // Order and reason are copied before the call starts, so moves or typing during it do not
    // alter what is sent.
    const QStringList ids = idsOf(_zones);
    const QString reason = _reason->text().trimmed();
    _calls.run(u"save"_s, [this, ids, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_controller;
        auto orderCall = guard(this, [c, ids, reason] { return DeliveryZonesApi(*c).reorderZones(ids, reason); });
        const bool saved = co_await ticket.step(orderCall);
        // Cleared whatever the outcome, so a failed save can be tried again.
        _saving = false;
        _offerSave();
        // The dialog may have been closed while the call ran; a route that is gone or closed is
        // not popped again.
        if (saved && _route && !_route->isClosed())
            _route->pop(true);
    });
}

#include "moc_zone_order_dialog.cpp"
