#include "ui/menu/dish_aggregators.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/retext.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace dish_block;

DishAggregators::DishAggregators(BusinessController& controller, QString productId, QWidget* parent)
    : DishBlock(controller, QStringLiteral("dishAggregatorsBlock"), parent), _productId(std::move(productId)) {
    // Nothing shows until the network's aggregators are known, not even a bar: the load is silent.
    showContent(nullptr);
    spawn(_load(), QStringLiteral("dish aggregators"));
}

bool DishAggregators::canManage() const {
    return MenuApi::canManagePrices(controller());
}

QCoro::Task<void> DishAggregators::_load() {
    return calls().runAwaited(QStringLiteral("_load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString productId = _productId;
        QList<NetworkAggregator> aggregators;
        QList<AggregatorVisibility> rows;
        try {
            auto aggregatorsCall = MenuApi(*c).networkAggregators();
            aggregators = co_await ticket.step(aggregatorsCall);
            if (!aggregators.isEmpty()) {
                auto rowsCall = MenuApi(*c).aggregatorVisibility(productId);
                rows = co_await ticket.step(rowsCall);
            }
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            co_return;
        }
        _aggregatorList = aggregators;
        _visibleRows = rows;
        rebuild();
        if (aggregators.isEmpty())
            co_return;
        try {
            auto citiesCall = c->cities();
            _cityList = co_await ticket.step(citiesCall);
            rebuild();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
        }
    });
}

QCoro::Task<void> DishAggregators::_reload() {
    return calls().runAwaited(
        QStringLiteral("_reload"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto rowsCall = guard(
                this, [c = &controller(), id = _productId] { return MenuApi(*c).aggregatorVisibility(id); });
            const std::optional<QList<AggregatorVisibility>> rows = co_await ticket.step(rowsCall);
            if (rows)
                _visibleRows = *rows;
            _saving = false;
            rebuild();
        });
}

QCoro::Task<void> DishAggregators::_set(QString code, bool visible) {
    return calls().runAwaited(
        QStringLiteral("_set"), [this, code, visible](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (_saving)
                co_return;
            _saving = true;
            rebuild();
            auto setCall =
                guard(this, [c = &controller(), id = _productId, code, level = _levelChoice, visible] {
                    return MenuApi(*c).setAggregatorVisibility(id, code, level.type, level.id, visible);
                });
            co_await ticket.step(setCall);
            auto reloadCall = _reload();
            co_await ticket.step(reloadCall);
        });
}

QCoro::Task<void> DishAggregators::_reset(QString code) {
    return calls().runAwaited(
        QStringLiteral("_reset"), [this, code](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (_saving)
                co_return;
            _saving = true;
            rebuild();
            auto resetCall = guard(this, [c = &controller(), id = _productId, code, level = _levelChoice] {
                return MenuApi(*c).resetAggregatorVisibility(id, code, level.type, level.id);
            });
            co_await ticket.step(resetCall);
            auto reloadCall = _reload();
            co_await ticket.step(reloadCall);
        });
}

std::optional<AggregatorVisibility> DishAggregators::_row(const QList<AggregatorVisibility>& rows,
                                                          const AggregatorLevel& level, const QString& code) {
    for (const AggregatorVisibility& r : rows) {
        if (r.aggregator != code || r.scopeType != level.type)
            continue;
        if (level.type == u"CITY" && r.cityId != level.id.value_or(QString()))
            continue;
        if (level.type == u"RESTAURANT" && r.restaurantId != level.id.value_or(QString()))
            continue;
        return r;
    }
    return std::nullopt;
}

std::optional<QString> DishAggregators::_cityOf(const QString& branchId) const {
    for (const Branch& b : controller().branches())
        if (b.id == branchId)
            return b.cityId && !b.cityId->isEmpty() ? b.cityId : std::nullopt;
    return std::nullopt;
}

QList<AggregatorLevel> DishAggregators::_above(const AggregatorLevel& level) const {
    const AggregatorLevel network;
    if (level.type == u"RESTAURANT") {
        QList<AggregatorLevel> above;
        if (const std::optional<QString> city = _cityOf(level.id.value_or(QString())))
            above << AggregatorLevel{.type = QStringLiteral("CITY"), .id = city};
        return above << network;
    }
    if (level.type == u"CITY")
        return {network};
    return {};
}

QString DishAggregators::_cityName(const QString& cityId) const {
    for (const City& city : _cityList)
        if (city.id == cityId)
            return city.name;
    return Strings::of(this).menu().cityOfBranch();
}

QString DishAggregators::_levelName(const AggregatorLevel& level) const {
    const MenuTexts& m = Strings::of(this).menu();
    if (level.type == u"CITY") {
        for (const City& city : _cityList)
            if (city.id == level.id.value_or(QString()))
                return m.cityNamed(city.name);
        return m.cityOfBranch();
    }
    if (level.type == u"RESTAURANT") {
        for (const Branch& b : controller().branches())
            if (b.id == level.id.value_or(QString()))
                return m.onlyBranch(b.name);
        return m.onlyBranch(m.otherBranch());
    }
    return m.wholeNetwork();
}

