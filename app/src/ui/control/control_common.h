#pragma once
// Small controls many screens share: the hint icon, the load-failure panel (ui/common) and a
// text that never breaks inside a word.

#include "ui/common/load_failed.h"
#include "widgets/kit_control.h"
#include "widgets/workspace.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class BusinessController;
class QAbstractButton;

// An info mark with the hint as its tooltip; a press opens the hint in a dialog.
class HintIcon : public TabroControl {
    Q_OBJECT
public:
    HintIcon(QString name, QString hint, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open();
    QString _name;
    QString _hint;
};

// A text that breaks only between words: when its widest word does not fit the width, the
// text is laid out one pixel wider than that word and scaled down to the width.
class WholeWords : public TabroControl {
    Q_OBJECT
public:
    explicit WholeWords(QString text, TabroTextStyle style = {}, QWidget* parent = nullptr);
    void setText(QString text);
    const QString& text() const { return _text; }
    // The scale at which the text is drawn in a width (1 when the widest word fits).
    double scaleFor(int width) const;
    double widestWord() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;
    QSizeF laidOut(double width) const;
    QString _text;
    TabroTextStyle _style;
};

// The display label of a code value: the control captions, then the finance maps of money
// movements, accounts, reconciliations and sources; none when no look-up knows it.
std::optional<QString> valueLabel(const QWidget* context, const QString& code);

// Reads the object at the server path and opens it as a page titled label, listing its plain
// fields; a failure is shown on the context and opens nothing. Completes when the page closes.
QCoro::Task<void> openCoreObject(QWidget* context, BusinessController& c, QString label, QString path);
