/*
 * Builds the cards of a branch's delivery zones: a full one for an active zone, with its terms and
 * drawn parts, and a single row for an inactive one. Both take the zone and a set of callbacks,
 * and keep copies of what their buttons need. Editing rights decide whether buttons exist at all,
 * while the view flag decides whether those buttons do anything. Most captions are given as
 * functions of the language's strings, so their text can be worked out again.
 */
#include "ui/delivery/zone_cards.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/delivery/zone_color_mark.h"
#include "ui/delivery/zone_editor_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Makes a small button with an icon and no label, so the tooltip is what names it. An empty action
// is allowed and is how a card passes on a button that should do nothing.
TabroButton* iconAction(const QString& key, const TabroIcon& icon, TextOf tooltip,
                        std::function<void()> action) {
    auto* button = new TabroButton(TabroButtonParams{.action = std::move(action),
                                                     .glyph = icon,
                                                     .kind = TabroButtonKind::secondary,
                                                     .compact = true,
                                                     .key = key});
    boundTexts(button).tip(button, std::move(tooltip));
    return paled(button);
}

// Takes the first of two times that is present, or the given text if both are missing. Presence is
// what counts, not the value, so a time of 0 is shown as 0 minutes and does not fall through to
// the second.
QString minutesOr(const DeliveryTexts& t, std::optional<qint64> first, std::optional<qint64> second,
                  const QString& none) {
    const std::optional<qint64> given = first ? first : second;
    return given ? t.minutes(int(*given)) : none;
}
} // namespace

