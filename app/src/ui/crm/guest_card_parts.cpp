#include "ui/crm/guest_card_parts.h"

#include "theme/tabro_style.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QPushButton>

namespace GuestCard {

QString textOf(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color) {
    QLabel* l = tabroMakeLabel(parent, text);
    l->setTextFormat(Qt::PlainText);
    tabroStyleLabel(l, size, weight, color);
    return l;
}

QPushButton* textButton(const QString& text, const QString& key, const QColor& color,
                        std::function<void()> press) {
    auto* button = new QPushButton(text);
    button->setObjectName(key);
    button->setProperty("kind", QStringLiteral("text"));
    button->setCursor(Qt::PointingHandCursor);
    tabroSetButtonLook(button, {.ink = color});
    QObject::connect(button, &QPushButton::clicked, button, std::move(press));
    return button;
}

} // namespace GuestCard
