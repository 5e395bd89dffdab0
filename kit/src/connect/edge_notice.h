#pragma once
// The strip shown while the program works through the branch's own computer without internet.

#include "widgets/kit_control.h"

#include <QPointer>

class BranchEdgeRoute;
class QLabel;

class TabroEdgeAloneNotice : public TabroControl {
    Q_OBJECT
public:
    explicit TabroEdgeAloneNotice(BranchEdgeRoute& route, QWidget* parent = nullptr);
    QLabel* text() const { return _text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    void follow();
    QPointer<BranchEdgeRoute> _route;
    QLabel* _icon;
    QLabel* _text;
};
