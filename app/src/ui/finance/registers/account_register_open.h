#pragma once
// Opening a register entry: what it came from (a till shift, an order, another account's
// register, a supplier's operations) or its details; the register loads again afterwards.

#include "state/finance/account_register_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

class AccountRegisterScreen;
class BusinessController;
class TabroScreenCalls;

class RegisterEntryOpener : public QObject {
    Q_OBJECT
public:
    // The screen is the context of what opens and holds the calls; it outlives the opener.
    RegisterEntryOpener(AccountRegisterScreen& screen, BusinessController& controller,
                        TabroScreenCalls& calls);

    // Each completes when what it opened closed.
    QCoro::Task<void> open(AccountRegisterLine entry);
    QCoro::Task<void> openRef(RegisterRef ref, AccountRegisterLine entry);
    QCoro::Task<void> details(AccountRegisterLine entry);
    // Whether the entry's source opens a page or window of its own.
    bool opensSource(const AccountRegisterLine& entry) const;
    // The detail lines of an entry: caption and value.
    QList<QPair<QString, QString>> detailLines(const AccountRegisterLine& entry) const;
    // A full page over the register; completes when it closed.
    QCoro::Task<void> push(QString name, std::function<QWidget*(QWidget* holder)> page);

private:
    AccountRegisterScreen& _screen;
    BusinessController& _controller;
    TabroScreenCalls& _calls;
};
