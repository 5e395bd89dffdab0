#include "ui/stock/balances_tab.h"

#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "theme/tabro_theme.h"
#include "ui/common/wrap_layout.h"
#include "ui/shell/stand_in_page.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BalancesTab::BalancesTab(BusinessController& controller, QJsonObject warehouse, QList<QJsonObject> warehouses,
                         BalancesActions actions, QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)) {
    Q_UNUSED(warehouses);
    setObjectName(u"balancesTab"_s);
    const Strings& s = Strings::of(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* row = new QWidget(this);
    auto* flow = new WrapLayout(row, 8);
    const auto add = [&](const std::function<void()>& action, const QString& label, const QString& key,
                         TabroButtonKind kind) {
        if (action)
            flow->addWidget(new TabroButton(
                TabroButtonParams{.label = label, .action = action, .kind = kind, .compact = true, .key = key}));
    };
    add(actions.newWriteOff, s.docs().newOf(u"WRITE_OFF"_s).value_or(QString()), u"balancesNewWriteOff"_s,
        TabroButtonKind::main);
    add(actions.openingBalances, s.stock().openingBalances(), u"balancesOpening"_s, TabroButtonKind::secondary);
    add(actions.branchWarehouses, s.stock().branchWarehouses(), u"balancesWarehouses"_s,
        TabroButtonKind::secondary);
    layout->addWidget(row);
    if (actions.note) {
        auto* note = new QLabel(*actions.note, this);
        note->setObjectName(u"accountantNote"_s);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        tabroStyleLabel(note, 13, 400, theme().neutrals.muted);
        layout->addWidget(note);
    }
    layout->addWidget(new StandInPage(s.goods().secBalances()), 1);
}
