/*
 * Makes the labels, holders, fields and day texts that forms are put together from. Most functions
 * return a widget ready to be placed; refill works on what holder made, and expiryButton joins
 * fieldButton, the date picker and isoDate into one control that stores its day through the
 * caller's functions.
 */
#include "ui/stock/stock_form_parts.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/stock/stock_texts.h"
#include "ui/common/retext.h"
#include "ui/stock/stock_common.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QLabel* styledLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                    const QString& key) {
    QLabel* label = tabroMakeLabel(parent, text);
    // By default QLabel guesses the format, and a name that looks like HTML would be drawn as
    // markup.
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

QLabel* styledLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink,
                    const QString& key) {
    // The invalid QColor only fills the parameter; followTheme sets the real colour from the ink.
    QLabel* label = styledLabel(parent, text, size, weight, QColor(), key);
    return followTheme(label, size, weight, std::move(ink));
}

QLabel* followingText(QLabel* label, std::function<QString()> text) {
    label->setText(text());
    retextOnLanguage(label, [label, text = std::move(text)] { label->setText(text()); });
    return label;
}

void refill(QWidget* holder, const QList<QWidget*>& widgets) {
    // The cast is unchecked, so the widget must have a QVBoxLayout, as those made by holder do. An
    // empty list hides the holder, which then takes no room in its parent's layout.
    auto* layout = static_cast<QVBoxLayout*>(holder->layout());
    tabroEmptyLayout(layout);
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
    // For 29 February 2024 the year is 2023, where QDate(2023, 2, 29) would be invalid;
    // daysInMonth gives 28 instead.
    if (day.month() == 2 && day.day() == 29)
        return QDate(year, 2, QDate(year, 2, 1).daysInMonth());
    return QDate(year, day.month(), day.day());
}

QString isoDate(const QDate& day) {
    // Each part is padded with zeros, so 7 March 2025 becomes 2025-03-07.
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QChar(u'0'))
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.day(), 2, 10, QChar(u'0'));
}

QPushButton* expiryButton(const StockTexts& texts, std::function<std::optional<QString>()> chosen,
                          std::function<void(const QString&)> set, std::function<QDate()> today) {
    const std::optional<QString> day = chosen();
    QPushButton* button = fieldButton(day ? dateText(*day) : texts.pickDate(), u"lineExpiry"_s);
    QObject::connect(button, &QPushButton::clicked, button, [button, chosen, set, today] {
        const QDate now = today();
        const std::optional<QString> current = chosen();
        const QDate start = current ? QDate::fromString(*current, Qt::ISODate) : now;
        // The lambda captures nothing and takes all it needs as parameters: a coroutine keeps its
        // parameters across the await, while captures would go with the lambda object. The button
        // may be gone by then, hence the QPointer and its check.
        auto pick = [](QPointer<QPushButton> from, std::function<void(const QString&)> store,
                       TabroDateParams params) -> QCoro::Task<void> {
            const TabroOwnerWatch<QPushButton> page(from);
            auto pickCall = showTabroDatePicker(from, params);
            const std::optional<QDate> picked = co_await page.step(pickCall);
            if (!from || !picked)
                co_return;
            store(isoDate(*picked));
            from->setText(dateText(isoDate(*picked)));
        };
        // Read at the press, today decides the range: on 10 June 2025 it runs from 1 January 2024
        // to 1 January 2030. A stored day that cannot be parsed opens the picker at today.
        spawn(pick(button, set,
                   TabroDateParams{.first = QDate(now.year() - 1, 1, 1),
                                   .last = QDate(now.year() + 5, 1, 1),
                                   .initial = start.isValid() ? start : now}),
              u"expiry date"_s);
    });
    return button;
}
