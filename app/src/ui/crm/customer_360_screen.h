#pragma once
// The full card of one guest: who the guest is, the figures, what the guest likes, the last
// orders, consents, birth date, tasks, addresses, the old site's archive, the merged cards and
// the notes. Everything comes ready from one answer; the card formats it, shows it by the
// user's rights and sends back consents, the birth date and new tasks. After a merge the answer
// names the surviving guest, and every action goes to that one.

#include "state/guests/customer_360_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class GuestNotesSection;
class WalletSection;
class PageLoading;
class QVBoxLayout;

// The clock of the guest card and its dialogs: the current local date and time.
std::function<QDateTime()>& crmNow();

// "YYYY-MM-DD..." as "DD.MM.YYYY".
QString birthDateText(const QString& iso);
// A typed "DD.MM.YYYY" (spaces around allowed) as "YYYY-MM-DD"; none unless it is a real day
// from 1900 on whose UTC midnight is not later than now.
std::optional<QString> birthDateIso(const QString& input);

class Customer360View : public AppScreen {
    Q_OBJECT
public:
    Customer360View(BusinessController& controller, QString id, QWidget* parent = nullptr);

    // The avatar's letters: the first of each of the first two words, upper-cased; "?" for none.
    static QString _initials(const QString& name);
    static constexpr int kWindows[] = {30, 60, 90, 180, 365};

    // quiet: nothing shown while it runs, nor when it fails (a reload the user did not ask for).
    QCoro::Task<void> _load(bool quiet = false);
    void _newTask();
    void _consent(const QString& channel, bool granted);
    void _consentHistory();
    void _birthDate();
    void _unsubscribeAll();

    const std::optional<Customer360>& answer() const { return _answer; }
    int windowDays() const { return _window; }
    void setWindowDays(int days);

Q_SIGNALS:
    // An answer was stored and drawn.
    void loaded();
    // A change ended; ok when the server took it.
    void acted(bool ok);

protected:
    void widthChanged(WidthClass now) override;

private:
    QString _answerId() const;
    void _draw();
    QWidget* _consentsBlock();
    QWidget* _birthDateBlock();
    // Runs one change and reloads when the server took it.
    void _change(const QString& key, std::function<QCoro::Task<void>()> change);

    QString _id;
    int _window = 90;
    std::optional<Customer360> _answer;
    bool _twoColumns = false;
    QVBoxLayout* _root = nullptr;
    QPointer<PageLoading> _pageLoading;
    QPointer<QWidget> _content;
    QPointer<GuestNotesSection> _notes;
    QPointer<WalletSection> _wallet;
};

// The card as a page of its own under the title bar "Гость".
class Customer360Screen : public AppScreen {
    Q_OBJECT
public:
    Customer360Screen(BusinessController& controller, QString id, QWidget* parent = nullptr);
    Customer360View* view() const { return _view; }

private:
    Customer360View* _view;
};