QWidget* zoneCard(const Zone& zone, const QList<ZoneArea>& areas, bool editable, bool view,
                  const ZoneCardActions& actions) {
    // Passes an action on when the view flag is set and replaces it with an empty function
    // otherwise, so the buttons keep their place in the card.
    const auto whenView = [view](std::function<void()> action) {
        return view ? std::move(action) : std::function<void()>();
    };
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new ZoneColorMark(zone.color, 14, false), 0, Qt::AlignVCenter);
    header->addWidget(zoneLabel(body, zone.name, 14, 700, textInk), 1);
    header->addWidget(zoneLabel(body, tenge(zone.fee), 14, 700, textInk, u"zoneFee-"_s + zone.code, false));
    if (editable) {
        header->addWidget(iconAction(u"editZone-"_s + zone.code, TabroIcon::named(u"edit"),
                                     &DeliveryTexts::editZoneTerms,
                                     whenView([edit = actions.edit, zone] { edit(zone); })));
        header->addWidget(
            iconAction(u"zoneOff-"_s + zone.code, TabroIcon::named(u"pause"), &DeliveryTexts::zoneOff,
                       whenView([switchTo = actions.switchTo, zone] { switchTo(zone, false); })));
    }
    column->addLayout(header);

    // Stacks a caption over its value. The value is a function that may run after this call has
    // returned, which is why the callers below capture the zone by value.
    const auto term = [&](TextOf caption, TextOf value, const QString& key) {
        auto* box = new QWidget;
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        lines->addWidget(zoneLabel(box, std::move(caption), 12, 400, mutedInk));
        lines->addWidget(zoneLabel(box, std::move(value), 13, 700, textInk, key + zone.code));
        return box;
    };
    auto* terms = new QHBoxLayout;
    terms->setSpacing(12);
    // The promised time and the target stand in for each other. With 40 promised and a target of
    // 30 the card shows 40 and 30; with only 40 promised both places show 40, and the "not set"
    // texts appear only when both are missing.
    terms->addWidget(term(&DeliveryTexts::promisedToGuest,
                          [zone](const Strings& s) {
                              const DeliveryTexts& t = s.delivery();
                              return minutesOr(t, zone.promisedMinutes, zone.slaMinutes, t.notSet());
                          },
                          u"zonePromised-"_s),
                     1);
    terms->addWidget(term(&DeliveryTexts::target,
                          [zone](const Strings& s) {
                              const DeliveryTexts& t = s.delivery();
                              return minutesOr(t, zone.slaMinutes, zone.promisedMinutes, t.targetNotSet());
                          },
                          u"zoneTarget-"_s),
                     1);
    // A zone without its own minimum order shows the text for the common one; an amount of 0
    // counts as set and is shown as such.
    terms->addWidget(term(&DeliveryTexts::minOrder,
                          [zone](const Strings& s) {
                              return zone.minOrder ? tenge(*zone.minOrder) : s.delivery().minOrderCommon();
                          },
                          u"zoneMinOrder-"_s),
                     1);
    column->addLayout(terms);
    column->addWidget(term(&DeliveryTexts::freeFrom,
                           [zone](const Strings& s) {
                               const DeliveryTexts& t = s.delivery();
                               return zone.freeFrom ? t.fromAmount(tenge(*zone.freeFrom)) : t.noneLower();
                           },
                           u"zoneFreeFrom-"_s));

    bool drawn = false;
    // Two numbers run side by side: number counts this zone's parts for the label, while i is the
    // index in the whole list and is what removeArea gets. With areas of zones A, B, A the card of
    // A shows parts 1 and 2, whose buttons remove 0 and 2. The indices fit only the list given
    // here, so the card has to be rebuilt once that list changes.
    int number = 0;
    for (int i = 0; i < areas.size(); ++i) {
        if (areas[i].zoneId != zone.id)
            continue;
        // Set before the check for editing, so that a reader's card, which lists no parts, does
        // not call a drawn zone undrawn.
        drawn = true;
        if (!editable)
            continue;
        auto* line = new QWidget;
        line->setObjectName(u"part-"_s + QString::number(i));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        // The number is fixed when the function is made, so working out the label again does not
        // advance the count.
        row->addWidget(
            zoneLabel(line, [n = ++number](const Strings& s) { return s.delivery().zonePart(n); }, 13, 400, textInk),
            1);
        row->addWidget(iconAction(u"remove-"_s + QString::number(i), TabroIcon::named(u"delete"),
                                  &DeliveryTexts::removeZonePart,
                                  whenView([remove = actions.removeArea, i] { remove(i); })));
        column->addWidget(line);
    }
    if (!drawn)
        column->addWidget(
            zoneLabel(body, &DeliveryTexts::notDrawn, 13, 400, mutedInk, u"zoneEmpty-"_s + zone.code));
    if (editable) {
        auto* draw =
            new TabroButton(TabroButtonParams{.action = whenView([draw = actions.draw, zone] { draw(zone); }),
                                              .glyph = TabroIcon::named(u"edit"),
                                              .kind = TabroButtonKind::secondary,
                                              .compact = true,
                                              .key = u"draw-"_s + zone.code});
        boundTexts(draw).text(draw, &DeliveryTexts::drawZonePart);
        column->addWidget(paled(draw), 0, Qt::AlignLeft);
    }
    auto* card = new TabroCard(TabroCardParams{.child = body, .padding = QMargins(14, 12, 14, 12)});
    card->setObjectName(u"zone-"_s + zone.code);
    return card;
}

// Shows an inactive zone in one muted row without terms or parts. The only action is switching it
// on, which uses the same switchTo callback as the pause button of the full card, with true in
// place of false.
QWidget* inactiveZoneCard(const Zone& zone, bool editable, bool view, const ZoneCardActions& actions) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* mark = new ZoneColorMark(zone.color, 14, false);
    // The effect dims the colour mark alone, and the mark owns it; the texts beside it are muted
    // by their ink instead.
    auto* half = new QGraphicsOpacityEffect(mark);
    half->setOpacity(0.5);
    mark->setGraphicsEffect(half);
    row->addWidget(mark, 0, Qt::AlignVCenter);
    row->addWidget(zoneLabel(body, zone.name, 14, 400, mutedInk), 1);
    row->addWidget(zoneLabel(body, tenge(zone.fee), 14, 400, mutedInk, QString(), false));
    if (editable) {
        row->addWidget(zoneTextButton(
            &DeliveryTexts::switchOn, u"zoneOn-"_s + zone.code,
            view ? std::function<void()>([switchTo = actions.switchTo, zone] { switchTo(zone, true); })
                 : std::function<void()>()));
    }
    auto* card = new TabroCard(TabroCardParams{.child = body, .padding = QMargins(14, 10, 14, 10)});
    card->setObjectName(u"inactiveZone-"_s + zone.code);
    return card;
}
