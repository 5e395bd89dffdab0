/*
 * Lists the kitchen stations with a switch each and saves a switch as soon as it is flipped. The
 * constructor starts _load(), whose answer goes into _stations and through apply() to _showRows().
 * A flip runs _set(), which writes that one flag and then loads the list again, so the notes and
 * values come from a fresh answer and not from the click.
 */
#include "ui/branch/fire_together_block.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/branch/kitchen_block_parts.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FireTogetherBlock::FireTogetherBlock(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"fireTogether"_s);
    setMaximumWidth(720);
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    BoundTexts& texts = boundTexts(this);
    lines->addWidget(texts.text(inkedLabel(this, {}, 16, 600, LabelInk::text), &DeliveryTexts::fireTitle));
    lines->addWidget(texts.text(inkedLabel(this, {}, 13, 400, LabelInk::muted), &DeliveryTexts::fireText));
    _loading = new PageLoading(this);
    _loading->setMinimumHeight(120);
    lines->addWidget(_loading);
    _none = texts.text(inkedLabel(this, {}, 13, 400, LabelInk::muted, u"noStations"_s),
                       &DeliveryTexts::noStations);
    _none->hide();
    lines->addWidget(_none);
    _rowsLayout = new QVBoxLayout;
    _rowsLayout->setContentsMargins(0, 0, 0, 0);
    lines->addLayout(_rowsLayout);

    _load();
}

void FireTogetherBlock::_set(const KitchenStation& station, bool fire) {
    // Copied out because the call goes on after this method has returned, when the station
    // reference may no longer hold.
    const QString id = station.id;
    // The key holds the station's id, so the calls of two stations don't share one.
    calls().run(u"fire:"_s + id, [this, id, fire](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto fireCall =
            guard(this, [c, id, fire] { return BranchSettingsApi::setFireWithOrder(*c, id, fire); });
        const bool done = co_await ticket.step(fireCall);
        if (done)
            _load();
    });
}

void FireTogetherBlock::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto stationsCall = guard(this, [c] { return BranchSettingsApi::kitchenStations(*c); });
        const std::optional<QList<KitchenStation>> stations = co_await ticket.step(stationsCall);
        // Without an answer the stations loaded before stay as they are.
        if (!stations)
            co_return;
        _stations = *stations;
        apply();
    });
}

void FireTogetherBlock::retranslate() {
    _showRows();
}

void FireTogetherBlock::apply() {
    // An unset list means not loaded yet, an empty one a branch without stations; the two must not
    // be mixed up, as only the second shows the text.
    _loading->setVisible(!_stations);
    _none->setVisible(_stations && _stations->isEmpty());
    _showRows();
}

void FireTogetherBlock::_showRows() {
    if (!_stations)
        return;
    const DeliveryTexts& d = Strings::of(this).delivery();
    // Without this right the rows get no onChanged, so they show the value but pass no flip on to
    // _set().
    const bool can = BranchSettingsApi::canManageKitchen(controller());
    std::vector<KitchenSwitchLine> lines;
    for (const KitchenStation& station : std::as_const(*_stations)) {
        const bool fire = station.fireWithOrder;
        TabroSwitchRowParams params{.title = station.name, .note = fire ? d.fireOn() : d.fireOff(), .value = fire};
        if (can)
            params.onChanged = [this, station](bool value) {
                kitchenLater(this, [this, station, value] { _set(station, value); });
            };
        lines.push_back({.key = u"fire-"_s + station.id, .params = std::move(params)});
    }
    kitchenSwitchRows(_rows, _rowsLayout, std::move(lines));
}

#include "moc_fire_together_block.cpp"
