#pragma once
// The app stores' reviewers' sign-in: switched on with a service number, for which the server
// issues a permanent code; the number can be changed, a new code issued, or sign-in switched off.

#include "state/sites/store_review_api.h"
#include "ui/app_screen.h"

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;
class RedrawnColumn;
class StoreReviewTexts;
class TabroButton;

class StoreReviewTab : public AppScreen {
    Q_OBJECT
public:
    explicit StoreReviewTab(BusinessController& controller, QWidget* parent = nullptr);
    ~StoreReviewTab() override;

    const std::optional<StoreReviewAccount>& account() const { return _account; }
    bool busy() const;
    bool changingPhone() const { return _changing; }
    const std::optional<QString>& error() const { return _error; }

Q_SIGNALS:
    void loaded();
    // An action ended, whatever its outcome.
    void settled();

protected:
    // The drawn parts take their colours when made: a new theme draws them again.
    void restyle() override;
    void apply() override;

private:
    void _load();
    void _draw();
    // Every change: busy, the field's error cleared; a refusal of the number (400, 422) becomes
    // the field's error, any other failure a message.
    void _run(std::function<QCoro::Task<StoreReviewAccount>(BusinessController&)> make,
              std::function<QString(const StoreReviewTexts&)> told);
    void _enable(std::function<QString(const StoreReviewTexts&)> told);
    void _askNewCode();
    void _askDisable();
    void _startChange();
    void _cancelChange();
    bool _typed() const;

    std::optional<StoreReviewAccount> _account;
    bool _changing = false;
    std::optional<QString> _error;

    // The field and its error live as long as the page; the drawn form around them comes and goes.
    QWidget* _phoneBox = nullptr;
    QLineEdit* _phone = nullptr;
    QLabel* _phoneHelp = nullptr;
    QLabel* _phoneError = nullptr;

    QStackedWidget* _stack = nullptr;
    std::unique_ptr<RedrawnColumn> _column;
    QLabel* _errorLine = nullptr;
    TabroLabelStyles _drawnStyles;
    std::vector<TabroButton*> _actions;
    TabroButton* _submit = nullptr;
    TabroButton* _cancel = nullptr;
};
