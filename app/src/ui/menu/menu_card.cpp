/*
 * Builds the shared frame: a card header, an empty body layout for subclasses to fill, and a
 * stretch that holds both at the top.
 */
#include "ui/menu/menu_card.h"

#include "ui/common/card_parts.h"

#include <QVBoxLayout>

MenuCardFrame::MenuCardFrame(QString key, QString title, QString subtitle, MenuCardCalls calls,
                             QWidget* parent)
    : TabroControl(parent), _calls(std::move(calls)), _title(title) {
    setObjectName(key);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // The member copied the title first, so moving it here is fine.
    _header = new CardHeader(std::move(title), std::move(subtitle), {}, this);
    layout->addWidget(_header);
    _body = new QVBoxLayout;
    _body->setSpacing(12);
    layout->addLayout(_body);
    layout->addStretch(1);
}

#include "moc_menu_card.cpp"
