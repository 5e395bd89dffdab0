#pragma once
// The frame the menu's cards share while their editors are not there: the record's name under
// a card header, read-only, and the callbacks the screen gave it.

#include "ui/menu/menu_pick.h"
#include "widgets/kit_control.h"

class CardHeader;
class QVBoxLayout;

class MenuCardFrame : public TabroControl {
    Q_OBJECT
public:
    MenuCardFrame(QString key, QString title, QString subtitle, MenuCardCalls calls,
                  QWidget* parent = nullptr);
    const MenuCardCalls& calls() const { return _calls; }
    QString title() const { return _title; }

protected:
    QVBoxLayout* body() const { return _body; }

private:
    MenuCardCalls _calls;
    QString _title;
    CardHeader* _header;
    QVBoxLayout* _body;
};
