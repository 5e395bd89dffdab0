#pragma once
// The one-time code with which the signed-in user's phone signs in as the same user: its QR
// code, the lifetime counting down, a new code once it has expired, and where to get the app.

#include "state/common/phone_login_api.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QTimer;
class TabroButton;
class TabroQrCode;
class WrapLayout;

struct PhoneQrTimes {
    // None: the local clock.
    std::function<QDateTime()> now{};
    std::chrono::milliseconds tick{1000};
};

// Whole minutes (past 59 as well), a colon and two-digit seconds: 75 reads "1:15".
QString phoneCodeClock(qint64 seconds);

class PhoneQrSheet : public AppScreen {
    Q_OBJECT
public:
    explicit PhoneQrSheet(BusinessController& controller, PhoneQrTimes times = {}, QWidget* parent = nullptr);

    const std::optional<PhoneLoginCode>& phoneCode() const { return _code; }
    // Whole seconds until "expiresAt"; zero without a code, without a readable end, or past it.
    qint64 secondsLeft() const;
    bool expired() const { return _code && secondsLeft() == 0; }
    bool sideBySide() const { return _sideBySide; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void apply() override;
    // The code's lines are worded from its state.
    void retranslate() override;
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _load();
    bool _besideAt(int width) const;
    void _arrange(int width);
    void _showCode();

    TabroLabelStyles _styles;
    PhoneQrTimes _times;
    std::optional<PhoneLoginCode> _code;
    bool _sideBySide = true;
    QScrollArea* _scroll;
    QWidget* _content;
    QBoxLayout* _arrangement;
    QWidget* _box;
    QStackedLayout* _boxStates;
    QWidget* _waiting;
    QLabel* _error;
    TabroQrCode* _qr = nullptr;
    QWidget* _column;
    QLabel* _left;
    TabroButton* _newCode;
    QLabel* _noApp;
    QWidget* _downloads;
    WrapLayout* _downloadRow;
    QTimer* _timer;
};

// Opens the sheet (a dialog on windows 700 and wider, else a bottom sheet) and finishes when
// it closes.
QCoro::Task<void> showPhoneQr(QWidget* context, BusinessController& controller, PhoneQrTimes times = {});
