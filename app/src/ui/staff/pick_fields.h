#pragma once
// The inputs of the pay dialogs: a day and a time of day, each a box that cannot be typed into
// and opens the kit's picker, and a pair of fields side by side where the width allows. Days
// travel as yyyy-MM-dd and times as HH:mm; the dialog that owns a field keeps its value and hears
// each pick through onChanged (the box shows the picked value at once).
//
// payRulesNow is the clock of the pay rules screens ("today" is its local date); tests replace it.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QTime>

#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class TabroPressable;

std::function<QDateTime()>& payRulesNow();

// 2025-03-07 reads 07.03.2025: the pieces between hyphens in reverse order, joined by full stops.
QString dayText(const QString& day);

struct PickBoxParams {
    QString label;
    QString value;
    std::function<void(const QString& value)> onChanged;
    QString key{};
};

// The caption above a box with the value and a trailing icon; the box is one pressable area.
class PickBoxField : public TabroControl {
    Q_OBJECT
public:
    void setValue(const QString& value);
    const QString& value() const { return _params.value; }
    // The caption again (a new language); the value stays.
    void setLabel(const QString& label);
    QString shownText() const;
    TabroPressable* box() const { return _box; }

protected:
    PickBoxField(PickBoxParams params, TabroIcon icon, QWidget* parent);
    void restyle() override;
    virtual QString display(const QString& value) const = 0;
    virtual void open() = 0;
    // Shows the picked value and hands it on.
    void picked(const QString& value);

    PickBoxParams _params;
    TabroScreenCalls _calls;

private:
    QLabel* _caption;
    TabroPressable* _box;
};

class DatePickField : public PickBoxField {
    Q_OBJECT
public:
    explicit DatePickField(PickBoxParams params, QWidget* parent = nullptr);
    // 1 January five years before today's year to 31 December five years after.
    static QPair<QDate, QDate> span(const QDate& today);
    // The value as a day, else today; moved into the span.
    static QDate initialDay(const QString& value, const QDate& today);

protected:
    QString display(const QString& value) const override;
    void open() override;
};

class TimePickField : public PickBoxField {
    Q_OBJECT
public:
    explicit TimePickField(PickBoxParams params, QWidget* parent = nullptr);
    // The text before the first colon as the hour (10 when it is no number), the text after the
    // last colon as the minute (0 when it is none).
    static QTime initialTime(const QString& value);

protected:
    QString display(const QString& value) const override { return value; }
    void open() override;
};

// Two fields side by side, 12 apart, each taking an equal share, from 360 px times the text scale;
// below that one above the other at full width, 12 apart.
class FieldPair : public TabroControl {
    Q_OBJECT
public:
    explicit FieldPair(std::vector<QWidget*> children, QWidget* parent = nullptr);
    static bool inRow(double width, double textScale);
    bool row() const { return _row; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);
    std::vector<QWidget*> _children;
    QBoxLayout* _layout;
    bool _row = true;
};
