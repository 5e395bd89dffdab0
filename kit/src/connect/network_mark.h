#pragma once
// A network's mark: its logo when one was downloaded, else its initial on the brand colour.

#include "connect/network_directory.h"
#include "widgets/kit_control.h"

#include <optional>

class NetworkLogo;

class TabroNetworkMark : public TabroControl {
    Q_OBJECT
public:
    TabroNetworkMark(const NetworkLink& link, int size = 40, QWidget* parent = nullptr);
    TabroNetworkMark(const QString& name, const std::optional<QByteArray>& logo, int size = 40,
                     QWidget* parent = nullptr);
    // The letter drawn when there is no logo.
    static QString initialOf(const QString& name);
    QString initial() const { return initialOf(_name); }
    bool showsLogo() const { return _logo != nullptr; }
    QSize sizeHint() const override { return {_size, _size}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _name;
    int _size;
    NetworkLogo* _logo = nullptr;
};
