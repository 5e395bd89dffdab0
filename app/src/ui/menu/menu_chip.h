#pragma once
// A rounded chip that is selected or not, as the menu's dialogs use them (branches, sizes and
// reasons of a stop; channels and weekdays of a schedule). A press toggles it; the owner reads
// the state from the toggle.

#include <QAbstractButton>

class MenuChip : public QAbstractButton {
    Q_OBJECT
public:
    // tick: a selected chip shows a check mark before its text.
    MenuChip(const QString& text, const QString& key, QWidget* parent = nullptr, bool tick = true);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _tick;
};
