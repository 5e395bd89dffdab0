#pragma once
// The notice that the program came back to the foreground (its window active again after
// another program's), for pages that refresh then.

#include <QObject>

class AppForeground : public QObject {
    Q_OBJECT
public:
    // Made on first use; it follows the application's state from then on.
    static AppForeground& instance();
    // Tells the return as the platform does (tests).
    void tellReturned();

Q_SIGNALS:
    void returned();

private:
    AppForeground();
    bool _away = false;
};
