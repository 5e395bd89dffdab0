#pragma once
// The register's quick entry: a one-line form under the entries that posts a money movement of
// the account at once (a transfer, an expense or income by category, a supplier payment that may
// close the supplier's unpaid invoices, money handed out against a report). Its state and
// steps are the register screen's (AccountRegisterScreen::_quick and what follows it); here are
// the form's controls.

#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;

// A read-only field that looks like a text input: a caption over a box with the value and a
// trailing icon; tappable only with an action; a dim value shows in the muted colour.
class TapField : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString label;
        QString value;
        TabroIcon icon;
        std::function<void()> onTap{}; // none: not tappable
        bool dim = false;
    };
    explicit TapField(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kBoxHeight = 40;
    static constexpr int kCaption = 20;

protected:
    void paintSurface(QPainter& painter) override;

private:
    Params _params;
};

// The form's controls, made once with the screen.
struct QuickEntryParts {
    QWidget* card = nullptr;
    QLabel* title = nullptr;
    QLabel* note = nullptr;
    QGridLayout* grid = nullptr;
    bool wide = true;
    TapField* date = nullptr;
    TapField* side = nullptr;
    QList<QPair<QLabel*, QLineEdit*>> inputs; // comment, in, out: caption and field
    QLineEdit* comment = nullptr;
    QLineEdit* in = nullptr;
    QLineEdit* out = nullptr;
    QWidget* invoices = nullptr;
    QLabel* invoicesTitle = nullptr;
    TabroButton* invoicesAuto = nullptr;
    QLabel* invoicesNone = nullptr;
    QVBoxLayout* invoiceRows = nullptr;
    QList<QWidget*> invoiceRowWidgets;
    QList<QPair<QCheckBox*, QLabel*>> invoiceChecks; // one per open item, in the items' order
    QLabel* message = nullptr;
    TabroButton* post = nullptr;
};
