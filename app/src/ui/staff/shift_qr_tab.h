#pragma once
// The branch section's shift QR page: how the code that employees scan reaches the chosen
// branch (a changing code on a check-in point or a printed one), issuing a new code, and the
// branch's check-in points with connecting, new pairing codes and disconnecting. The server
// and the devices keep the codes; the page reads and changes the branch's settings and devices.

#include "ui/app_screen.h"

#include "state/staff/shift_qr_records.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class BusinessController;
class QVBoxLayout;
class TabroSegmented;

class StaffTexts;

class ShiftQrTab : public AppScreen {
    Q_OBJECT
public:
    explicit ShiftQrTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<ShiftQrSettings>& settings() const { return _settings; }
    const std::optional<QList<CheckinPoint>>& points() const { return _points; }

    // The settings, then (with "device.manage") the points.
    void _load();
    void _setMode(const QString& mode);
    void _rotate();
    void _addPoint();
    void _newCode(const QString& pointId);
    void _disconnect(const CheckinPoint& point);

Q_SIGNALS:
    // What a load or a change brought is shown.
    void shown();

protected:
    void firstShow() override;
    // The labels take the theme's colours when made: a theme change makes the page again.
    void restyle() override;

private:
    const StaffTexts& _t() const;
    void _rebuild();
    QWidget* _panels();
    QWidget* _pointsPanel();
    QWidget* _pointRow(const CheckinPoint& point);
    QWidget* _modePanel();

    std::optional<ShiftQrSettings> _settings;
    std::optional<QList<CheckinPoint>> _points;
    QVBoxLayout* _root = nullptr;
    QPointer<QWidget> _content;
};
