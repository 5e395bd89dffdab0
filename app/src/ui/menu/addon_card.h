#pragma once
// The menu's modifier card, read-only for now: it names the record it was opened for.

#include "ui/menu/menu_card.h"

class AddonCard : public MenuCardFrame {
    Q_OBJECT
public:
    AddonCard(QString key, QString title, QString subtitle, MenuCardCalls calls, QWidget* parent = nullptr)
        : MenuCardFrame(std::move(key), std::move(title), std::move(subtitle), std::move(calls), parent) {}
};