QWidget* DishAggregators::_line(const NetworkAggregator& aggregator) {
    const MenuTexts& m = Strings::of(this).menu();
    const QString code = aggregator.code;
    const QString title = aggregator.title;
    const std::optional<AggregatorVisibility> own = _row(_visibleRows, _levelChoice, code);
    std::optional<std::pair<AggregatorLevel, AggregatorVisibility>> inherited;
    if (!own)
        for (const AggregatorLevel& level : _above(_levelChoice))
            if (const std::optional<AggregatorVisibility> r = _row(_visibleRows, level, code)) {
                inherited = std::pair{level, *r};
                break;
            }
    const AggregatorVisibility* rule = own ? &*own : inherited ? &inherited->second : nullptr;
    const bool shown = !rule || rule->visible;
    const std::optional<AggregatorLevel> from =
        inherited ? std::optional(inherited->first) : std::nullopt;
    const bool isOwn = own.has_value();
    const auto source = [this, isOwn, from] {
        const MenuTexts& words = Strings::of(this).menu();
        return isOwn ? words.setHere() : from ? words.asAbove(_levelName(*from)) : words.shownByDefault();
    };
    const bool can = canManage();
    auto* box = column(nullptr, 2);
    box->setObjectName(QStringLiteral("aggregator-") + code);
    auto* line = row(box, 8);
    auto* lineLayout = static_cast<QHBoxLayout*>(line->layout());
    const TabroSwitchRowParams switchParams{
        .title = m.showAt(title),
        .value = shown,
        .onChanged = can && !_saving ? std::function<void(bool)>([this, code](bool on) {
            spawn(_set(code, on), QStringLiteral("aggregator visibility"));
        })
                                     : std::function<void(bool)>()};
    auto* sw = new TabroSwitchRow(switchParams, line);
    sw->setObjectName(QStringLiteral("showAt-") + code);
    sw->setProperty("on", shown);
    sw->setEnabled(can && !_saving);
    followTheme(sw->titleLabel(), 14, QFont::DemiBold, textInk);
    retextOnLanguage(sw, [this, sw, switchParams, title] {
        TabroSwitchRowParams again = switchParams;
        again.title = Strings::of(this).menu().showAt(title);
        sw->setParams(again);
    });
    lineLayout->addWidget(sw, 1);
    if (can && own) {
        auto* reset = new TabroButton(
            {.label = m.resetToAbove(),
             .action = _saving ? std::function<void()>()
                               : [this, code] { spawn(_reset(code), QStringLiteral("aggregator reset")); },
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = QStringLiteral("showAtReset-") + code});
        retextOnLanguage(reset, [this, reset] { reset->setLabel(Strings::of(this).menu().resetToAbove()); });
        lineLayout->addWidget(reset);
    }
    box->layout()->addWidget(line);
    QLabel* sourceLabel =
        label(box, source(), 13, QFont::Normal, mutedInk, QStringLiteral("showAtSource-") + code);
    sourceLabel->setContentsMargins(56, 0, 0, 0);
    retextOnLanguage(sourceLabel, [sourceLabel, source] { sourceLabel->setText(source()); });
    box->layout()->addWidget(sourceLabel);
    return box;
}

QWidget* DishAggregators::build() {
    if (_aggregatorList.isEmpty())
        return nullptr;
    const MenuTexts& m = Strings::of(this).menu();
    auto* body = column(nullptr, 10);
    auto* levelBox = column(body, 4);
    levelBox->setMaximumWidth(360);
    QLabel* caption = label(levelBox, m.aggregatorsLevel(), 13, QFont::Medium, mutedInk);
    levelBox->layout()->addWidget(caption);
    auto* level = new QComboBox(levelBox);
    // Long names must not widen the card: the list shows them whole when open.
    level->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    level->setMinimumContentsLength(8);
    level->setObjectName(QStringLiteral("aggregatorsLevel"));
    QList<AggregatorLevel> levels{AggregatorLevel{}};
    const std::optional<Branch>& current = controller().currentBranch();
    const std::optional<QString> currentCity =
        current && current->cityId && !current->cityId->isEmpty() ? current->cityId : std::nullopt;
    if (currentCity)
        levels << AggregatorLevel{.type = QStringLiteral("CITY"), .id = currentCity};
    for (const City& city : _cityList) {
        const QString& id = city.id;
        if (id != currentCity.value_or(QString()))
            levels << AggregatorLevel{.type = QStringLiteral("CITY"), .id = id};
    }
    for (const Branch& b : controller().branches())
        levels << AggregatorLevel{.type = QStringLiteral("RESTAURANT"), .id = b.id};
    for (const AggregatorLevel& l : levels) {
        level->addItem(_levelName(l));
        if (l == _levelChoice)
            level->setCurrentIndex(level->count() - 1);
    }
    connect(level, &QComboBox::activated, this, [this, levels](int index) {
        if (index < 0 || index >= levels.size())
            return;
        _levelChoice = levels[index];
        rebuild();
    });
    levelBox->layout()->addWidget(level);
    QLabel* help = label(levelBox, m.aggregatorsLevelHelp(), 12, QFont::Normal, mutedInk);
    levelBox->layout()->addWidget(help);
    // A new language words the drop-down in place: its choice and the focus stay.
    retextOnLanguage(levelBox, [this, caption, level, help, levels] {
        const MenuTexts& words = Strings::of(this).menu();
        caption->setText(words.aggregatorsLevel());
        for (int i = 0; i < levels.size() && i < level->count(); ++i)
            level->setItemText(i, _levelName(levels[i]));
        help->setText(words.aggregatorsLevelHelp());
    });
    body->layout()->addWidget(levelBox);
    for (const NetworkAggregator& aggregator : _aggregatorList)
        body->layout()->addWidget(_line(aggregator));
    const auto note = [this] {
        const MenuTexts& words = Strings::of(this).menu();
        QString text = words.aggregatorsNote();
        if (!canManage())
            text += QStringLiteral(". ") + words.aggregatorsChangedBy();
        return text;
    };
    auto* section = new CardSection({.title = m.aggregatorsTitle(), .body = body, .note = note()});
    section->setObjectName(QStringLiteral("dishAggregators"));
    retextOnLanguage(section, [this, section, note] {
        section->setTitle(Strings::of(this).menu().aggregatorsTitle());
        section->setNote(note());
    });
    return section;
}

#include "moc_dish_aggregators.cpp"
