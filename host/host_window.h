#pragma once
#include <QPoint>
#include <QSize>
#include <QWidget>

// The main window: created hidden, filled by the app's root view, shown once the root is in
// place, and reporting its first frame once.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint kOrigin{10, 10};
    static constexpr QSize kSize{1280, 720};
    static constexpr QSize kMinimumSize{1024, 640};
    static QString title() { return QStringLiteral("Ovelka Zorizezo"); }

    HostWindow();

    void setRoot(QWidget* root);
    QWidget* root() const { return _root; }

Q_SIGNALS:
    void firstFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* _root = nullptr;
    bool _framed = false;
};
