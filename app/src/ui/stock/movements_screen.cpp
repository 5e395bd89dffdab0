#include "ui/stock/movements_screen.h"

#include "i18n/items.h"
#include "i18n/strings.h"

#include <QLabel>
#include <QVBoxLayout>

MovementsScreen::MovementsScreen(BusinessController& controller, QJsonObject warehouse, QJsonObject item,
                                 std::optional<QJsonObject> balance, bool embedded, QWidget* parent)
    : AppScreen(controller, parent) {
    Q_UNUSED(warehouse);
    Q_UNUSED(balance);
    Q_UNUSED(embedded);
    setObjectName(QStringLiteral("movementsScreen"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(Strings::of(this).items().movementsTitle() + QStringLiteral(": ") +
                                 item.value(u"name").toString(),
                             this);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    layout->addStretch(1);
}
