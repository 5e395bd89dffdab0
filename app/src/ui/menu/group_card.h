#pragma once
// The menu's group card, read-only for now: it names the record it was opened for.

#include "ui/menu/menu_card.h"

class GroupCard : public MenuCardFrame {
    Q_OBJECT
public:
    GroupCard(QString key, QString title, QString subtitle, MenuCardCalls calls, QWidget* parent = nullptr)
        : MenuCardFrame(std::move(key), std::move(title), std::move(subtitle), std::move(calls), parent) {}
};
