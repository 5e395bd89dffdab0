#pragma once
// The personal-data policy the signed-in user accepts before working: what the system uses,
// the employer's own policy when published, the acceptance and the way out.

#include "ui/app_screen.h"

#include <vector>

class QLabel;
class QStackedWidget;
class TabroButton;
class TabroNotice;
class TitledBar;

class DataPolicyScreen : public AppScreen {
    Q_OBJECT
public:
    explicit DataPolicyScreen(BusinessController& controller, QWidget* parent = nullptr);
    bool busy() const { return _busy; }
    const QString& error() const { return _error; }

protected:
    void apply() override;
    void restyle() override;

private:
    void _accept();
    void _read();

    bool _busy = false;
    QString _error;
    QStackedWidget* _stack;
    QWidget* _main;
    QLabel* _title;
    QLabel* _intro;
    std::vector<QLabel*> _items;
    QWidget* _employerCard;
    QLabel* _employerCaption;
    QLabel* _employerTitle;
    QWidget* _noticeSlot;
    TabroNotice* _unpublished = nullptr;
    QLabel* _why;
    QWidget* _errorSlot;
    TabroNotice* _errorNotice = nullptr;
    TabroButton* _acceptButton;
    TabroButton* _logoutButton;
    QWidget* _reading;
    TitledBar* _readingBar = nullptr;
    QLabel* _readingText;
};
