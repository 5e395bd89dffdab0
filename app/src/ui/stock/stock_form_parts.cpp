#include "ui/stock/stock_form_parts.h"

#include "widgets/kit_control.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QLabel* styledLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                    const QString& key) {
    QLabel* label = tabroMakeLabel(parent, text);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

void refill(QWidget* holder, const QList<QWidget*>& widgets) {
    auto* layout = static_cast<QVBoxLayout*>(holder->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            tabroDropLater(widget);
        delete item;
    }
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    holder->setVisible(!widgets.isEmpty());
}

QWidget* holder(QWidget* parent, int spacing) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

QPushButton* fieldButton(const QString& text, const QString& key) {
    auto* button = new QPushButton(text);
    button->setObjectName(key);
    button->setProperty("kind", u"secondary"_s);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLineEdit* lineField(const QString& text, const QString& key, int maxLength) {
    auto* field = new QLineEdit(text);
    field->setObjectName(key);
    field->setMaxLength(maxLength);
    return field;
}

QDate yearBack(const QDate& day) {
    const int year = day.year() - 1;
    if (day.month() == 2 && day.day() == 29)
        return QDate(year, 2, QDate(year, 2, 1).daysInMonth());
    return QDate(year, day.month(), day.day());
}

QString isoDate(const QDate& day) {
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QChar(u'0'))
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'));
}

QJsonArray linesToSend(const QList<QJsonObject>& lines) {
    QJsonArray sent;
    for (const QJsonObject& line : lines) {
        QJsonObject out;
        for (auto it = line.begin(); it != line.end(); ++it)
            if (!it.key().startsWith(u'_'))
                out.insert(it.key(), it.value());
        sent.append(out);
    }
    return sent;
}
