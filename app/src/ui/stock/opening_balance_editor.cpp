#include "ui/stock/opening_balance_editor.h"

#include "i18n/docs.h"
#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

#include <QVBoxLayout>

OpeningBalanceEditorScreen::OpeningBalanceEditorScreen(BusinessController& controller, QJsonObject warehouse,
                                                       std::optional<QJsonObject> document, QWidget* parent)
    : AppScreen(controller, parent) {
    Q_UNUSED(warehouse);
    Q_UNUSED(document);
    setObjectName(QStringLiteral("openingBalanceEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new StandInPage(Strings::of(this).docs().kinds(QStringLiteral("OPENING_BALANCE")).value_or(QString())),
        1);
}
