#pragma once
// The page of a section whose screen is not built yet: its title, centred.

#include "widgets/kit_control.h"

class QLabel;

class StandInPage : public TabroControl {
    Q_OBJECT
public:
    explicit StandInPage(QString title, QWidget* parent = nullptr);
    QString title() const { return _title; }

protected:
    void restyle() override;

private:
    QString _title;
    QLabel* _label;
};
