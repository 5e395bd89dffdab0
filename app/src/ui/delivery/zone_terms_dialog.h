#pragma once
// The terms of a delivery zone of the current branch: a new zone (name, colour, fee, times and
// sums) or a change of an existing one, which needs a reason. Sums are typed in tenge as
// decimal text and sent as typed (with a point), never through a floating-point number.

#include "async/screen_calls.h"
#include "state/delivery/zone_records.h"
#include "widgets/kit_control.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class BusinessController;
class QLineEdit;
class TabroButton;
class TabroRoute;

// A typed sum trimmed, with a point for every comma.
QString zoneAmount(const QString& typed);
// Digits with an optional fraction after a point, nothing else: not below zero.
bool isZoneAmount(const QString& amount);
// Whole minutes of at least 1 from the trimmed text; none otherwise.
std::optional<qint64> zoneMinutes(const QString& typed);

// One colour of the zone colours: a circle, ticked while it is the chosen one.
class ZoneSwatch : public QAbstractButton {
    Q_OBJECT
public:
    ZoneSwatch(const QString& color, const QString& name, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {36, 36}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _color;
};

class ZoneTermsDialog : public TabroControl {
    Q_OBJECT
public:
    // The zone as the server answered it after the save (created or changed); none when the
    // dialog was closed without saving.
    static QCoro::Task<std::optional<Zone>> open(QWidget* context, BusinessController& controller,
                                                 std::optional<Zone> zone);

    ZoneTermsDialog(TabroRoute* route, BusinessController& controller, std::optional<Zone> zone,
                    std::shared_ptr<std::optional<Zone>> result);

    bool _creating() const { return !_zone; }
    // The first problem of what is typed, in the order of checking; none when it can be sent.
    std::optional<QString> _problem() const;
    void _save();

    QLineEdit* _name = nullptr;
    QLineEdit* _fee = nullptr;
    QLineEdit* _promised = nullptr;
    QLineEdit* _sla = nullptr;
    QLineEdit* _minOrder = nullptr;
    QLineEdit* _freeFrom = nullptr;
    QLineEdit* _reason = nullptr;
    QString _color;
    bool _saving = false;

private:
    void _refresh();
    QPointer<TabroRoute> _route;
    BusinessController& _controller;
    std::optional<Zone> _zone;
    std::shared_ptr<std::optional<Zone>> _result;
    QList<ZoneSwatch*> _swatches;
    TabroButton* _saveButton = nullptr;
    TabroScreenCalls _calls;
};
