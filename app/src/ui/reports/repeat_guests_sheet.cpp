#include "ui/reports/repeat_guests_sheet.h"

#include "i18n/reports.h"
#include "i18n/strings.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StatusBadge* AbcBadge::build(QWidget* parent) const {
    const TabroStatus tone = letter == u"A"_s   ? TabroStatus::success
                             : letter == u"C"_s ? TabroStatus::attention
                                                : TabroStatus::neutral;
    return new StatusBadge(tone, label.isEmpty() ? letter : label, {}, parent);
}

QCoro::Task<void> showRepeatGuests(QWidget* context, BusinessController&, ReportFilter, QString name,
                                   QString variantId) {
    TabroRoute* route = showTabroSheet(
        context,
        [name, variantId](TabroRoute*) -> QWidget* {
            auto* sheet = new QWidget;
            sheet->setObjectName(u"repeatGuestsSheet-"_s + variantId);
            auto* column = new QVBoxLayout(sheet);
            column->setContentsMargins(20, 20, 20, 20);
            column->addWidget(tabroPlainLabel(Strings::of(sheet).reports().repeatTitle(name), 18, 700,
                                              TabroTheme::of().neutrals.text, u"repeatGuestsTitle"_s));
            column->addStretch();
            return sheet;
        },
        560);
    auto endedCall = routeEnded(route);
    co_await std::move(endedCall);
}
