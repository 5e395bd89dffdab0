#pragma once
// Pieces the entry screens share: the label above an input, the problem box with its retry,
// and whether the machine has a hardware keyboard.

#include "brand/ovelka_logo.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class TabroButton;

// Desktop systems always have one.
bool tabroHasHardKeyboard();

class TabroFieldLabel : public TabroControl {
    Q_OBJECT
public:
    explicit TabroFieldLabel(const QString& text, QWidget* parent = nullptr);
    QLabel* label() const { return _label; }

protected:
    void restyle() override;

private:
    QLabel* _label;
};

// A rounded box in the problem tone with the message and, when given, a retry button.
class TabroEntryProblem : public TabroControl {
    Q_OBJECT
public:
    TabroEntryProblem(const QString& message, std::function<void()> onRetry = {}, QWidget* parent = nullptr);
    QLabel* message() const { return _message; }
    TabroButton* retryButton() const { return _retry; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    QLabel* _message;
    TabroButton* _retry = nullptr;
    std::function<void()> _onRetry;
};

// Where a screen shows its problem banner when it has one: a new message (or a retry that comes
// or goes) makes a new banner, which enters as banners do; none hides the place.
class TabroProblemSlot : public QWidget {
    Q_OBJECT
public:
    // key: the banner's element key; above: the space over the banner while it shows.
    TabroProblemSlot(QString key, int above, QWidget* parent = nullptr);
    void setProblem(const std::optional<QString>& message, std::function<void()> onRetry = {});
    TabroEntryProblem* problem() const { return _problem; }

private:
    QString _key;
    QPointer<TabroEntryProblem> _problem;
};

class QScrollArea;
class QVBoxLayout;
class TabroLanguage;

// Microseconds of a steady clock; tests hand in their own.
using TabroTapClock = std::function<qint64()>;
qint64 tabroSteadyMicros();

// The hidden gesture on the product logo: five taps within 3 s call back.
class TabroFiveTaps : public QWidget {
    Q_OBJECT
public:
    TabroFiveTaps(QWidget* child, std::function<void()> onSettings, TabroTapClock clock = {},
                  QWidget* parent = nullptr);
    void tap();
    int recentTaps() const { return int(_taps.size()); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> _onSettings;
    TabroTapClock _clock;
    QList<qint64> _taps;
};

// The frame of the screens before sign-in: the language switch on top, then, centred and at
// most 400 px wide, the product logo and the screen's content; long content scrolls.
class TabroEntryLayout : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        OvelkaApp app = OvelkaApp::business;
        QString title;
        TabroLanguage* language = nullptr;
        std::function<void()> onSettings{}; // none: the logo ignores taps
        TabroTapClock clock{};
        int width = 400;
    };
    explicit TabroEntryLayout(Params params, QWidget* parent = nullptr);
    // The content column under the logo; the layout takes the widget.
    void setContent(QWidget* content);
    QWidget* content() const { return _content; }
    OvelkaLogo* logo() const { return _logo; }
    TabroFiveTaps* fiveTaps() const { return _taps; }
    QScrollArea* scrollArea() const { return _scroll; }
    // Logo taps count only while this holds (the sign-in screen's first step).
    void setSettingsEnabled(bool enabled) { _settingsEnabled = enabled; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitColumn();
    Params _params;
    QScrollArea* _scroll;
    QWidget* _column;
    QVBoxLayout* _columnLayout;
    OvelkaLogo* _logo;
    TabroFiveTaps* _taps = nullptr;
    QWidget* _content = nullptr;
    bool _settingsEnabled = true;
};

// A low-emphasis text button, at least 44 px high; disabled without its callback.
class TabroQuietLink : public TabroControl {
    Q_OBJECT
public:
    TabroQuietLink(const QString& label, std::function<void()> onTap, bool centred = false,
                   QWidget* parent = nullptr);
    class QPushButton* button() const {
        return _button;
    }
    void setLabel(const QString& label);
    void setOnTap(std::function<void()> onTap);

protected:
    void restyle() override;

private:
    class QPushButton* _button;
    std::function<void()> _onTap;
};
