#pragma once
// The view bar: the place and period buttons with their pickers and steps, and what each shown
// page needs of them (ViewUse), so the place button words the place truthfully.

#include "state/common/view_settings.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class BusinessController;
class ShownWatch;
class Strings;
class TabroSelectButton;
class QToolButton;

struct ViewNeeds {
    QSet<QString> places;
    bool period = false;
    static ViewNeeds branchOnly() { return {{QStringLiteral("RESTAURANT")}, false}; }
    bool accepts(const QString& scope) const { return places.contains(scope); }
};

// The needs of the shown pages of one central state, in the order they were shown.
class ViewNeedsList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const QList<std::shared_ptr<const ViewNeeds>>& list() const { return _list; }
    void setList(QList<std::shared_ptr<const ViewNeeds>> list);

Q_SIGNALS:
    void changed();

private:
    QList<std::shared_ptr<const ViewNeeds>> _list;
};

// Made on first use; it goes with the controller.
ViewNeedsList* viewNeedsOf(BusinessController& controller);
// The needs of the page shown last, or branchOnly.
ViewNeeds openNeeds(BusinessController& controller);

// While the page is shown its needs stand at the end of the list; hidden or gone, they leave it.
class ViewUse : public QObject {
    Q_OBJECT
public:
    ViewUse(QWidget* page, BusinessController& controller, QSet<QString> places, bool period);
    ~ViewUse() override;

private:
    void announce(bool shown);
    QPointer<QWidget> _page;
    QPointer<ViewNeedsList> _list;
    std::shared_ptr<const ViewNeeds> _mine;
    ShownWatch* _watch;
    bool _announced = false;
};

struct PlaceChoice {
    int depth;
    QString label;
    ViewPlace place;
};

QList<PlaceChoice> placeChoices(BusinessController& controller, const Strings& strings);
// The place the open page shows: the view place when the page accepts its scope, else the
// current branch's. The place button's words and the picker's mark both follow it.
ViewPlace shownPlace(BusinessController& controller);
// The choices of the places the page accepts, the depth of each left as the kept rows nest.
QList<PlaceChoice> placesFor(const QList<PlaceChoice>& choices, const ViewNeeds& needs);
QString placeShort(BusinessController& controller, const Strings& strings);
QString placeLabel(BusinessController& controller, const Strings& strings);
QString periodLabel(BusinessController& controller, const Strings& strings, bool shortForm = false);

// Opens the place picker; a chosen place is made current once the leave guard allows it.
QCoro::Task<void> showPlacePicker(QWidget* context, BusinessController& controller);
// Opens the period picker (and for "CUSTOM" the date-range picker); no leave check.
QCoro::Task<void> showPeriodPicker(QWidget* context, BusinessController& controller);

// The select button of the bar, made anew from its words whenever they change.
class ViewBarButton : public TabroControl {
    Q_OBJECT
public:
    TabroSelectButton* button() const { return _button; }
    QString value() const { return _value; }

protected:
    ViewBarButton(BusinessController& controller, bool withCaption, QWidget* parent);
    void retranslate() override { apply(); }
    virtual void apply() = 0;
    // The button with these words: made on the first call, set anew on the next.
    void show(const QString& key, QString value, QString label, QString caption, std::function<void()> onTap);

    BusinessController& _c;
    bool _withCaption;

private:
    QString _value;
    TabroSelectButton* _button = nullptr;
};

class PlaceButton : public ViewBarButton {
    Q_OBJECT
public:
    PlaceButton(BusinessController& controller, bool withCaption, QWidget* parent = nullptr);

protected:
    void apply() override;
};

class PeriodButton : public ViewBarButton {
    Q_OBJECT
public:
    PeriodButton(BusinessController& controller, bool withCaption, bool withSteps, QWidget* parent = nullptr);

protected:
    void apply() override;
};

// A step of the period back (-1) or forward (+1); forward is off when the next period would
// start after today.
QToolButton* periodStepButton(BusinessController& controller, int direction, QWidget* parent);
