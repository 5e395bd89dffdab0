/*
 * Builds the row of controls above a report and the line on its period, and keeps both in step
 * with the filter shared through the controller. Picking a channel only writes to that filter; its
 * changed signal then calls refresh(), which words the button and the line anew. A change made
 * elsewhere arrives by the same path, and setNote() and a change of language end in refresh() as
 * well.
 */
#include "ui/reports/report_filter_bar.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/reports/report_filter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/report_page.h"
#include "widgets/context_menu.h"
#include "widgets/workspace.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

// The order here is the order in the menu. A code is stored in the filter as it stands, and its
// label comes from the texts.
const QStringList& ReportFilterBar::channelCodes() {
    static const QStringList codes{QStringLiteral("POS"),  QStringLiteral("OPERATOR"),
                                   QStringLiteral("WEB"),  QStringLiteral("PARTNER_SITE"),
                                   QStringLiteral("APP"),  QStringLiteral("AGGREGATOR"),
                                   QStringLiteral("KIOSK")};
    return codes;
}

// params.controller must be set although it defaults to null, since it is dereferenced here and in
// refresh().
ReportFilterBar::ReportFilterBar(ReportFilterBarParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("reportFilterBar"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* rowHolder = new QWidget(this);
    auto* row = new WrapLayout(rowHolder, 10, true);
    const ReportsTexts& texts = Strings::of(this).reports();
    // The button is made with an empty value, which refresh() fills at the end of the constructor.
    // Without channels _channel stays null.
    if (_params.channels) {
        _channel = new TabroSelectButton({.value = QString(),
                                          .onTap = [this] { pickChannel(); },
                                          .icon = {},
                                          .label = texts.colChannel(),
                                          .caption = texts.colChannel()},
                                         rowHolder);
        _channel->setObjectName(QStringLiteral("reportChannel"));
        row->addWidget(_channel);
    }
    // The report's own controls stand between the channel and the spreadsheet button, in the order
    // given.
    for (QWidget* extra : _params.extra)
        row->addWidget(extra);
    if (_params.onExcel) {
        auto* excel = new ReportBarButton({.glyph = TabroIcon::named(u"download"),
                                           .onTap = _params.onExcel,
                                           .key = QStringLiteral("reportExcel")},
                                          rowHolder);
        row->addWidget(boundTexts(this).text(excel, &ReportsTexts::downloadExcel));
    }
    if (_params.trailing)
        row->addWidget(_params.trailing);
    column->addWidget(rowHolder);
    _period = tabroMakeLabel(this, QString());
    _period->setObjectName(QStringLiteral("reportPeriodText"));
    inkLabel(_period, 13, 400, LabelInk::muted);
    column->addWidget(_period);
    // Connected after _period is made, because refresh() uses the label without a check. With the
    // bar as receiver, Qt drops the connection when the bar is destroyed.
    connect(&reportFilterOf(*_params.controller), &ReportFilterNotifier::changed, this,
            &ReportFilterBar::refresh);
    refresh();
}

void ReportFilterBar::refresh() {
    const ReportFilter& filter = reportFilterOf(*_params.controller).value();
    const Strings& strings = Strings::of(this);
    const ReportsTexts& texts = strings.reports();
    if (_channel) {
        const QString choice = filter.channel ? texts.channel(*filter.channel) : texts.allChannels();
        // The parameters are set as a whole, so the handler and the captions are passed again
        // along with the new value.
        _channel->setParams({.value = choice,
                             .onTap = [this] { pickChannel(); },
                             .icon = {},
                             .label = texts.colChannel(),
                             .caption = texts.colChannel()});
    }
    // The note given by the report replaces the standard one; passing no value to setNote() brings
    // the standard one back.
    _period->setText(periodText(filter.from, filter.to, &strings.finance()) + QStringLiteral(" \u00B7 ") +
                     _params.note.value_or(texts.notesSold()));
}

void ReportFilterBar::setNote(std::optional<QString> note) {
    _params.note = std::move(note);
    refresh();
}


// Needs the channel button, which exists only when params.channels was set: the menu is placed by
// it.
void ReportFilterBar::pickChannel() {
    const ReportsTexts& texts = Strings::of(this).reports();
    std::vector<TabroMenuItem> items;
    BusinessController* c = _params.controller;
    // Holds the controller and not the bar, so the choice itself does not depend on the bar. An
    // empty code is the choice of all channels, which refresh() shows as allChannels().
    auto choose = [c](std::optional<QString> code) {
        ReportFilterNotifier& filter = reportFilterOf(*c);
        filter.setValue(filter.value().copyWith(std::nullopt, std::nullopt, ChannelChange{code}));
    };
    // The id does not depend on the language, while the key contains the translated label and
    // changes with it.
    items.push_back(TabroMenuItem{.id = QStringLiteral("all"),
                                  .label = texts.allChannels(),
                                  .action = [choose] { choose(std::nullopt); },
                                  .key = QStringLiteral("pick-") + texts.allChannels()});
    for (const QString& code : channelCodes()) {
        const QString label = texts.channel(code);
        items.push_back(TabroMenuItem{.id = code,
                                      .label = label,
                                      .action = [choose, code] { choose(code); },
                                      .key = QStringLiteral("pick-") + label});
    }
    // The button's rectangle in screen coordinates, as the anchor asks for a global one.
    const QRect anchor(_channel->mapToGlobal(QPoint(0, 0)), _channel->size());
    showTabroMenu(this, items, TabroMenuAnchor{.globalRect = anchor});
}

#include "moc_report_filter_bar.cpp"
