#pragma once
// A warning under a name field while its text resembles finance names that exist already:
// asked 400 ms after the last change, the newest question's answer wins.

#include "async/screen_calls.h"
#include "state/finance/similar_finance_name_records.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <chrono>

class BusinessController;
class QLineEdit;
class QTimer;

class SimilarNamesHint : public TabroControl {
    Q_OBJECT
public:
    SimilarNamesHint(BusinessController& controller, QLineEdit* field,
                     std::chrono::milliseconds quiet = std::chrono::milliseconds(400),
                     QWidget* parent = nullptr);
    const QList<SimilarFinanceName>& names() const { return _names; }
    QTimer* timer() const { return _timer; }

private:
    void ask();
    void apply();

    BusinessController& _controller;
    QPointer<QLineEdit> _field;
    QTimer* _timer;
    QList<SimilarFinanceName> _names;
    QString _asked;
    TabroScreenCalls _calls;
};
